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

// Each step hands its count through an empty asm statement that the compiler
// must assume reads and changes it, so it can neither shorten nor drop the
// loop; and the count stays in a register. A loop that keeps its count in
// memory (a volatile) pays a store and a load per step whose cost depends on
// what the other programs on the machine do: on a busy machine its steps
// took anything from one to almost two times as long within a few
// milliseconds, so no two calibrations agreed, and the bus ran slower or
// faster than it was calibrated for. A register step costs one processor
// cycle. The function starts on a cache line of its own so that where the
// linker puts it does not change the step.
__attribute__((noinline, aligned(64))) void Spin(int64_t steps) {
    if (steps <= 0) return;
    spinSteps += static_cast<uint64_t>(steps);
    for (int64_t n = steps; n > 0; n = n - 1) asm volatile("" : "+r"(n));
}

uint64_t SpinStepsTaken() { return spinSteps; }

}  // namespace qvn::bus
