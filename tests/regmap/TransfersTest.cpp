/*
 * Drives the register map's send, read, block, mute and load-and-send calls against a simulated
 * chip and compares the exact bus traffic. The fixture connects the chip to the simulated board; a
 * test sets map bytes directly, makes a call, and turns the recorded transfers into Wire values to
 * compare with a hand-written list. The chip's answers can be replaced per register, and its busy
 * state per poll, to force retries and waits. Recorded transfers pile up until Clear, so a test
 * with several steps clears between them. Bypass is switched through a static call and must be
 * switched off again before real transfers are expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "support/StatusCapture.h"
#include "bus/I2CForm.h"
#include "regmap/ConfigData7100.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"

using qvn::test::SimBus;
using qvn::test::SimSlave;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint8_t kChip = 0x68;

// A second-family chip as far as the transfers see it: a write sets the
// register pointer and stores what follows; a read serves what was last
// written to the pointed register, zeros after that. The status register
// (0xFF) answers from `busy`.
class RegisterChip : public SimSlave {
public:
    // The mask drops the read/write bit, so the chip answers to 0x68 for writes and 0x69 for
    // reads.
    bool OnAddress(std::uint8_t addressByte) override {
        return (addressByte & 0xFE) == kChip;
    }
    bool OnWrite(int index, std::uint8_t value) override {
        // A subaddress alone only moves the pointer, for a read after it.
        if (index == 1) {
            // Old contents are not dropped yet, because this byte may be all there is, sent to
            // choose the register for a read.
            pointer_ = value;
            fresh_ = true;
            return true;
        }
        // The first data byte after a subaddress replaces what the register held. The pointer does
        // not move on, so the bytes of a block write all collect under the starting register.
        if (fresh_) registers[pointer_].clear();
        fresh_ = false;
        registers[pointer_].push_back(value);
        return true;
    }
    // The index counts from 1. The status register is handled before the overrides, so an override
    // for 0xFF has no effect. The poll is counted before busy is asked, which makes the first poll
    // number 1; with no busy function the chip is ready.
    std::uint8_t OnRead(int index) override {
        if (pointer_ == 0xFF) {
            ++statusReads;
            return busy && busy(statusReads) ? 0x01 : 0x00;
        }
        const Bytes& r = registers[pointer_];
        const std::size_t i = static_cast<std::size_t>(index - 1);
        if (override_for.count(pointer_)) return override_for[pointer_](index);
        return i < r.size() ? r[i] : 0x00;
    }

    std::map<std::uint8_t, Bytes> registers;
    // Replaces the stored bytes of a register completely; the function gets the number of the byte
    // within the read, from 1.
    std::map<std::uint8_t, std::function<std::uint8_t(int)>> override_for;
    std::function<bool(int poll)> busy;  // true: the chip reports busy at this poll
    // Runs on across calls, so a test whose busy function depends on the poll number has to reset
    // it first.
    int statusReads = 0;

private:
    std::uint8_t pointer_ = 0;
    bool fresh_ = false;
};

// What went over the wire, one line per transfer: "w" and the bytes after
// the address for a write, "r" and the count for a read.
struct Wire {
    // For a read the bytes are zeros and just their count matters; what the chip answered is
    // checked through the map instead.
    std::string kind;
    Bytes bytes;
    bool operator==(const Wire&) const = default;
};

// Lets a failed comparison print the transfers readably. A read of four bytes prints as r4, a
// write as w and its bytes in hex.
std::ostream& operator<<(std::ostream& os, const Wire& w) {
    os << w.kind;
    if (w.kind == "r") return os << w.bytes.size();
    for (std::uint8_t b : w.bytes) os << ' ' << std::hex << int(b) << std::dec;
    return os;
}

Wire W(Bytes b) { return {"w", std::move(b)}; }
Wire R(std::size_t n) { return {"r", Bytes(n, 0)}; }
// One busy poll is two transfers: the subaddress 0xFF written, then one byte read.
const Wire kPoll[2] = {W({0xFF}), R(1)};

class Transfers : public ::testing::Test {
protected:
    Transfers() {
        // The board is given the chip's address, and both are members, so they exist together for
        // the whole test.
        bus.board.AddSlave(&chip);
        bus.board.SetTracing(false);
    }

    // Also expects each transfer to go to the chip's own address. A test that talks to another
    // address has to look at the board's transfers directly.
    std::vector<Wire> Wires() const {
        std::vector<Wire> out;
        for (const auto& t : bus.board.Transfers()) {
            EXPECT_EQ(t.address & 0xFE, kChip);
            if (t.IsRead())
                out.push_back({"r", Bytes(t.bytes.size(), 0)});
            else
                out.push_back({"w", t.bytes});
        }
        return out;
    }
    void Clear() { bus.board.Clear(); }

    static Bytes DataOf(const TConfigData7100Form& m, int position) {
        const TRegisterEntry* e = m.EntryAt(position);
        return Bytes(e + 1, e + TConfigData7100Form::SizeAt(position));
    }
    // Changes the map without any bus traffic. It takes a position, not a register number, and the
    // data must not be longer than the entry, as the length is not checked.
    void Set(int position, const Bytes& data) {
        std::copy(data.begin(), data.end(), map.EntryAt(position) + 1);
    }

    SimBus bus;
    RegisterChip chip;
    TConfigData7100Form map{kChip};
};

std::vector<Wire> Join(std::initializer_list<std::vector<Wire>> parts) {
    std::vector<Wire> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Gives 2 * n transfers, so Polls(1000) stands for 2000.
std::vector<Wire> Polls(int n) {
    std::vector<Wire> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), std::begin(kPoll), std::end(kPoll));
    return all;
}

// The board's fake time at every START and STOP, to measure the waits
// between transfers.
class TimeMarks : public SimSlave {
public:
    explicit TimeMarks(qvn::test::SimBoard& board) : board_(board) {}
    std::vector<double> starts, stops;
    void OnStart() override { starts.push_back(board_.Clock().NowUs()); }
    void OnStop() override { stops.push_back(board_.Clock().NowUs()); }
    // Refusing the address keeps this slave a listener: it sees the START and STOP of transfers
    // meant for the chip without answering them.
    bool OnAddress(std::uint8_t) override { return false; }
    void Clear() { starts.clear(), stops.clear(); }
    // Time from the end of transfer i to the start of transfer i + 1.
    double GapAfter(std::size_t i) const { return starts.at(i + 1) - stops.at(i); }

private:
    qvn::test::SimBoard& board_;
};

using qvn::test::StatusCapture;

}  // namespace

TEST_F(Transfers, SendRegisterSendsTheEntryHoldingTheSubaddress) {
    Set(0xCA, {0x01, 0x02, 0x03, 0x04});
    Set(0xCB, {0x05, 0x06, 0x07, 0x08});
    Set(0x34, Bytes(20, 0x5A));
    // The argument is a register number: 0xCB finds the entry at position 0xCA and sends 1, 2, 3,
    // 4 under the name 0xCB.
    map.SendRegister(0xCB);
    map.SendRegister(0xCA);
    map.SendRegister(0x34);
    Bytes biquad{0x34};
    biquad.insert(biquad.end(), 20, 0x5A);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0xCB, 1, 2, 3, 4}), W({0xCA, 5, 6, 7, 8}), W(biquad)}));
}

// SendRegister skips these three, while WriteRegister sends them. The sizes are the subaddress
// plus 10, 2 and 1 data bytes.
TEST_F(Transfers, ChipFilledRegistersAreNeverSent) {
    for (std::uint8_t s : {0xFD, 0xFE, 0xFF}) map.SendRegister(s);
    EXPECT_TRUE(Wires().empty());
    // Written on request all the same, whole.
    EXPECT_TRUE(map.WriteRegister(0xFD));
    map.WriteRegister(0xFE);
    map.WriteRegister(0xFF);
    const auto w = Wires();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].bytes.size(), 11u);
    EXPECT_EQ(w[1].bytes.size(), 3u);
    EXPECT_EQ(w[2].bytes.size(), 2u);
}

// Unlike SendRegister, WriteRegister sends 0xC7 with its first two bytes intact and without a
// read-back, and 0xF0 without a busy poll after it. The last two sends show zeros because the map
// was not filled there.
TEST_F(Transfers, NamedSendsAndWriteRegisterHaveNoSpecialCase) {
    Set(0xC7, {0x11, 0x22, 0x33, 0x44});
    Set(0xF0, {0xFF, 0xFF, 0xFF, 0xFF});
    map.WriteRegister(0xC7);
    map.WriteRegister(0xF0);
    EXPECT_TRUE(map.SendCh1Volume());
    map.SendTrebleCodes();
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0xC7, 0x11, 0x22, 0x33, 0x44}), W({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}),
                                          W({0xF2, 0, 0, 0, 0}), W({0xF8, 0, 0, 0, 0})}));
}

TEST_F(Transfers, MuteRegisterSendIsFollowedByTheBusyWait) {
    Set(0xF0, {0, 0, 0, 5});
    map.SendRegister(0xF0);
    EXPECT_EQ(Wires(), Join({{W({0xF0, 0, 0, 0, 5})}, Polls(1)}));
}

// The first two data bytes are cleared before the write, in the map as well, and the register is
// then read back. Here the chip returns what was written, so one try is enough.
TEST_F(Transfers, SeedReadBackOnAChipThatKeepsThem) {
    Set(0xC7, {0x11, 0x22, 0x33, 0x44});
    map.SendRegister(0xC7);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0xC7, 0x00, 0x00, 0x33, 0x44}), W({0xC7}), R(4)}));
    EXPECT_EQ(DataOf(map, 0xC7), (Bytes{0x00, 0x00, 0x33, 0x44}));
}

TEST_F(Transfers, SeedReadBackRetriesUntilTheChipAgrees) {
    Set(0xC7, {0, 0, 0x33, 0x44});
    // The chip loses the seeds twice, then keeps them.
    int reads = 0;
    chip.override_for[0xC7] = [&](int index) -> std::uint8_t {
        // Counting at the first byte counts whole reads, not bytes. The first two reads answer
        // 0x99 throughout, the third what was written.
        if (index == 1) ++reads;
        if (reads <= 2) return 0x99;
        return chip.registers[0xC7][index - 1];
    };
    map.SendRegister(0xC7);
    // Each retry has to send 0x33 and 0x44 again. If a wrong answer replaced the seeds, the second
    // try would send 0x99 instead.
    const std::vector<Wire> oneTry{W({0xC7, 0, 0, 0x33, 0x44}), W({0xC7}), R(4)};
    EXPECT_EQ(Wires(), Join({oneTry, oneTry, oneTry}));
    EXPECT_EQ(DataOf(map, 0xC7), (Bytes{0, 0, 0x33, 0x44}));
}

TEST_F(Transfers, SeedReadBackGivesUpAfterAHundredTries) {
    Set(0xC7, {0, 0, 0x33, 0x44});
    chip.override_for[0xC7] = [](int) -> std::uint8_t { return 0x99; };
    map.SendRegister(0xC7);
    // 100 tries of three transfers each: the write, the subaddress, the read.
    EXPECT_EQ(Wires().size(), 300u);
    // What the chip really answered stands, data bytes 1 and 2 cleared.
    EXPECT_EQ(DataOf(map, 0xC7), (Bytes{0, 0, 0x99, 0x99}));
}

TEST_F(Transfers, SeedsSurviveWhenNothingRealWasRead) {
    // Bypass: every byte reads zero, which is no answer of a chip.
    Set(0xC7, {0x11, 0x22, 0x33, 0x44});
    // The flag is static, so it outlives this map and is reset right after the call; left on, it
    // would keep the later transfers off the bus.
    TI2CBusMaster::SetBypass(true);
    map.SendRegister(0xC7);
    TI2CBusMaster::SetBypass(false);
    EXPECT_EQ(DataOf(map, 0xC7), (Bytes{0, 0, 0x33, 0x44}));

    // No chip at the address: nothing was acknowledged.
    TConfigData7100Form absent(0x40);
    std::copy_n(Bytes{1, 2, 0x55, 0x66}.begin(), 4, absent.EntryAt(0xC7) + 1);
    Clear();
    absent.SendRegister(0xC7);
    EXPECT_EQ(DataOf(absent, 0xC7), (Bytes{0, 0, 0x55, 0x66}));
    // Counted on the board because Wires expects the chip's own address, and these transfers go to
    // 0x40.
    EXPECT_EQ(bus.board.Transfers().size(), 3u);  // one try, not a hundred
    bus.Master().ClearBusErrors();
}

// The caller's buffer has the layout of an entry, with byte 0 in the subaddress place. The 0x77
// there is ignored and the entry keeps its own number. How much is copied follows the register's
// size: eight bytes for 0x4C, two for 0xFE, one for 0xFF.
TEST_F(Transfers, StoreCopiesDataBytesOnly) {
    const Bytes bytes{0x77, 1, 2, 3, 4, 5, 6, 7, 8};
    map.StoreRegister(0x4C, bytes.data());
    EXPECT_EQ(map.EntryAt(0x4C)[0], 0x4C);
    EXPECT_EQ(DataOf(map, 0x4C), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    map.StoreRegister(0xCB, bytes.data());  // the entry at position 0xCA
    EXPECT_EQ(DataOf(map, 0xCA), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(map.EntryAt(0xCA)[0], 0xCB);
    map.StoreRegister(0xFE, bytes.data());
    EXPECT_EQ(DataOf(map, 0xFE), (Bytes{1, 2}));
    map.StoreRegister(0xFF, bytes.data());
    EXPECT_EQ(DataOf(map, 0xFF), (Bytes{0}));
    EXPECT_TRUE(Wires().empty());
}

TEST_F(Transfers, ReadRegisterFillsItsEntry) {
    chip.registers[0xCA] = {9, 8, 7, 6};
    map.ReadRegister(0xCA);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0xCA}), R(4)}));
    EXPECT_EQ(DataOf(map, 0xCB), (Bytes{9, 8, 7, 6}));
}

// The end register is not read: 0x10 to 0x13 gives three reads. When the end equals the start or
// lies below it, the first register is still read once. The full range stops at 0xFE, which gives
// 255 registers of two transfers each, and index 2 * 254 is the last subaddress.
TEST_F(Transfers, ReadRegisterRangeReadsOneAtATime) {
    map.ReadRegisterRange(0x10, 0x13);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0x10}), R(4), W({0x11}), R(4), W({0x12}), R(4)}));
    Clear();
    map.ReadRegisterRange(0x20, 0x20);
    map.ReadRegisterRange(0x30, 0x10);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0x20}), R(4), W({0x30}), R(4)}));
    Clear();
    map.ReadRegisterRange(0x00, 0xFF);
    const auto w = Wires();
    ASSERT_EQ(w.size(), 2u * 255u);
    EXPECT_EQ(w[2 * 254], W({0xFE}));
}

TEST_F(Transfers, BlockReadSpreadsOneReadOverTheEntries) {
    // The chip steps on to the next register after each one's last byte.
    chip.override_for[0x34] = [](int index) { return static_cast<std::uint8_t>(index); };
    // The end is exclusive here as well: 0x34 to 0x37 are four registers of 20 bytes, read as 80
    // in one transfer. The answer counts upward, so byte 80 must land as the last one of 0x37, and
    // 0x38 stays zero.
    map.BlockReadRegisters(0x34, 0x38);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0x34}), R(80)}));
    EXPECT_EQ(DataOf(map, 0x34)[0], 1);
    EXPECT_EQ(DataOf(map, 0x37)[19], 80);
    EXPECT_EQ(DataOf(map, 0x38), Bytes(20, 0));

    Clear();
    map.BlockReadRegisters(0x34, 0x34);
    map.BlockReadRegisters(0x34, 0x20);
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0x34}), R(20), W({0x34}), R(20)}));

    // Over the crossed pair: register 0xCA is the entry at position 0xCB.
    Clear();
    chip.override_for[0xCA] = [](int index) { return static_cast<std::uint8_t>(0xA0 + index); };
    map.BlockReadRegisters(0xCA, 0xCC);
    EXPECT_EQ(DataOf(map, 0xCB), (Bytes{0xA1, 0xA2, 0xA3, 0xA4}));
    EXPECT_EQ(DataOf(map, 0xCA), (Bytes{0xA5, 0xA6, 0xA7, 0xA8}));
}

// Every read into the map, with the chip's answer: data byte k (from 1) of a
// read that starts at register s is s + k, also across the registers of a
// block read.
TEST_F(Transfers, InBypassReadsLeaveTheMapAsItIsAndOnAChipStoreItsAnswer) {
    struct Case {
        const char* name;
        std::function<bool(TConfigData7100Form&)> read;
        // position and the data the chip's answer leaves there
        std::vector<std::pair<int, Bytes>> answered;
    };
    // Register 0xCA answers 0xCA + 1 and up, and its entry is at position 0xCB.
    const Bytes cb = {0xCB, 0xCC, 0xCD, 0xCE};
    // The two kinds of read differ at register 0x35. Within a block read its first byte is number
    // 21 of the answer, 0x34 + 21 = 0x49; read by itself it starts at 0x35 + 1 = 0x36.
    Bytes block34(20), block35(20), run35(20);
    for (int k = 0; k < 20; ++k) {
        block34[k] = std::uint8_t(0x35 + k);
        block35[k] = std::uint8_t(0x35 + 20 + k);
        run35[k] = std::uint8_t(0x36 + k);
    }
    const Case cases[] = {
        {"one register", [](TConfigData7100Form& m) { return m.ReadRegister(0xF2); }, {{0xF2, {0xF3, 0xF4, 0xF5, 0xF6}}}},
        {"the crossed pair", [](TConfigData7100Form& m) { return m.ReadRegister(0xCA); }, {{0xCB, cb}}},
        {"one at a time", [](TConfigData7100Form& m) { return m.ReadRegisterRange(0x34, 0x36); },
         {{0x34, block34}, {0x35, run35}}},
        {"one block", [](TConfigData7100Form& m) { return m.BlockReadRegisters(0x34, 0x36); },
         {{0x34, block34}, {0x35, block35}}},
        {"a block over the crossed pair", [](TConfigData7100Form& m) { return m.BlockReadRegisters(0xCA, 0xCB); },
         {{0xCB, cb}}},
        {"the status register", [](TConfigData7100Form& m) { return m.ReadRegister(0xFF); }, {{0xFF, {0x00}}}},
    };
    // Stops short of 0xFF, since the chip answers the status register before it looks at the
    // overrides.
    for (int p = 0; p < 0xFF; ++p)
        chip.override_for[std::uint8_t(p)] = [p](int index) { return std::uint8_t(p + index); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfigData7100Form m(kChip);
        // The marker differs from zero in the entries being read, so zeros stored during bypass
        // would show.
        for (int p = 0; p < 256; ++p)
            for (int k = 1; k < TConfigData7100Form::SizeAt(p); ++k) m.EntryAt(p)[k] = std::uint8_t(0x80 ^ p ^ k);
        std::vector<Bytes> before;
        for (int p = 0; p < 256; ++p) before.push_back(DataOf(m, p));

        TI2CBusMaster::SetBypass(true);
        const bool readInBypass = c.read(m);
        TI2CBusMaster::SetBypass(false);
        EXPECT_FALSE(readInBypass);
        for (int p = 0; p < 256; ++p) ASSERT_EQ(DataOf(m, p), before[std::size_t(p)]) << p;

        Clear();
        EXPECT_TRUE(c.read(m));
        // Starting from the old contents also checks that a real read leaves the entries outside
        // its range alone.
        std::vector<Bytes> after = before;
        for (const auto& [position, data] : c.answered) after[std::size_t(position)] = data;
        for (int p = 0; p < 256; ++p) EXPECT_EQ(DataOf(m, p), after[std::size_t(p)]) << p;
    }
}

// A chip that answers zeros still writes zeros into the map.
TEST_F(Transfers, AChipThatAnswersZerosWritesZeros) {
    Set(0xF2, {1, 2, 3, 4});
    Set(0x34, Bytes(20, 0x77));
    EXPECT_TRUE(map.ReadRegister(0xF2));
    EXPECT_TRUE(map.BlockReadRegisters(0x34, 0x35));
    EXPECT_EQ(DataOf(map, 0xF2), Bytes(4, 0));
    EXPECT_EQ(DataOf(map, 0x34), Bytes(20, 0));
}

// In bypass the map's status byte is no chip's: a busy bit left in it does
// not keep the busy wait polling.
TEST_F(Transfers, InBypassTheBusyWaitEndsAfterOnePoll) {
    qvn::test::FakeClock& clock = bus.board.Clock();
    TI2CBusMaster::SetBypass(true);
    double elapsed[2];
    for (int busy = 0; busy < 2; ++busy) {
        // The status byte is set by hand, because a read in bypass does not store one.
        Set(0xFF, {std::uint8_t(busy)});
        const double start = clock.NowUs();
        map.WaitWhileBusy();
        elapsed[busy] = clock.NowUs() - start;
        EXPECT_EQ(DataOf(map, 0xFF), Bytes{std::uint8_t(busy)});
    }
    TI2CBusMaster::SetBypass(false);
    // Comparing the two runs would prove little if no time passed at all. With the busy bit
    // obeyed, the second run would go on polling and take far longer than the first.
    EXPECT_GT(elapsed[0], 0.0);
    EXPECT_NEAR(elapsed[1], elapsed[0], 1.0);
}

// Here the end register is included, unlike in the block read: 0x34 to 0x37 writes 80 data bytes.
// A reversed range writes the first register alone. Entries follow in register order, so a block
// from 0xCA starts with the entry at position 0xCB, whose bytes were filled with 0xCB.
TEST_F(Transfers, BlockWriteJoinsTheEntries) {
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i) map.EntryAt(p)[i] = static_cast<std::uint8_t>(p);
    map.BlockWriteRegisters(0x34, 0x37);
    map.BlockWriteRegisters(0xF0, 0xF1);
    map.BlockWriteRegisters(0xFC, 0xFF);
    map.BlockWriteRegisters(0xFF, 0x00);
    map.BlockWriteRegisters(0xCA, 0xCB);
    map.BlockWriteRegisters(0x00, 0xFC);
    const auto w = Wires();
    ASSERT_EQ(w.size(), 6u);
    Bytes group{0x34};
    for (int p = 0x34; p <= 0x37; ++p) group.insert(group.end(), 20, static_cast<std::uint8_t>(p));
    EXPECT_EQ(w[0], W(group));
    EXPECT_EQ(w[1], W({0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF1, 0xF1, 0xF1, 0xF1}));
    Bytes tail{0xFC, 0xFC, 0xFC, 0xFC, 0xFC};
    tail.insert(tail.end(), 10, 0xFD);
    tail.insert(tail.end(), 2, 0xFE);
    tail.push_back(0xFF);
    EXPECT_EQ(w[2], W(tail));
    EXPECT_EQ(w[3], W({0xFF, 0xFF}));
    EXPECT_EQ(w[4], W({0xCA, 0xCB, 0xCB, 0xCB, 0xCB, 0xCA, 0xCA, 0xCA, 0xCA}));
    // The subaddress and 2360 data bytes; the whole map up to 0xFC goes out as one transfer.
    EXPECT_EQ(w[5].bytes.size(), 1u + 2360u);
    EXPECT_EQ(w[5].bytes[0], 0x00);
}

// Both ends are included. The full map has 13 bytes more than the range up to 0xFC, from the last
// three registers: 10 + 2 + 1. With the end below the start, the first register alone is counted.
TEST_F(Transfers, DataByteCount) {
    EXPECT_EQ(map.DataByteCount(0x00, 0xFF), 2373);
    EXPECT_EQ(map.DataByteCount(0x00, 0xFC), 2360);
    EXPECT_EQ(map.DataByteCount(0x34, 0x37), 80);
    EXPECT_EQ(map.DataByteCount(0xFF, 0xFF), 1);
    EXPECT_EQ(map.DataByteCount(0xFD, 0x00), 10);
}

TEST_F(Transfers, WaitWhileBusyPolls) {
    map.WaitWhileBusy();
    EXPECT_EQ(Wires(), Polls(1));

    Clear();
    chip.statusReads = 0;
    // Busy for polls 1 to 3, so the fourth ends the wait.
    chip.busy = [](int poll) { return poll <= 3; };
    map.WaitWhileBusy();
    EXPECT_EQ(Wires(), Polls(4));

    Clear();
    chip.busy = [](int) { return true; };
    map.WaitWhileBusy();
    // A chip that stays busy does not hang the call; it gives up after 1000 polls.
    EXPECT_EQ(Wires(), Polls(1000));
}

// Measured against the gap between a poll's subaddress write and its read,
// which have no wait between them: every poll is followed by 1 microsecond,
// and the unmute waits 25000 more after the last poll.
TEST_F(Transfers, WaitsOfTheBusyPollsAndOfTheUnmute) {
    TimeMarks marks(bus.board);
    bus.board.AddSlave(&marks);
    chip.busy = [](int poll) { return poll <= 2; };
    map.WaitWhileBusy();
    ASSERT_EQ(Wires(), Polls(3));
    // Three polls are six transfers, writes at even and reads at odd indexes. The gap after
    // transfer 0 lies inside a poll and is the bare bus time; the gaps after 1 and 3 follow a read
    // and contain the wait.
    ASSERT_EQ(marks.stops.size(), 6u);
    const double bare = marks.GapAfter(0);
    for (std::size_t read : {1u, 3u}) {
        EXPECT_GE(marks.GapAfter(read) - bare, 1.0) << read;
        EXPECT_LT(marks.GapAfter(read) - bare, 1.5) << read;
    }

    Clear();
    marks.Clear();
    chip.busy = nullptr;
    // Transfers 0 and 1 are the poll and 2 is the unmute write, so the gap after 1 holds the
    // poll's 1 microsecond plus 25000. The upper limits catch a wait that is applied twice.
    map.ReleaseMute();
    ASSERT_EQ(Wires(), Join({Polls(1), {W({0xF0, 0, 0, 0, 0})}, Polls(1)}));
    EXPECT_GE(marks.GapAfter(1) - bare, 25001.0);
    EXPECT_LT(marks.GapAfter(1) - bare, 25001.5);
    EXPECT_LT(marks.GapAfter(2) - bare, 0.5);  // the poll after the unmute at once
}

// Each change of mute is framed by a poll before and a poll after. Channel 2 is bit 1 of the last
// byte, hence 0x02, with 0xFF in the other three; releasing writes four zeros.
TEST_F(Transfers, MuteAllAndChannelMute) {
    map.SetMuteAll(true);
    EXPECT_EQ(Wires(), Join({Polls(1), {W({0xF0, 0xFF, 0xFF, 0xFF, 0xFF})}, Polls(1)}));
    EXPECT_TRUE(map.IsMuted());
    EXPECT_EQ(map.AllMuted(), 1);

    Clear();
    map.SetMuteAll(false);
    map.SetChannelMute(2, true);
    EXPECT_EQ(Wires(), Join({Polls(1), {W({0xF0, 0, 0, 0, 0})}, Polls(1), Polls(1),
                             {W({0xF0, 0xFF, 0xFF, 0xFF, 0x02})}, Polls(1)}));
    EXPECT_EQ(map.Ch2Muted(), 1);
}

TEST_F(Transfers, BulkChangeMuteLeavesTheMapAlone) {
    // Channel 3 is muted in the map. The mute and release pair writes fixed values to the chip and
    // leaves this byte alone, so sending the register afterwards restores the channel's mute
    // there.
    Set(0xF0, {0, 0, 0, 0x04});
    map.MuteOutputs();
    map.ReleaseMute();
    EXPECT_EQ(Wires(), Join({Polls(1), {W({0xF0, 0xFF, 0xFF, 0xFF, 0xFF})}, Polls(1), Polls(1),
                             {W({0xF0, 0, 0, 0, 0})}, Polls(1)}));
    EXPECT_EQ(DataOf(map, 0xF0), (Bytes{0, 0, 0, 0x04}));
    Clear();
    map.SendRegister(0xF0);
    EXPECT_EQ(Wires(), Join({{W({0xF0, 0, 0, 0, 0x04})}, Polls(1)}));

    // While the user has muted, neither does anything.
    map.SetMuteAll(true);
    Clear();
    map.MuteOutputs();
    map.ReleaseMute();
    EXPECT_TRUE(Wires().empty());
}

TEST_F(Transfers, LoadAndSendSendsEveryRecordInFileOrder) {
    qvn::test::ScratchDir dir;
    TConfigData7100Form source(kChip);
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i)
            source.EntryAt(p)[i] = static_cast<std::uint8_t>(p + i);
    source.EntryAt(0xF0)[1] = 0x00;  // not muted
    source.SaveRegisterFile("all.cfg");

    map.LoadAndSend("all.cfg");
    std::vector<Wire> sends;
    for (const Wire& w : Wires())
        if (w.kind == "w" && w.bytes.size() > 1) sends.push_back(w);
    ASSERT_EQ(sends.size(), 224u);
    EXPECT_EQ(sends[0].bytes[0], 0xF9);
    EXPECT_EQ(sends[1].bytes[0], 0x00);
    // Record 0 is 0xF9 and records 1 to 200 are positions 0x00 to 0xC7, so 201 is position 0xCA,
    // sent under the number 0xCB.
    EXPECT_EQ(sends[201].bytes, (Bytes{0xCB, 0xCB, 0xCC, 0xCD, 0xCE}));  // position 0xCA
    EXPECT_EQ(sends[202].bytes[0], 0xCA);
    EXPECT_EQ(sends[223].bytes[0], 0xFC);
    // The seeds go out with their read-back, the mute register with a poll.
    EXPECT_EQ(sends[200].bytes, (Bytes{0xC7, 0x00, 0x00, 0xCA, 0xCB}));
    // 224 register writes, two more transfers to read the seeds back once, and two for the poll
    // after the mute register.
    EXPECT_EQ(Wires().size(), 224u + 2u + 2u);
    for (int p = 0; p < 256; ++p) {
        // Positions that are not in a saved file cannot match the source. 0xC7 is left out next,
        // because sending it clears its first two data bytes in the map.
        if (p == 0xC8 || p == 0xC9 || (p >= 0xD2 && p <= 0xEA) || p == 0xEC || p == 0xED || p >= 0xFD) continue;
        if (p == 0xC7) continue;
        EXPECT_EQ(DataOf(map, p), DataOf(source, p)) << p;
    }
}

// The file is loaded completely before anything is sent, so both records of 0x01 send the final 5,
// 6, 7, 8. The record of 0xD5 does not change the map, but its register is still sent with the 9s
// already there; 0xFE is neither loaded nor sent.
TEST_F(Transfers, LoadAndSendRepeatsAndSendsWhatTheMapHolds) {
    qvn::test::ScratchDir dir;
    Set(0xD5, {9, 9, 9, 9});
    dir.Write("twice.cfg", "X01 01 02 03 04\nXd5 11 22 33 44\nX01 05 06 07 08\nXfe 00 00\n");
    map.LoadAndSend("twice.cfg");
    EXPECT_EQ(Wires(), (std::vector<Wire>{W({0x01, 5, 6, 7, 8}), W({0xD5, 9, 9, 9, 9}), W({0x01, 5, 6, 7, 8})}));
}

TEST_F(Transfers, LoadAndBlockSendWritesFromLowestToHighest) {
    qvn::test::ScratchDir dir;
    TConfigData7100Form source(kChip);
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i)
            source.EntryAt(p)[i] = static_cast<std::uint8_t>(p ^ i);
    source.SaveRegisterFile("all.cfg");
    map.LoadAndBlockSend("all.cfg");
    const auto w = Wires();
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(w[0].bytes.size(), 1u + 2360u);
    // The bytes are collected by register number, so the crossed pair is expected in the order of
    // the chip and not in that of the map.
    Bytes expected{0x00};
    for (int s = 0x00; s <= 0xFC; ++s) {
        const TRegisterEntry* e = map.EntryAddress(static_cast<std::uint8_t>(s));
        expected.insert(expected.end(), e + 1, e + map.EntrySize(static_cast<std::uint8_t>(s)));
    }
    EXPECT_EQ(w[0].bytes, expected);

    // Names in any order; the unnamed entries between go along as they are.
    Clear();
    dir.Write("two.cfg", "X12 01 02 03 04\nX10 05 06 07 08\n");
    map.LoadAndBlockSend("two.cfg");
    // The block starts at 0x10, the lowest number, though the file names 0x12 first. 0x11 lies
    // between them and is sent from the map.
    Bytes two{0x10, 5, 6, 7, 8};
    const TRegisterEntry* e11 = map.EntryAt(0x11);
    two.insert(two.end(), e11 + 1, e11 + 5);
    two.insert(two.end(), {1, 2, 3, 4});
    EXPECT_EQ(Wires(), (std::vector<Wire>{W(two)}));
}

// With no record there is no lowest or highest register, and the block send must not fall back on
// a default range.
TEST_F(Transfers, FilesWithoutRecordsSendNothing) {
    qvn::test::ScratchDir dir;
    dir.Write("notes.cfg", "/ X01 01 02 03 04\n/ nothing\n");
    const Bytes before = DataOf(map, 0x01);
    map.LoadAndSend("notes.cfg");
    map.LoadAndBlockSend("notes.cfg");
    map.LoadAndSend("missing.cfg");
    map.LoadAndBlockSend("missing.cfg");
    EXPECT_TRUE(Wires().empty());
    EXPECT_EQ(DataOf(map, 0x01), before);
}

// Each failed load reports its own name once, and nothing goes out on the bus.
TEST_F(Transfers, MissingFileShowsItsName) {
    qvn::test::ScratchDir dir;
    StatusCapture status;
    map.LoadAndSend("missing.cfg");
    map.LoadAndBlockSend("gone.cfg");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: missing.cfg", "Error: gone.cfg"}));
    EXPECT_TRUE(Wires().empty());
}
