// The delay windows: what each click writes into the delay register 0xFA
// (whole register, between a mute and its release), the memory budget that
// steps a click back, the reload from the register map, and the six-channel
// window's read of the register before each write.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "bus/I2CBusMaster.h"
#include "family2/DelayForms.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/SimBoard.h"

using qvn::family2::DelayValueOf;
using Bytes = std::vector<std::uint8_t>;
namespace ui = qvn::testing;

namespace {

// Both are write addresses with a clear low bit; on I2C that bit set means a read.
constexpr std::uint8_t kDev1 = 0x68;
constexpr std::uint8_t kDev2 = 0x6A;

// A chip that keeps what is written to each register and serves it back;
// its status register (0xFF) always reads idle, so busy waits end at once.
class RegisterKeepingChip : public qvn::test::SimSlave {
public:
    explicit RegisterKeepingChip(std::uint8_t address) : address_(address) {}
    // Masks the read bit, so 0x68 and 0x69 both reach the chip at 0x68.
    bool OnAddress(std::uint8_t addressByte) override { return (addressByte & 0xFE) == address_; }
    // The index counts from 1 after the address byte: index 1 selects the register, index 2 is
    // data byte 0. The pointer outlives the transfer, so a later read returns the register
    // selected last.
    bool OnWrite(int index, std::uint8_t value) override {
        if (index == 1) {
            pointer_ = value;
            return true;
        }
        Bytes& r = registers[pointer_];
        const std::size_t i = static_cast<std::size_t>(index - 2);
        // A register is as long as the longest write to it so far.
        if (r.size() <= i) r.resize(i + 1);
        r[i] = value;
        return true;
    }
    std::uint8_t OnRead(int index) override {
        if (pointer_ == 0xFF) return 0x00;
        const Bytes& r = registers[pointer_];
        const std::size_t i = static_cast<std::size_t>(index - 1);
        // Bytes that were not written read as zero, so a fresh chip reports all delays as 0.
        return i < r.size() ? r[i] : 0x00;
    }
    std::map<std::uint8_t, Bytes> registers;

private:
    std::uint8_t address_;
    std::uint8_t pointer_ = 0;
};

// Two second-family chips at positions 0 and 1 (DEV1, DEV2), each with its
// register map, on a simulated board.
class DelayBench : public ::testing::Test {
protected:
    DelayBench() {
        ui::ResetSeams();
        ClearDeviceTable();
        const std::uint8_t addresses[2] = {kDev1, kDev2};
        for (int p = 0; p < 2; ++p) {
            // Position p is also table entry p, so the tests can use one number for both.
            Index7100[p] = p;
            ConfigDataForms[p] = new TConfigData7100Form(addresses[p]);
        }
        DeviceCount = 2;
        bus.board.AddSlave(&dev1);
        bus.board.AddSlave(&dev2);
    }
    ~DelayBench() override {
        // Global, and the bypass test sets it without clearing it; left at 1 it would carry over
        // into the next test.
        I2CBypass = 0;
        for (int p = 0; p < 2; ++p) delete ConfigDataForms[p];
        ClearDeviceTable();
        ui::ResetSeams();
    }

    // The write transfers without the busy polls' pointer writes.
    std::vector<Bytes> Sends() const {
        // A two-byte frame is just address and register. The filter therefore also drops the
        // six-channel window's pointer write to 0xFA, and a click leaves three sends: mute,
        // register, release.
        std::vector<Bytes> sends;
        for (const Bytes& f : bus.board.WriteFrames())
            if (f.size() > 2) sends.push_back(f);
        return sends;
    }
    // The data bytes of a chip's 0xFA entry.
    static Bytes DelayRegister(int position) {
        // Entry byte 0 is skipped. Data bytes 0 to 11 are entry bytes 1 to 12: per channel a delay
        // pair and then a reverb pair, high byte first.
        const TRegisterEntry* e = ConfigDataForms[position]->EntryOfRegFA();
        return Bytes(e + 1, e + 13);
    }
    static void SetDelayRegister(int position, const Bytes& data) {
        // Callers pass twelve bytes, the length that DelayRegister reads back.
        TRegisterEntry* e = ConfigDataForms[position]->EntryOfRegFA();
        std::copy(data.begin(), data.end(), e + 1);
    }
    static void Press(TDelayForm& w, const char* control, int times = 1) {
        // A failed ASSERT returns from Press only; the calling test runs on.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(ui::PressArrow(w.UpDown(control), btNext)) << control;
    }

    qvn::test::SimBus bus;
    RegisterKeepingChip dev1{kDev1}, dev2{kDev2};
};

Bytes FaFrame(std::uint8_t address, const Bytes& data) {
    Bytes f(data.size() + 2);
    f[0] = address;
    f[1] = 0xFA;
    std::copy(data.begin(), data.end(), f.begin() + 2);
    return f;
}

// These three frames carry kDev1, so they match only what is sent to the first chip.
const Bytes kMute{kDev1, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF};
const Bytes kRelease{kDev1, 0xF0, 0x00, 0x00, 0x00, 0x00};
const Bytes kPoll{kDev1, 0xFF};

// ------------------------------------------------------------ three channels

TEST_F(DelayBench, OneClickSendsTheWholeRegisterBetweenMuteAndRelease) {
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    w.Show();
    Press(w, "RightFront");
    // Right Front is channel 2, so its delay pair is data bytes 4 and 5; one click at the x1 step
    // gives 00 01.
    const Bytes data{0, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0, 0, 0};
    // A busy poll comes before each of the three sends and once more after the release. The
    // register must not change while the sound is on, so the order is part of the check.
    EXPECT_EQ(bus.board.WriteFrames(),
              (std::vector<Bytes>{kPoll, kMute, kPoll, FaFrame(kDev1, data), kPoll, kRelease, kPoll}));
    EXPECT_EQ(DelayRegister(0), data);
    // Captions are padded to two characters after a click.
    EXPECT_EQ(w.Readout("RightFront")->Caption(), " 1");
}

TEST_F(DelayBench, X100ClicksAreHeldAtTheMaximumAndFillTheBudget) {
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    w.Show();
    ASSERT_TRUE(ui::Click(w.RadioButtonX100));
    // Twenty clicks reach 2000; the last would give 2100 and is held at 2038. A delay sample costs
    // 2 units, so 2 x 2038 = 4076 fills the budget exactly.
    Press(w, "LeftFront", 21);
    EXPECT_EQ(w.UpDown("LeftFront")->Position(), 2038);
    EXPECT_EQ(w.Readout("LeftFront")->Caption(), "2038");
    EXPECT_EQ(w.MemoryBar(0)->Position(), 100);
    // The click that is held still sends its three frames like the others.
    EXPECT_EQ(Sends().size(), 21u * 3u);
    EXPECT_EQ(Sends().back(), kRelease);
    // The frame before the release; 0x07F6 is 2038.
    EXPECT_EQ(Sends()[Sends().size() - 2], FaFrame(kDev1, {0x07, 0xF6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Any reverb sample more breaks the budget: stepped back to 0, 0 sent.
    for (const char* reverb : {"ReverbLeftFront", "ReverbSubWoofer", "ReverbRightFront"}) {
        SCOPED_TRACE(reverb);
        // Back to steps of one: a single reverb sample costs 3 units, and 4076 + 3 is already too
        // much.
        ASSERT_TRUE(ui::Click(w.RadioButtonX1));
        bus.board.Clear();
        Press(w, reverb);
        EXPECT_EQ(w.UpDown(reverb)->Position(), 0);
        EXPECT_EQ(w.Readout(reverb)->Caption(), " 0");
        EXPECT_EQ(w.MemoryBar(0)->Position(), 100);
        // A click that is stepped back to where it was still sends the whole register, here with
        // unchanged bytes.
        EXPECT_EQ(Sends(), (std::vector<Bytes>{kMute, FaFrame(kDev1, {0x07, 0xF6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                                               kRelease}));
    }
}

TEST_F(DelayBench, AClickPastTheBudgetStepsBackOneSampleAtATime) {
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    w.Show();
    ASSERT_TRUE(ui::Click(w.RadioButtonX100));
    Press(w, "LeftFront", 10);
    Press(w, "RightFront", 10);
    // 2 x (1000 + 1000) = 4000 units, and 4000 x 100 / 4076 is cut to 98.
    EXPECT_EQ(w.MemoryBar(0)->Position(), 98);
    // The click asks for 100, or 4200 units. Stepping back by single samples stops at 38, where
    // 4000 + 2 x 38 = 4076; undoing the whole click would give 0.
    Press(w, "SubWoofer");
    EXPECT_EQ(w.UpDown("SubWoofer")->Position(), 38);
    EXPECT_EQ(w.Readout("SubWoofer")->Caption(), "38");
    EXPECT_EQ(w.MemoryBar(0)->Position(), 100);
    EXPECT_EQ(DelayRegister(0), (Bytes{0x03, 0xE8, 0, 0, 0x03, 0xE8, 0, 0, 0x00, 0x26, 0, 0}));
}

TEST_F(DelayBench, ValuesOfTheRegisterMap) {
    // Channels count from 1, and channel c starts at data byte 4 x (c - 1): channel 3 has its
    // delay in bytes 8 and 9 (0x102) and its reverb in 10 and 11 (0x304). Channels 0 and 4 give 0
    // even with every byte at FF. The first value, 3858, shows that reading does not hold a value
    // at the control's maximum.
    const struct {
        Bytes data;
        int channel;
        bool reverb;
        int value;
    } cases[] = {
        {{0x0F, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, false, 3840 + 0x12},
        {{0xF7, 0xF6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, false, 2038},  // the high nibble is not part of it
        {{0, 0, 0x05, 0x4E, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, 1358},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x03, 0x04}, 3, false, 0x102},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x03, 0x04}, 3, true, 0x304},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, false, 0},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 4, true, 0},
    };
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    for (const auto& c : cases) {
        SetDelayRegister(0, c.data);
        // The free function and the window's own getters must agree. No reload comes between the
        // cases, so the getters follow the map and not the controls.
        EXPECT_EQ(DelayValueOf(*ConfigDataForms[0], c.channel, c.reverb), c.value) << c.channel;
        EXPECT_EQ(c.reverb ? w.ReverbDelayOf(c.channel) : w.DelayOf(c.channel), c.value) << c.channel;
    }
}

TEST_F(DelayBench, ReloadHoldsAtTheMaximumThenAppliesTheBudgetInClickOrder) {
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    // Left Front 3840 (above its maximum), Right Front 1000, Reverb Sub-Woofer 10.
    SetDelayRegister(0, {0x0F, 0x00, 0, 0, 0x03, 0xE8, 0, 0, 0, 0, 0x00, 0x0A});
    // Left Front is first held at 2038, which with the others needs 2 x 3038 + 30 = 6106 units. It
    // then steps down to 1023, where 2 x 2023 + 30 = 4076. The later values have to count before
    // their own clicks, or Left Front would not give way.
    w.ReloadDelays();
    // Left Front is clicked first and gives way until 2 x (LF + 1000) + 3 x 10
    // fits 4076: 1023; the later controls then fit as they are.
    EXPECT_EQ(w.UpDown("LeftFront")->Position(), 1023);
    EXPECT_EQ(w.UpDown("RightFront")->Position(), 1000);
    EXPECT_EQ(w.UpDown("ReverbSubWoofer")->Position(), 10);
    EXPECT_EQ(w.Readout("LeftFront")->Caption(), "1023");
    EXPECT_EQ(w.Readout("ReverbSubWoofer")->Caption(), "10");
    EXPECT_EQ(w.MemoryBar(0)->Position(), 100);
    const Bytes final{0x03, 0xFF, 0, 0, 0x03, 0xE8, 0, 0, 0, 0, 0x00, 0x0A};
    std::vector<Bytes> registerSends;
    for (const Bytes& f : Sends())
        if (f[1] == 0xFA) registerSends.push_back(f);
    // One send per control, those at zero included. They are all alike because only the first
    // click changes a value.
    ASSERT_EQ(registerSends.size(), 6u);
    for (const Bytes& f : registerSends) EXPECT_EQ(f, FaFrame(kDev1, final));
    EXPECT_EQ(DelayRegister(0), final);
}

TEST_F(DelayBench, SelectDeviceReloadsFromThatChipAndWritesToIt) {
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    // Six different values, so a mixed-up pair would show. Together they need 2 x 144 + 3 x 192 =
    // 864 units, so the budget steps nothing back.
    SetDelayRegister(1, {0x00, 0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00, 0x50, 0x00, 0x60});
    w.SelectDevice(1, "2nd 7100 Page 1");
    EXPECT_EQ(w.DeviceIndex, 1);
    EXPECT_EQ(w.Caption(), "2nd 7100 Page 1");
    const struct {
        const char* control;
        int value;
    } cases[] = {{"LeftFront", 0x10}, {"ReverbLeftFront", 0x20}, {"RightFront", 0x30},
                 {"ReverbRightFront", 0x40}, {"SubWoofer", 0x50}, {"ReverbSubWoofer", 0x60}};
    for (const auto& c : cases) EXPECT_EQ(w.UpDown(c.control)->Position(), c.value) << c.control;
    const std::vector<Bytes> sends = Sends();
    // Six controls with mute, register and release each. The loop below checks that the mutes and
    // releases go to the second chip too.
    ASSERT_EQ(sends.size(), 18u);
    for (const Bytes& f : sends) EXPECT_EQ(f[0], kDev2);
    // The chip and the map must end up with the same twelve bytes.
    EXPECT_EQ(dev2.registers[0xFA], DelayRegister(1));
}

TEST_F(DelayBench, WritersOutsideTheChannelsDoNothing) {
    TThreeChDelayForm w(0, kDev1, nullptr, nullptr);
    TSixChDelayForm six(kDev1, kDev2, nullptr, nullptr);
    // The value comes first and the channel second; 0 and 4 lie just outside channels 1 to 3. The
    // six-channel writer takes the position in front of both.
    w.WriteDelay(100, 0);
    w.WriteReverbDelay(100, 4);
    six.WriteDelay(0, 100, 4);
    six.WriteDelay(3, 100, 1);  // a position without a map
    // Checked on the raw frames, so not even a poll or a mute may go out.
    EXPECT_TRUE(bus.board.WriteFrames().empty());
    EXPECT_EQ(DelayRegister(0), Bytes(12, 0));
}

TEST_F(DelayBench, MultiplierStepsEveryControlAndCloseHides) {
    TSixChDelayForm w(kDev1, kDev2, nullptr, nullptr);
    w.Show();
    const struct {
        TRadioButton* radio;
        int step;
    } cases[] = {{w.RadioButtonX10, 10}, {w.RadioButtonX100, 100}, {w.RadioButtonX1, 1}};
    // X1 comes last because it is checked at start-up; its click then has a step of 100 to bring
    // back to 1.
    for (const auto& c : cases) {
        ASSERT_TRUE(ui::Click(c.radio));
        ASSERT_EQ(w.Rows().size(), 12u);
        for (const auto& row : w.Rows()) EXPECT_EQ(row.UpDown->Increment(), c.step) << row.Design->Name;
    }
    bus.board.Clear();
    ASSERT_TRUE(ui::Click(w.CloseBitBtn));
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(bus.board.WriteFrames().empty());
}

// ------------------------------------------------------------- six channels

TEST_F(DelayBench, SixChannelControlsWriteTheirChipsGroupAndCountInItsBar) {
    // Each chip has three channels: Left Front, Right Front and Center on the first, Left Rear,
    // Right Rear and Sub-Woofer on the second. Center is channel 3 of its chip, so its delay's low
    // byte is 4 x 2 + 1 = 9 and its reverb's is 11.
    const struct {
        const char* control;
        std::uint8_t address;
        int position;
        int byte;  // data byte index of the pair's second byte (0-based)
        int bar;
    } cases[] = {
        {"LeftFront", kDev1, 0, 1, 0},       {"RightFront", kDev1, 0, 5, 0},
        {"Center", kDev1, 0, 9, 0},          {"ReverbCenter", kDev1, 0, 11, 0},
        {"LeftRear", kDev2, 1, 1, 1},        {"RightRear", kDev2, 1, 5, 1},
        {"SubWoofer", kDev2, 1, 9, 1},       {"ReverbLeftRear", kDev2, 1, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        TSixChDelayForm w(kDev1, kDev2, nullptr, nullptr);
        w.Show();
        ASSERT_TRUE(ui::Click(w.RadioButtonX100));
        // The chip holds other channels' values that the map does not know.
        RegisterKeepingChip& chip = c.address == kDev1 ? dev1 : dev2;
        chip.registers[0xFA] = {0, 0x11, 0, 0x22, 0, 0x33, 0, 0x44, 0, 0x55, 0, 0x66};
        // An earlier case on the same chip left its bytes in the map. Zeroed, the map differs from
        // the chip, so a window that skipped the read-back would send zeros for the other
        // channels.
        SetDelayRegister(c.position, Bytes(12, 0));
        bus.board.Clear();
        Press(w, c.control);
        Bytes sent{0, 0x11, 0, 0x22, 0, 0x33, 0, 0x44, 0, 0x55, 0, 0x66};
        // One x100 click fits in the low byte; the high byte stays 0.
        sent[static_cast<std::size_t>(c.byte)] = 100;
        const std::vector<Bytes> frames = bus.board.WriteFrames();
        // First the read-back's pointer write, then the mute.
        ASSERT_GE(frames.size(), 3u);
        EXPECT_EQ(frames[0], (Bytes{c.address, 0xFA}));
        // Send 0 is the mute; the two-byte pointer write is not among the sends.
        EXPECT_EQ(Sends()[1], FaFrame(c.address, sent));
        EXPECT_EQ(chip.registers[0xFA], sent);
        // The map takes over the bytes read from the chip as well, not just the edited pair.
        EXPECT_EQ(DelayRegister(c.position), sent);
        const bool reverb = std::string(c.control).rfind("Reverb", 0) == 0;
        // The bar counts the window's own controls, not the values found on the chip: 200 units
        // give 4 percent, 300 for a reverb give 7.
        EXPECT_EQ(w.MemoryBar(c.bar)->Position(), (reverb ? 300 : 200) * 100 / 4076);
        EXPECT_EQ(w.MemoryBar(1 - c.bar)->Position(), 0);
    }
}

TEST_F(DelayBench, SixChannelBudgetIsPerChip) {
    TSixChDelayForm w(kDev1, kDev2, nullptr, nullptr);
    w.Show();
    ASSERT_TRUE(ui::Click(w.RadioButtonX100));
    // Each chip has its own 4076 units. Under a shared budget Left Rear could not move once Left
    // Front stands at 2038.
    Press(w, "LeftFront", 21);
    Press(w, "LeftRear", 21);
    EXPECT_EQ(w.UpDown("LeftFront")->Position(), 2038);
    EXPECT_EQ(w.UpDown("LeftRear")->Position(), 2038);
    EXPECT_EQ(w.MemoryBar(0)->Position(), 100);
    EXPECT_EQ(w.MemoryBar(1)->Position(), 100);
    // Center shares the first chip with Left Front, so its 100 is stepped all the way back to 0.
    Press(w, "Center");
    EXPECT_EQ(w.UpDown("Center")->Position(), 0);
    // True means within budget, which holds after the step back even with both bars full.
    EXPECT_TRUE(w.CheckMemoryCh1To3());
    EXPECT_TRUE(w.CheckMemoryCh4To6());
}

TEST_F(DelayBench, InBypassSixChannelEditsKeepTheOtherChannelsInTheMap) {
    TSixChDelayForm w(kDev1, kDev2, nullptr, nullptr);
    w.Show();
    // In bypass the second press has to start from the bytes the first one left in the map. Were
    // it to start from zeros, Left Front's 1 in data byte 1 would be lost.
    I2CBypass = 1;
    Press(w, "LeftFront");
    Press(w, "RightFront");
    Press(w, "ReverbSubWoofer");
    EXPECT_EQ(DelayRegister(0), (Bytes{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DelayRegister(1), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(DelayBench, StartUpInstancesStartAtZero) {
    // The default constructors, with no addresses or owner passed in.
    TThreeChDelayForm three;
    TSixChDelayForm six;
    EXPECT_EQ(three.DeviceIndex, 0);
    const struct {
        TDelayForm* w;
        const char* caption;
        int width, height;
        std::size_t controls;
    } cases[] = {{&three, "3 Ch Delay/Reverb", 238, 298, 6}, {&six, "Six Ch Delay Form", 238, 540, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.w->Caption(), c.caption);
        EXPECT_EQ(c.w->ClientWidth(), c.width);
        EXPECT_EQ(c.w->ClientHeight(), c.height);
        EXPECT_FALSE(c.w->Visible());
        EXPECT_TRUE(c.w->RadioButtonX1->Checked());
        ASSERT_EQ(c.w->Rows().size(), c.controls);
        for (const auto& row : c.w->Rows()) {
            EXPECT_EQ(row.UpDown->Position(), 0);
            // The most one control can use alone: 4076 / 2 = 2038 for a delay, and 4076 / 3 cut to
            // 1358 for a reverb.
            EXPECT_EQ(row.UpDown->Max(), row.Design->Reverb ? 1358 : 2038);
            // Not padded yet, unlike the " 0" that a click leaves.
            EXPECT_EQ(row.Readout->Caption(), "0");
        }
    }
    // Building the windows must not touch the bus.
    EXPECT_TRUE(bus.board.WriteFrames().empty());
}

}  // namespace
