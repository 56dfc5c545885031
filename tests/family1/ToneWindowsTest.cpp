// The first-family tone windows on the simulated board, worked as a user
// would: the bars, up-downs and zero buttons, activation by the window
// system and by the driver, and the codes the EEPROM image reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drivers/DriverFixture.h"
#include "drivers/Tone.h"
#include "family1/Tone7K1A.h"
#include "family1/Tone7K2A.h"
#include "platform/components/Testing.h"
#include "platform/system/Trace.h"

using qvn::test::DriverBench;
using qvn::test::RecordingHost;
using qvn::test::ScratchDir;
using Writes = std::vector<std::string>;

namespace {

// A tone window of either model on its own, editing five banks, shown so
// that the user can reach it (showing activates it: that first write is
// cleared away).
template <class Form>
struct ToneBench {
    TTone banks[5];
    int bank = 0;
    std::unique_ptr<Form> form;
    ToneBench(DriverBench& bench) {
        form = std::make_unique<Form>(0x68, banks, &bank);
        form->Show();
        bench.Clear();
    }
};

class ToneWindowTest : public ::testing::Test {
protected:
    ScratchDir dir;  // no "*.bt": the model-2 window has no table panel
    RecordingHost host;
    DriverBench bench{0x68};
    std::vector<std::string> traces;
    qvn::sys::TraceSink previousSink;

    void SetUp() override {
        qvn::testing::ResetSeams();
        previousSink = qvn::sys::SetTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override { qvn::sys::SetTraceSink(previousSink); }
};

template <class Form>
TTrackBar* BarOf(Form& f, bool bass) {
    return bass ? f.BassTrackBar : f.TrebleTrackBar;
}

}  // namespace

// ------------------------------------------------------------ bar drags

struct DragCase {
    int model;
    bool bass;
    int position;
    const char* write;  // the last write of the drag
    const char* readout;
};

class ToneDragTest : public ToneWindowTest, public ::testing::WithParamInterface<DragCase> {};

template <class Form>
void CheckDrag(DriverBench& bench, const DragCase& c) {
    ToneBench<Form> t(bench);
    TTrackBar* bar = BarOf(*t.form, c.bass);
    // A drag to 36 from 36 is no change: come from elsewhere first.
    if (c.position == 36) {
        ASSERT_TRUE(qvn::testing::Drag(bar, 10));
    }
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Drag(bar, c.position));
    EXPECT_EQ(bench.Writes(), (Writes{c.write}));
    const float level = 18.0f - 0.5f * static_cast<float>(c.position);
    EXPECT_FLOAT_EQ(c.bass ? t.banks[0].GetBass() : t.banks[0].GetTreble(), level);
    TLabel* readout = c.bass ? t.form->BassReadout : t.form->TrebleReadout;
    EXPECT_EQ(readout->Caption(), c.readout);
    EXPECT_EQ(readout->Color(), clBlack);
    EXPECT_EQ(readout->Font()->Color(), clLime);
    EXPECT_EQ(readout->Alignment(), taRightJustify);
    TUpDown* upDown = c.bass ? t.form->BassUpDown : t.form->TrebleUpDown;
    EXPECT_EQ(upDown->Position(), c.position);
    TBitBtn* zero = c.bass ? t.form->ZeroBassButton : t.form->ZeroTrebleButton;
    EXPECT_EQ(zero->Enabled(), c.position != 36);
    const std::uint8_t code = static_cast<std::uint8_t>(std::stoi(std::string(c.write).substr(3), nullptr, 16));
    EXPECT_EQ(c.bass ? t.form->LastBassCode : t.form->LastTrebleCode, code);
}

TEST_P(ToneDragTest, WritesTheCodeOfThePosition) {
    const DragCase& c = GetParam();
    if (c.model == 1)
        CheckDrag<TToneForm7K1A>(bench, c);
    else
        CheckDrag<TToneForm7K2A>(bench, c);
}

INSTANTIATE_TEST_SUITE_P(
    Tone, ToneDragTest,
    ::testing::Values(DragCase{1, true, 0, "06 01", "18.0 dB"},       // top
                      DragCase{1, true, 72, "06 86", "-18.0 dB"},     // bottom: 134
                      DragCase{1, true, 36, "06 3E", "0.0 dB"},       // 62
                      DragCase{1, true, 24, "06 2B", "6.0 dB"},       // 43
                      DragCase{1, false, 0, "05 01", "18.0 dB"},
                      DragCase{1, false, 1, "05 09", "17.5 dB"},
                      DragCase{1, false, 72, "05 96", "-18.0 dB"},    // 150
                      DragCase{2, true, 0, "06 01", "18.0 dB"},
                      DragCase{2, true, 72, "06 96", "-18.0 dB"},     // 150
                      DragCase{2, true, 36, "06 72", "0.0 dB"},       // 114
                      DragCase{2, false, 0, "05 01", "18.0 dB"},
                      DragCase{2, false, 1, "05 01", "17.5 dB"},      // the same code as +18
                      DragCase{2, false, 36, "05 72", "0.0 dB"},
                      DragCase{2, false, 71, "05 95", "-17.5 dB"}));

// ------------------------------------------- up-down and zero buttons

template <class Form>
void CheckUpDownAndZero(DriverBench& bench, const char* plus05, const char* plus18, const char* zero) {
    ToneBench<Form> t(bench);
    // The up arrow raises the level; the bar moves, so the code goes out twice.
    ASSERT_TRUE(qvn::testing::PressArrow(t.form->BassUpDown, btNext));
    EXPECT_EQ(bench.Writes(), (Writes{plus05, plus05}));
    EXPECT_EQ(t.form->BassTrackBar->Position(), 35);
    EXPECT_FLOAT_EQ(t.banks[0].GetBass(), 0.5f);

    // At the top the arrow moves nothing: one write.
    ASSERT_TRUE(qvn::testing::Drag(t.form->BassTrackBar, 0));
    bench.Clear();
    ASSERT_TRUE(qvn::testing::PressArrow(t.form->BassUpDown, btNext));
    EXPECT_EQ(bench.Writes(), (Writes{plus18}));
    EXPECT_EQ(t.form->BassUpDown->Position(), 0);

    // The down arrow lowers it.
    bench.Clear();
    ASSERT_TRUE(qvn::testing::PressArrow(t.form->BassUpDown, btPrev));
    EXPECT_EQ(t.form->BassTrackBar->Position(), 1);
    EXPECT_EQ(bench.Writes().size(), 2u);

    // Zero from away: the 0 dB code twice, and the button goes grey.
    bench.Clear();
    EXPECT_EQ(t.form->ZeroBassButton->Caption(), "0");
    EXPECT_EQ(t.form->ZeroTrebleButton->Caption(), "0");
    ASSERT_TRUE(t.form->ZeroBassButton->Enabled());
    ASSERT_TRUE(qvn::testing::Click(t.form->ZeroBassButton));
    EXPECT_EQ(bench.Writes(), (Writes{zero, zero}));
    EXPECT_EQ(t.form->BassTrackBar->Position(), 36);
    EXPECT_EQ(t.form->BassUpDown->Position(), 36);
    EXPECT_FALSE(t.form->ZeroBassButton->Enabled());
    EXPECT_FALSE(qvn::testing::Click(t.form->ZeroBassButton));

    // The treble controls alike.
    ASSERT_TRUE(qvn::testing::Drag(t.form->TrebleTrackBar, 60));
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Click(t.form->ZeroTrebleButton));
    EXPECT_EQ(bench.Writes(), (Writes{"05 72", "05 72"}));
    EXPECT_FALSE(t.form->ZeroTrebleButton->Enabled());
}

TEST_F(ToneWindowTest, Model1UpDownAndZeroButtons) {
    CheckUpDownAndZero<TToneForm7K1A>(bench, "06 3C", "06 01", "06 3E");
}

TEST_F(ToneWindowTest, Model2UpDownAndZeroButtons) {
    CheckUpDownAndZero<TToneForm7K2A>(bench, "06 71", "06 01", "06 72");
}

// ------------------------------------------------------------ activation

TEST_F(ToneWindowTest, Model1ActivationSendsBassThenTrebleAfterTwoTraceLines) {
    ToneBench<TToneForm7K1A> t(bench);
    traces.clear();
    t.form->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{"06 3E", "05 72"}));
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "In TToneForm7K1A::FormActivate",
                          "In TToneForm7K1A::FormActivate Treble = 0.000000, Bass = 0.000000"}));

    // A bank whose bass lies elsewhere: the bar moves, its handler writes
    // once, then the activation's own two writes.
    t.banks[2].SetBass(6.0f);
    t.banks[2].SetTreble(-3.5f);
    t.bank = 2;
    bench.Clear();
    traces.clear();
    t.form->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{"06 2B", "05 79", "06 2B", "05 79"}));
    EXPECT_EQ(traces.back(), "In TToneForm7K1A::FormActivate Treble = -3.500000, Bass = 6.000000");
    EXPECT_EQ(t.form->BassTrackBar->Position(), 24);
    EXPECT_EQ(t.form->TrebleUpDown->Position(), 43);
    EXPECT_EQ(t.form->BassReadout->Caption(), "6.0 dB");
    EXPECT_EQ(t.form->TrebleReadout->Caption(), "-3.5 dB");
    EXPECT_TRUE(t.form->ZeroBassButton->Enabled());
    EXPECT_EQ(t.form->LastBassCode, 43);
    EXPECT_EQ(t.form->LastTrebleCode, 121);
}

TEST_F(ToneWindowTest, Model2ActivationSendsTrebleThenBassWithoutTrace) {
    ToneBench<TToneForm7K2A> t(bench);
    traces.clear();
    t.form->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{"05 72", "06 72"}));
    t.banks[1].SetBass(6.0f);
    t.bank = 1;
    bench.Clear();
    t.form->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{"06 62", "05 72", "06 62"}));  // 98
    EXPECT_TRUE(traces.empty());
    // Showing the window (the window system's activation) does the same.
    t.form->Hide();
    bench.Clear();
    t.form->Show();
    EXPECT_EQ(bench.Writes(), (Writes{"05 72", "06 62"}));
}

// A level off the 0.5 dB grid: when the bar must move it takes the bar's
// grid level; when the bar already stands there the level stays and takes
// the nearest row (no code outside the table reaches the chip).
TEST_F(ToneWindowTest, OffGridLevels) {
    ToneBench<TToneForm7K2A> t(bench);
    t.banks[0].SetBass(5.3f);  // position trunc(25.4) = 25
    t.form->FormActivate();
    EXPECT_FLOAT_EQ(t.banks[0].GetBass(), 5.5f);
    ASSERT_TRUE(qvn::testing::Drag(t.form->TrebleTrackBar, 25));
    t.banks[0].SetBass(5.3f);
    t.banks[0].SetTreble(5.3f);
    bench.Clear();
    t.form->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{"05 63", "06 63"}));  // row 25 of both tables: 99
    EXPECT_FLOAT_EQ(t.banks[0].GetTreble(), 5.3f);
    EXPECT_EQ(t.form->LastTrebleCode, 99);

    ToneBench<TToneForm7K1A> m1(bench);
    ASSERT_TRUE(qvn::testing::Drag(m1.form->TrebleTrackBar, 25));
    m1.banks[0].SetTreble(5.3f);
    m1.banks[0].SetBass(30.0f);  // beyond the top: the bar clamps to 0
    bench.Clear();
    m1.form->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{"06 01", "06 01", "05 63"}));
    EXPECT_FLOAT_EQ(m1.banks[0].GetBass(), 18.0f);
}

TEST_F(ToneWindowTest, Model2CreationState) {
    TTone banks[5];
    int bank = 0;
    TToneForm7K2A form(0x68, banks, &bank);
    EXPECT_TRUE(bench.Writes().empty());
    EXPECT_EQ(form.BassReadout->Caption(), "0.0 dB");
    EXPECT_EQ(form.TrebleReadout->Caption(), "0.0 dB");
    EXPECT_EQ(form.ToneVUText1->Caption(), "+18.0");
    EXPECT_EQ(form.ToneVUText3->Caption(), "-18.0");
    EXPECT_FALSE(form.ZeroBassButton->Enabled());
    EXPECT_FALSE(form.ZeroTrebleButton->Enabled());
    EXPECT_EQ(form.BassTrackBar->Position(), 36);
    EXPECT_EQ(form.Caption(), "ZVA7002 Tone");
}

TEST_F(ToneWindowTest, CloseHidesAndTheWindowEditsTheCurrentBank) {
    ToneBench<TToneForm7K1A> t(bench);
    t.bank = 3;
    ASSERT_TRUE(qvn::testing::Drag(t.form->TrebleTrackBar, 40));
    EXPECT_FLOAT_EQ(t.banks[3].GetTreble(), -2.0f);
    EXPECT_FLOAT_EQ(t.banks[0].GetTreble(), 0.0f);
    ASSERT_TRUE(qvn::testing::Click(t.form->CloseButton));
    EXPECT_FALSE(t.form->Visible());
}
