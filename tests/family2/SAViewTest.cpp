// The spectrum analyser views on the simulated board, refreshed by the main
// window's spectrum timer: which register each view reads, what its bars
// show, and that hidden views and a failed transfer leave the bus alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "family2/SAView.h"
#include "platform/components/Graphics.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using qvn::family2::TSpectrumView;

// The level is (byte - 64) / 8, rounded down and held between 0 and 16. So 71 gives 0, 72 gives 1
// and 191 gives 15; 200 would give 17 and is held at 16. The cases sit on both sides of these
// edges.
TEST(SpectrumLevel, EightCountsAStepBetweenTheFloorAndTheCeiling) {
    const struct {
        std::uint8_t byte;
        int level;
    } cases[] = {{0, 0},    {63, 0},   {64, 0},   {71, 0},   {72, 1},  {127, 7},
                 {191, 15}, {192, 16}, {199, 16}, {200, 16}, {255, 16}};
    for (const auto& c : cases) {
        // Each view class is asked for itself, so all three must keep to the same scale.
        EXPECT_EQ(TSA10Form::LevelFromByte(c.byte), c.level) << int(c.byte);
        EXPECT_EQ(TSA_LR_Form::LevelFromByte(c.byte), c.level) << int(c.byte);
        EXPECT_EQ(TSA_VUForm::LevelFromByte(c.byte), c.level) << int(c.byte);
    }
}

constexpr std::uint8_t kChip = 0x68;

// The tool up with one second-family chip at position 0; its driver's three
// views are the globals the timer refreshes.
class SpectrumViews : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The chip joins the board before the tool starts, so it is there to answer while the
        // driver comes up.
        chip = &board.AddChip(kChip);
        ASSERT_EQ(Start(Chip("ZVA7100", "68") + NoBypass), -1);
        ASSERT_NE(ConfigDataForms[0], nullptr);
        // Fatal checks, because the tests reach the views through the globals and would otherwise
        // run against a view of another chip or position.
        for (TSpectrumView* view : {View(0), View(1), View(2)}) {
            ASSERT_EQ(view->ChipAddress, kChip);
            ASSERT_EQ(view->DeviceIndex, 0);
        }
        QV_MAIN->SATimer->SetEnabled(true);
        // Drops the transfers of the start, so that a test sees only those its own ticks cause.
        board.Clear();
    }

    // Reads the globals at each call, so it is of use only after SetUp has started the tool. The
    // numbers are those of PollCase and LayoutCase.
    TSpectrumView* View(int which) const {
        TSpectrumView* views[] = {SA10Form, SA_LR_Form, SA_VUForm};
        return views[which];
    }

    // Takes in reads as well as writes, in bus order; a read shows up with the chip address | 1
    // and the bytes the chip gave back.
    std::vector<Bytes> Frames() const {
        std::vector<Bytes> frames;
        for (const auto& t : board.Transfers()) frames.push_back(t.Frame());
        return frames;
    }

    static std::vector<int> Positions(const TSpectrumView* view) {
        std::vector<int> positions;
        for (const TProgressBar* bar : view->Bars) positions.push_back(bar->Position());
        return positions;
    }

    // Points to the simulated chip so that tests can queue its read data or make it refuse its
    // address. It is set in SetUp and belongs to the board.
    SimChip* chip = nullptr;
};

struct PollCase {
    const char* name;
    int view;  // 0 ten-band, 1 left and right, 2 VU
    // What the chip answers in one tick, one byte for each bar.
    Bytes levelBytes;
    std::vector<Bytes> frames;  // of one tick
    std::vector<int> bars;
};

class SpectrumPolling : public SpectrumViews, public ::testing::WithParamInterface<PollCase> {};

TEST_P(SpectrumPolling, TheVisibleViewReadsItsRegisterOnceATick) {
    const PollCase& c = GetParam();
    // Two ticks' worth of answers is queued up front, since each tick reads its own set.
    for (int tick = 0; tick < 2; ++tick)
        chip->readData.insert(chip->readData.end(), c.levelBytes.begin(), c.levelBytes.end());
    View(c.view)->Show();
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    EXPECT_EQ(Frames(), c.frames);
    EXPECT_EQ(Positions(View(c.view)), c.bars);

    board.Clear();
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    // The second tick must repeat the whole exchange, subaddress write included, and not just read
    // on.
    EXPECT_EQ(Frames(), c.frames);

    // Hidden: no transfer, and the bars keep what they showed.
    View(c.view)->Hide();
    board.Clear();
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    EXPECT_TRUE(board.Transfers().empty());
    EXPECT_EQ(Positions(View(c.view)), c.bars);
    // The ten-band and the left and right view read the same register, yet only the visible one
    // may move its bars; the hidden ones still stand at 0.
    for (int other = 0; other < 3; ++other) {
        if (other != c.view) {
            EXPECT_EQ(Positions(View(other)), std::vector<int>(View(other)->Bars.size(), 0));
        }
    }
}

// Mostly values at the edges of a step. The last one lies inside a step: (100 - 64) / 8 = 4.5,
// shown as 4.
const Bytes kTenLevels = {0, 71, 72, 127, 128, 191, 192, 200, 255, 100};
const std::vector<int> kTenBars = {0, 0, 1, 7, 8, 15, 16, 16, 16, 4};

// A poll is two frames: the write address with the subaddress, then the read address 0x69 with the
// data. The VU view reads two bytes from 0xFE, where 136 gives (136 - 64) / 8 = 9.
INSTANTIATE_TEST_SUITE_P(
    Views, SpectrumPolling,
    ::testing::Values(
        PollCase{"FullBand", 0, kTenLevels,
                 {{kChip, 0xFD}, {kChip | 1, 0, 71, 72, 127, 128, 191, 192, 200, 255, 100}}, kTenBars},
        PollCase{"LeftRight", 1, kTenLevels,
                 {{kChip, 0xFD}, {kChip | 1, 0, 71, 72, 127, 128, 191, 192, 200, 255, 100}}, kTenBars},
        PollCase{"Vu", 2, {136, 255}, {{kChip, 0xFE}, {kChip | 1, 136, 255}}, {9, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpectrumViews, WithNoViewVisibleATickMakesNoTransfer) {
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    EXPECT_TRUE(board.Transfers().empty());
    // Having nothing to poll does not stop the timer; a view shown later is picked up by the next
    // tick.
    EXPECT_TRUE(QV_MAIN->SATimer->Enabled());
}

TEST_F(SpectrumViews, AFailedReadStopsThePolling) {
    std::vector<std::string> dialogs;
    // Set up before the tick, because the error dialog is modal and something has to press its
    // button for FireTimer to return.
    qvn::testing::WhenModal([&](TForm* f) {
        dialogs.push_back(f->Caption());
        qvn::testing::Click(ACK_ErrorDialogForm->OKBtn);
    });
    chip->refuseAddress = true;
    SA10Form->Show();
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    // With the timer off, a chip that does not answer brings up one dialog and not a new one at
    // every tick.
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    EXPECT_EQ(dialogs, std::vector<std::string>{"ACK Error!"});
    // The bars show what the failed read left in the map.
    const std::uint8_t* entry = ConfigDataForms[0]->EntryAddress(0xFD);
    std::vector<int> fromMap;
    // The levels are bytes 1 to 10 of the entry. The expected bars come from the map and not from
    // fixed numbers, as the read did not deliver any.
    for (int k = 1; k <= 10; ++k) fromMap.push_back(TSA10Form::LevelFromByte(entry[k]));
    EXPECT_EQ(Positions(SA10Form), fromMap);
}

TEST_F(SpectrumViews, AViewReadsTheChipItWasMadeFor) {
    // Positions without a map (another kind of chip, or none) are not read.
    TSA10Form elsewhere(0x6A, nullptr, 1);
    // Shown on purpose, so that being hidden cannot be the reason why it makes no transfer.
    elsewhere.Show();
    SA10Form->Show();
    chip->readData = Bytes(10, 255);
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    // Called directly, since the timer refreshes the driver's own views and not this local one.
    // The frames below must still hold only the read from the first chip.
    elsewhere.UpdateLevels();
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{kChip, 0xFD}, Bytes{kChip | 1, 255, 255, 255, 255, 255, 255, 255,
                                                                   255, 255, 255}}));
    EXPECT_EQ(elsewhere.DeviceIndex, 1);
}

struct LayoutCase {
    int view;
    const char* caption;
    int width, height;
    std::vector<int> barLefts;
    int barWidth;
    std::vector<std::string> labels;
    // The labels among those above that are drawn on an opaque yellow ground.
    std::vector<std::string> yellowLabels;
};

TEST_F(SpectrumViews, LayoutsKeepTheirCaptionsAndDrawTheGradientBehindStillBars) {
    const LayoutCase cases[] = {
        {0, "Full Band", 248, 171, {6, 30, 54, 78, 102, 126, 150, 174, 198, 222}, 20,
         {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", " 10  "}, {}},
        {1, "Left & Right", 260, 193, {8, 32, 56, 80, 104, 136, 160, 184, 208, 232}, 20,
         {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", "LEFT", "RIGHT"},
         {"LEFT", "RIGHT"}},
        {2, "VU", 114, 182, {20, 66}, 28, {" L ", " R "}, {" L ", " R "}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.caption);
        TSpectrumView* view = View(c.view);
        EXPECT_EQ(view->Caption(), c.caption);
        EXPECT_EQ(view->ClientWidth(), c.width);
        EXPECT_EQ(view->ClientHeight(), c.height);
        EXPECT_FALSE(view->Visible());
        std::vector<int> lefts;
        for (TProgressBar* bar : view->Bars) {
            lefts.push_back(bar->Left());
            EXPECT_EQ(bar->Width(), c.barWidth);
            EXPECT_EQ(bar->Height(), 150);
            EXPECT_EQ(bar->Orientation(), pbVertical);
            EXPECT_TRUE(bar->Smooth());
            EXPECT_FALSE(bar->Enabled());
            EXPECT_EQ(bar->Min(), 0);
            // Matches the top level of LevelFromByte, so a full level fills the bar.
            EXPECT_EQ(bar->Max(), 16);
        }
        EXPECT_EQ(lefts, c.barLefts);
        std::vector<std::string> labels, yellow;
        for (TLabel* label : view->Labels) {
            labels.push_back(label->Caption());
            // A transparent label does not paint its colour, so the colour counts only when the
            // label is opaque.
            if (!label->Transparent() && label->Color() == clYellow) yellow.push_back(label->Caption());
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(yellow, c.yellowLabels);

        // Orange at the top, yellow half way down, green at the bottom.
        TCanvas* canvas = view->Image1->Canvas();
        // TColor keeps red in the lowest byte and blue in the highest, so 0x0080FF is full red
        // with half green.
        EXPECT_EQ(canvas->Pixels(5, 0), TColor(0x0080FF));
        EXPECT_EQ(canvas->Pixels(5, c.height / 2), clYellow);
        // The last row inside the image, as rows count from 0. The colour is checked by ranges
        // because the gradient need not reach its exact end value here.
        const TColor bottom = canvas->Pixels(5, c.height - 1);
        EXPECT_LT(bottom & 0xFF, 0x10u);           // hardly any red
        EXPECT_GT((bottom >> 8) & 0xFF, 0x70u);    // green
        EXPECT_EQ((bottom >> 16) & 0xFF, 0u);      // no blue
    }
}

}  // namespace
}  // namespace qvn::test
