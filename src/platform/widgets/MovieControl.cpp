#include "platform/widgets/MovieControl.h"

#include "platform/MediaFile.h"

#include <QPainter>
#include <utility>
#include <vector>

namespace vz {

namespace {
// A clip decoded whole (the virtual clock's) is shown as a decoder's stream is.
class FramesInOrder final : public FrameStream {
public:
    explicit FramesInOrder(std::vector<QImage> frames) : frames_(std::move(frames)) {}
    std::optional<QImage> Next() override {
        if (next_ >= frames_.size()) return std::nullopt;
        return std::exchange(frames_[next_++], QImage());  // handed over: held here no more
    }
    bool Failed() const override { return false; }

private:
    std::vector<QImage> frames_;
    std::size_t next_ = 0;
};
}  // namespace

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
        Close();
    }
    fileName_ = name;
}

void MovieControl::Play(int fromFrame, int toFrame, int repeats) {
    fromFrame_ = fromFrame;
    toFrame_ = toFrame;
    playing_ = true;
    repeatsLeft_ = std::max(1, repeats);
    timer_->SetEnabled(false);
    double fps = 0;
    if (!Open(fps)) {
        // A clip that cannot be played ends at once, but still as an event of its own.
        shown_ = QImage();
        update();
        timer_->SetInterval(1);
        timer_->SetEnabled(true);
        return;
    }
    update();
    timer_->SetInterval(std::max(1, int(1000.0 / fps + 0.5)));
    timer_->SetEnabled(true);
}

void MovieControl::Stop() {
    timer_->SetEnabled(false);
    playing_ = false;
    Close();
}

// Decodes the clip and puts its first frame on show; the frame on show stays when it cannot.
bool MovieControl::Open(double& fps) {
    Close();
    auto clip = platform_.video.Decode(MediaPath(dir_, fileName_), fromFrame_, toFrame_);
    if (!clip) return false;
    fps = clip->FramesPerSecond;
    if (!clip->Stream) clip->Stream = std::make_shared<FramesInOrder>(std::move(clip->Frames));
    std::optional<QImage> first = clip->Stream->Next();
    if (!first) return false;
    stream_ = std::move(clip->Stream);
    shown_ = std::move(*first);
    return true;
}

// The next frame of this pass on show, or false at its end.
bool MovieControl::Advance() {
    std::optional<QImage> frame = stream_->Next();
    if (!frame) return false;
    shown_ = std::move(*frame);
    return true;
}

// Lets go of the clip; a stream's decoder ends with it. The frame on show stays.
void MovieControl::Close() { stream_.reset(); }

void MovieControl::Step() {
    if (!stream_) { Finish(); return; }  // the clip could not be played
    if (Advance()) {
        update();
        return;
    }
    // A decoder that failed ends the clip as one that cannot be played: it is not asked again.
    if (!stream_->Failed() && --repeatsLeft_ > 0) {
        double fps = 0;
        if (Open(fps)) {  // a stream is read once: the next pass decodes the clip again
            update();
            return;
        }
    }
    Finish();
}

void MovieControl::Finish() {
    timer_->SetEnabled(false);
    playing_ = false;
    Close();  // only the last frame stays on show
    if (OnStop) OnStop();
}

void MovieControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!shown_.isNull())
        p.drawImage(rect(), shown_);
    else
        p.fillRect(rect(), Qt::black);
}

}  // namespace vz
