#include "bus/Timing.h"

#include <chrono>
#include <cmath>

bool CMode::TurnOn() {
    Mode = 1;
    return true;
}
bool CMode::TurnOff() {
    Mode = 0;
    return true;
}
unsigned char CMode::IsOn() { return Mode; }
bool CMode::IsOff() { return Mode == 0; }
unsigned char CMode::GetMode() { return Mode; }
bool CMode::SetMode(unsigned char value) {
    Mode = value;
    return true;
}

CMicroSecondCounter::CMicroSecondCounter() {
    TurnOff();
    Available.TurnOff();
    int64_t f = 0;
    if (qvn::bus::CurrentClock().Frequency(f) && f > 0) {
        Frequency = f;
        Available.TurnOn();
    }
}

bool CMicroSecondCounter::Start(double microseconds) {
    if (!Available.IsOn()) return false;
    double ticks = std::trunc(microseconds * 0.000001 * static_cast<double>(Frequency));
    TargetCount = ticks < 1.0 ? 1 : static_cast<int64_t>(ticks);
    StartCount = qvn::bus::CurrentClock().Now();
    return true;
}

double CMicroSecondCounter::ElapsedMicroseconds() {
    if (!Available.IsOn()) return 0.0;
    NowCount = qvn::bus::CurrentClock().Now();
    ElapsedCount = NowCount - StartCount;
    return static_cast<double>(ElapsedCount) / static_cast<double>(Frequency) * 1000000.0;
}

namespace qvn::bus {

namespace {

class SteadyClock final : public MonotonicClock {
public:
    bool Frequency(int64_t& ticksPerSecond) override {
        using period = std::chrono::steady_clock::period;
        ticksPerSecond = period::den / period::num;
        return true;
    }
    int64_t Now() override {
        return std::chrono::steady_clock::now().time_since_epoch().count();
    }
};

SteadyClock steadyClock;
MonotonicClock* clock = nullptr;
uint64_t spinSteps = 0;

}  // namespace

MonotonicClock* SetClock(MonotonicClock* replacement) {
    MonotonicClock* old = clock;
    clock = replacement;
    return old;
}

MonotonicClock& CurrentClock() { return clock ? *clock : steadyClock; }

void Spin(int64_t steps) {
    if (steps <= 0) return;
    spinSteps += static_cast<uint64_t>(steps);
    volatile int64_t n = steps;
    while (n > 0) n = n - 1;
}

uint64_t SpinStepsTaken() { return spinSteps; }

}  // namespace qvn::bus
