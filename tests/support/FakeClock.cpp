/*
 * Keeps fake time in microseconds and settles it lazily: Now, NowUs and Advance first call Sync,
 * which charges the spin steps taken since the last settlement. Now alone adds the read cost and
 * counts a reading.
 */
#include "support/FakeClock.h"

#include <cmath>

namespace qvn::test {

FakeClock::FakeClock() : lastSteps_(qvn::bus::SpinStepsTaken()) {}

FakeClock::~FakeClock() { Uninstall(); }

bool FakeClock::Frequency(int64_t& ticksPerSecond) {
    ticksPerSecond = 1000000000;
    return available;
}

void FakeClock::Sync() {
    uint64_t steps = qvn::bus::SpinStepsTaken();
    uint64_t delta = steps - lastSteps_;
    lastSteps_ = steps;
    if (delta == 0) return;
    nowUs_ += spinCost ? spinCost(delta) : static_cast<double>(delta) * spinStepUs;
}

int64_t FakeClock::Now() {
    Sync();
    nowUs_ += readCostUs;
    ++readings_;
    // Microseconds become the nanosecond ticks that Frequency announces: 0.05 gives 50.
    return std::llround(nowUs_ * 1000.0);
}

void FakeClock::Advance(double microseconds) {
    Sync();
    nowUs_ += microseconds;
}

double FakeClock::NowUs() {
    Sync();
    return nowUs_;
}

void FakeClock::Install() {
    if (installed_) return;
    Sync();
    previous_ = qvn::bus::SetClock(this);
    installed_ = true;
}

void FakeClock::Uninstall() {
    if (!installed_) return;
    qvn::bus::SetClock(previous_);
    installed_ = false;
}

}  // namespace qvn::test
