// The tool started on the sample folder's two-chip second-family board: it
// comes up in bypass with no message box and no file reported missing, so
// the demo set of the folder holds every file the start-up looks for.
#include <string>

#include "AppFixture.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

class SampleFolder : public AppFixture {};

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
}

}  // namespace
}  // namespace qvn::test
