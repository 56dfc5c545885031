#pragma once
// What the fuzz targets that send need: the headless application object, and
// a bus whose transfers are seen as they go over the wire.
//
//   qvn::fuzz::StartBus();                  // once, from LLVMFuzzerInitialize
//   qvn::fuzz::Wire& wire = qvn::fuzz::TheWire();
//   wire.Clear(); ... map.LoadAndSend(name); ... wire.Writes()
//
// The wire is the parallel port's control register (of whichever port the
// configuration chose) decoded as the bus sees
// it: a START or STOP is an SDA change while SCL is high, a bit is SDA when
// SCL rises, nine clocks make a byte and its acknowledge. The status register
// always shows SCL high and SDA low, so every acknowledge is there and every
// byte read is zero, as on a chip that answers but holds nothing. The bus
// timing runs on a clock of its own (BusClock), so no wait of the tool (busy
// polls, the 25 ms mute pause) takes real time.
#include <QApplication>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bus/I2CForm.h"
#include "bus/PortAccess.h"
#include "bus/PortIo.h"
#include "bus/Timing.h"

namespace qvn::fuzz {

// One transfer from its START: the address byte, then the bytes after it.
using Frame = std::vector<std::uint8_t>;

class Wire : public PortIo {
public:
    void Out(std::uint16_t port, std::uint8_t value) override;
    std::uint8_t In(std::uint16_t) override;
    void Decode(std::uint16_t port, std::uint8_t value) {
        // The data register (the board's reset line) says nothing of the bus.
        if (port != 0x378 + 2 && port != 0x278 + 2 && port != 0x3BC + 2) return;
        const bool scl = value & qvn::bus::kCtlScl;
        const bool sda = value & qvn::bus::kCtlSda;
        if (scl && scl_ && sda != sda_) {
            if (!sda) Start();
            else Stop();
        } else if (scl && !scl_ && open_) {
            Bit(sda);
        }
        scl_ = scl;
        sda_ = sda;
    }

    void Clear() {
        frames_.clear();
        open_ = false;
    }
    // Every transfer, reads included (address byte odd), in order.
    const std::vector<Frame>& Frames() const { return frames_; }
    std::vector<Frame> Writes() const {
        std::vector<Frame> w;
        for (const Frame& f : frames_)
            if (!f.empty() && !(f[0] & 1)) w.push_back(f);
        return w;
    }

private:
    void Start() {
        if (open_) frames_.push_back(current_);
        current_.clear();
        bits_ = 0;
        byte_ = 0;
        open_ = true;
    }
    void Stop() {
        if (open_) frames_.push_back(current_);
        open_ = false;
    }
    void Bit(bool one) {
        if (bits_ < 8) byte_ = static_cast<std::uint8_t>(byte_ << 1 | (one ? 1 : 0));
        if (++bits_ == 9) {  // the acknowledge clock ends the byte
            // A read's data bytes are the slave's; the master's side shows
            // them as released (0xFF), which says nothing: keep the address.
            if (current_.empty() || !(current_[0] & 1)) current_.push_back(byte_);
            bits_ = 0;
            byte_ = 0;
        }
    }

    std::vector<Frame> frames_;
    Frame current_;
    bool open_ = false;
    bool scl_ = true, sda_ = true;
    int bits_ = 0;
    std::uint8_t byte_ = 0;
};

// The bus timing's clock: time moves by a small cost per reading, per spin
// step and per port access, so delays and calibrations end after a bounded
// amount of work and never wait for real time.
class BusClock : public qvn::bus::MonotonicClock {
public:
    bool Frequency(std::int64_t& ticksPerSecond) override {
        ticksPerSecond = 1000000000;  // nanoseconds
        return true;
    }
    std::int64_t Now() override {
        const std::uint64_t steps = qvn::bus::SpinStepsTaken();
        nowUs_ += 0.1 * double(steps - lastSteps_) + 0.05;
        lastSteps_ = steps;
        return static_cast<std::int64_t>(nowUs_ * 1000.0);
    }
    void Advance(double microseconds) { nowUs_ += microseconds; }

private:
    double nowUs_ = 0;
    std::uint64_t lastSteps_ = qvn::bus::SpinStepsTaken();
};

inline BusClock& TheClock() {
    static BusClock* clock = new BusClock;
    return *clock;
}

inline Wire& TheWire() {
    static Wire* wire = new Wire;
    return *wire;
}

// Every port access costs a microsecond of bus time, as on a real port.
inline void Wire::Out(std::uint16_t port, std::uint8_t value) {
    TheClock().Advance(1.0);
    Decode(port, value);
}
inline std::uint8_t Wire::In(std::uint16_t) {
    TheClock().Advance(1.0);
    return qvn::bus::kStatusScl;
}

// The application object on the offscreen platform; the wire as the port
// and the bus clock, so that no real port instruction is ever run.
inline void StartApplication() {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "qvn-fuzz";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        qvn::bus::ForbidPortAccess();
        qvn::bus::SetClock(&TheClock());
        TI2CForm::SetPortIo(&TheWire());
        return a;
    }();
    (void)app;
}

// The application and the tool's one bus master (I2CForm) on the wire, out
// of bypass, with the shortest clock.
inline void StartBus() {
    StartApplication();
    static bool bus = [] {
        PortSelection = 1;
        I2CBypass = 0;
        if (!I2CForm) I2CForm = new TI2CForm(TI2CForm::NoCalibration);
        I2CForm->SclCount = 1;
        I2CForm->HalfSclCount = 1;
        return true;
    }();
    (void)bus;
}

}  // namespace qvn::fuzz
