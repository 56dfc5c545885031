// Stopwatch, timed wait and calibration on a fake clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "bus/BusStatus.h"
#include "bus/I2CForm.h"
#include "bus/Timing.h"
#include "support/FakeClock.h"
#include "support/SimBoard.h"

using qvn::test::FakeClock;

namespace {

// Calibration runs on a pulse function of the spin count alone: bypass (no
// port), and a clock whose only cost is the spins between two readings.
struct PulseClock {
    FakeClock clock;
    unsigned char savedBypass = I2CBypass;
    explicit PulseClock(std::function<double(uint32_t)> pulse) {
        clock.readCostUs = 0;
        clock.spinCost = [pulse](uint64_t steps) { return pulse(static_cast<uint32_t>(steps / 2)); };
        clock.Install();
        I2CBypass = 1;
    }
    ~PulseClock() { I2CBypass = savedBypass; }
};

// The count one pass reaches by single steps, as the tool has always defined it.
uint32_t OneStepPass(const std::function<double(uint32_t)>& pulse, double target, double& t) {
    uint32_t c = 1500;
    do {
        c = c - 1;
        t = pulse(c);
    } while (t > target && c > 12);
    if (t < target) {
        do {
            c = c + 1;
            t = pulse(c);
        } while (t < target);
    }
    return c;
}

}  // namespace

// The doubling and narrowing search must land where the single steps land,
// also on clocks with plateaus (coarse resolution) and fixed overhead.
TEST(Calibration, FindsTheCountOfTheOneStepWalk) {
    struct Case {
        const char* name;
        double target;
        std::function<double(uint32_t)> pulse;
    } cases[] = {
        {"slow machine: counts down from 1499", 10.0, [](uint32_t c) { return 0.03 * c; }},
        {"fast machine: climbs above 1499", 10.0, [](uint32_t c) { return 0.001 * c + 0.2; }},
        {"acknowledge wait", 1000.0, [](uint32_t c) { return 0.01 * c; }},
        {"coarse clock", 10.0, [](uint32_t c) { return std::floor(c / 64.0) * 0.25; }},
        {"coarse clock, descending", 10.0, [](uint32_t c) { return std::floor(c / 16.0) * 0.5; }},
        {"exactly the target at 1499", 14.99, [](uint32_t c) { return 0.01 * c; }},
        {"exactly the target below 1499", 5.0, [](uint32_t c) { return 0.01 * c; }},
        {"target met only at 12", 1.2, [](uint32_t c) { return 0.1 * c; }},
        {"every pulse too long", 10.0, [](uint32_t c) { return 20.0 + c; }},
        {"just above 13", 1.25, [](uint32_t c) { return 0.1 * c; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double t = 0;
        uint32_t expected = OneStepPass(c.pulse, c.target, t);
        PulseClock clock(c.pulse);
        TI2CForm m(TI2CForm::NoCalibration);
        unsigned count = 0;
        double khz = 0;
        ASSERT_EQ(m.CalibrateLoopCount(c.target, count, khz), 1);
        EXPECT_EQ(count, expected);
        EXPECT_NEAR(khz, 1000.0 / t, 1e-9 * khz);
    }
}

TEST(Calibration, EveryPulseTooLongGivesTwelve) {
    PulseClock clock([](uint32_t c) { return 100.0 + c; });
    TI2CForm m(TI2CForm::NoCalibration);
    unsigned count = 0;
    double khz = 0;
    m.CalibrateLoopCount(10.0, count, khz);
    EXPECT_EQ(count, 12u);
    EXPECT_NEAR(khz, 1000.0 / 112.0, 1e-9);
}

// Passes ending at 100, 101 and eighteen times 100 give the truncated mean 100.
TEST(Calibration, CountIsTheTruncatedMeanOfTwentyPasses) {
    int pass = -1;
    PulseClock clock([&](uint32_t c) {
        if (c == 1499) ++pass;  // every pass starts there
        uint32_t boundary = (pass == 1) ? 101 : 100;
        return c >= boundary ? 10.0 + 0.01 * (c - boundary) : 9.0;
    });
    TI2CForm m(TI2CForm::NoCalibration);
    unsigned count = 0;
    double khz = 0;
    m.CalibrateLoopCount(10.0, count, khz);
    EXPECT_EQ(pass, 19);
    EXPECT_EQ(count, 100u);
}

TEST(Calibration, WithoutAClockLeavesTheCountsAlone) {
    FakeClock clock;
    clock.available = false;
    clock.Install();
    CMicroSecondCounter sw;
    EXPECT_FALSE(sw.Start(5000000));
    EXPECT_EQ(sw.ElapsedMicroseconds(), 0.0);

    TI2CForm m(TI2CForm::NoCalibration);
    unsigned count = 77;
    double khz = 1.5;
    EXPECT_EQ(m.CalibrateLoopCount(10.0, count, khz), 0);
    EXPECT_EQ(count, 77u);
    EXPECT_EQ(khz, 1.5);
    uint32_t scl = m.SclCount;
    int32_t ack = m.AckWaitCount;
    m.CalibrateTiming();
    EXPECT_EQ(m.SclCount, scl);
    EXPECT_EQ(m.AckWaitCount, ack);
}

// On the simulated board every port access costs 1 us, a spin step 0.1 us and
// a clock reading 0.05 us: a pulse with count c lasts 3.05 + 0.2 c us.
TEST(Calibration, StartUpCalibrationOnTheBoard) {
    qvn::test::SimBus bus;
    std::vector<std::string> status;
    auto previous = qvn::bus::SetStatusSink([&](const std::string& s, bool) { status.push_back(s); });
    I2CForm->FormCreate();
    qvn::bus::SetStatusSink(previous);

    EXPECT_EQ(I2CForm->AckWaitCount, 4985);  // 3.05 + 0.2 * 4985 >= 1000
    EXPECT_EQ(I2CForm->StretchWaitCount, 4985);
    EXPECT_EQ(I2CForm->SclCount, 35u);       // 3.05 + 7.0 >= 10
    EXPECT_EQ(I2CForm->HalfSclCount, 17u);
    EXPECT_EQ(status, (std::vector<std::string>{"Cnt=35 kHz=99"}));  // 1000 / 10.05
    EXPECT_TRUE(bus.board.Transfers().empty());  // only pulses, no START
}

TEST(Calibration, StatusTexts) {
    EXPECT_EQ(TI2CForm::FormatCountFrequencyText(412, 99.7), "Cnt=412 kHz=99");
    EXPECT_EQ(TI2CForm::FormatCountText(13), "Cnt=13");
}

TEST(Stopwatch, DelayWaitsAtLeastTheDuration) {
    FakeClock clock;
    clock.readCostUs = 0.04;
    clock.Install();
    double before = clock.NowUs();
    EXPECT_EQ(TI2CForm::DelayMicroseconds(25000.0), 1);
    double waited = clock.NowUs() - before;
    EXPECT_GE(waited, 25000.0);
    EXPECT_LT(waited, 25000.1);
}

TEST(Stopwatch, DelayGivesUpAfterThreeMillionReadings) {
    FakeClock clock;
    clock.readCostUs = 0;  // a clock that stands still
    clock.Install();
    EXPECT_EQ(TI2CForm::DelayMicroseconds(1.0), 1);
    EXPECT_EQ(clock.Readings(), 1 + 3000000);  // Start, then the readings
}

TEST(Stopwatch, ElapsedOverTheClock) {
    FakeClock clock;
    clock.readCostUs = 0;
    clock.Install();
    CMicroSecondCounter sw;
    ASSERT_TRUE(sw.Available.IsOn());
    ASSERT_TRUE(sw.Start(5000000));
    EXPECT_EQ(sw.TargetCount, 5000000000LL);
    clock.Advance(12.5);
    EXPECT_DOUBLE_EQ(sw.ElapsedMicroseconds(), 12.5);
    EXPECT_EQ(sw.ElapsedCount, 12500);
}
