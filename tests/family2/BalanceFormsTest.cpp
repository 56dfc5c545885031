// The balance windows: what a bar shows, which channel of the bank's volume
// record it trims, the largest boost and cut that bound the demo master, and
// the zero buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drivers/Volume.h"
#include "family2/BalanceForms.h"
#include "family2/DemoLinks.h"
#include "platform/components/Testing.h"
#include "windowkit/BarScale.h"

namespace ui = qvn::testing;
using S = TSurround;

namespace {

// Reads a channel by its enumerator, so the tests can loop over channels. The final return is
// reached only by a value outside the enumeration.
float Level(const TVolume& v, S channel) {
    switch (channel) {
    case S::LeftFront: return v.GetLeftFront();
    case S::RightFront: return v.GetRightFront();
    case S::Center: return v.GetCenter();
    case S::LeftRear: return v.GetLeftRear();
    case S::RightRear: return v.GetRightRear();
    case S::SubWoofer: return v.GetSubWoofer();
    }
    return 0;
}

const S kAll[] = {S::LeftFront, S::RightFront, S::Center, S::LeftRear, S::RightRear, S::SubWoofer};

// The driver's five banks, the current one at 2 so that a window editing
// bank 0 would show.
class BalanceBench : public ::testing::Test {
protected:
    BalanceBench() {
        ui::ResetSeams();
        // Every bank gets the same master, and a channel's stored level is master plus trim: a bar
        // at +6.0 dB gives -14 dB. A bank that was wrongly written therefore shows up by its
        // level.
        for (TVolume& v : volume) v.MasterVolume = -20.0f;
    }
    ~BalanceBench() override { ui::ResetSeams(); }

    TVolume volume[5];
    int bank = 2;
};

TEST_F(BalanceBench, TheConstructorTrimsEveryChannelOfTheCurrentBankAtZero) {
    // 1.0 is a level that no window writes at start, so a channel still holding it was not
    // touched.
    for (TVolume& v : volume) v.LeftFront = v.RightFront = v.Center = v.LeftRear = v.RightRear = v.SubWoofer = 1.0f;
    // Building the window already writes master plus 0 dB to its three channels. Center is not one
    // of them and keeps 1.0.
    TThreeChBalanceForm three(0x68, volume, &bank, nullptr);
    EXPECT_EQ(volume[2].GetLeftFront(), -20.0f);
    EXPECT_EQ(volume[2].GetRightFront(), -20.0f);
    EXPECT_EQ(volume[2].GetSubWoofer(), -20.0f);
    EXPECT_EQ(volume[2].GetCenter(), 1.0f);
    TSixChBalanceForm six(0x68, 0x6A, volume, &bank, nullptr);
    for (S c : kAll) EXPECT_EQ(Level(volume[2], c), -20.0f);
    // Bank 0 keeps 1.0 in all channels, which proves that both windows went through the bank
    // index.
    for (S c : kAll) EXPECT_EQ(Level(volume[0], c), 1.0f);

    // The start-up instances hold no record.
    TThreeChBalanceForm plainThree;
    TSixChBalanceForm plainSix;
    EXPECT_EQ(plainSix.Position(S::Center), 12);
    plainThree.Show();
    // With no record to write to, the drag must still run through and update the readout.
    ASSERT_TRUE(ui::Drag(plainThree.Row(S::LeftFront)->TrackBar, 0));
    EXPECT_EQ(plainThree.Row(S::LeftFront)->Readout->Caption(), "6.0 dB");
}

TEST_F(BalanceBench, ABarShowsItsTrimAndSetsItsChannel) {
    // Trim is (12 - position) / 2 dB: position 7 gives 2.5 and position 36 gives -12. Half-decibel
    // steps are exact in binary floating point, so the levels can be compared with EXPECT_EQ.
    const struct {
        int position;
        const char* text;
        float trim;
    } positions[] = {{0, "6.0 dB", 6.0f}, {36, "-12.0 dB", -12.0f}, {13, "-0.5 dB", -0.5f}, {7, "2.5 dB", 2.5f}};
    TThreeChBalanceForm three(0x68, volume, &bank, nullptr);
    TSixChBalanceForm six(0x68, 0x6A, volume, &bank, nullptr);
    for (TBalanceForm* w : {static_cast<TBalanceForm*>(&three), static_cast<TBalanceForm*>(&six)}) {
        w->Show();
        for (const auto& row : w->Rows()) {
            // The initial text carries two trailing spaces, while a readout written by a bar's
            // handler has none. This tells whether a handler has run yet.
            EXPECT_EQ(row.Readout->Caption(), "0.0 dB  ");
            EXPECT_EQ(row.TrackBar->Position(), 12);
            EXPECT_EQ(row.TrackBar->Max(), 36);
            for (const auto& p : positions) {
                SCOPED_TRACE(std::string(row.Design->Name) + " " + p.text);
                ASSERT_TRUE(ui::Drag(row.TrackBar, p.position));
                EXPECT_EQ(row.Readout->Caption(), p.text);
                EXPECT_EQ(Level(volume[2], row.Design->Channel), -20.0f + p.trim);
                EXPECT_EQ(w->Position(row.Design->Channel), p.position);
            }
            // The other channels keep theirs.
            for (const auto& other : w->Rows()) {
                if (&other != &row && other.TrackBar->Position() == 12) {
                    EXPECT_EQ(Level(volume[2], other.Design->Channel), -20.0f);
                }
            }
            // Back to 0 dB, so that the check of the other channels finds every neighbour at
            // position 12 when the next row is dragged.
            ASSERT_TRUE(ui::Drag(row.TrackBar, 12));
        }
    }
    // A channel the window lacks has no row, but its position still reads as 12, so callers get a
    // trim of 0 dB for it.
    EXPECT_EQ(three.Row(S::Center), nullptr);
    EXPECT_EQ(three.Position(S::LeftRear), 12);
}

TEST_F(BalanceBench, LargestBoostAndCutBoundTheDemoMaster) {
    // Boost is the highest trim but not below 0, and cut is the lowest but not above 0. Positions
    // 12, 7 and 20 are trims of 0, 2.5 and -4, which give a boost of 2.5 and a cut of -4.
    const struct {
        std::vector<int> positions;  // Left Front, Right Front, Sub-Woofer
        float boost, cut;
    } cases[] = {
        {{12, 12, 12}, 0.0f, 0.0f},
        {{0, 12, 12}, 6.0f, 0.0f},
        {{12, 36, 12}, 0.0f, -12.0f},
        {{12, 7, 20}, 2.5f, -4.0f},
        {{13, 14, 15}, 0.0f, -1.5f},  // every bar down: no boost
        {{11, 10, 0}, 6.0f, 0.0f},    // every bar up: no cut
    };
    // One window serves all cases: each case sets all three bars to absolute positions, so nothing
    // carries over from the case before.
    TThreeChBalanceForm w(0x68, volume, &bank, nullptr);
    w.Show();
    const S order[] = {S::LeftFront, S::RightFront, S::SubWoofer};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui::Drag(w.Row(order[i])->TrackBar, c.positions[std::size_t(i)]));
        EXPECT_EQ(w.LargestBoost(), c.boost) << c.positions[0];
        EXPECT_EQ(w.LargestCut(), c.cut) << c.positions[0];
    }
    // The master keeps master + boost at most +18 dB and master + cut at
    // least -70 dB: a bar at +6.0 dB leaves it +12.0 dB (master position 12),
    // one at -12.0 dB leaves it -58.0 dB (position 152).
    ASSERT_TRUE(ui::Drag(w.Row(S::LeftFront)->TrackBar, 0));
    ASSERT_TRUE(ui::Drag(w.Row(S::RightFront)->TrackBar, 36));
    ASSERT_TRUE(ui::Drag(w.Row(S::SubWoofer)->TrackBar, 12));
    // The level scale counts half decibels down from +18 dB. The limit 18 - 6 = 12 dB is (18 - 12)
    // * 2 = 12, and -70 + 12 = -58 dB is (18 + 58) * 2 = 152.
    EXPECT_EQ(qvn::kit::kLevelScale.ToPosition(18.0f - w.LargestBoost()), 12);
    EXPECT_EQ(qvn::kit::kLevelScale.ToPosition(-70.0f - w.LargestCut()), 152);
}

TEST_F(BalanceBench, SixChannelBoostAndCutTakeEveryBar) {
    TSixChBalanceForm w(0x68, 0x6A, volume, &bank, nullptr);
    w.Show();
    // Both moved bars are channels the three-channel window does not have: position 36 is -12 dB
    // and position 2 is +5 dB.
    ASSERT_TRUE(ui::Drag(w.Row(S::RightRear)->TrackBar, 36));
    ASSERT_TRUE(ui::Drag(w.Row(S::Center)->TrackBar, 2));
    EXPECT_EQ(w.LargestBoost(), 5.0f);
    EXPECT_EQ(w.LargestCut(), -12.0f);
}

TEST_F(BalanceBench, ZeroButtonsPutTheirBarsBackAtZeroDb) {
    TSixChBalanceForm w(0x68, 0x6A, volume, &bank, nullptr);
    w.Show();
    ASSERT_TRUE(ui::Drag(w.Row(S::Center)->TrackBar, 30));
    ASSERT_TRUE(ui::Drag(w.Row(S::LeftRear)->TrackBar, 3));
    // A row's own zero button moves only that row: Center goes from 30 to 12 and gets the bare
    // master, while Left Rear stays at 3.
    ASSERT_TRUE(ui::Click(w.Row(S::Center)->ZeroButton));
    EXPECT_EQ(w.Position(S::Center), 12);
    EXPECT_EQ(w.Row(S::Center)->Readout->Caption(), "0.0 dB");
    EXPECT_EQ(volume[2].GetCenter(), -20.0f);
    EXPECT_EQ(w.Position(S::LeftRear), 3);

    // A bar already at 0 dB runs no handler: the record keeps what it had
    // although the master moved since.
    volume[2].MasterVolume = -30.0f;
    ASSERT_TRUE(ui::Click(w.ZeroAllBitBtn));
    for (S c : kAll) EXPECT_EQ(w.Position(c), 12);
    // Only the first six characters are compared, because bars that never moved still show the
    // initial text with its trailing spaces.
    for (const auto& row : w.Rows()) EXPECT_EQ(row.Readout->Caption().substr(0, 6), "0.0 dB");
    // Left Rear moved from 3 to 12, so its handler ran and took the new master of -30. Center was
    // already at 12 and keeps -20.
    EXPECT_EQ(volume[2].GetLeftRear(), -30.0f);
    EXPECT_EQ(volume[2].GetCenter(), -20.0f);
    EXPECT_EQ(volume[2].GetLeftFront(), -20.0f);

    ASSERT_TRUE(ui::Click(w.CloseBitBtn));
    EXPECT_FALSE(w.Visible());
}

TEST_F(BalanceBench, TheDemoLinksReadTheGlobalWindowsBars) {
    TThreeChBalanceForm* savedThree = ThreeChBalanceForm;
    TSixChBalanceForm* savedSix = SixChBalanceForm;
    {
        // The inner block ends the life of both windows before the last checks, which need them
        // gone.
        TThreeChBalanceForm three(0x68, volume, &bank, nullptr);
        TSixChBalanceForm six(0x68, 0x6A, volume, &bank, nullptr);
        const qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
        ASSERT_TRUE(links.ThreeChBalance && links.SixChBalance);
        ThreeChBalanceForm = nullptr;
        SixChBalanceForm = nullptr;
        // With the global pointer null the link answers 12 for each bar, although a window exists.
        // It looks the pointer up on each call.
        EXPECT_EQ(links.ThreeChBalance(), (std::array<int, 3>{12, 12, 12}));
        ThreeChBalanceForm = &three;
        SixChBalanceForm = &six;
        three.Show();
        six.Show();
        ASSERT_TRUE(ui::Drag(three.Row(S::LeftFront)->TrackBar, 1));
        ASSERT_TRUE(ui::Drag(three.Row(S::RightFront)->TrackBar, 2));
        ASSERT_TRUE(ui::Drag(three.Row(S::SubWoofer)->TrackBar, 3));
        // The link's order has the rear channels before Center, unlike the enumeration order used
        // in kAll. Distinct positions 20 to 25 expose any swap.
        const S six_order[] = {S::LeftFront, S::RightFront, S::LeftRear, S::RightRear, S::Center, S::SubWoofer};
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(ui::Drag(six.Row(six_order[i])->TrackBar, 20 + i));
        EXPECT_EQ(links.ThreeChBalance(), (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(links.SixChBalance(), (std::array<int, 6>{20, 21, 22, 23, 24, 25}));
    }
    // The global windows went with them: no bars to read.
    EXPECT_FALSE(qvn::family2::DemoLinks().ThreeChBalance);
    EXPECT_FALSE(qvn::family2::DemoLinks().SixChBalance);
    // Puts back the pointers found at the start, so that other tests in the same program see them
    // unchanged.
    ThreeChBalanceForm = savedThree;
    SixChBalanceForm = savedSix;
}

TEST_F(BalanceBench, LayoutsOfBothWindows) {
    TThreeChBalanceForm three;
    TSixChBalanceForm six;
    const struct {
        TBalanceForm* w;
        const char* caption;
        int width, height;
        std::vector<const char*> captions;  // left to right, top to bottom
    } cases[] = {
        {&three, "3ChBalanceForm", 230, 212, {"Left Front (Ch 1)", "Sub-Woofer (Ch 3)", "Right Front (Ch 2)"}},
        {&six, "6CH BalanceForm", 230, 402,
         {"Left Front (Ch 1)", "Center (Ch 3)", "Right Front (Ch 2)", "Left Rear (Ch 4)", "Sub-Woofer (Ch 6)",
          "Right Rear (Ch 5)"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.w->Caption(), c.caption);
        EXPECT_EQ(c.w->ClientWidth(), c.width);
        EXPECT_EQ(c.w->ClientHeight(), c.height);
        EXPECT_FALSE(c.w->Visible());
        std::vector<const TBalanceForm::TRow*> rows;
        for (const auto& r : c.w->Rows()) rows.push_back(&r);
        // Sorts pointers by the bars' place on the window, top first and then left, so Rows()
        // itself stays in its own order. The expected captions can then be read like the window.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
            return a->TrackBar->Top() != b->TrackBar->Top() ? a->TrackBar->Top() < b->TrackBar->Top()
                                                            : a->TrackBar->Left() < b->TrackBar->Left();
        });
        // Has to be an ASSERT: the loop below indexes captions with the row number, and a longer
        // row list would run past its end.
        ASSERT_EQ(rows.size(), c.captions.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Caption->Caption() + " " + rows[i]->SubLabel->Caption(), c.captions[i]);
            EXPECT_EQ(rows[i]->TrackBar->Orientation(), trVertical);
            EXPECT_EQ(rows[i]->TrackBar->Frequency(), 3);
            // The marked range covers one position either side of 12, that is from +0.5 to -0.5 dB
            // around the zero point.
            EXPECT_EQ(rows[i]->TrackBar->SelStart(), 11);
            EXPECT_EQ(rows[i]->TrackBar->SelEnd(), 13);
        }
        EXPECT_EQ(c.w->ZeroAllBitBtn->Caption(), "ZERO");
        EXPECT_EQ(c.w->CloseBitBtn->Caption(), "CLOSE");
    }
}

}  // namespace
