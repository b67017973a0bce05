#pragma once
// A video-clip control: opens a clip by name, plays a frame range a number of
// times at the clip's own frame rate and reports the end. Height 0 hides it.
#include "platform/Platform.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace vz {

class MovieControl : public QWidget {
public:
    MovieControl(QWidget* parent, Platform& platform, std::string dir);
    ~MovieControl() override;
    // A new file closes the clip that was playing, without an end event.
    void SetFileName(const std::string& name);
    const std::string& FileName() const { return fileName_; }
    void Play(int fromFrame, int toFrame, int repeats);
    void Stop();
    std::function<void()> OnStop;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Step();
    void Finish();
    Platform& platform_;
    std::string dir_;
    std::string fileName_;
    std::unique_ptr<Timer> timer_;
    DecodedClip clip_;
    int frame_ = -1;
    int repeatsLeft_ = 0;
    bool playing_ = false;
};

}  // namespace vz
