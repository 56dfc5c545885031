#include "bus/I2CBusMaster.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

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

// Largest count a search may reach: the acknowledge wait is a signed 32-bit count.
// Bit 0 of the address byte: set for a read, clear for a write.
constexpr uint8_t kReadBit = 0x01;

constexpr uint32_t kMaxCount = 0x7FFFFFFF;
constexpr uint32_t kMinCount = 12;
constexpr uint32_t kFirstCount = 1499;
constexpr int kPasses = 20;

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

bool TI2CBusMaster::SclLow() { return (ReadPort(StatusPort) & kStatusScl) == 0; }

// Present while SCL is high and the slave holds SDA low.
bool TI2CBusMaster::AckPending() {
    return (ReadPort(StatusPort) & (kStatusScl | kStatusSda)) != kStatusScl;
}

// SCL released by the master; returns when it reads high or the stretch wait
// runs out (which then lasts one read until the bus is re-armed).
bool TI2CBusMaster::WaitForSclHigh() {
    int64_t n = StretchWaitCount;
    bool low;
    do {
        n = n - 1;
        low = SclLow();
    } while (low && n > 0);
    if (n > 0) return true;
    StretchWaitCount = 0;
    return false;
}

// Before: SCL released for the acknowledge clock, SDA released.
// After: unchanged; SCL is still up, the next byte or STOP pulls it low.
bool TI2CBusMaster::WaitForAck() {
    // Signed and wide: a long acknowledge drives m below zero, never round.
    int64_t n = AckWaitCount;
    int64_t m = SclCount;
    bool pending;
    do {
        n = n - 1;
        m = m - 1;
        pending = AckPending();
    } while (pending && n > 0);
    if (n > 0) {
        // The whole acknowledge phase lasts about SclCount steps, polls included.
        qvn::bus::Spin(m);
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
        PeriodDelay();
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
    unsigned int count = 0;
    double frequency = 0;
    if (CalibrateLoopCount(1000.0, count, frequency)) AckWaitCount = static_cast<int32_t>(count);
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
    stopwatch.Start(5000000);
    Control(kSclLowSdaHigh);
    qvn::bus::Spin(count);
    Control(kSclHighSdaHigh);
    qvn::bus::Spin(count);
    Control(kSclLowSdaHigh);
    return {count, stopwatch.ElapsedMicroseconds()};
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
TI2CBusMaster::Probe TI2CBusMaster::CalibrationPass(CMicroSecondCounter& stopwatch, double target) {
    auto measure = [&](uint32_t c) { return Measure(stopwatch, c); };
    Probe current = measure(kFirstCount);
    if (current.time > target) {
        Probe floor = measure(kMinCount);
        if (floor.time > target) return floor;
        Probe hi = current;
        Probe lo = floor;
        Narrow(lo, hi, target, measure, [&](double t) { return t <= target; });
        current = lo;
    }
    if (current.time < target) {
        Probe lo = current;
        Probe hi = current;
        uint32_t step = 1;
        for (;;) {
            uint32_t c = (lo.count > kMaxCount - step) ? kMaxCount : lo.count + step;
            Probe probe = measure(c);
            if (probe.time >= target) {
                hi = probe;
                break;
            }
            lo = probe;
            if (c == kMaxCount) return lo;  // the clock never reached the target
            if (step < 0x40000000u) step *= 2;
        }
        Narrow(lo, hi, target, measure, [&](double t) { return t < target; });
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
        uint64_t sumCount = 0;
        double sumTime = 0.0;
        for (int pass = 0; pass < kPasses; ++pass) {
            Probe p = CalibrationPass(stopwatch, targetMicroseconds);
            sumCount += p.count;
            sumTime += p.time;
        }
        double average = sumTime * 0.05;
        frequencyKHz = average > 0 ? 1.0 / (average * 0.001) : 0.0;
        count = static_cast<unsigned int>(sumCount / kPasses);
        return 1;
    } catch (...) {
        return 0;
    }
}

double TI2CBusMaster::CalibrateTiming() {
    unsigned int count = 0;
    double frequency = 0;
    if (CalibrateLoopCount(1000.0, count, frequency)) AckWaitCount = static_cast<int32_t>(count);
    StretchWaitCount = AckWaitCount;
    frequency = 0;
    if (CalibrateLoopCount(10.0, count, frequency)) {
        SclCount = count;
        HalfSclCount = SclCount / 2;
    }
    qvn::bus::ShowStatus(FormatCountFrequencyText(SclCount, frequency));
    return frequency;
}

std::string TI2CBusMaster::FormatCountText(unsigned int count) { return "Cnt=" + std::to_string(count); }

std::string TI2CBusMaster::FormatCountFrequencyText(unsigned int count, double frequency) {
    long long k = 0;
    if (std::isfinite(frequency) && std::fabs(frequency) < 1e15) k = static_cast<long long>(frequency);
    return "Cnt=" + std::to_string(count) + " kHz=" + std::to_string(k);
}
