#include "platform/Platform.h"

namespace vz {

std::int64_t Clock::MsOfDay() const {
    const LocalTime t = Now();
    return ((std::int64_t(t.Hour) * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond;
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;  // an enabled timer keeps its countdown
    enabled_ = on;
    if (on) Restart(); else Halt();
}

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) Restart();
}

void Timer::Fire() {
    if (enabled_ && OnTimer) OnTimer();
}

}  // namespace vz
