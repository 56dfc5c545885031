#pragma once
// A deterministic clock for the bus timing: time moves only when the clock is
// read (readCostUs per reading), when the bus spins (spinCost of the steps
// spun since the last reading) and when someone calls Advance (the simulated
// board charges every port access). Install it with a Scope or SetClock.
#include <cstdint>
#include <functional>

#include "bus/Timing.h"

namespace qvn::test {

class FakeClock : public qvn::bus::MonotonicClock {
public:
    FakeClock();
    ~FakeClock() override;

    double readCostUs = 0.05;   // each reading of the clock
    double spinStepUs = 0.1;    // each spin step (unless spinCost is set)
    // Microseconds that the given number of spin steps take; when set it
    // replaces spinStepUs (e.g. a pulse function of the count: steps / 2).
    std::function<double(uint64_t steps)> spinCost;
    bool available = true;      // false: the platform has no such clock

    bool Frequency(int64_t& ticksPerSecond) override;  // nanoseconds
    int64_t Now() override;

    void Advance(double microseconds);
    // Current fake time in microseconds (counts spins so far, not a reading).
    double NowUs();
    long Readings() const { return readings_; }

    void Install();    // becomes the bus clock until Uninstall or destruction
    void Uninstall();

private:
    void Sync();
    double nowUs_ = 0.0;
    uint64_t lastSteps_;
    long readings_ = 0;
    bool installed_ = false;
    qvn::bus::MonotonicClock* previous_ = nullptr;
};

}  // namespace qvn::test
