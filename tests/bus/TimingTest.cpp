// Stopwatch, timed wait and calibration on a fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "bus/BusStatus.h"
#include "bus/I2CForm.h"
#include "bus/Timing.h"
#include "bus/LineSequence.h"
#include "bus/SclPhases.h"
#include "support/FakeClock.h"
#include "support/SimBoard.h"

using qvn::test::FakeClock;
using qvn::test::LineSequence;
using qvn::test::SclEdge;
using qvn::test::SclPhases;
using qvn::test::SimChip;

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

// The scheduler or an interrupt only ever adds time to a reading. A reading
// lengthened past the target must not end a pass at a count that is too
// small, and a pass that is fooled all the same must not pull the count off.
TEST(Calibration, AnInterruptedProbeDoesNotShortenTheClock) {
    struct Case {
        const char* name;
        std::function<double(uint32_t)> pulse;
        std::function<bool(int pass, long reading)> interrupted;  // reading counts all passes
    } cases[] = {
        {"slow machine, every seventh reading", [](uint32_t c) { return 0.03 * c; },
         [](int, long r) { return r % 7 == 3; }},
        {"fast machine, every seventh reading", [](uint32_t c) { return 0.001 * c + 0.2; },
         [](int, long r) { return r % 7 == 3; }},
        {"fast machine, every third reading", [](uint32_t c) { return 0.001 * c + 0.2; },
         [](int, long r) { return r % 3 == 1; }},
        {"every reading of one pass", [](uint32_t c) { return 0.001 * c + 0.2; },
         [](int pass, long) { return pass == 4; }},
        {"every reading of one pass, slow machine", [](uint32_t c) { return 0.03 * c; },
         [](int pass, long) { return pass == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double t = 0;
        uint32_t expected = OneStepPass(c.pulse, 10.0, t);
        int pass = -1;
        long reading = 0;
        PulseClock clock([&](uint32_t count) {
            if (count == 1499) ++pass;  // every pass starts there, once
            return c.pulse(count) + (c.interrupted(pass, reading++) ? 30.0 : 0.0);
        });
        TI2CForm m(TI2CForm::NoCalibration);
        unsigned count = 0;
        double khz = 0;
        ASSERT_EQ(m.CalibrateLoopCount(10.0, count, khz), 1);
        EXPECT_GE(pass + 1, 20);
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

// Passes that ran at full speed still end a little apart. A lone pass that
// ends higher does not decide the count, and neither do the fastest ones:
// the count is what such passes typically end on.
TEST(Calibration, PassesAtFullSpeedGiveTheirMedian) {
    struct Case {
        const char* name;
        std::function<uint32_t(int pass)> boundary;  // first count reaching 10 us
        uint32_t expected;
    } cases[] = {
        {"one pass at 101 among passes at 100", [](int pass) { return pass == 1 ? 101u : 100u; }, 100},
        {"passes spread evenly from 100 to 104", [](int pass) { return 100u + pass % 5; }, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pass = -1;
        PulseClock clock([&](uint32_t count) {
            if (count == 1499) ++pass;  // every pass starts there
            uint32_t boundary = c.boundary(pass);
            return count >= boundary ? 10.0 + 0.01 * (count - boundary) : 9.0;
        });
        TI2CForm m(TI2CForm::NoCalibration);
        unsigned count = 0;
        double khz = 0;
        m.CalibrateLoopCount(10.0, count, khz);
        EXPECT_GE(pass + 1, 20);
        EXPECT_EQ(count, c.expected);
    }
}

// A busy machine runs the spin loop slower for tens of milliseconds at a
// time. Passes in such a spell end too low; the count is the one that the
// processor's full speed needs, so the clock is never faster than
// calibrated, and calibrations in and out of a spell agree. Each case's spell
// covers most passes: a median of the passes would end in the spell.
TEST(Calibration, ASlowSpellDoesNotLowerTheCount) {
    struct Case {
        const char* name;
        double spellStartUs, spellEndUs;  // fake time of the slow spell
    } cases[] = {
        {"spell at the start", 0, 30000},
        {"spell at the end", 8000, 1e9},
        {"spell in the middle", 5000, 35000},
    };
    auto fullSpeed = [](uint32_t c) { return 3.0 + 0.001 * c; };
    double t = 0;
    uint32_t expected = OneStepPass(fullSpeed, 10.0, t);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double spent = 0;  // fake time of the pulses so far
        PulseClock clock([&](uint32_t count) {
            bool slow = spent >= c.spellStartUs && spent < c.spellEndUs;
            double pulse = 3.0 + (slow ? 0.0015 : 0.001) * count;  // spins half as slow again
            spent += pulse;
            return pulse;
        });
        TI2CForm m(TI2CForm::NoCalibration);
        unsigned count = 0;
        double khz = 0;
        ASSERT_EQ(m.CalibrateLoopCount(10.0, count, khz), 1);
        EXPECT_EQ(count, expected);
    }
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
// a clock reading 0.05 us: a pulse with count c lasts 3.05 + 0.2 c us, and a
// block of n status polls n + 0.05 us.
TEST(Calibration, StartUpCalibrationOnTheBoard) {
    qvn::test::SimBus bus;
    std::vector<std::string> status;
    auto previous = qvn::bus::SetStatusSink([&](const std::string& s, bool) { status.push_back(s); });
    I2CForm->FormCreate();
    qvn::bus::SetStatusSink(previous);

    EXPECT_EQ(I2CForm->AckWaitCount, 1000);  // 1000 / (64.05 / 64), rounded up
    EXPECT_EQ(I2CForm->StretchWaitCount, 1000);
    EXPECT_EQ(I2CForm->SclCount, 35u);       // 3.05 + 7.0 >= 10
    EXPECT_EQ(I2CForm->HalfSclCount, 17u);
    EXPECT_EQ(status, (std::vector<std::string>{"Cnt=35 kHz=99"}));  // 1000 / 10.05
    EXPECT_TRUE(bus.board.Transfers().empty());  // only pulses, no START
}

namespace {

// Status reads cost 1 us each on a fake clock; the reads listed are held up
// by 500 us more, as a preempted process would be.
struct PollPort : PortIo {
    FakeClock clock;
    std::vector<long> interruptedReads;
    long reads = 0;
    PortIo* previous = TI2CForm::CurrentPortIo();
    unsigned char savedBypass = I2CBypass;
    PollPort() {
        clock.Install();
        TI2CForm::SetPortIo(this);
        I2CBypass = 0;
    }
    ~PollPort() override {
        TI2CForm::SetPortIo(previous);
        I2CBypass = savedBypass;
    }
    void Out(uint16_t, uint8_t) override { clock.Advance(1.0); }
    uint8_t In(uint16_t) override {
        bool held = std::find(interruptedReads.begin(), interruptedReads.end(), reads++) !=
                    interruptedReads.end();
        clock.Advance(held ? 501.0 : 1.0);
        return 0xFF;
    }
};

}  // namespace

// The waits are spent a status read per step, so 1000 us on a port of 1 us
// per read is about 1000 polls, however long the spin loop's steps are; a
// block of polls that was interrupted does not make the waits short. Blocks
// of 16, 32 and 64 polls are read three times each (reads 0, 48 and 144 start
// their first readings).
TEST(Calibration, WaitCountIsOneMillisecondOfPolls) {
    struct Case {
        const char* name;
        double spinStepUs;
        std::vector<long> interruptedReads;
    } cases[] = {
        {"quiet", 0.1, {}},
        {"fast spins", 0.0001, {}},
        {"first reading of every block interrupted", 0.1, {0, 48, 144}},
        {"two readings of the last block interrupted", 0.1, {150, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PollPort port;
        port.clock.spinStepUs = c.spinStepUs;
        port.interruptedReads = c.interruptedReads;
        TI2CForm m(TI2CForm::NoCalibration);
        int32_t count = 0;
        ASSERT_EQ(m.CalibratePollCount(1000.0, count), 1);
        EXPECT_EQ(count, 1000);  // 1000 / (64.05 / 64), rounded up
    }
}

namespace {

// The board after the start-up calibration, with every SCL edge noted at the
// fake time the bus shows it.
struct CalibratedBoard : PortIo {
    qvn::test::SimBus bus;
    std::vector<SclEdge> edges;
    bool scl = true;
    CalibratedBoard() {
        auto previous = qvn::bus::SetStatusSink(nullptr);
        I2CForm->FormCreate();
        qvn::bus::SetStatusSink(previous);
        TI2CForm::SetPortIo(this);
    }
    ~CalibratedBoard() override { TI2CForm::SetPortIo(&bus.board); }
    void Out(uint16_t port, uint8_t value) override {
        // A write that the process is preempted in, before the line changes.
        if (heldUpEdge >= 0 && bus.board.Scl() != ((value & qvn::bus::kCtlScl) != 0) &&
            static_cast<long>(edges.size()) == heldUpEdge)
            bus.board.Clock().Advance(500.0);
        bus.board.Out(port, value);
        Note();
    }
    long heldUpEdge = -1;  // which SCL edge's write is held up, counted from 0
    uint8_t In(uint16_t port) override {
        uint8_t v = bus.board.In(port);
        Note();
        return v;
    }
    void Note() {
        if (bus.board.Scl() != scl) edges.push_back({bus.board.Clock().NowUs(), !scl});
        scl = bus.board.Scl();
    }
    // Fake microseconds the transfer took.
    template <typename Transfer>
    double Time(Transfer transfer) {
        double before = bus.board.Clock().NowUs();
        transfer();
        return bus.board.Clock().NowUs() - before;
    }
};

}  // namespace

// On a port of 1 us per access the calibrated bus keeps every SCL low phase
// at 4.7 us or more and every high phase at 4.0 us or more, and a write still
// clocks at 85 % of 100 kHz or better. A processor that spins faster than it
// did at calibration (a busy machine that calms down) makes no phase short
// and no clock shorter than 10 us: each phase is held on the stopwatch
// to the standard's minimum and each clock to 10 us, counted from a clock
// reading after the write of the edge that began it, less the least time a
// write was seen to take (the line changes as the next write runs).
TEST(BusTiming, PhasesMeetStandardModeOnAOneMicrosecondPort) {
    struct Case {
        const char* name;
        double spinStepUs;  // 0.1 at calibration
        double minLowUs;    // of the write
        double minHighUs;
        double leastKHz;  // of the write
    } cases[] = {
        // Highs timed on the stopwatch, held to 4.25 us and a reading; the
        // lows, which their spins would make 5.5 us (a reading, H, the SDA
        // write, H, a reading, the rising write), then to the rest of the
        // period: 10 us and a reading.
        {"spinning as at calibration", 0.1, 10.05 - 4.3, 4.25 + 0.05, 99.4},
        // Lows by the spins alone would be 3.8 us (4.7 after an
        // acknowledge's high without the period). Without the period the
        // write would clock at 112 kHz.
        {"spinning twice as fast", 0.05, 10.05 - 4.3, 4.25 + 0.05, 99.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalibratedBoard board;
        board.bus.board.Clock().spinStepUs = c.spinStepUs;
        board.bus.board.AddChip(0x68).readData = std::vector<uint8_t>(16, 0x5A);
        std::vector<uint8_t> data(64);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0xA5 ^ i);

        ASSERT_TRUE(I2CForm->I2CWrite(0x68, 64, data.data()));
        SclPhases write = SclPhases::Of(board.edges);
        board.edges.clear();
        uint8_t buf[16];
        ASSERT_TRUE(I2CForm->I2CRead(0x68, 0, 16, buf));
        SclPhases read = SclPhases::Of(board.edges);

        EXPECT_EQ(write.phases, 2 * 65 * 9 + 1);  // and the STOP's rise
        EXPECT_EQ(read.phases, 2 * 17 * 9 + 1);
        for (const SclPhases& p : {write, read}) {
            EXPECT_EQ(p.shortPhases, 0);
            EXPECT_GE(p.minLowUs, 4.7);
            EXPECT_GE(p.minHighUs, 4.0);
            EXPECT_GE(p.minClockUs, 10.0);
        }
        EXPECT_NEAR(write.minLowUs, c.minLowUs, 1e-6);
        EXPECT_NEAR(write.minHighUs, c.minHighUs, 1e-6);
        EXPECT_GE(write.clockKHz, c.leastKHz);
        EXPECT_LE(write.clockKHz, 100.0);
    }
}

namespace {

std::string WithoutSpins(const std::string& trace) {
    std::istringstream in(trace);
    std::string out, token;
    while (in >> token)
        if (token[0] != 's') out += (out.empty() ? "" : " ") + token;
    return out;
}

}  // namespace

// A written bit's high phase, and an acknowledge's, is timed on the
// stopwatch: the fall that ends it comes a clock period after the last fall.
// Spun, the P (3.5 us: half the calibrated pulse less its three writes) came
// on top of the stretch read and the falling write, and a bit lasted 11.1 us
// on this port (low 5.5, high 5.6): the write clocked at 90 kHz. Held, every
// clock lasts the period and a reading. The port sees the same accesses in
// the same order, only the spins of the highs are gone.
TEST(BusTiming, AWrittenBitLastsTheClockPeriod) {
    CalibratedBoard board;
    SimChip& chip = board.bus.board.AddChip(0x68);
    const uint8_t data[] = {0xA5, 0x3C, 0x00, 0xFF};
    // The first transfer after calibration times the edge writes that the
    // holds then leave out.
    ASSERT_TRUE(I2CForm->I2CWrite(0x68, 4, data));
    const uint32_t calibrated = I2CForm->SclCount;
    qvn::test::LineSequence seq{I2CForm->HalfSclCount, calibrated};
    std::string golden = LineSequence::Start() + LineSequence::Byte(0x68);
    for (uint8_t b : data) golden += LineSequence::Byte(b);
    golden += LineSequence::Stop();

    board.edges.clear();
    board.bus.board.Clear();
    ASSERT_TRUE(I2CForm->I2CWrite(0x68, 4, data));
    SclPhases p = SclPhases::Of(board.edges);
    EXPECT_NEAR(p.minClockUs, 10.05, 1e-6);
    EXPECT_NEAR(p.maxClockUs, 10.05, 1e-6);
    EXPECT_EQ(p.shortPhases, 0);
    EXPECT_EQ(WithoutSpins(board.bus.board.Trace()), WithoutSpins(seq.Expand(golden)));
    EXPECT_EQ(chip.writes.back(), (std::vector<uint8_t>(data, data + 4)));

}

// Fine adjustment stays a knob that turns one way: a count above the
// calibrated one lengthens the held period in proportion (as its P spins
// would), one below it never runs the clock above the rate calibrated for.
// Had a hand-set count gone back to spinning every P, one step either way
// from the calibrated count would have dropped the write from 99 to 90 kHz.
TEST(BusTiming, FineAdjustedCountsSlowTheClockInStep) {
    CalibratedBoard board;
    board.bus.board.AddChip(0x68);
    const uint8_t data[] = {0xA5, 0x3C, 0x00, 0xFF};
    ASSERT_TRUE(I2CForm->I2CWrite(0x68, 4, data));
    const uint32_t calibrated = I2CForm->SclCount;
    std::string golden = LineSequence::Start() + LineSequence::Byte(0x68);
    for (uint8_t b : data) golden += LineSequence::Byte(b);
    golden += LineSequence::Stop();

    double previousKHz = 1e9;
    for (const double factor : {0.9, 1.0, 1.01, 1.2, 2.0}) {
        SCOPED_TRACE(factor);
        const uint32_t count = static_cast<uint32_t>(calibrated * factor);
        I2CForm->SclCount = count;
        board.edges.clear();
        board.bus.board.Clear();
        ASSERT_TRUE(I2CForm->I2CWrite(0x68, 4, data));
        const SclPhases p = SclPhases::Of(board.edges);
        EXPECT_EQ(p.shortPhases, 0);
        const double periodUs = 10.0 * std::max(1.0, static_cast<double>(count) / calibrated);
        EXPECT_GE(p.minClockUs, periodUs);
        EXPECT_LE(p.clockKHz, previousKHz);
        EXPECT_LE(p.clockKHz, 100.0);
        previousKHz = p.clockKHz;
        qvn::test::LineSequence seq{I2CForm->HalfSclCount, count};
        EXPECT_EQ(WithoutSpins(board.bus.board.Trace()), WithoutSpins(seq.Expand(golden)));
    }
    EXPECT_LT(previousKHz, 55.0);  // twice the count, about half the rate
}

// Without a clock nothing is held: the spins time the bus, as set.
TEST(BusTiming, WithoutAClockTheSpinsTimeTheBus) {
    qvn::test::SimBus bus;
    bus.board.Clock().available = false;
    bus.board.AddChip(0x68);
    TI2CForm& m = bus.Master();
    m.CalibrateTiming();
    EXPECT_EQ(m.LowPhaseFloorUs, 0.0);
    bus.board.Clear();
    const uint8_t data[] = {0x5A};
    ASSERT_TRUE(m.I2CWrite(0x68, 1, data));
    qvn::test::LineSequence seq{m.HalfSclCount, m.SclCount};
    EXPECT_EQ(bus.board.Trace(), seq.Expand(LineSequence::Start() + LineSequence::Byte(0x68) +
                                            LineSequence::Byte(0x5A) + LineSequence::Stop()));
}

// A hold leaves out the least time that an edge's write took. A write that
// the process was preempted in takes far longer; were that the first write
// timed (START's fall), the low after it would not be held at all, and on a
// processor spinning far faster than at calibration it would be short.
TEST(BusTiming, AWriteHeldUpEarlyDoesNotShortenThePhasesAfterIt) {
    for (long heldUp : {0L, 1L, 2L, 3L}) {
        SCOPED_TRACE(heldUp);
        CalibratedBoard board;
        board.bus.board.Clock().spinStepUs = 0.01;
        board.bus.board.AddChip(0x68);
        board.heldUpEdge = heldUp;
        const uint8_t data[] = {0x00, 0xFF};
        ASSERT_TRUE(I2CForm->I2CWrite(0x68, 2, data));
        SclPhases p = SclPhases::Of(board.edges);
        EXPECT_EQ(p.shortPhases, 0);
        EXPECT_GE(p.minLowUs, 4.7);
        EXPECT_GE(p.minHighUs, 4.0);
    }
}

// A chip that never acknowledges costs one acknowledge wait of about 1000 us:
// the wait is counted in status reads, which each cost a port access.
TEST(BusTiming, AnAcknowledgeThatNeverComesFailsAfterAboutAMillisecond) {
    CalibratedBoard board;
    board.bus.board.AddChip(0x68);
    const uint8_t data[] = {0x01, 0x02};
    double acknowledged = board.Time([&] { EXPECT_TRUE(I2CForm->I2CWrite(0x68, 2, data)); });
    double refused = board.Time([&] { EXPECT_FALSE(I2CForm->I2CWrite(0x70, 2, data)); });
    EXPECT_NEAR(refused - acknowledged, 1000.0, 20.0);
    // In the error state a failing write is no slower than a good one.
    double again = board.Time([&] { EXPECT_FALSE(I2CForm->I2CWrite(0x70, 2, data)); });
    EXPECT_LE(again, acknowledged);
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
