// The second family's bass and treble windows on chips of the simulated
// board: codes and filter sets written, opening on a chip, the demo writers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "drivers/Tone.h"
#include "family2/DemoLinks.h"
#include "family2/Tone7100Unit.h"
#include "family2/ZOPPageFixture.h"
#include "platform/components/Testing.h"
#include "regmap/ToneCodes7100.h"

using Bytes = std::vector<std::uint8_t>;
using qvn::testing::Click;
using qvn::testing::ClickItem;
using qvn::testing::Drag;

namespace {

constexpr std::uint8_t kDev1 = 0x68, kDev2 = 0x6A;

// Two chips with both tone windows open on the first. The global form pointers are set by hand,
// since the windows are made here and not by the application. The bench is declared first and the
// windows last, so the windows are destroyed while the bench, the tone records and the bank still
// exist.
class ToneWindows : public ::testing::Test {
protected:
    ToneWindows() : bench({{"ZVA7100", kDev1}, {"ZVA7100", kDev2}}) {
        bass = std::make_unique<TBass7100Form>(0, kDev1, kDev2, tone, &bank);
        treble = std::make_unique<TTreble7100Form>(0, kDev1, kDev2, tone, &bank);
        Bass7100Form = bass.get();
        Treble7100Form = treble.get();
        bass->Show();
        treble->Show();
        bench.board().SetTracing(false);
        // Drops what building and showing the windows may have written, so Writes() starts empty.
        bench.ClearWrites();
    }
    // Runs before the members are destroyed, so the global pointers never refer to a freed window.
    // The demo links are shared between tests and must be emptied, or one test's mode hooks would
    // act in the next.
    ~ToneWindows() override {
        Bass7100Form = nullptr;
        Treble7100Form = nullptr;
        qvn::family2::DemoLinks() = {};
    }
    std::vector<Bytes> Writes() const { return bench.Writes(); }
    // One arm needs the cast to the base type, because the two window types have no common type
    // the conditional could pick by itself.
    TTone7100Form& Window(bool isBass) { return isBass ? static_cast<TTone7100Form&>(*bass) : *treble; }

    qvn::test::PageBench bench;
    TTone tone[5];
    int bank = 0;
    std::unique_ptr<TBass7100Form> bass;
    std::unique_ptr<TTreble7100Form> treble;
};

// A lower code means a higher level. Below 0 dB a half-dB step is one code, so -18 dB is 114 + 36
// = 150. Above 0 dB the two tables differ: +1 dB is 111 for bass and 112 for treble. A level
// beyond 18 dB either way or off the half-dB grid, such as 0.3, gives 0xFF.
TEST(ToneCodes, TablesAndTheirInverses) {
    struct Case {
        bool isBass;
        float dB;
        std::uint8_t code;
    } cases[] = {
        {true, 0.0f, 114},   {false, 0.0f, 114},   {true, -0.5f, 115},  {false, -18.0f, 150},
        {true, 1.0f, 111},   {false, 1.0f, 112},   {true, 17.5f, 8},    {false, 17.5f, 9},
        {true, 18.0f, 1},    {false, 18.0f, 1},    {true, 13.5f, 55},   {false, 13.5f, 53},
        {false, 18.5f, 0xFF}, {false, 0.3f, 0xFF}, {true, -18.5f, 0xFF},
    };
    for (const Case& c : cases) {
        const auto& codes = c.isBass ? qvn::regmap::kBassBoostCodes : qvn::regmap::kTrebleBoostCodes;
        EXPECT_EQ(qvn::regmap::DbToToneCode(codes, c.dB), c.code) << c.isBass << " " << c.dB;
    }
    // Every bar position's code reads back to the position's level.
    for (const auto* codes : {&qvn::regmap::kBassBoostCodes, &qvn::regmap::kTrebleBoostCodes})
        for (int p = 0; p <= 72; ++p) {
            // Position 0 is +18 dB, 36 is 0 dB and 72 is -18 dB. Half-dB values are exact in a
            // float, so comparing for equality is sound.
            const float dB = TTone7100Form::PositionToDb(p);
            EXPECT_EQ(qvn::regmap::ToneCodeToDb(*codes, qvn::regmap::DbToToneCode(*codes, dB)), dB) << p;
        }
}

TEST_F(ToneWindows, BarsWriteTheCodesOfAllThreeChannels) {
    for (bool isBass : {true, false}) {
        TTone7100Form& w = Window(isBass);
        const std::uint8_t reg = isBass ? 0xF6 : 0xF8;
        bench.ClearWrites();
        Drag(w.Ch2TrackBar, 0);
        Drag(w.Ch3TrackBar, 72);
        // Every move writes all three channels in one frame, after a zero byte and in the order 3,
        // 2, 1. In the first frame only channel 2 has changed, to 0x01 (+18 dB); the second adds
        // 0x96 (-18 dB) for channel 3.
        EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, reg, 0x00, 0x72, 0x01, 0x72}, {kDev1, reg, 0x00, 0x96, 0x01, 0x72}}));
        EXPECT_EQ(w.Readouts[2]->Caption(), "-18.0 dB");
        bench.ClearWrites();
        Click(w.ZeroButtons[1]);  // the bar moves: written twice
        // One frame comes from the bar's change and one from the button itself; both already carry
        // 0x72 for channel 2.
        EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, reg, 0x00, 0x96, 0x72, 0x72}, {kDev1, reg, 0x00, 0x96, 0x72, 0x72}}));
    }
}

TEST_F(ToneWindows, FilterSetsGoToTheirRegister) {
    for (bool isBass : {true, false}) {
        TTone7100Form& w = Window(isBass);
        const std::uint8_t reg = isBass ? 0xF5 : 0xF7;
        bench.ClearWrites();
        ClickItem(w.RadioGroup1, 2);
        ClickItem(w.RadioGroup3, 5);
        // The item index is the byte sent, again in the order channel 3, 2, 1, and each click
        // sends all three choices.
        EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, reg, 0x00, 0x00, 0x00, 0x02}, {kDev1, reg, 0x00, 0x05, 0x00, 0x02}}));
    }
}

TEST_F(ToneWindows, AZeroCodeOpensAtZeroAndIsLeftWhenNoBarMoves) {
    bass->SelectDevice(1, "2nd 7100 Page 2");
    EXPECT_EQ(bass->Caption(), "2nd 7100 Page 2");
    for (TTrackBar* bar : bass->TrackBars) EXPECT_EQ(bar->Position(), 36);
    const Bytes sets = {kDev2, 0xF5, 0, 0, 0, 0};
    // No 0xF6 frame: the bars already stood at 36, so none moved and the chip keeps its zero
    // codes. The filter sets are written three times on opening even though nothing changed.
    EXPECT_EQ(Writes(), (std::vector<Bytes>{sets, sets, sets}));

    // A bar that moves on opening writes every bar's code.
    Drag(bass->Ch1TrackBar, 10);
    // Puts the four data bytes back to zero, starting one past the front of the entry, so that the
    // chip looks fresh while the bar still stands at 10.
    std::memset(ConfigDataForms[1]->EntryAddress(0xF6) + 1, 0, 4);
    bench.ClearWrites();
    bass->SelectDevice(1, "2nd 7100 Page 2");
    // Only channel 1 has to move, from 10 to 36, yet its frame carries 114 for all three channels
    // and so replaces the zero codes.
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev2, 0xF6, 0x00, 114, 114, 114}, sets, sets, sets}));
}

TEST_F(ToneWindows, OpeningReadsLevelsAndFilterSetsFromTheChip) {
    std::uint8_t* codes = ConfigDataForms[1]->EntryAddress(0xF8);
    codes[2] = 150, codes[3] = 1, codes[4] = 112;  // channel 3, 2, 1
    // A choice other than the default, made while the window is still on the first chip, so that
    // it can be seen to survive the opening below.
    ClickItem(treble->RadioGroup1, 3);
    std::uint8_t* sets = ConfigDataForms[1]->EntryAddress(0xF7);
    sets[2] = 0x09, sets[3] = 0x0A, sets[4] = 0x0E;  // low three bits 1, 2, 6
    bench.ClearWrites();
    treble->SelectDevice(1, "2nd 7100 Page 2");
    // Code 112 is +1 dB in the treble table, two half-dB steps above the middle: 36 - 2 = 34.
    EXPECT_EQ(treble->Ch1TrackBar->Position(), 34);
    EXPECT_EQ(treble->Ch2TrackBar->Position(), 0);
    EXPECT_EQ(treble->Ch3TrackBar->Position(), 72);
    EXPECT_EQ(treble->RadioGroup1->ItemIndex(), 3) << "set 6 leaves the choice";
    EXPECT_EQ(treble->RadioGroup2->ItemIndex(), 2);
    EXPECT_EQ(treble->RadioGroup3->ItemIndex(), 1);
    // Set 6 has no item among the six, so channel 1 keeps choice 3, and opening writes that 3 to
    // the chip in place of the 6.
    const Bytes f7 = {kDev2, 0xF7, 0x00, 0x01, 0x02, 0x03};
    // The bars move one after the other, channel 1 first, and each move writes all three. The
    // first frame therefore still carries 114 for channels 2 and 3, and only the third holds every
    // level read from the chip.
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev2, 0xF8, 0x00, 114, 114, 112},
                                            {kDev2, 0xF8, 0x00, 114, 1, 112},
                                            {kDev2, 0xF8, 0x00, 150, 1, 112},
                                            f7, f7, f7}));
}

TEST_F(ToneWindows, DemoLevelsGoToTheDemoChipsOfTheMode) {
    qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
    // Position 0 is +18 dB. The master level is recorded even when no mode is set and nothing is
    // sent.
    bass->ApplyDemoBass(0, false);
    EXPECT_TRUE(Writes().empty()) << "no demo panel, no mode";
    EXPECT_EQ(tone[0].MasterBass, 18.0f);

    links.ThreeChannelMode = [] { return true; };
    bass->ApplyDemoBass(0, false);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, 0xF6, 0x00, 0x01, 0x01, 0x01}}));

    bench.ClearWrites();
    // Both hooks are now set, so the first must answer false for the six-channel mode to be the
    // one in force.
    links.ThreeChannelMode = [] { return false; };
    links.SixChannelMode = [] { return true; };
    treble->ApplyDemoTreble(34, false);  // +1.0 dB
    // Six-channel mode writes the same level to both chips, while three-channel mode wrote to the
    // first only.
    EXPECT_EQ(Writes(), (std::vector<Bytes>{{kDev1, 0xF8, 0x00, 112, 112, 112}, {kDev2, 0xF8, 0x00, 112, 112, 112}}));
    EXPECT_EQ(tone[0].MasterTreble, 1.0f);
    // The demo writers leave the window's own bars where they are.
    EXPECT_EQ(treble->Ch1TrackBar->Position(), 36);
}

TEST_F(ToneWindows, StartLevelsFollowTheDemoBarsWhenThereIsAPanel) {
    TTone records[5];
    // A marker value: it must survive a construction without demo hooks.
    records[0].MasterBass = 5.0f;
    TBass7100Form alone(0, kDev1, records, &bank);
    EXPECT_EQ(records[0].MasterBass, 5.0f) << "no panel: untouched";
    // The hooks must be in place before the windows are built, as the constructors read them.
    // Position 30 gives 18 - 15 = 3 dB and 40 gives 18 - 20 = -2 dB.
    qvn::family2::DemoLinks().BassPosition = [] { return 30; };
    qvn::family2::DemoLinks().TreblePosition = [] { return 40; };
    TBass7100Form b(0, kDev1, records, &bank);
    TTreble7100Form t(0, kDev1, records, &bank);
    EXPECT_EQ(records[0].MasterBass, 3.0f);
    EXPECT_EQ(records[0].MasterTreble, -2.0f);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(ToneWindows, PageTwoBAndTButtonOpensBothWindowsOnItsChip) {
    bass->Hide();
    treble->Hide();
    ZOPPage2[1]->Show();
    bench.ClearWrites();
    ASSERT_TRUE(Click(ZOPPage2[1]->BTButtons[0]));
    for (TTone7100Form* w : {static_cast<TTone7100Form*>(bass.get()), static_cast<TTone7100Form*>(treble.get())}) {
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->DeviceIndex(), 1);
        EXPECT_EQ(w->Caption(), ZOPPage2[1]->Caption());
    }
    // Treble is set up first.
    const std::vector<Bytes> w = Writes();
    // Three frames for each window, all of filter sets: the bars stand at 36 and a fresh chip's
    // zero codes do not move them. The count is fatal because w[3] is read below.
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(w[0], (Bytes{kDev2, 0xF7, 0, 0, 0, 0}));
    EXPECT_EQ(w[3], (Bytes{kDev2, 0xF5, 0, 0, 0, 0}));
}

}  // namespace

namespace {

TEST_F(ToneWindows, WindowsAsCreatedDifferOnlyInTheirTexts) {
    struct Case {
        TTone7100Form* w;
        const char* caption;
        const char* title;
        int width, height;
    } cases[] = {{bass.get(), "7100 Bass", "BASS", 277, 409}, {treble.get(), "7100 Treble", "TREBLE", 275, 408}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.w->Caption(), c.caption);
        EXPECT_EQ(c.w->TitleLabel->Caption(), c.title);
        EXPECT_EQ(c.w->ClientWidth(), c.width);
        EXPECT_EQ(c.w->ClientHeight(), c.height);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.w->TrackBars[std::size_t(i)]->Min(), 0);
            EXPECT_EQ(c.w->TrackBars[std::size_t(i)]->Max(), 72);
            EXPECT_EQ(c.w->TrackBars[std::size_t(i)]->Position(), 36);
            // The text as created ends in two blanks, unlike the text written after a move, such
            // as "-18.0 dB".
            EXPECT_EQ(c.w->Readouts[std::size_t(i)]->Caption(), "0.0 dB  ");
            EXPECT_EQ(c.w->RadioGroups[std::size_t(i)]->ItemIndex(), 0);
            // Six items, so the valid sets are 0 to 5, although three bits could hold up to 7.
            EXPECT_EQ(c.w->RadioGroups[std::size_t(i)]->Items()->Count(), 6);
        }
        EXPECT_EQ(c.w->AOKBitBtn->Caption(), "&OK");
    }
}

}  // namespace
