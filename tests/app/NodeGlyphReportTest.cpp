// A node glyph file missing from the working folder of the two-chip sample
// board: every user action that redraws the node glyphs of several pages
// reports the file once, in one error box.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "drivers/ZVA7100.h"
#include "family2/DRCE7100Unit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

class NodeGlyphs : public AppFixture {};

TEST_F(NodeGlyphs, AMissingGlyphFileIsReportedOncePerAction) {
    scratch.CopyFrom(SampleDataDir());
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_7100x2.dat").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    auto* d = dynamic_cast<TZVA7100*>(Device[0]);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ChipCount, 2);
    QV_MAIN->Show();
    // Removed only after a complete start-up, so the first report has to come from an action below
    // and not from the start.
    std::filesystem::remove(scratch.Path() / "RedMultiply.BMP");

    // Loudness and DRC windows need a chip and page chosen before they are shown; both use page 2
    // of the first chip.
    const auto openOnFirstChip = [](TFilterRows7100Form* w) {
        w->SelectDevice(0, "1st 7100 Page 2");
        w->Show();
    };
    // The order matters, because the actions share one running tool. The first opens page 1 of the
    // first chip, the second adds the other chip, and from then on Reset has both to redraw.
    const struct {
        const char* name;
        std::function<void()> act;
    } actions[] = {
        {"Detail GUI A", [] { Click(DetailGUIButton[0]); }},
        {"Detail GUI B, with page 1 of the first chip open", [] { Click(DetailGUIButton[1]); }},
        {"Reset, both chips", [] { Click(QV_MAIN->ResetButton); }},
        {"loudness Enter",
         [&] {
             openOnFirstChip(d->Windows.Loudness);
             Click(d->Windows.Loudness->FilterEnterBitBtn);
         }},
        {"DRC Apply",
         [&] {
             openOnFirstChip(d->Windows.DRCE);
             Click(d->Windows.DRCE->ApplyBitBtn);
         }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.name);
        // Emptied before each action, so the count is per action: one box although several pages
        // are redrawn, and a new one for the next action.
        qvn::testing::ClearShownMessages();
        a.act();
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(shown.size(), 1u);
        for (const std::string& text : shown) EXPECT_NE(text.find("RedMultiply.BMP"), std::string::npos) << text;
    }
    // Both pages are still open, so the later actions did run with several pages on screen.
    EXPECT_TRUE(ZOPPage1[0]->Visible());
    EXPECT_TRUE(ZOPPage1[1]->Visible());
}

}  // namespace
}  // namespace qvn::test
