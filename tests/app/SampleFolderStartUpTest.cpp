// The tool started on the sample folder's two-chip second-family board: it
// comes up in bypass with no message box and no file reported missing, so
// the demo set of the folder holds every file the start-up looks for.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "drivers/ZVA7100.h"
#include "platform/system/Desktop.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

class SampleFolder : public AppFixture {};

std::vector<std::uint8_t> DataOf(int position, int entry) {
    const TRegisterEntry* e = ConfigDataForms[position]->EntryAt(entry);
    return std::vector<std::uint8_t>(e + 1, e + TConfigData7100Form::SizeAt(entry));
}

TEST_F(SampleFolder, TwoSecondFamilyChipsStartInBypassWithoutAMessage) {
    scratch.CopyFrom(SampleDataDir());
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_7100x2.dat").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    QV_MAIN->Show();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(I2CBypass);
    EXPECT_EQ(DeviceCount, 2);
    ASSERT_NE(ConfigDataForms[0], nullptr);
    ASSERT_NE(ConfigDataForms[1], nullptr);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption().rfind("Error: ", 0), std::string::npos)
        << QV_MAIN->StatusLabel->Caption();

    auto* driver = dynamic_cast<TZVA7100*>(Device[0]);
    ASSERT_NE(driver, nullptr);
    if (!driver->DemoForm) GTEST_SKIP() << "the driver makes no demo panel yet";
    // The start-up reload has read the demo set: both chips' base files and
    // the lists of the folder.
    EXPECT_EQ(DemoEQFileList, (std::vector<std::string>{"FLAT.EQ71", "JAZZ.EQ71", "ROCK.EQ71"}));
    EXPECT_EQ(DemoEffectsFileList, (std::vector<std::string>{"DRY.FX71", "HALL.FX71", "ROOM.FX71", "STAGE.FX71"}));
    // Channel 3's crossover of the first chip's base file; the second
    // chip's rear delay, kept by the effects list.
    EXPECT_EQ(DataOf(0, 0x48), (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0xff, 0x00, 0x00, 0x03, 0xff,
                                                          0x00, 0x00, 0x01, 0xff, 0x00, 0xfd, 0x28, 0x1b,
                                                          0xff, 0x82, 0xcf, 0xe6}));
    EXPECT_EQ(DataOf(1, 0xFA), (std::vector<std::uint8_t>{0x01, 0xE0, 0x00, 0x00, 0x01, 0xE0, 0x00, 0x00, 0, 0, 0, 0}));
}

// Help in the sample folder opens the folder's own manual, with no error
// dialog: the file is where Help looks for it.
TEST_F(SampleFolder, HelpOpensTheManualOfTheSampleFolder) {
    scratch.CopyFrom(SampleDataDir());
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_MAIN.dat").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    QV_MAIN->Show();
    std::vector<std::string> opened;
    auto old = qvn::sys::SetDocumentOpener([&](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    const std::size_t modals = qvn::testing::ShownModals().size();
    ASSERT_TRUE(qvn::testing::Click(QV_MAIN->HelpButton));
    qvn::sys::SetDocumentOpener(old);
    EXPECT_EQ(qvn::testing::ShownModals().size(), modals);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(opened[0]), std::filesystem::canonical(scratch.Path()) / "QVN OI.PDF");
    EXPECT_EQ(scratch.Read("QVN OI.PDF").rfind("%PDF-", 0), 0u);
}

}  // namespace
}  // namespace qvn::test
