#pragma once
// The I2C bus master over the parallel port, without any window: the port
// bits, the line sequences, the three transfers, the reset pulse, the sticky
// error state and the bus timing. TI2CForm (bus/I2CForm.h) is this plus its
// "SCL Adjust" window. Nothing here needs a window system: a program without
// one (a benchmark, a command) can use a TI2CBusMaster, set its counts or
// calibrate, and run transfers; a failure is then only returned.
//
// Port registers (base 0x378, 0x278 or 0x3BC):
//   data    base     out  the board's reset line (only the reset pulse writes it)
//   status  base+1   in   SCL and SDA as seen on the bus (1 = high)
//   control base+2   out  SDA and SCL drive: 1 = released, 0 = driven low
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "bus/PortIo.h"
#include "bus/Timing.h"

namespace qvn::bus {

// Control register: a set bit releases its line, which the bus then pulls
// high (unless a slave holds it low); a clear bit drives the line low.
// Bits 2 to 7 are always written 0.
constexpr uint8_t kCtlSda = 0x01;
constexpr uint8_t kCtlScl = 0x02;
// The four values the control register ever takes.
constexpr uint8_t kSclLowSdaLow = 0;
constexpr uint8_t kSclLowSdaHigh = kCtlSda;
constexpr uint8_t kSclHighSdaLow = kCtlScl;
constexpr uint8_t kSclHighSdaHigh = kCtlScl | kCtlSda;

// Status register: the lines as the bus shows them (set = high); the other
// bits mean nothing to the bus.
constexpr uint8_t kStatusScl = 0x40;
constexpr uint8_t kStatusSda = 0x08;

// Data register: the board's reset line, high during the reset pulse.
constexpr uint8_t kDataResetLine = 0x04;

}  // namespace qvn::bus

class TDataLog;

// Which parallel port the master drives: 1 = 0x378, 2 = 0x278, 3 = 0x3BC;
// 0 at start, which counts as 1. Set from the configuration file.
extern int PortSelection;
// Bypass: no port is written, every port read is 0x40 (every acknowledge
// succeeds while the bus is not in its error state, every byte reads 0).
extern unsigned char I2CBypass;

class TI2CBusMaster {
public:
    // Called by ReportTransferResult after every failed transfer. The main
    // window sets it: it shows "ACK Error: RESET!" in its first error label,
    // turns the Reset font red, stops SATimer and, while its AckErrorCount is
    // 0, shows the ACK error dialog modally and counts AckErrorCount up.
    // Without it (tools, tests) a failure is only returned.
    using TransferFailureHook = std::function<void()>;
    static TransferFailureHook SetTransferFailureHook(TransferFailureHook hook);

    // The main window's PortShadow, read afresh by each write of the reset
    // pulse; without a source the start-up value 0x20 is used.
    static void SetPortShadowSource(std::function<uint8_t()> source);

    // The port all bus masters use: nullptr restores the direct port.
    static void SetPortIo(PortIo* port);
    static PortIo* CurrentPortIo();

    // Settings: they write the globals only, no bus master needed.
    static void SelectPortFromDigit(char digit);     // '1'..'3', else 1
    static void SetBypassFromLetter(char letter);    // 'T' or 't' on, else off
    static void SetBypass(bool flag);
    static void SetDataLog(TDataLog* log);

    // Fixes the ports from PortSelection; no calibration yet (see
    // CalibrateTiming). The counts start at values that make a working bus
    // with the simulated board or in bypass.
    TI2CBusMaster();
    virtual ~TI2CBusMaster() = default;
    TI2CBusMaster(const TI2CBusMaster&) = delete;
    TI2CBusMaster& operator=(const TI2CBusMaster&) = delete;

    void SetPortAddresses(int selection);

    // One byte out (nothing in bypass) and in (0x40 in bypass).
    void WritePort(int port, uint8_t value);
    uint8_t ReadPort(int port);

    // Transfers: true when acknowledged as stated; each ends with
    // ReportTransferResult. A missing acknowledge never cuts a transfer short.
    // Write: START, address & 0xFE, the bytes, STOP; true when the address and
    // the last byte were acknowledged (length 0: the address alone).
    bool I2CWrite(uint8_t address, int length, const uint8_t* bytes);
    // As I2CWrite with the subaddress sent after the address; the log shows
    // the address and the data bytes only.
    bool I2CWriteWithSubaddress(uint8_t address, uint8_t subaddress, int length, const uint8_t* bytes);
    // START, address | 1, buffer[start..end-1] read (master acknowledges all
    // but the last), STOP; true when the address was acknowledged. Not logged.
    bool I2CRead(uint8_t address, int start, int end, uint8_t* buffer);

    // Data register: shadow, 1 ms, shadow | reset line, 1 ms, shadow, 5 ms.
    void PulseResetLine();
    // Leaves the bus error state: recalibrates the acknowledge wait for 1000
    // microseconds of polling and copies it to the stretch wait; the clock
    // stays.
    void ClearBusErrors();
    void ReportTransferResult(bool result);

    // Busy wait on the stopwatch; 1, or 0 when interrupted by an exception.
    // Ends after 3,000,000 readings at most.
    static int DelayMicroseconds(double microseconds);
    // Spin count whose clock pulse (three control writes, two spins) lasts at
    // least the target, over passes spanning about 40 ms (twenty at the
    // least): the median of the passes that end within 5 % of the count that
    // one pass in thirty-two exceeds, a reading that reaches the target
    // counting only as the least of a few readings of its count; frequency =
    // 1000 / median pulse in kHz. 1 on success; 0
    // (outputs unwritten) without a clock or after an exception.
    int CalibrateLoopCount(double targetMicroseconds, unsigned int& count, double& frequencyKHz);
    // Number of status polls of the waits' loop that last the target. 1 on
    // success; 0 (count unwritten) without a clock or after an exception.
    int CalibratePollCount(double targetMicroseconds, int32_t& count);
    // SclCount for a 10-us clock pulse and HalfSclCount half of it, and the
    // floors of the SCL phases (standard mode's 4.7 us low, 4.0 us high)
    // and of the clock period (10 us) switched on. 1 on success; 0 (counts
    // unchanged) without a clock.
    int CalibrateClock(double& frequencyKHz);
    // The start-up calibration: acknowledge wait (1000 us), then the clock;
    // the status line shows "Cnt=<count> kHz=<frequency>". Returns the clock
    // frequency in kHz.
    double CalibrateTiming();

    static std::string FormatCountText(unsigned int count);                             // "Cnt=412"
    static std::string FormatCountFrequencyText(unsigned int count, double frequency);  // "Cnt=412 kHz=99"

    int ControlPort = 0;
    int DataPort = 0;
    int StatusPort = 0;
    uint32_t SclCount = 200;       // spin steps of the delay P (half a clock period)
    uint32_t HalfSclCount = 100;   // spin steps of the delay H (a quarter period)
    int32_t AckWaitCount = 1000;   // most status polls of one acknowledge wait; 0 after a time-out
    int32_t StretchWaitCount = 1000;  // most polls of one clock-stretch wait; 0 after a time-out
    // Least times in microseconds of an SCL low and high phase, from just
    // after one SCL edge's control write to just before the next; set by the
    // clock calibration, 0 for none (then the spins alone time the bus).
    double LowPhaseFloorUs = 0;
    double HighPhaseFloorUs = 0;
    // Least time in microseconds from one SCL rise to the next, and from one
    // fall to the next (the clock period calibrated for), counted the same
    // way; 0 for none. It also times a written bit's high phase in place of
    // its P spin; a count fine-adjusted above the calibrated one lengthens it
    // in proportion.
    double ClockPeriodFloorUs = 0;

protected:
    // The window's RECALIBRATE button turns lime; nothing without a window.
    virtual void CalibrationStarted() {}

private:
    void Control(uint8_t value);
    void MarkPhase();

    bool WriteTransfer(uint8_t address, const uint8_t* subaddress, int length, const uint8_t* bytes);
    void SendStart();
    void SendStop();
    bool WriteByte(uint8_t value);
    uint8_t ReadByte();
    void SendAck();
    void SendNack();
    bool WaitForAck();
    bool WaitForSclHigh();
    int64_t PollWhile(int64_t n, bool (TI2CBusMaster::*pending)());
    bool NeverArrives();
    bool AckPending();
    bool SclLow();
    void HalfPeriodDelay();
    void PeriodDelay();
    bool PhasesOnStopwatch() const;
    double PeriodFloorUs() const;
    void HighPhaseDelay();

    struct Probe {
        uint32_t count;
        double time;
    };
    Probe Measure(CMicroSecondCounter& stopwatch, uint32_t count);
    Probe MeasureConfirmed(CMicroSecondCounter& stopwatch, uint32_t count, double target);
    Probe CalibrationPass(CMicroSecondCounter& stopwatch, double target);

    uint8_t control_ = qvn::bus::kSclHighSdaHigh;  // the control register as last written
    CMicroSecondCounter phase_;  // since the last SCL edge
    bool phaseMarked_ = false;
    // Clock ticks just after the last fall's [0] and rise's [1] write.
    int64_t lastEdgeCount_[2] = {0, 0};
    bool edgeMarked_[2] = {false, false};
    uint32_t stopwatchCount_ = 0;  // the SclCount calibrated with the floors
    // Least microseconds from the reading before an SCL edge's write to the
    // reading after it, since the clock was calibrated, and how many were
    // timed (counted up to the few needed before holds leave it out).
    double leastEdgeWriteUs_ = std::numeric_limits<double>::infinity();
    int edgeWritesTimed_ = 0;
    double leastReadingUs_ = 0;  // least time between two clock readings
    static double LeastReadingTime(CMicroSecondCounter& stopwatch);
};
