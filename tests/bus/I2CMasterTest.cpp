// The bus master against the simulated board: line sequences, transfers, the
// sticky error state, bypass, port selection and the reset pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/BusStatus.h"
#include "bus/DataLog.h"
#include "bus/I2CForm.h"
#include "bus/PortAccess.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "bus/LineSequence.h"

using qvn::test::LineSequence;
using qvn::test::SimBus;
using qvn::test::SimChip;
using Bytes = std::vector<uint8_t>;

namespace {

// Spins that tell the quarter and the half period apart in a trace.
struct GoldenBus : ::testing::Test {
    SimBus bus;
    TI2CForm& m = bus.Master();
    LineSequence seq{7, 100};
    void SetUp() override {
        m.SclCount = 100;
        m.HalfSclCount = 7;
    }
};

struct Failures {
    int count = 0;
    TI2CForm::TransferFailureHook previous;
    Failures() { previous = TI2CForm::SetTransferFailureHook([this] { ++count; }); }
    ~Failures() { TI2CForm::SetTransferFailureHook(previous); }
};

}  // namespace

TEST_F(GoldenBus, WriteClearsTheReadBitOnTheWireAndFollowsTheLineSequences) {
    SimChip& chip = bus.board.AddChip(0x68);
    const uint8_t data[] = {0x4F};
    ASSERT_TRUE(m.I2CWrite(0x69, 1, data));

    EXPECT_EQ(bus.board.Trace(),
              seq.Expand(LineSequence::Start() + LineSequence::Byte(0x68) + LineSequence::Byte(0x4F) +
                         LineSequence::Stop()));
    ASSERT_EQ(bus.board.Transfers().size(), 1u);
    const auto& t = bus.board.Transfers()[0];
    EXPECT_EQ(t.Frame(), (Bytes{0x68, 0x4F})) << t.Text();
    EXPECT_EQ(t.acks, (std::vector<bool>{true, true}));
    EXPECT_TRUE(t.stopped);
    EXPECT_EQ(t.strayBits, 0);
    EXPECT_EQ(chip.writes, (std::vector<Bytes>{{0x4F}}));
    EXPECT_TRUE(bus.board.DataWrites().empty());
}

TEST_F(GoldenBus, ReadAcknowledgesAllButTheLastByte) {
    SimChip& chip = bus.board.AddChip(0x68);
    chip.readData = {0xA5, 0x3C};
    uint8_t buf[2] = {0x11, 0x22};
    ASSERT_TRUE(m.I2CRead(0x68, 0, 2, buf));

    EXPECT_EQ(buf[0], 0xA5);
    EXPECT_EQ(buf[1], 0x3C);
    EXPECT_EQ(bus.board.Trace(),
              seq.Expand(LineSequence::Start() + LineSequence::Byte(0x69) + LineSequence::ReadByte() +
                         LineSequence::Ack() + LineSequence::ReadByte() + LineSequence::Nack() +
                         LineSequence::Stop()));
    const auto& t = bus.board.Transfers().at(0);
    EXPECT_EQ(t.Frame(), (Bytes{0x69, 0xA5, 0x3C}));
    EXPECT_EQ(t.acks, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(t.stopped);
}

TEST(I2CMaster, WriteWithSubaddressSendsItAfterTheAddress) {
    SimBus bus;
    SimChip& chip = bus.board.AddChip(0x68);
    const uint8_t data[] = {0x01, 0x02, 0x03};
    EXPECT_TRUE(I2CForm->I2CWriteWithSubaddress(0x68, 0x10, 3, data));
    EXPECT_EQ(bus.board.WriteFrames(), (std::vector<Bytes>{{0x68, 0x10, 0x01, 0x02, 0x03}}));
    EXPECT_EQ(chip.writes, (std::vector<Bytes>{{0x10, 0x01, 0x02, 0x03}}));
}

TEST(I2CMaster, ReadIntoTheMiddleOfABuffer) {
    SimBus bus;
    SimChip& chip = bus.board.AddChip(0x6A);
    chip.readData = {0x01, 0x02};
    uint8_t buf[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(I2CForm->I2CRead(0x6A, 1, 3, buf));
    EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0xEE, 0x01, 0x02, 0xEE}));
}

TEST(I2CMaster, ReadWithStartEqualToEndSendsOnlyTheAddress) {
    SimBus bus;
    bus.board.AddChip(0x68);
    uint8_t buf[2] = {0x55, 0x66};
    EXPECT_TRUE(I2CForm->I2CRead(0x68, 1, 1, buf));
    EXPECT_EQ(buf[0], 0x55);
    EXPECT_EQ(buf[1], 0x66);
    const auto& t = bus.board.Transfers().at(0);
    EXPECT_EQ(t.Frame(), (Bytes{0x69}));
    EXPECT_TRUE(t.stopped);
}

// A write without data bytes: START, the address, STOP; the result is the
// address acknowledge.
TEST(I2CMaster, WriteOfNoBytesReturnsTheAddressAcknowledge) {
    for (bool present : {true, false}) {
        SimBus bus;
        SimChip& chip = bus.board.AddChip(0x68);
        chip.refuseAddress = !present;
        EXPECT_EQ(I2CForm->I2CWrite(0x68, 0, nullptr), present);
        EXPECT_EQ(bus.board.WriteFrames(), (std::vector<Bytes>{{0x68}}));
        EXPECT_TRUE(bus.board.Transfers().at(0).stopped);
    }
}

// Whoever refuses which byte: every byte and the STOP still go out, the
// result is false and the bus is left in its error state.
TEST(I2CMaster, AMissingAcknowledgeFailsTheWholeTransfer) {
    struct Case {
        const char* name;
        bool refuseAddress;
        int refuseByte;  // 1 = first byte after the address
        bool withSubaddress;
    } cases[] = {
        {"address", true, 0, false},
        {"first of three", false, 1, false},
        {"last of three", false, 3, false},
        {"subaddress", false, 1, true},
        {"data after subaddress", false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimBus bus;
        Failures failures;
        SimChip& chip = bus.board.AddChip(0x68);
        chip.refuseAddress = c.refuseAddress;
        chip.refuseByte = c.refuseByte;
        const uint8_t data[] = {0x0A, 0x0B, 0x0C};
        bool ok = c.withSubaddress ? I2CForm->I2CWriteWithSubaddress(0x68, 0x20, 3, data)
                                   : I2CForm->I2CWrite(0x68, 3, data);
        EXPECT_FALSE(ok);
        EXPECT_EQ(failures.count, 1);
        EXPECT_EQ(I2CForm->AckWaitCount, 0);
        Bytes frame = c.withSubaddress ? Bytes{0x68, 0x20, 0x0A, 0x0B, 0x0C} : Bytes{0x68, 0x0A, 0x0B, 0x0C};
        ASSERT_EQ(bus.board.Transfers().size(), 1u);
        EXPECT_EQ(bus.board.Transfers()[0].Frame(), frame);
        EXPECT_TRUE(bus.board.Transfers()[0].stopped);
    }
}

TEST(I2CMaster, ReadOfAnAbsentChipStillClocksInItsBytes) {
    SimBus bus;
    Failures failures;
    uint8_t buf[2] = {0, 0};
    EXPECT_FALSE(I2CForm->I2CRead(0x70, 0, 2, buf));
    EXPECT_EQ(buf[0], 0xFF);  // nobody drives SDA
    EXPECT_EQ(buf[1], 0xFF);
    EXPECT_EQ(failures.count, 1);
    EXPECT_EQ(bus.board.Transfers().at(0).Frame(), (Bytes{0x71, 0xFF, 0xFF}));
}

// After a time-out every acknowledge check is one status read and fails, even
// when the chip acknowledges, until ClearBusErrors re-arms the bus.
TEST(I2CMaster, BusErrorIsStickyUntilCleared) {
    SimBus bus;
    Failures failures;
    SimChip& chip = bus.board.AddChip(0x68);
    chip.refuseAddress = true;
    const uint8_t data[] = {0x01};
    EXPECT_FALSE(I2CForm->I2CWrite(0x68, 1, data));
    // START (2 stretch reads), per byte 8 + 1 stretch reads and its polls, STOP (2).
    EXPECT_EQ(bus.board.StatusReads(), 2 + (9 + 64) + (9 + 1) + 2);
    EXPECT_EQ(I2CForm->AckWaitCount, 0);

    chip.refuseAddress = false;
    bus.board.Clear();
    EXPECT_FALSE(I2CForm->I2CWrite(0x68, 1, data));
    EXPECT_EQ(bus.board.StatusReads(), 2 + (9 + 1) + (9 + 1) + 2);
    EXPECT_TRUE(bus.board.Transfers().at(0).AllAcked());  // the chip did answer
    EXPECT_EQ(failures.count, 2);

    // Bypass does not leave the error state either.
    I2CBypass = 1;
    EXPECT_FALSE(I2CForm->I2CWrite(0x68, 1, data));
    I2CBypass = 0;
    EXPECT_EQ(failures.count, 3);

    uint32_t scl = I2CForm->SclCount;
    I2CForm->ClearBusErrors();  // calibrated on the board's fake clock
    EXPECT_GT(I2CForm->AckWaitCount, 1);
    EXPECT_EQ(I2CForm->StretchWaitCount, I2CForm->AckWaitCount);
    EXPECT_EQ(I2CForm->SclCount, scl);
    EXPECT_TRUE(I2CForm->I2CWrite(0x68, 1, data));
    EXPECT_EQ(failures.count, 3);
}

TEST(I2CMaster, NoFailureHookMeansTheResultIsAllThatIsLeft) {
    SimBus bus;
    auto previous = TI2CForm::SetTransferFailureHook(nullptr);
    EXPECT_FALSE(I2CForm->I2CWrite(0x68, 0, nullptr));
    TI2CForm::SetTransferFailureHook(previous);
}

// Late acknowledges are counted in status reads after the clock rose: the
// stretch wait takes the first, the acknowledge polls the rest. One seen only
// at the poll that brings the count to 0 is a time-out.
TEST(I2CMaster, LateAcknowledgeAgainstTheWaitCount) {
    struct Case {
        int lateReads;
        bool ok;
    } cases[] = {{1, true}, {9, true}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateReads);
        SimBus bus;
        I2CForm->AckWaitCount = 10;
        SimChip& chip = bus.board.AddChip(0x68);
        chip.lateAckByte = 1;
        chip.lateAckReads = c.lateReads;
        const uint8_t data[] = {0x77};
        EXPECT_EQ(I2CForm->I2CWrite(0x68, 1, data), c.ok);
        EXPECT_EQ(I2CForm->AckWaitCount, c.ok ? 10 : 0);
    }
}

// An acknowledge that takes more polls than SclCount must not leave the rest
// of the acknowledge phase as a wrapped-round, near-endless spin.
TEST_F(GoldenBus, LongAcknowledgeLeavesNoSpinBehind) {
    m.SclCount = 8;
    m.HalfSclCount = 3;
    m.AckWaitCount = 200;
    SimChip& chip = bus.board.AddChip(0x68);
    chip.lateAckByte = 0;
    chip.lateAckReads = 30;
    const uint8_t data[] = {0x01};
    ASSERT_TRUE(m.I2CWrite(0x68, 1, data));
    // The address byte's acknowledge phase: the stretch read and 30 polls,
    // then straight to the first data bit.
    std::string trace = bus.board.Trace();
    std::string polls;
    for (int i = 0; i < 31; ++i) polls += " r";
    EXPECT_NE(trace.find("c1 s3 c3" + polls + " c0"), std::string::npos) << trace;
}

TEST(I2CMaster, ClockStretchWithinTheWaitIsFollowed) {
    SimBus bus;
    SimChip& chip = bus.board.AddChip(0x68);
    chip.stretchByte = 1;
    chip.stretchBit = 3;
    chip.stretchReads = 20;
    const uint8_t data[] = {0x5A, 0xC3};
    EXPECT_TRUE(I2CForm->I2CWrite(0x68, 2, data));
    EXPECT_EQ(chip.writes, (std::vector<Bytes>{{0x5A, 0xC3}}));
    EXPECT_EQ(I2CForm->StretchWaitCount, 64);
}

// Stretching the acknowledge clock beyond the stretch wait does not fail the
// transfer (the acknowledge polls wait on), but from then on every stretch
// wait is one read until the bus is re-armed.
TEST(I2CMaster, ClockStretchBeyondTheWaitDoesNotFail) {
    SimBus bus;
    Failures failures;
    SimChip& chip = bus.board.AddChip(0x68);
    chip.stretchByte = 1;
    chip.stretchBit = 8;
    chip.stretchReads = 100;  // 64 stretch polls, then 36 acknowledge polls
    const uint8_t data[] = {0x12};
    EXPECT_TRUE(I2CForm->I2CWrite(0x68, 1, data));
    EXPECT_EQ(I2CForm->StretchWaitCount, 0);
    EXPECT_EQ(failures.count, 0);
    EXPECT_EQ(bus.board.WriteFrames(), (std::vector<Bytes>{{0x68, 0x12}}));

    chip.stretchReads = 0;
    bus.board.Clear();
    EXPECT_TRUE(I2CForm->I2CWrite(0x68, 1, data));
    I2CForm->ClearBusErrors();
    EXPECT_GT(I2CForm->StretchWaitCount, 1);
}

TEST(I2CMaster, BypassWritesNoPortReadsZerosAndStillLogs) {
    qvn::test::ScratchDir dir;
    SimBus bus;
    TDataLog log;
    TI2CForm::SetDataLog(&log);
    ASSERT_EQ(log.Open(), 1);
    I2CBypass = 1;
    const uint8_t data[] = {0x04, 0x00, 0x1F};
    EXPECT_TRUE(I2CForm->I2CWrite(0x68, 3, data));
    uint8_t buf[3] = {0xAA, 0xAA, 0xAA};
    EXPECT_TRUE(I2CForm->I2CRead(0x68, 0, 3, buf));
    I2CForm->PulseResetLine();
    I2CBypass = 0;
    log.Close();
    TI2CForm::SetDataLog(nullptr);

    EXPECT_EQ(Bytes(buf, buf + 3), (Bytes{0, 0, 0}));
    EXPECT_TRUE(bus.board.Trace().empty()) << bus.board.Trace();
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x4 0x0 0x1f }\r\n");
}

TEST(I2CMaster, PortDigitSelectsTheRegisters) {
    struct Case {
        char digit;
        int control, status, data;
    } cases[] = {{'1', 0x37A, 0x379, 0x378}, {'2', 0x27A, 0x279, 0x278}, {'3', 0x3BE, 0x3BD, 0x3BC},
                 {'7', 0x37A, 0x379, 0x378}, {'0', 0x37A, 0x379, 0x378}, {' ', 0x37A, 0x379, 0x378}};
    int saved = PortSelection;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        TI2CForm::SelectPortFromDigit(c.digit);
        TI2CForm m(TI2CForm::NoCalibration);
        EXPECT_EQ(m.ControlPort, c.control);
        EXPECT_EQ(m.StatusPort, c.status);
        EXPECT_EQ(m.DataPort, c.data);
    }
    PortSelection = 0;
    EXPECT_EQ(TI2CForm(TI2CForm::NoCalibration).ControlPort, 0x37A);
    PortSelection = saved;
}

TEST(I2CMaster, TransfersGoToTheSelectedPort) {
    qvn::test::SimBoard board(0x278);
    board.Attach();
    board.AddChip(0x68);
    int saved = PortSelection;
    TI2CForm::SelectPortFromDigit('2');
    TI2CForm m(TI2CForm::NoCalibration);  // the selection is taken at construction
    PortSelection = saved;
    m.SclCount = 4;
    m.HalfSclCount = 2;
    const uint8_t data[] = {0x33};
    EXPECT_TRUE(m.I2CWrite(0x68, 1, data));
    EXPECT_EQ(board.WriteFrames(), (std::vector<Bytes>{{0x68, 0x33}}));
    EXPECT_EQ(board.OtherAccesses(), 0);
}

TEST(I2CMaster, BypassLetter) {
    unsigned char saved = I2CBypass;
    for (auto [letter, on] : {std::pair{'T', 1}, {'t', 1}, {'F', 0}, {'\0', 0}, {'x', 0}}) {
        TI2CForm::SetBypassFromLetter(letter);
        EXPECT_EQ(I2CBypass, on) << letter;
    }
    I2CBypass = saved;
}

TEST(I2CMaster, ResetPulseDrivesBitTwoForOneMillisecondThenWaitsFive) {
    SimBus bus;
    auto& clock = bus.board.Clock();
    double before = clock.NowUs();
    I2CForm->PulseResetLine();
    double after = clock.NowUs();
    EXPECT_EQ(bus.board.DataWrites(), (Bytes{0x20, 0x24, 0x20}));
    const auto& t = bus.board.DataWriteTimes();
    EXPECT_GE(t[1] - t[0], 1000.0);
    EXPECT_LT(t[1] - t[0], 1002.0);
    EXPECT_GE(t[2] - t[1], 1000.0);
    EXPECT_GE(after - t[2], 5000.0);
    EXPECT_LT(after - before, 7010.0);
    EXPECT_TRUE(bus.board.Transfers().empty());

    // The shadow is read afresh for each write.
    uint8_t shadow = 0x31;
    TI2CForm::SetPortShadowSource([&] { return shadow++; });
    bus.board.Clear();
    I2CForm->PulseResetLine();
    TI2CForm::SetPortShadowSource(nullptr);
    EXPECT_EQ(bus.board.DataWrites(), (Bytes{0x31, 0x36, 0x33}));
}

// Without the right to use the port the direct port is a bus where nobody
// answers: transfers fail, and the status line says why, once.
TEST(I2CMaster, NoPortAccessFailsQuietlyAndSaysWhyOnce) {
    qvn::bus::ForbidPortAccess();  // never the real port in a test
    RequestPortAccess('1');
    EXPECT_FALSE(qvn::bus::PortAccessGranted(0x378));

    std::vector<std::pair<std::string, bool>> status;
    auto previous = qvn::bus::SetStatusSink([&](const std::string& s, bool e) { status.push_back({s, e}); });
    TI2CForm::SetPortIo(nullptr);
    int saved = PortSelection;
    PortSelection = 1;
    TI2CForm m(TI2CForm::NoCalibration);
    PortSelection = saved;
    m.SclCount = 2;
    m.HalfSclCount = 1;
    m.AckWaitCount = m.StretchWaitCount = 8;
    const uint8_t data[] = {0x01};
    EXPECT_FALSE(m.I2CWrite(0x68, 1, data));
    EXPECT_FALSE(m.I2CWrite(0x68, 1, data));
    uint8_t buf[1] = {0};
    EXPECT_FALSE(m.I2CRead(0x68, 0, 1, buf));
    qvn::bus::SetStatusSink(previous);

    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].first.rfind("No access to port 0x378", 0), 0u) << status[0].first;
    EXPECT_TRUE(status[0].second);
}
