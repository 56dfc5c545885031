#include "bus/I2CBusMaster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "bus/BusStatus.h"
#include "bus/DataLog.h"
#include "bus/PortAccess.h"

using namespace qvn::bus;

int PortSelection = 0;
unsigned char I2CBypass = 0;

namespace {

TI2CBusMaster::TransferFailureHook& FailureHook() {
    static TI2CBusMaster::TransferFailureHook hook;
    return hook;
}

std::function<uint8_t()>& ShadowSource() {
    static std::function<uint8_t()> source;
    return source;
}

PortIo* substitutePort = nullptr;

uint8_t PortShadow() { return ShadowSource() ? ShadowSource()() : 0x20; }

// Bit 0 of the address byte: set for a read, clear for a write.
constexpr uint8_t kReadBit = 0x01;

// Largest count a search may reach: the acknowledge wait is a signed 32-bit count.
constexpr uint32_t kMaxCount = 0x7FFFFFFF;
constexpr uint32_t kMinCount = 12;
constexpr uint32_t kFirstCount = 1499;
// Calibration passes: at least twenty, and more until they span 40 ms (a
// pass of the clock's calibration lasts about a third of a millisecond), but
// never more than 256 (a clock that stands still).
constexpr int kLeastPasses = 20;
constexpr int kMostPasses = 256;
constexpr double kPassesSpanUs = 40000.0;
// The full-speed count is the one that this share of the passes (one in so
// many) exceeds, and a pass that reaches this share of it ran at full speed.
constexpr size_t kFastShare = 32;
constexpr double kFullSpeedShare = 0.95;
// Readings of one count whose least is its time: the scheduler or an interrupt
// can only ever add time to a reading.
constexpr int kReadings = 3;

// The acknowledge and clock-stretch waits, and the clock pulse (three control
// writes and two P spins).
constexpr double kWaitUs = 1000.0;
constexpr double kClockPulseUs = 10.0;
// A block of polls timed for the waits' count lasts at least this long, so
// that the stopwatch's own cost hardly shows in the cost of one poll. On any
// real clock the largest block lasts longer than that; a clock on which it
// does not cannot time a poll.
constexpr double kPollBlockUs = 50.0;
constexpr int64_t kMaxPollBlock = int64_t{1} << 16;
// Floors of the SCL phases: standard-mode I2C's least low and high times.
// Counted from after one edge's write to before the next one's, a held
// phase also has that write in it.
constexpr double kLowFloorUs = 4.7;
constexpr double kHighFloorUs = 4.0;
// A high phase timed on the stopwatch lasts at least this much more than its
// floor. The two periods bound the phases from below only, so any split of a
// period that meets the floors lasts once it has begun, and on a port of 1
// us per access the highs settle at the least they may (after START's long
// low the first one is held to its floor, and every low after it is then
// held to the rest of the period). The margin keeps them a little above the
// standard's minimum; more would make the clock longer than the period, as
// the lows the spins make already take 5.5 to 5.7 us of it.
constexpr double kTimedHighMarginUs = 0.25;
// Most stopwatch readings of one held phase.
constexpr int kFloorReadings = 10000;
// Back-to-back readings whose least interval is the clock's own cost.
constexpr int kReadingPairs = 16;
// Edge writes timed before their least time is left out of the holds.
constexpr int kEdgeWritesBeforeCredit = 4;

}  // namespace

// ---- settings -------------------------------------------------------------

TI2CBusMaster::TransferFailureHook TI2CBusMaster::SetTransferFailureHook(TransferFailureHook hook) {
    return std::exchange(FailureHook(), std::move(hook));
}

void TI2CBusMaster::SetPortShadowSource(std::function<uint8_t()> source) {
    ShadowSource() = std::move(source);
}

void TI2CBusMaster::SetPortIo(PortIo* port) { substitutePort = port; }

PortIo* TI2CBusMaster::CurrentPortIo() {
    return substitutePort ? substitutePort : &qvn::bus::DirectPort();
}

void TI2CBusMaster::SelectPortFromDigit(char digit) {
    PortSelection = qvn::bus::PortSelectionOfDigit(digit);
}

void TI2CBusMaster::SetBypassFromLetter(char letter) {
    I2CBypass = (std::toupper(static_cast<unsigned char>(letter)) == 'T') ? 1 : 0;
}

void TI2CBusMaster::SetBypass(bool flag) { I2CBypass = flag ? 1 : 0; }

void TI2CBusMaster::SetDataLog(TDataLog* log) { DataLog = log; }

TI2CBusMaster::TI2CBusMaster() { SetPortAddresses(PortSelection); }

void TI2CBusMaster::SetPortAddresses(int selection) {
    int base = qvn::bus::PortBaseOfSelection(selection);
    ControlPort = base + 2;
    DataPort = base;
    StatusPort = base + 1;
}

// ---- port access ------------------------------------------------------------

void TI2CBusMaster::WritePort(int port, uint8_t value) {
    if (I2CBypass) return;
    CurrentPortIo()->Out(static_cast<uint16_t>(port), value);
}

uint8_t TI2CBusMaster::ReadPort(int port) {
    if (I2CBypass) return kStatusScl;  // SCL high, SDA low: every acknowledge is there
    return CurrentPortIo()->In(static_cast<uint16_t>(port));
}

// ---- bus primitives -----------------------------------------------------------
//
// Each line sequence below says what SCL and SDA are when it starts and when
// it ends. "Released" is what the master leaves to the bus: the line reads
// high unless a slave holds it low (SDA for an acknowledge or a read bit, SCL
// while it stretches the clock).

void TI2CBusMaster::HalfPeriodDelay() { qvn::bus::Spin(HalfSclCount); }
void TI2CBusMaster::PeriodDelay() { qvn::bus::Spin(SclCount); }

// The stopwatch times the phases once the clock was calibrated with its
// floors on, a count fine-adjusted since included.
bool TI2CBusMaster::PhasesOnStopwatch() const {
    return ClockPeriodFloorUs > 0 && HighPhaseFloorUs > 0 && stopwatchCount_ != 0;
}

// The clock period the edges are held to. A count fine-adjusted above the
// calibrated one lengthens it in proportion, as a longer P spin would; one
// below leaves it as calibrated, so that the clock never runs faster than
// calibrated for (the spins that still time the lows do get shorter).
double TI2CBusMaster::PeriodFloorUs() const {
    if (ClockPeriodFloorUs <= 0 || stopwatchCount_ == 0 || SclCount <= stopwatchCount_) return ClockPeriodFloorUs;
    return ClockPeriodFloorUs * static_cast<double>(SclCount) / static_cast<double>(stopwatchCount_);
}

// The P of a written bit's high phase: on the stopwatch nothing, the fall
// that ends the phase holds it (see Control).
void TI2CBusMaster::HighPhaseDelay() {
    if (!PhasesOnStopwatch()) PeriodDelay();
}

// Every SCL edge the master makes is held back until the phase it ends has
// lasted its floor on the stopwatch, counted from just after the previous
// edge's write (or from when a stretching slave let SCL go): the phase then
// lasts at least the floor whatever delays the process meets. On a quiet
// processor the spins make the lows (and every phase of a read); the floors
// keep them from getting short when it spins faster than it did at
// calibration, which a busy machine (a virtual one above all) does for
// milliseconds at a time. Without floors (counts set by hand, no clock) no
// clock is read and the spins alone time the bus.
//
// The line changes while a port write runs, so a phase held from after one
// write to before the next would also last the whole of the next write: a
// microsecond more than its floor on a legacy port, in every held phase. The
// hold therefore leaves out the least time ever seen from the reading before
// an edge's write to the reading after it, less the least time between two
// readings. That time is one write and the clock's own cost at the least;
// an interrupted write can only lengthen it; every later write lasts at
// least as long; and the reading's time taken off covers how much the
// clock's own cost varies from reading to reading. A phase so still lasts
// its floor from one line change to the next. Nothing is left out until a
// few writes were timed: one interrupted first write must not shorten holds.
//
// A rise also waits until a whole clock period has passed since the last
// rise, and a fall since the last fall, so that a processor spinning faster
// than it did at calibration, with every phase held at its floor, does not
// run the clock above the rate it was calibrated for.
//
// The period is what times the high phases of a written byte, its
// acknowledge clock's among them (see HighPhaseDelay): a fall a period after
// the last fall makes the high the period less the low before it, with the
// stretch read, the acknowledge poll and the edge's write inside it. Spun
// instead, a P delay (calibrated as half the pulse less its three writes)
// came on top of those port accesses, and a bit lasted 11.1 us on a port of
// 1 us per access, its low 5.5 and its high 5.6; held, it lasts the period.
void TI2CBusMaster::Control(uint8_t value) {
    bool edge = ((control_ ^ value) & kCtlScl) != 0;
    bool rise = (value & kCtlScl) != 0;
    double floorUs = rise ? LowPhaseFloorUs : HighPhaseFloorUs;
    if (!rise && floorUs > 0 && PhasesOnStopwatch()) floorUs += kTimedHighMarginUs;
    bool held = edge && floorUs > 0;
    bool timedBefore = held && phaseMarked_ && phase_.Frequency > 0;
    if (timedBefore) {
        double creditUs = 0;
        if (edgeWritesTimed_ >= kEdgeWritesBeforeCredit)
            creditUs = std::max(0.0, leastEdgeWriteUs_ - leastReadingUs_);
        double holdUs = floorUs - creditUs;
        const double periodUs = PeriodFloorUs();
        bool period = edgeMarked_[rise] && periodUs > 0;
        // Ticks from the last edge of this kind to the start of this phase.
        double periodHoldUs = periodUs - creditUs -
                              static_cast<double>(phase_.StartCount - lastEdgeCount_[rise]) * 1e6 /
                                  static_cast<double>(phase_.Frequency);
        if (period) holdUs = std::max(holdUs, periodHoldUs);
        // Bounded: a clock that stands still must not hang the bus.
        for (int reading = 0; reading < kFloorReadings; ++reading)
            if (phase_.ElapsedMicroseconds() >= holdUs) break;
    }
    int64_t before = phase_.NowCount;
    control_ = value;
    WritePort(ControlPort, value);
    if (!held) return;
    MarkPhase();
    lastEdgeCount_[rise] = phase_.StartCount;
    edgeMarked_[rise] = true;
    if (timedBefore) {
        double writeUs = static_cast<double>(phase_.StartCount - before) * 1e6 /
                         static_cast<double>(phase_.Frequency);
        leastEdgeWriteUs_ = std::min(leastEdgeWriteUs_, writeUs);
        if (edgeWritesTimed_ < kEdgeWritesBeforeCredit) ++edgeWritesTimed_;
    }
}

void TI2CBusMaster::MarkPhase() {
    phase_.Start(5000000);
    phaseMarked_ = true;
}

bool TI2CBusMaster::SclLow() { return (ReadPort(StatusPort) & kStatusScl) == 0; }

// Present while SCL is high and the slave holds SDA low.
bool TI2CBusMaster::AckPending() {
    return (ReadPort(StatusPort) & (kStatusScl | kStatusSda)) != kStatusScl;
}

// The one loop in which both bus waits spend their counts, and on which the
// wait counts are calibrated: a status read per step until the condition
// reads as no longer pending or n steps are used up. Returns what is left of n.
int64_t TI2CBusMaster::PollWhile(int64_t n, bool (TI2CBusMaster::*pending)()) {
    bool still;
    do {
        n = n - 1;
        still = (this->*pending)();
    } while (still && n > 0);
    return n;
}

// Reads the status register and stays pending: the calibration's stand-in
// for a line that never comes.
bool TI2CBusMaster::NeverArrives() {
    ReadPort(StatusPort);
    return true;
}

// SCL released by the master; returns when it reads high or the stretch wait
// runs out (which then lasts one read until the bus is re-armed).
bool TI2CBusMaster::WaitForSclHigh() {
    int64_t n = PollWhile(StretchWaitCount, &TI2CBusMaster::SclLow);
    // A slave held SCL low: its high phase starts only now.
    if (n < static_cast<int64_t>(StretchWaitCount) - 1 && HighPhaseFloorUs > 0) MarkPhase();
    if (n > 0) return true;
    StretchWaitCount = 0;
    return false;
}

// Before: SCL released for the acknowledge clock, SDA released.
// After: unchanged; SCL is still up, the next byte or STOP pulls it low.
bool TI2CBusMaster::WaitForAck() {
    int64_t n = PollWhile(AckWaitCount, &TI2CBusMaster::AckPending);
    if (n > 0) {
        // The whole acknowledge phase lasts about SclCount steps, polls
        // included; a long acknowledge leaves none (signed: never round).
        // On the stopwatch the fall that ends the phase holds it instead.
        int64_t polls = static_cast<int64_t>(AckWaitCount) - n;
        if (!PhasesOnStopwatch()) qvn::bus::Spin(static_cast<int64_t>(SclCount) - polls);
        return true;
    }
    AckWaitCount = 0;
    return false;
}

// Before: SCL and SDA released (the bus idle after a STOP, or at start).
// SDA falls while SCL is high, then SCL follows.
// After: SCL low, SDA low.
void TI2CBusMaster::SendStart() {
    Control(kSclHighSdaHigh);
    HalfPeriodDelay();
    WaitForSclHigh();
    Control(kSclHighSdaLow);
    PeriodDelay();
    WaitForSclHigh();
    Control(kSclLowSdaLow);
    PeriodDelay();
}

// Before: SCL low or still up after an acknowledge clock, SDA any.
// SCL rises with SDA low, then SDA rises while SCL is high.
// After: SCL and SDA released (the bus idle).
void TI2CBusMaster::SendStop() {
    Control(kSclLowSdaLow);
    PeriodDelay();
    Control(kSclHighSdaLow);
    PeriodDelay();
    WaitForSclHigh();
    Control(kSclHighSdaHigh);
    PeriodDelay();
    WaitForSclHigh();
}

// Before: SCL low (after START or a data bit) or still up after the previous
// acknowledge clock; SDA any.
// Each bit: SDA set while SCL is low, one clock, SCL low again.
// After: SCL released for the acknowledge clock, SDA released (the slave's
// to pull low); WaitForAck has looked for the acknowledge.
bool TI2CBusMaster::WriteByte(uint8_t value) {
    for (int bit = 7; bit >= 0; --bit) {
        uint8_t sclLow = ((value >> bit) & 1) ? kSclLowSdaHigh : kSclLowSdaLow;
        Control(sclLow);
        HalfPeriodDelay();
        if (bit == 7) HalfPeriodDelay();
        Control(sclLow | kCtlScl);
        WaitForSclHigh();
        HighPhaseDelay();
        Control(sclLow);
        HalfPeriodDelay();
    }
    Control(kSclLowSdaHigh);
    HalfPeriodDelay();
    Control(kSclHighSdaHigh);
    WaitForSclHigh();
    return WaitForAck();
}

// Before: SCL up after the address byte's acknowledge clock, or low after the
// master's acknowledge; SDA any.
// Each bit: SCL up, read SDA late in the high phase, SCL low again.
// After: SCL low, SDA released (the slave still drives its last bit).
uint8_t TI2CBusMaster::ReadByte() {
    Control(kSclLowSdaHigh);
    PeriodDelay();
    PeriodDelay();
    uint8_t value = 0;
    for (int i = 0; i < 8; ++i) {
        Control(kSclHighSdaHigh);
        PeriodDelay();
        PeriodDelay();
        WaitForSclHigh();
        uint8_t status = ReadPort(StatusPort);
        value = static_cast<uint8_t>((value << 1) | ((status & kStatusSda) ? 1 : 0));
        Control(kSclLowSdaHigh);
        PeriodDelay();
        PeriodDelay();
    }
    return value;
}

// Before: SCL low, SDA released (after ReadByte).
// One clock with SDA held low.
// After: SCL low, SDA released for the slave's next byte.
void TI2CBusMaster::SendAck() {
    Control(kSclLowSdaLow);
    PeriodDelay();
    Control(kSclHighSdaLow);
    PeriodDelay();
    PeriodDelay();
    PeriodDelay();
    WaitForSclHigh();
    Control(kSclLowSdaLow);
    PeriodDelay();
    Control(kSclLowSdaHigh);
    PeriodDelay();
    PeriodDelay();
    PeriodDelay();
}

// Before: SCL low, SDA released (after the last ReadByte).
// One clock with SDA left high: the slave stops sending.
// After: SCL low, SDA released.
void TI2CBusMaster::SendNack() {
    Control(kSclLowSdaHigh);
    PeriodDelay();
    PeriodDelay();
    Control(kSclHighSdaHigh);
    PeriodDelay();
    PeriodDelay();
    PeriodDelay();
    WaitForSclHigh();
    Control(kSclLowSdaHigh);
    PeriodDelay();
    PeriodDelay();
    PeriodDelay();
}

// ---- transfers ------------------------------------------------------------------

bool TI2CBusMaster::I2CWrite(uint8_t address, int length, const uint8_t* bytes) {
    return WriteTransfer(address, nullptr, length, bytes);
}

bool TI2CBusMaster::I2CWriteWithSubaddress(uint8_t address, uint8_t subaddress, int length,
                                           const uint8_t* bytes) {
    return WriteTransfer(address, &subaddress, length, bytes);
}

bool TI2CBusMaster::WriteTransfer(uint8_t address, const uint8_t* subaddress, int length,
                                  const uint8_t* bytes) {
    if (DataLog) {
        DataLog->LogChar('{');
        DataLog->LogByte(address);
    }
    SendStart();
    bool result = WriteByte(address & ~kReadBit);
    if (subaddress) result = WriteByte(*subaddress) && result;
    bool last = true;  // a write without data bytes rests on the acknowledges before
    for (int i = 0; i < length; ++i) {
        last = WriteByte(bytes[i]);
        if (DataLog) DataLog->LogByte(bytes[i]);
    }
    SendStop();
    result = result && last;
    if (DataLog) DataLog->LogChar('}');
    ReportTransferResult(result);
    return result;
}

bool TI2CBusMaster::I2CRead(uint8_t address, int start, int end, uint8_t* buffer) {
    for (int i = start; i < end; ++i) buffer[i] = 0;
    SendStart();
    bool result = WriteByte(address | kReadBit);
    for (int i = start; i < end; ++i) {
        buffer[i] = ReadByte();
        if (i < end - 1)
            SendAck();
        else
            SendNack();
    }
    SendStop();
    ReportTransferResult(result);
    return result;
}

void TI2CBusMaster::PulseResetLine() {
    WritePort(DataPort, PortShadow());
    DelayMicroseconds(1000);
    WritePort(DataPort, PortShadow() | kDataResetLine);
    DelayMicroseconds(1000);
    WritePort(DataPort, PortShadow());
    DelayMicroseconds(5000);
}

void TI2CBusMaster::ClearBusErrors() {
    int32_t count = 0;
    unsigned int steps = 0;
    double frequency = 0;
    if (CalibratePollCount(kWaitUs, count)) {
        AckWaitCount = count;
    } else if (CalibrateLoopCount(kWaitUs, steps, frequency)) {
        // A clock that no poll moves cannot time one: the pulse's count for
        // the same time still re-arms the bus.
        AckWaitCount = static_cast<int32_t>(std::min<unsigned int>(steps, kMaxCount));
    }
    StretchWaitCount = AckWaitCount;
}

void TI2CBusMaster::ReportTransferResult(bool result) {
    if (result) return;
    if (FailureHook()) FailureHook()();
}

// ---- timing ---------------------------------------------------------------------

int TI2CBusMaster::DelayMicroseconds(double microseconds) {
    try {
        CMicroSecondCounter stopwatch;
        stopwatch.Start(5000000);
        for (long reading = 0; reading < 3000000; ++reading)
            if (stopwatch.ElapsedMicroseconds() >= microseconds) break;
        return 1;
    } catch (...) {
        return 0;
    }
}

TI2CBusMaster::Probe TI2CBusMaster::Measure(CMicroSecondCounter& stopwatch, uint32_t count) {
    // Straight to the port: the pulse is what the spins make, never a floor.
    stopwatch.Start(5000000);
    WritePort(ControlPort, kSclLowSdaHigh);
    qvn::bus::Spin(count);
    WritePort(ControlPort, kSclHighSdaHigh);
    qvn::bus::Spin(count);
    WritePort(ControlPort, kSclLowSdaHigh);
    control_ = kSclLowSdaHigh;
    return {count, stopwatch.ElapsedMicroseconds()};
}

// A reading that reaches the target may be one that the scheduler or an
// interrupt lengthened: the count is read again, and its time is the least
// of its readings. A reading below the target needs no second look.
TI2CBusMaster::Probe TI2CBusMaster::MeasureConfirmed(CMicroSecondCounter& stopwatch, uint32_t count,
                                                     double target) {
    Probe probe = Measure(stopwatch, count);
    for (int reading = 1; reading < kReadings && probe.time >= target; ++reading)
        probe.time = std::min(probe.time, Measure(stopwatch, count).time);
    return probe;
}

namespace {

// Narrows lo < hi, where lo is on the low side and hi is not, until they are
// neighbours. Probes where a straight line through the two ends crosses the
// target (a pulse grows almost linearly with its count) and falls back to
// halving whenever that did not at least halve the interval.
template <typename MeasureFn, typename LowSideFn, typename ProbeT>
void Narrow(ProbeT& lo, ProbeT& hi, double target, MeasureFn measure, LowSideFn lowSide) {
    bool bisect = false;
    while (hi.count - lo.count > 1) {
        uint32_t width = hi.count - lo.count;
        uint32_t p;
        double span = hi.time - lo.time;
        if (!bisect && span > 0) {
            double x = lo.count + (target - lo.time) / span * static_cast<double>(width);
            double c = std::ceil(x);
            if (!(c > lo.count)) c = lo.count + 1.0;  // also catches NaN
            if (c > hi.count - 1.0) c = hi.count - 1.0;
            p = static_cast<uint32_t>(c);
        } else {
            p = lo.count + width / 2;
        }
        ProbeT probe = measure(p);
        if (lowSide(probe.time))
            lo = probe;
        else
            hi = probe;
        bisect = (hi.count - lo.count) > width / 2;
    }
}

}  // namespace

// One pass: counting down from 1499 to the last count whose pulse is no longer
// than the target (12 at the least), then, if that pulse is shorter than the
// target, up to the first count whose pulse reaches it. The walk is found by
// doubling and narrowing instead of single steps; on a clock whose pulses grow
// with the count the result is the count the single steps would reach.
//
// Only a reading that reaches the target can be an interrupted one. Where such
// a reading ends the pass (the floor, and every probe of the upward search) it
// is confirmed; on the way down a lengthened reading only moves the search
// lower, and the upward search then climbs back with confirmed readings.
TI2CBusMaster::Probe TI2CBusMaster::CalibrationPass(CMicroSecondCounter& stopwatch, double target) {
    auto once = [&](uint32_t c) { return Measure(stopwatch, c); };
    auto confirmed = [&](uint32_t c) { return MeasureConfirmed(stopwatch, c, target); };
    Probe current = once(kFirstCount);
    if (current.time > target) {
        Probe floor = confirmed(kMinCount);
        if (floor.time > target) return floor;
        Probe hi = current;
        Probe lo = floor;
        Narrow(lo, hi, target, once, [&](double t) { return t <= target; });
        current = lo;
    }
    if (current.time < target) {
        Probe lo = current;
        Probe hi = current;
        uint32_t step = 1;
        for (;;) {
            uint32_t c = (lo.count > kMaxCount - step) ? kMaxCount : lo.count + step;
            Probe probe = confirmed(c);
            if (probe.time >= target) {
                hi = probe;
                break;
            }
            lo = probe;
            if (c == kMaxCount) return lo;  // the clock never reached the target
            if (step < 0x40000000u) step *= 2;
        }
        Narrow(lo, hi, target, confirmed, [&](double t) { return t < target; });
        current = hi;
    }
    return current;
}

int TI2CBusMaster::CalibrateLoopCount(double targetMicroseconds, unsigned int& count,
                                      double& frequencyKHz) {
    CalibrationStarted();
    try {
        CMicroSecondCounter stopwatch;
        // Without a clock no pulse ever reaches the target: keep the counts.
        if (!stopwatch.Available.IsOn()) return 0;
        CMicroSecondCounter span;
        span.Start(5000000);
        std::vector<Probe> passes;
        while (passes.size() < static_cast<size_t>(kLeastPasses) ||
               (passes.size() < static_cast<size_t>(kMostPasses) &&
                span.ElapsedMicroseconds() < kPassesSpanUs))
            passes.push_back(CalibrationPass(stopwatch, targetMicroseconds));
        // A reading can only ever be too long (an interruption, a processor
        // that runs slower while the machine is busy elsewhere), and a
        // reading too long ends a pass too low: no pass ends above the count
        // that the processor's full speed needs. On a busy machine that speed
        // comes and goes for tens of milliseconds at a time, so the passes
        // span that long, and the full-speed count is one of the highest they
        // reach: the one that a thirty-second of them exceed, so that no lone
        // pass decides it. The passes that came within a twentieth of it ran
        // at about full speed, and the count is their median: the clock the
        // processor typically needs at full speed rather than that of its
        // fastest moment. Passes that an interruption or a slow spell fooled
        // fall below, however many there are.
        std::sort(passes.begin(), passes.end(), [](const Probe& a, const Probe& b) {
            return a.count != b.count ? a.count > b.count : a.time < b.time;
        });
        double fullSpeed = passes[passes.size() / kFastShare].count;
        size_t atFullSpeed = 0;
        while (atFullSpeed < passes.size() && passes[atFullSpeed].count >= kFullSpeedShare * fullSpeed)
            ++atFullSpeed;
        count = passes[atFullSpeed / 2].count;
        // The pulse the passes typically end on (where a pass's speed changed
        // in the middle its last reading overshoots the target).
        std::vector<double> times;
        for (const Probe& p : passes) times.push_back(p.time);
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        double pulse = times[times.size() / 2];
        frequencyKHz = pulse > 0 ? 1.0 / (pulse * 0.001) : 0.0;
        return 1;
    } catch (...) {
        return 0;
    }
}

// The waits are spent one status poll per step, so their count is the target
// over the measured cost of a poll of that same loop: a block of polls,
// doubled until it lasts long enough, timed as the least of a few readings.
int TI2CBusMaster::CalibratePollCount(double targetMicroseconds, int32_t& count) {
    CalibrationStarted();
    try {
        CMicroSecondCounter stopwatch;
        if (!stopwatch.Available.IsOn()) return 0;
        int64_t polls = 16;
        double least;
        for (;;) {
            least = std::numeric_limits<double>::infinity();
            for (int reading = 0; reading < kReadings; ++reading) {
                stopwatch.Start(5000000);
                PollWhile(polls, &TI2CBusMaster::NeverArrives);
                least = std::min(least, stopwatch.ElapsedMicroseconds());
            }
            if (least >= kPollBlockUs || polls >= kMaxPollBlock) break;
            polls *= 2;
        }
        if (!(least >= kPollBlockUs)) return 0;  // keep the counts
        double c = std::ceil(targetMicroseconds / (least / static_cast<double>(polls)));
        count = c >= static_cast<double>(kMaxCount) ? static_cast<int32_t>(kMaxCount)
                                                    : std::max<int32_t>(1, static_cast<int32_t>(c));
        return 1;
    } catch (...) {
        return 0;
    }
}

// Least time between two readings of the clock, back to back.
double TI2CBusMaster::LeastReadingTime(CMicroSecondCounter& stopwatch) {
    stopwatch.Start(5000000);
    double previous = stopwatch.ElapsedMicroseconds();
    double least = std::numeric_limits<double>::infinity();
    for (int reading = 0; reading < kReadingPairs; ++reading) {
        double now = stopwatch.ElapsedMicroseconds();
        least = std::min(least, now - previous);
        previous = now;
    }
    return least;
}

int TI2CBusMaster::CalibrateClock(double& frequencyKHz) {
    unsigned int count = 0;
    if (!CalibrateLoopCount(kClockPulseUs, count, frequencyKHz)) return 0;
    SclCount = count;
    HalfSclCount = SclCount / 2;
    LowPhaseFloorUs = kLowFloorUs;
    HighPhaseFloorUs = kHighFloorUs;
    ClockPeriodFloorUs = kClockPulseUs;
    stopwatchCount_ = SclCount;
    phase_ = CMicroSecondCounter();  // on the clock just calibrated
    phaseMarked_ = false;
    edgeMarked_[0] = edgeMarked_[1] = false;
    leastEdgeWriteUs_ = std::numeric_limits<double>::infinity();
    edgeWritesTimed_ = 0;
    leastReadingUs_ = LeastReadingTime(phase_);
    return 1;
}

double TI2CBusMaster::CalibrateTiming() {
    ClearBusErrors();  // the acknowledge and stretch waits, as Reset re-arms them
    double frequency = 0;
    CalibrateClock(frequency);
    qvn::bus::ShowStatus(FormatCountFrequencyText(SclCount, frequency));
    return frequency;
}

std::string TI2CBusMaster::FormatCountText(unsigned int count) { return "Cnt=" + std::to_string(count); }

std::string TI2CBusMaster::FormatCountFrequencyText(unsigned int count, double frequency) {
    long long k = 0;
    if (std::isfinite(frequency) && std::fabs(frequency) < 1e15) k = static_cast<long long>(frequency);
    return "Cnt=" + std::to_string(count) + " kHz=" + std::to_string(k);
}
