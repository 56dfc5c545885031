// The tool's main road, from a fresh start in bypass: the user presses
// "Volume" of the model-2 chip, switches the transfer log on and drags the
// left bar; the readout follows and every write is one line of the log.
#include <sstream>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "drivers/ZVA7002.h"
#include "family1/Vol7K1A.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;
using qvn::testing::Drag;

std::vector<std::string> LogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class VolumeRoad : public AppFixture {};

TEST_F(VolumeRoad, VolumeButtonDragAndTheTransferLog) {
    ASSERT_EQ(Start(Chip("ZVA7002", "68", "Main") + Bypass), -1);
    ASSERT_TRUE(I2CBypass);
    QV_MAIN->Show();
    auto* driver = dynamic_cast<TZVA7002*>(Device[0]);
    ASSERT_NE(driver, nullptr);
    TVolumeForm7K1A* volume = driver->VolumeForm;

    ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
    ASSERT_EQ(QV_MAIN->DataLogButton->Caption(), "DL ON ");
    ASSERT_TRUE(Click(VolumeButton[0]));
    ASSERT_TRUE(volume->Active());
    EXPECT_EQ(volume->Caption(), "Main");
    EXPECT_EQ(volume->VolLReadout->Caption(), "0.0 dB");  // ALLPASS.EQ: "4 0.0"

    ASSERT_TRUE(Drag(volume->VolLTrackBar, 56));
    EXPECT_EQ(volume->VolLReadout->Caption(), "-10.0 dB");
    ASSERT_TRUE(Drag(volume->VolLTrackBar, 40));
    EXPECT_EQ(volume->VolLReadout->Caption(), "-2.0 dB");
    EXPECT_EQ(volume->VolRReadout->Caption(), "-2.0 dB");
    ASSERT_TRUE(Click(QV_MAIN->DataLogButton));  // off: the file is complete

    // The activation by the button writes once; ganged, each change twice.
    EXPECT_EQ(LogLines(scratch.Read("DataLog.txt")),
              (std::vector<std::string>{
                  "{0x68 0x4 0x1 0x0 0x0 0x1 0x0 0x0 }",
                  "{0x68 0x4 0x0 0x50 0xf4 0x0 0x50 0xf4 }",
                  "{0x68 0x4 0x0 0x50 0xf4 0x0 0x50 0xf4 }",
                  "{0x68 0x4 0x0 0xcb 0x59 0x0 0xcb 0x59 }",
                  "{0x68 0x4 0x0 0xcb 0x59 0x0 0xcb 0x59 }",
              }));
}

}  // namespace
}  // namespace qvn::test
