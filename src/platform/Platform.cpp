/*
 * Converts a QDateTime into LocalTime fields and holds the logic that Clock and Timer share;
 * subclasses supply Now, Restart and Halt and call Fire. A timer runs only while enabled and not
 * suspended. Holding forces it off and refuses any switching on. Suspending stops it without
 * changing whether it is enabled.
 */
#include "platform/Platform.h"

namespace vz {

LocalTime ToLocalTime(const QDateTime& when) {
    LocalTime t;
    t.Year = when.date().year();
    t.Month = when.date().month();
    t.Day = when.date().day();
    t.Hour = when.time().hour();
    t.Minute = when.time().minute();
    t.Second = when.time().second();
    t.Millisecond = when.time().msec();
    // Example: Sunday (7) gives 1, Monday (1) gives 2 and Saturday (6) gives 7.
    t.Weekday = when.date().dayOfWeek() % 7 + 1;  // Qt counts 1 = Monday .. 7 = Sunday
    return t;
}

std::int64_t Clock::MsOfDay() const {
    const LocalTime t = Now();
    // Example: 01:02:03.004 gives 3723004.
    return ((std::int64_t(t.Hour) * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond;
}

void Timer::SetEnabled(bool on) {
    if (on && held_) return;
    if (on == enabled_) return;  // an enabled timer keeps its countdown
    enabled_ = on;
    if (suspended_) return;
    if (on) Restart(); else Halt();
}

void Timer::Suspend(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (!enabled_) return;
    if (suspended) Halt(); else Restart();
}

void Timer::Hold(bool held) {
    if (held) SetEnabled(false);
    // Releasing does not switch the timer back on; it stays off until switched on.
    held_ = held;
}

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_ && !suspended_) Restart();
}

void Timer::Fire() {
    // Ticks that arrive while the timer is off or suspended are dropped.
    if (enabled_ && !suspended_ && OnTimer) OnTimer();
}

}  // namespace vz
