#pragma once
// Bus timing: the on/off mode object, the microsecond stopwatch over the
// monotonic clock, and the one spin loop that both the bus delays and their
// calibration use (a calibrated count only carries over to the bus when both
// spin the same way).
#include <cstdint>

class CMode {
public:
    CMode() = default;
    virtual bool TurnOn();
    virtual bool TurnOff();
    virtual unsigned char IsOn();
    virtual bool IsOff();
    virtual unsigned char GetMode();
    virtual bool SetMode(unsigned char value);

    unsigned char Mode = 0;  // 1 on, 0 off
};

// Stopwatch; Available is on when the platform has a monotonic clock.
class CMicroSecondCounter : public CMode {
public:
    CMicroSecondCounter();
    // False when no clock is available; else the stopwatch starts now.
    bool Start(double microseconds);
    // Microseconds since Start (0.0 when no clock is available).
    double ElapsedMicroseconds();

    int64_t StartCount = 0;
    int64_t NowCount = 0;
    int64_t Frequency = 0;
    int64_t ElapsedCount = 0;
    int64_t TargetCount = 0;
    CMode Available;
};

namespace qvn::bus {

// The clock behind every stopwatch; tests put a fake one in its place.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Ticks per second; false when there is no such clock.
    virtual bool Frequency(int64_t& ticksPerSecond) = 0;
    virtual int64_t Now() = 0;
};

// Replaces the clock (nullptr restores the system's steady clock); returns the
// one replaced (nullptr when that was the steady clock).
MonotonicClock* SetClock(MonotonicClock* clock);
MonotonicClock& CurrentClock();

// Spins the given number of steps (none when not above 0), one processor
// cycle or so each. Every step passes its count through a barrier the
// compiler cannot see through, so it can neither shorten nor remove the loop.
void Spin(int64_t steps);
// Steps spun since the program started (fake clocks derive time from it).
uint64_t SpinStepsTaken();

}  // namespace qvn::bus
