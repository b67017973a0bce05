#pragma once
// A video-clip control: opens a clip by name, plays a frame range a number of
// times at the clip's own frame rate and reports the end. Height 0 hides it.
// A clip is read a frame at a time: only the frame on show is held, and each
// repeat decodes the clip again.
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
    bool Open(double& fps);
    bool Advance();
    void Close();
    void Step();
    void Finish();
    Platform& platform_;
    std::string dir_;
    std::string fileName_;
    std::unique_ptr<Timer> timer_;
    // The clip open for playing, its frames handed over one at a time.
    std::shared_ptr<FrameStream> stream_;
    int fromFrame_ = 1, toFrame_ = 0;
    // The frame on show, kept after the end; none shows black.
    QImage shown_;
    int repeatsLeft_ = 0;
    bool playing_ = false;
};

}  // namespace vz
