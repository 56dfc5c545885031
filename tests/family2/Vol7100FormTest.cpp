// The second family's volume window on chips of the simulated board: what
// its bars, mutes, slew rate and fine adjust write, how it opens on a chip,
// and the demo writers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "drivers/Volume.h"
#include "family2/DemoLinks.h"
#include "family2/Vol7100Gains.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOPPageFixture.h"
#include "platform/components/Testing.h"
#include "platform/system/Numbers.h"

using Bytes = std::vector<std::uint8_t>;
using qvn::testing::Click;
using qvn::testing::Drag;

namespace {

// These are the first byte of an expected frame. Map position and device index 0 go with kDev1,
// index 1 with kDev2.
constexpr std::uint8_t kDev1 = 0x68, kDev2 = 0x6A;

// The word goes out most significant byte first, and each cast keeps the low eight bits of its
// shift: Frame(kDev1, 0xF2, 0x00400000) is {0x68, 0xF2, 0x00, 0x40, 0x00, 0x00}.
Bytes Frame(std::uint8_t chip, std::uint8_t sub, std::uint32_t word) {
    return {chip, sub, std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)};
}
// The slew-rate write with the mute around it.
std::vector<Bytes> SlewFrames(std::uint8_t chip, std::uint8_t rate) {
    return {{chip, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, {chip, 0xF1, 0x00, 0x00, rate, 0x40}, {chip, 0xF0, 0, 0, 0, 0}};
}
// Takes a by value so that it can grow and be returned while the caller's lists stay as they are.
// The order of the arguments matters, because the vectors are compared frame by frame in sequence.
std::vector<Bytes> Join(std::vector<Bytes> a, const std::vector<Bytes>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class VolumeWindow : public ::testing::Test {
protected:
    // The window gets pointers to volume and bank, and the board has to exist before it, so the
    // window is built in the body, after all the other members. The final ClearWrites drops what
    // creating and showing it sent, and each test starts from an empty record.
    VolumeWindow() : bench({{"ZVA7100", kDev1}, {"ZVA7100", kDev2}}) {
        window = std::make_unique<TVol7100Form>(0, kDev1, kDev2, volume, &bank);
        Vol7100Form = window.get();
        window->Show();
        bench.board().SetTracing(false);
        bench.ClearWrites();
    }
    // Runs before the members are destroyed, so the global lets go of the window while it still
    // exists. The demo links outlive the fixture, and handlers set by one test would otherwise
    // still be there for the next.
    ~VolumeWindow() override {
        Vol7100Form = nullptr;
        qvn::family2::DemoLinks() = {};
    }
    // Every write but the status polls of the busy waits.
    std::vector<Bytes> Writes() const { return bench.WritesButPolls(); }
    TConfigData7100Form& Map(int position) { return *ConfigDataForms[position]; }
    // Changes only the chip's register map and puts nothing on the bus, so a test can choose what
    // the window will find. The four data bytes follow the entry's byte 0, high byte first, so
    // data byte n is at index n.
    void SetWord(int position, std::uint8_t sub, std::uint32_t word) {
        std::uint8_t* e = Map(position).EntryAddress(sub);
        for (int i = 0; i < 4; ++i) e[1 + i] = std::uint8_t(word >> (24 - 8 * i));
    }

    qvn::test::PageBench bench;
    TVolume volume[5];
    int bank = 0;
    // Declared last and therefore destroyed first, while the bench, volume and bank it was given
    // are still alive.
    std::unique_ptr<TVol7100Form> window;
};

// Gain 1.0 is 0x00800000, or 2^23. Multiples of 6 dB count as exact doublings: +12 dB is
// 0x02000000, and -84 dB is 2^(23-14) = 0x200. A level without a row gets the bottom row's word
// instead of the nearest one, so 24.5 dB, just past the top, gives the smallest gain.
TEST(VolumeGains, TableRowsAndKeysWithoutRow) {
    struct Case {
        float dB;
        std::uint32_t word;
    } cases[] = {
        {-111.5f, 0x00000017}, {-111.0f, 0x00000017}, {-110.0f, 0x0000001A}, {-90.0f, 0x00000109},
        {-84.5f, 0x000001F3},  {-84.0f, 0x00000200},  {-83.5f, 0x00000230},  {-6.0f, 0x00400000},
        {-0.5f, 0x0078D6FC},   {0.0f, 0x00800000},    {0.5f, 0x008795A0},    {6.0f, 0x01000000},
        {6.5f, 0x010E86CF},    {12.0f, 0x02000000},   {18.0f, 0x04000000},   {18.5f, 0x0434FC5C},
        {23.5f, 0x077B2E7F},   {24.0f, 0x07ECA9CD},
        // no row: beyond either end, off the half-dB grid
        {24.5f, 0x00000017},   {-112.0f, 0x00000017}, {-110.3f, 0x00000017}, {1.2f, 0x00000017},
    };
    for (const Case& c : cases) EXPECT_EQ(TVol7100Form::DbToGain(c.dB), c.word) << c.dB;
}

// A row's own word has to be matched before the formula is used: 0x01000000 is really 6.02 dB, and
// trunc(48 - 12.04) would give 35 instead of 36. Of the low 28 bits the highest is the sign, so
// 0xFF800000 becomes -0x00800000 and reads as 0 dB, while 0x7FFFFFFF becomes -1 and lands at the
// bottom.
TEST(VolumeGains, AWordReadsBackByItsLevel) {
    struct Case {
        std::uint32_t word;
        int position;
    } cases[] = {
        // a row's own word: its row, also where single precision reads it
        // a little louder (+6.0 dB and +23.5 dB among the fifteen)
        {0x00800000, 48}, {0x01000000, 36}, {0x077B2E7F, 1}, {0x07ECA9CD, 0}, {0x0000001A, 268},
        {0x0000001C, 267},
        // zero, and words whose level lies below the bottom position
        {0x00000000, 268}, {0x00000001, 268}, {0x00000019, 268},
        // any other word: trunc(48 - 2 x dB)
        {0x007F0000, 48}, {0x0078D6FB, 49}, {0x00800001, 47}, {0x010E86CE, 35}, {0x0000001B, 267},
        // above the top row: the top
        {0x07FFFFFF, 0},
        // the top nibble is ignored; a negative word reads by its magnitude
        {0x70800000, 48}, {0xF0800000, 48}, {0xFF800000, 48}, {0x0F800000, 48}, {0x7FFFFFFF, 268},
        {0xF8000000, 0}, {0xFFFFFFFF, 268},
    };
    for (const Case& c : cases) EXPECT_EQ(qvn::family2::VolumePositionOfWord(c.word), c.position) << std::hex << c.word;
}

// A position p stands for 24 - p/2 dB, so 35 is +6.5 dB, and channel n writes register 0xF1 + n.
// The first case starts from 50 because the bar is created at 48, and a drag to the place where it
// already stands would be no move.
TEST_F(VolumeWindow, BarPositionsWriteTheirGains) {
    struct Case {
        int channel, from, to;
        std::uint8_t sub;
        std::uint32_t word;
    } cases[] = {
        {1, 50, 48, 0xF2, 0x00800000},
        {2, 48, 0, 0xF3, 0x07ECA9CD},
        {3, 48, 268, 0xF4, 0x0000001A},
        {1, 48, 35, 0xF2, 0x010E86CF},
    };
    for (const Case& c : cases) {
        TTrackBar* bar = window->TrackBars[std::size_t(c.channel - 1)];
        bar->SetPosition(c.from);
        // Setting the start position may itself write, so the record is cleared between that and
        // the drag under test.
        bench.ClearWrites();
        Drag(bar, c.to);
        EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, c.sub, c.word)})) << c.to;
        EXPECT_EQ(window->Readouts[std::size_t(c.channel - 1)]->Caption(),
                  qvn::sys::Format("%2.1f dB", 24.0 - c.to / 2.0));
    }
}

TEST_F(VolumeWindow, ZeroButtonWritesTwiceWhenTheBarMoves) {
    Drag(window->Ch2TrackBar, 60);
    bench.ClearWrites();
    // The bar goes from 60 to 48, which causes one write, and the button adds its own. On the
    // second click the bar already stands at 48, and only the button's write is left.
    Click(window->ZeroBitBtns[1]);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF3, 0x00800000), Frame(kDev1, 0xF3, 0x00800000)}));
    bench.ClearWrites();
    Click(window->ZeroBitBtns[1]);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF3, 0x00800000)}));
}

// Position 60 is -6 dB, half of 1.0. One frame for each register shows that the bars which are
// moved along do not set off another round of writes.
TEST_F(VolumeWindow, GangMovesEveryBarAndEachWritesItsRegister) {
    Click(window->GangVolumeCheckBox);
    bench.ClearWrites();
    Drag(window->Ch1TrackBar, 60);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF2, 0x00400000), Frame(kDev1, 0xF3, 0x00400000),
                                            Frame(kDev1, 0xF4, 0x00400000)}));
}

TEST_F(VolumeWindow, OpeningAFreshChipShowsTheBottomNotFullVolume) {
    window->SelectDevice(1, "2nd 7100 Page 2");
    EXPECT_EQ(window->Caption(), "2nd 7100 Page 2");
    // A zero word has no level in dB, so it must read as the bottom position. The bars then move
    // from 48 to 268, and each writes the -110 dB word 0x1A.
    for (TTrackBar* bar : window->TrackBars) EXPECT_EQ(bar->Position(), 268);
    EXPECT_EQ(Writes(), Join({Frame(kDev2, 0xF2, 0x1A), Frame(kDev2, 0xF3, 0x1A), Frame(kDev2, 0xF4, 0x1A)},
                             SlewFrames(kDev2, 0x00)));
    EXPECT_EQ(window->FloatEdit->Text(), "0");
    for (TEdit* e : window->ByteEdits) EXPECT_EQ(e->Text(), "00");
}

// If a gain read back even one position off, opening a chip would move its bar and overwrite the
// level. The loop therefore covers all 269 positions, both ends included, and stops at the first
// mismatch.
TEST_F(VolumeWindow, EveryPositionOpensOnItself) {
    for (int p = 0; p <= 268; ++p) {
        const std::uint32_t gain = TVol7100Form::DbToGain(TVol7100Form::PositionToDb(p));
        for (std::uint8_t sub : {0xF2, 0xF3, 0xF4}) SetWord(0, sub, gain);
        window->ShowPositions();
        for (TTrackBar* bar : window->TrackBars) ASSERT_EQ(bar->Position(), p);
    }
}

// The words read as 0, -6 and -12 dB, or positions 48, 60 and 72. While ganged, each bar that
// moves takes the others along, so the third channel's reading is the one that remains.
TEST_F(VolumeWindow, GangedOpeningLeavesEveryChannelAtChannelThree) {
    SetWord(0, 0xF2, 0x00800000);
    SetWord(0, 0xF3, 0x00400000);
    SetWord(0, 0xF4, 0x00200000);
    window->GangVolumeCheckBox->SetChecked(true);
    window->SelectDevice(0, "1st 7100 Page 2");
    for (TTrackBar* bar : window->TrackBars) EXPECT_EQ(bar->Position(), 72);
}

TEST_F(VolumeWindow, SlewRateIsWrittenBetweenTheMuteWritesAndSetsTheFloor) {
    // Changing the rate also sends all three gains again, although no bar has moved: they still
    // stand at 48.
    Click(window->SlewRate4096RadioButton);
    EXPECT_EQ(Writes(), Join(SlewFrames(kDev1, 0x01), {Frame(kDev1, 0xF2, 0x00800000), Frame(kDev1, 0xF3, 0x00800000),
                                                       Frame(kDev1, 0xF4, 0x00800000)}));
    EXPECT_EQ(Map(0).SlewRate2048Flag(), 0);
    bench.ClearWrites();
    // Position 10 would be +19 dB. With the 4096 rate the floor is 24, so the bar stops at 24 - 12
    // = +12 dB, and only that limited gain, 0x02000000, is written.
    Drag(window->Ch1TrackBar, 10);
    EXPECT_EQ(window->Ch1TrackBar->Position(), 24);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF2, 0x02000000)}));

    bench.ClearWrites();
    Click(window->SlewRate2048RadioButton);
    // Going back to 2048 lifts the floor but does not bring back the position asked for earlier,
    // so the bar stays at 24.
    EXPECT_EQ(window->Ch1TrackBar->Position(), 24);
    EXPECT_EQ(Writes(), Join(SlewFrames(kDev1, 0x00), {Frame(kDev1, 0xF2, 0x02000000), Frame(kDev1, 0xF3, 0x00800000),
                                                       Frame(kDev1, 0xF4, 0x00800000)}));
    EXPECT_EQ(Map(0).SlewRate2048Flag(), 1);
}

// In the mute word channel 2 is 0x02 and channel 3 is 0x04 in the last byte, and the three bytes
// before it are 0xFF as long as something is muted. The master first clears the channel boxes,
// which sends the all-zero word, and then mutes everything. Releasing it therefore leaves no
// channel muted.
TEST_F(VolumeWindow, MasterUnmutesTheChannelsFirst) {
    Click(window->Ch2MuteCheckBox);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, 0xF0, 0xFF, 0xFF, 0xFF, 0x02}}));
    bench.ClearWrites();
    Click(window->MasterMuteCheckBox);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, 0xF0, 0, 0, 0, 0}, {kDev1, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}}));
    EXPECT_FALSE(window->Ch2MuteCheckBox->Checked());
    bench.ClearWrites();
    Click(window->MasterMuteCheckBox);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, 0xF0, 0, 0, 0, 0}}));
    for (TCheckBox* box : window->MuteCheckBoxes) EXPECT_FALSE(box->Checked());
    EXPECT_EQ(Map(0).AllMuted(), 0);
}

TEST_F(VolumeWindow, OpeningShowsTheChipsMutesAndSlewRate) {
    Map(1).EncodeChannelMute(3, true);
    // Index 3 is the third data byte, the one SlewFrames fills with the rate. 0x01 selects 4096,
    // which brings the floor of 24 with it.
    Map(1).EntryAddress(0xF1)[3] = 0x01;
    // At 0 dB the bars stay at 48, so none of the gain frames expected below comes from a bar that
    // moved.
    for (std::uint8_t sub : {0xF2, 0xF3, 0xF4}) SetWord(1, sub, 0x00800000);
    window->SelectDevice(1, "2nd 7100 Page 2");
    EXPECT_TRUE(window->Ch3MuteCheckBox->Checked());
    EXPECT_FALSE(window->Ch1MuteCheckBox->Checked());
    EXPECT_TRUE(window->SlewRate4096RadioButton->Checked());
    EXPECT_EQ(window->PositionFloor(), 24);
    // The channel mute goes out again; the chip is muted by the user, so the
    // slew-rate writes come without the mute around them.
    const std::vector<Bytes> f3 = {Frame(kDev2, 0xF2, 0x00800000), Frame(kDev2, 0xF3, 0x00800000),
                                   Frame(kDev2, 0xF4, 0x00800000)};
    const Bytes slew = {kDev2, 0xF1, 0x00, 0x00, 0x01, 0x40};
    // The rate goes out twice: once followed by the three gains, as when the radio button is
    // clicked, and once more at the end, as on every opening in these tests.
    EXPECT_EQ(Writes(), Join(Join({{kDev2, 0xF0, 0xFF, 0xFF, 0xFF, 0x04}, slew}, f3), {slew}));
}

TEST_F(VolumeWindow, ApplyWritesTheBytesThenTheBarRereadsThem) {
    for (std::uint8_t sub : {0xF2, 0xF3, 0xF4}) SetWord(0, sub, 0x00800000);
    Click(window->Ch2RadioButton);
    const char* bytes[4] = {"00", "40", "00", "00"};
    for (int i = 0; i < 4; ++i) window->ByteEdits[std::size_t(i)]->SetText(bytes[i]);
    bench.ClearWrites();
    Click(window->ApplyBitBtn);
    // 0x00400000 is -6 dB, so the bar moves from 48 to 60. That move writes the same word again,
    // after the slew-rate frames.
    EXPECT_EQ(window->Ch2TrackBar->Position(), 60);
    EXPECT_EQ(Writes(), Join(Join({Frame(kDev1, 0xF3, 0x00400000)}, SlewFrames(kDev1, 0x00)),
                             {Frame(kDev1, 0xF3, 0x00400000)}));

    // -0.07 dB reads back to the bar's own position: the applied value
    // stays in the chip.
    Drag(window->Ch2TrackBar, 48);
    window->ByteEdits[1]->SetText("7f");
    bench.ClearWrites();
    Click(window->ApplyBitBtn);
    EXPECT_EQ(window->Ch2TrackBar->Position(), 48);
    EXPECT_EQ(Writes(), Join({Frame(kDev1, 0xF3, 0x007F0000)}, SlewFrames(kDev1, 0x00)));
    EXPECT_EQ(Map(0).EntryAddress(0xF3)[2], 0x7F);
}

TEST_F(VolumeWindow, TheTopNibbleRaisesNoLevel) {
    // 1.0 with a top nibble set: the chip plays it at 0 dB.
    for (std::uint8_t sub : {0xF2, 0xF3, 0xF4}) SetWord(0, sub, 0x00800000);
    SetWord(1, 0xF2, 0x70800000);
    SetWord(1, 0xF3, 0xFF800000);
    SetWord(1, 0xF4, 0x00800000);
    // The first two bars are moved away from 48 so that opening the second chip must move them
    // back and write. The third stays at 48 and sends nothing.
    Drag(window->Ch1TrackBar, 60);
    Drag(window->Ch2TrackBar, 60);
    bench.ClearWrites();
    window->SelectDevice(1, "2nd 7100 Page 2");
    for (TTrackBar* bar : window->TrackBars) EXPECT_EQ(bar->Position(), 48);
    // The two bars that moved write the 0 dB row.
    EXPECT_EQ(Writes(), Join({Frame(kDev2, 0xF2, 0x00800000), Frame(kDev2, 0xF3, 0x00800000)},
                             SlewFrames(kDev2, 0x00)));

    // Typed as a fine adjust at the bar's own position it stays as typed.
    const char* bytes[4] = {"70", "80", "00", "00"};
    for (int i = 0; i < 4; ++i) window->ByteEdits[std::size_t(i)]->SetText(bytes[i]);
    bench.ClearWrites();
    // Channel 1 is still the selected channel, as the window was created, so the bytes go to
    // register 0xF2.
    Click(window->ApplyBitBtn);
    EXPECT_EQ(window->Ch1TrackBar->Position(), 48);
    EXPECT_EQ(Writes(), Join({Frame(kDev2, 0xF2, 0x70800000)}, SlewFrames(kDev2, 0x00)));
}

// Both Enter buttons only convert between the number and the four bytes, at 2^23 per 1.0: 0.5 is
// 0x00400000, hence "40" in the second byte. Sending is left to Apply.
TEST_F(VolumeWindow, FineAdjustConvertsWithoutSending) {
    qvn::testing::Type(window->FloatEdit, "0.5");
    Click(window->FloatEnterBitBtn);
    EXPECT_EQ(window->ByteEdits[1]->Text(), "40");
    window->ByteEdits[1]->SetText("80");
    Click(window->HexEnterBitBtn);
    EXPECT_EQ(window->FloatEdit->Text(), "1.00000000000000000000000");
    EXPECT_TRUE(Writes().empty());
}

TEST_F(VolumeWindow, DemoVolumeGoesToTheDemoChipsOfTheMode) {
    // A reference to the shared links, so the handlers assigned below are the ones the window
    // calls. Until a mode handler is set, nothing is written.
    qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
    window->ApplyDemoVolume(36, false);
    EXPECT_TRUE(Writes().empty()) << "no demo panel, no mode";

    links.ThreeChannelMode = [] { return true; };
    links.ThreeChBalance = [] { return std::array<int, 3>{12, 14, 16}; };  // 0, -1, -2 dB trims
    window->ApplyDemoVolume(36, false);                                  // master 0 dB
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF2, 0x00800000), Frame(kDev1, 0xF3, 0x00721482),
                                            Frame(kDev1, 0xF4, 0x0065AC8C)}));

    bench.ClearWrites();
    links.ThreeChannelMode = [] { return false; };
    links.SixChannelMode = [] { return true; };
    // left front, right front, left rear, right rear, centre, subwoofer
    links.SixChBalance = [] { return std::array<int, 6>{12, 14, 16, 18, 20, 22}; };
    window->ApplyDemoVolume(36, false);
    auto g = [](float dB) { return TVol7100Form::DbToGain(dB); };
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF2, g(0)), Frame(kDev1, 0xF3, g(-1)),
                                            Frame(kDev1, 0xF4, g(-5)),  // subwoofer on the first chip
                                            Frame(kDev2, 0xF2, g(-2)), Frame(kDev2, 0xF3, g(-3)),
                                            Frame(kDev2, 0xF4, g(-4))}));  // centre on the second
    // The demo writers go straight to the chips and leave the bars where they were.
    EXPECT_EQ(window->Ch1TrackBar->Position(), 48);
}

// With 36 the stored levels pass through unchanged. 24.5 dB has no row, so a level above the top
// comes out as the quietest word and not as the loudest.
TEST_F(VolumeWindow, ALevelOffTheTableWritesTheSmallestGain) {
    volume[0].LeftFront = 24.5f;
    volume[0].RightFront = 0.0f;
    volume[0].SubWoofer = -110.0f;
    window->WriteDemoVolume3(36);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{Frame(kDev1, 0xF2, 0x17), Frame(kDev1, 0xF3, 0x00800000),
                                            Frame(kDev1, 0xF4, 0x1A)}));
}

TEST_F(VolumeWindow, PageTwoVolButtonOpensTheWindowOnItsChip) {
    // The fixture has already shown the window, so without hiding it the visibility check would
    // prove nothing.
    window->Hide();
    ZOPPage2[1]->Show();
    bench.ClearWrites();
    ASSERT_TRUE(Click(ZOPPage2[1]->VolButtons[2]));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->DeviceIndex(), 1);
    EXPECT_EQ(window->Caption(), ZOPPage2[1]->Caption());
    EXPECT_TRUE(window->Ch3RadioButton->Checked());
    EXPECT_FALSE(window->Ch1RadioButton->Checked());
    const std::vector<Bytes> w = Writes();
    // Without any frames the loop below would pass without checking a single address.
    ASSERT_FALSE(w.empty());
    for (const Bytes& f : w) EXPECT_EQ(f[0], kDev2);
}

}  // namespace

namespace {

TEST_F(VolumeWindow, PageLoadHidesTheWindowFirst) {
    // Makes sure there is something to hide, since a window that was not showing would pass the
    // check below anyway.
    ASSERT_TRUE(window->Visible());
    ZOPPage2[0]->HideDetailWindows();
    EXPECT_FALSE(window->Visible());
}

}  // namespace

namespace {

// Other tests rely on these starting values, such as bars at 48, channel 1 selected and the 2048
// rate with its floor of 0. No device has been selected yet, so the caption is still the general
// one.
TEST_F(VolumeWindow, WindowAsCreated) {
    EXPECT_EQ(window->Caption(), "7100 Volume");
    EXPECT_EQ(window->ClientWidth(), 461);
    EXPECT_EQ(window->ClientHeight(), 322);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->TrackBars[std::size_t(i)]->Max(), 268);
        EXPECT_EQ(window->TrackBars[std::size_t(i)]->Position(), 48);
        // The text set at creation ends in two spaces. A readout written after a bar moves has
        // none.
        EXPECT_EQ(window->Readouts[std::size_t(i)]->Caption(), "0.0 dB  ");
        EXPECT_FALSE(window->MuteCheckBoxes[std::size_t(i)]->Checked());
    }
    EXPECT_FALSE(window->GangVolumeCheckBox->Checked());
    EXPECT_TRUE(window->SlewRate2048RadioButton->Checked());
    EXPECT_TRUE(window->Ch1RadioButton->Checked());
    EXPECT_EQ(window->FloatEdit->Text(), "0.0");
    EXPECT_EQ(window->AOKBitBtn->Caption(), "CLOSE");
    EXPECT_EQ(window->PositionFloor(), 0);
}

}  // namespace
