// The analog control window: every change of a group's selection writes
// 0x40 and the value, with one trace line per write.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drivers/ZVA7002.h"
#include "family1/AnalogControlUnit.h"
#include "platform/components/Testing.h"
#include "platform/system/Trace.h"
#include "tests/drivers/DriverFixture.h"

using qvn::test::DriverBench;
using Writes = std::vector<std::string>;
namespace t = qvn::testing;

namespace {

const std::string kTraceLine = "TAnalogControlRegister::SetAnalogControlRegister()";

class AnalogControl : public ::testing::Test {
protected:
    DriverBench bench{0x68};
    std::vector<std::string> traces;

    void SetUp() override {
        t::ResetSeams();
        previous_ = qvn::sys::SetTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override { qvn::sys::SetTraceSink(previous_); }

private:
    qvn::sys::TraceSink previous_;
};

TEST_F(AnalogControl, CreationSendsTheFirstItems) {
    TAnalogControl form(0x68);
    EXPECT_EQ(bench.Writes(), Writes{"40 00"});
    EXPECT_EQ(traces, std::vector<std::string>{kTraceLine});
    EXPECT_EQ(form.SelectAnalogInputRadioGroup->Items()->Count(), 4);
    EXPECT_EQ(form.SelectAnalogInputRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.SelectPowerDownRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.SelectDeEmphasisRadioGroup->ItemIndex(), 0);
}

// Model 4 keeps all four inputs.
TEST_F(AnalogControl, EachClickSendsTheWholeValue) {
    TAnalogControl form(0x68);
    form.Show();
    bench.Clear();
    traces.clear();
    ASSERT_TRUE(t::ClickItem(form.SelectAnalogInputRadioGroup, 3));  // "B Right Monaural"
    ASSERT_TRUE(t::ClickItem(form.SelectPowerDownRadioGroup, 1));    // "Analog Power Down"
    ASSERT_TRUE(t::ClickItem(form.SelectDeEmphasisRadioGroup, 2));   // "44.1 KHz"
    EXPECT_EQ(bench.Writes(), (Writes{"40 C2", "40 C3", "40 CB"}));
    EXPECT_EQ(traces.size(), 3u);

    // A click on the item already selected changes nothing and sends nothing.
    bench.Clear();
    ASSERT_TRUE(t::ClickItem(form.SelectDeEmphasisRadioGroup, 2));
    EXPECT_TRUE(bench.Writes().empty());

    bench.Clear();
    t::ClickItem(form.SelectAnalogInputRadioGroup, 2);  // "B Left Monaural"
    t::ClickItem(form.SelectDeEmphasisRadioGroup, 1);   // "48 KHz"
    t::ClickItem(form.SelectPowerDownRadioGroup, 0);    // "Normal Operation"
    EXPECT_EQ(bench.Writes(), (Writes{"40 8B", "40 87", "40 86"}));
}

TEST_F(AnalogControl, ResetSendsOneWriteWhateverItChanges) {
    TAnalogControl form(0x68);
    form.Show();
    t::ClickItem(form.SelectAnalogInputRadioGroup, 1);
    t::ClickItem(form.SelectPowerDownRadioGroup, 1);
    t::ClickItem(form.SelectDeEmphasisRadioGroup, 1);
    bench.Clear();
    traces.clear();

    form.ResetAnalogControlRegister();
    EXPECT_EQ(bench.Writes(), Writes{"40 00"});
    EXPECT_EQ(traces, std::vector<std::string>{kTraceLine});
    EXPECT_EQ(form.SelectAnalogInputRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.SelectPowerDownRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.SelectDeEmphasisRadioGroup->ItemIndex(), 0);
    EXPECT_TRUE(form.SendEnabled);

    // Nothing to change: still one write.
    bench.Clear();
    form.ResetAnalogControlRegister();
    EXPECT_EQ(bench.Writes(), Writes{"40 00"});
}

TEST_F(AnalogControl, CloseHides) {
    TAnalogControl form(0x68);
    form.Show();
    ASSERT_TRUE(t::Click(form.CloseButton));
    EXPECT_FALSE(form.Visible());
}

// The model-2 driver takes the monaural inputs away after the creation
// write; the codes follow the items' texts, not their places.
TEST_F(AnalogControl, Model2DriverOffersTwoInputs) {
    qvn::test::ScratchDir dir;
    dir.Write("ALLPASS.EQ", "4 0\r\n");
    qvn::test::RecordingHost host;
    TZVA7002 driver(1, 0x68, "Two", 0);
    driver.CreateWindows();
    TAnalogControl* form = driver.AnalogControlForm;
    const Writes created = bench.Writes();
    EXPECT_EQ(std::count(created.begin(), created.end(), "40 00"), 1);
    const TStringList* inputs = form->SelectAnalogInputRadioGroup->Items();
    ASSERT_EQ(inputs->Count(), 2);
    EXPECT_EQ(inputs->Strings(0), "A Stereo");
    EXPECT_EQ(inputs->Strings(1), "B Stereo");

    driver.ShowAnalogControl();
    ASSERT_TRUE(form->Visible());
    EXPECT_EQ(form->Caption(), "Two");
    bench.Clear();
    ASSERT_TRUE(t::ClickItem(form->SelectAnalogInputRadioGroup, 1));  // "B Stereo"
    ASSERT_TRUE(t::ClickItem(form->SelectDeEmphasisRadioGroup, 1));   // "48 KHz"
    EXPECT_EQ(bench.Writes(), (Writes{"40 02", "40 06"}));

    // The device reset returns it to the first items with one write.
    bench.Clear();
    driver.ResetDevice();
    const Writes reset = bench.Writes();
    EXPECT_EQ(std::count_if(reset.begin(), reset.end(), [](const std::string& w) { return w.rfind("40 ", 0) == 0; }),
              1);
    EXPECT_NE(std::find(reset.begin(), reset.end(), "40 00"), reset.end());
    EXPECT_EQ(form->SelectAnalogInputRadioGroup->ItemIndex(), 0);
    driver.CloseWindows();
}

}  // namespace
