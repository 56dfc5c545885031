// The model-2 tone window inside the whole tool: started from a
// configuration file, opened with the main window's "Tone" button, its
// driver found in the device table, errors on the main window's status line
// and in the data error dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "drivers/ZVA7002.h"
#include "family1/Format7K2A.h"
#include "family1/Tone7K2A.h"

namespace qvn::test {
namespace {

class ToneInTheTool : public AppFixture {
protected:
    // Returns null when a step fails, because the fatal ASSERT macros cannot be used in a function
    // that returns a value; each test therefore checks the pointer first. The files are put in
    // place before Start, so they are there when the window is made.
    TToneForm7K2A* StartAndOpenTone() {
        scratch.CopyFrom(SampleDataDir());
        scratch.Write("BROKEN.bt", "WARM.BS\r\n");  // no treble file named
        const std::string config = Chip("ZVA7002", "68", "Main EQ") + "{{M\r\n   1\r\n" + NoBypass;
        // Start has to give -1 here; any other result ends the helper.
        if (Start(config, false) != -1) return nullptr;
        auto* driver = dynamic_cast<TZVA7002*>(Device[0]);
        if (!driver) return nullptr;
        QV_MAIN->Show();
        if (!qvn::testing::Click(ToneButton[0])) return nullptr;
        // Drops the frames sent by starting up and opening the window.
        board.Clear();
        return driver->ToneForm;
    }
    // In a frame the first byte is the chip address, the second the register and the rest the
    // data.
    std::vector<std::vector<uint8_t>> Writes() const { return board.WriteFrames(); }
};

TEST_F(ToneInTheTool, DownloadFromTheSampleTables) {
    TToneForm7K2A* tone = StartAndOpenTone();
    ASSERT_NE(tone, nullptr);
    ASSERT_TRUE(tone->Visible());
    const int index = tone->BT_ComboBox->Items()->IndexOf("WARM.BT");
    ASSERT_GE(index, 0);
    ASSERT_TRUE(qvn::testing::Pick(tone->BT_ComboBox, index));
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));

    const auto writes = Writes();
    // A download is one write to 0x43, then the bass table to 0x1E and the treble table to 0x1F,
    // each with 118 data bytes after address and register.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], (std::vector<uint8_t>{0x68, 0x43, 0x80}));
    ASSERT_EQ(writes[1].size(), 2u + 118u);
    EXPECT_EQ(writes[1][1], 0x1E);
    EXPECT_EQ(writes[1][2], 0x4A);  // the first coefficient of WARM.BS
    ASSERT_EQ(writes[2].size(), 2u + 118u);
    EXPECT_EQ(writes[2][1], 0x1F);
    EXPECT_EQ(tone->Tables.BassData().Gains[0], 0x01);
}

TEST_F(ToneInTheTool, ErrorOnTheStatusLineAndInTheDialog) {
    TToneForm7K2A* tone = StartAndOpenTone();
    ASSERT_NE(tone, nullptr);
    const int index = tone->BT_ComboBox->Items()->IndexOf("BROKEN.BT");
    ASSERT_GE(index, 0);
    ASSERT_TRUE(qvn::testing::Pick(tone->BT_ComboBox, index));
    // Saved so the check below can show that an error changes the label's background and not its
    // text colour.
    const TColor font = QV_MAIN->StatusLabel->Font()->Color();
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));

    const std::string message = "Error:A file name with the \".TR\" extension was not found.";
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), message);
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clRed);
    EXPECT_EQ(QV_MAIN->StatusLabel->Font()->Color(), font);
    ASSERT_NE(DataErrorDialogForm, nullptr);
    EXPECT_EQ(DataErrorDialogForm->ErrorLabel->Caption(), message);
    ASSERT_FALSE(qvn::testing::ShownModals().empty());
    EXPECT_EQ(qvn::testing::ShownModals().back().caption, "Data Error!");
    // Register 0x43 opens a successful download, so its absence shows that the missing name
    // stopped the download before that step.
    for (const auto& w : Writes()) EXPECT_NE(w[1], 0x43) << "MCR2 written";
    EXPECT_TRUE(tone->NormalOperationButton->Checked());
}

}  // namespace
}  // namespace qvn::test
