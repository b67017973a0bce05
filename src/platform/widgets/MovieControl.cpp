#include "platform/widgets/MovieControl.h"

#include "platform/Resources.h"

#include <QPainter>

namespace vz {

MovieControl::MovieControl(QWidget* parent, Platform& platform, std::string dir)
    : QWidget(parent), platform_(platform), dir_(std::move(dir)), timer_(platform.timers.Create(66)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_->OnTimer = [this] { Step(); };
}

MovieControl::~MovieControl() = default;

void MovieControl::SetFileName(const std::string& name) {
    if (playing_) {
        timer_->SetEnabled(false);
        playing_ = false;
    }
    fileName_ = name;
}

void MovieControl::Play(int fromFrame, int toFrame, int repeats) {
    const std::string path = ResolveCaseInsensitive(dir_, fileName_);
    auto clip = platform_.video.Decode(path, fromFrame, toFrame);
    playing_ = true;
    repeatsLeft_ = std::max(1, repeats);
    frame_ = -1;
    if (!clip || clip->Frames.empty()) {
        // A clip that cannot be played ends at once, but still as an event of its own.
        clip_ = DecodedClip{};
        timer_->SetEnabled(false);
        timer_->SetInterval(1);
        timer_->SetEnabled(true);
        return;
    }
    clip_ = std::move(*clip);
    frame_ = 0;
    update();
    timer_->SetEnabled(false);
    timer_->SetInterval(std::max(1, int(1000.0 / clip_.FramesPerSecond + 0.5)));
    timer_->SetEnabled(true);
}

void MovieControl::Stop() {
    timer_->SetEnabled(false);
    playing_ = false;
}

void MovieControl::Step() {
    if (clip_.Frames.empty()) { Finish(); return; }
    if (frame_ + 1 < int(clip_.Frames.size())) {
        ++frame_;
        update();
        return;
    }
    if (--repeatsLeft_ > 0) {
        frame_ = 0;
        update();
        return;
    }
    Finish();
}

void MovieControl::Finish() {
    timer_->SetEnabled(false);
    playing_ = false;
    if (clip_.Frames.size() > 1) {  // only the last frame stays on show
        clip_.Frames.erase(clip_.Frames.begin(), clip_.Frames.end() - 1);
        frame_ = 0;
    }
    if (OnStop) OnStop();
}

void MovieControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (frame_ >= 0 && frame_ < int(clip_.Frames.size()))
        p.drawImage(rect(), clip_.Frames[std::size_t(frame_)]);
    else
        p.fillRect(rect(), Qt::black);
}

}  // namespace vz
