#pragma once
// TSplash: the black start-up window with the dissolving title picture.
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vz {

class Dissolve;
struct Platform;

class TSplash : public QWidget {
public:
    explicit TSplash(Platform& platform);
    void FormShow();
    bool FormCloseQuery();
    Dissolve* HarmFade1;
    std::int64_t ShownAt = 0;
    std::function<void()> AfterClose;  // shows the name dialog when there is no pet yet

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Platform& platform_;
};

}  // namespace vz
