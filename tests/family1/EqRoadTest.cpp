// The preset and graphic equaliser windows from a fresh start on the
// simulated board: the main window's buttons open them, a bank switch and a
// graphic equaliser selection reach the chip, and their texts reach the
// main window's status line; "Refresh Files" ends with bank A selected.
#include <string>
#include <vector>

#include "EqWindowsFixture.h"
#include "app/AppFixture.h"
#include "drivers/ZVA7001.h"
#include "family1/EQSelect7K2A.h"
#include "family1/GraphicEQ7K1A.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;
using qvn::testing::ClickAt;

class EqRoad : public AppFixture {
protected:
    Writes Sent() const {
        Writes out;
        for (const auto& f : board.WriteFrames()) out.push_back(HexBytes(f, 1));
        return out;
    }
};

TEST_F(EqRoad, BankSwitchGraphicEQAndRefreshThroughTheMainWindow) {
    board.AddChip(0x68);
    const std::string rockLeft = "0B " + Coefficients(0x30);
    scratch.Write("ROCK.EQ", rockLeft + "\r\n4 -10\r\n");
    std::string master = "MN -1\r\nMX 1\r\nR 0.5\r\nF1 B1.TXT\r\nF2 NO2.TXT\r\nL1 100\r\n";
    scratch.Write("ONE.Gr", master);
    // Steps 4..0 (+1 dB .. -1 dB), the top first.
    std::string band;
    for (int step = 4; step >= 0; --step) band += Pairs({step}) + " " + Coefficients(0x50).substr(3) + "\r\n";
    scratch.Write("B1.TXT", band);

    ASSERT_EQ(Start(Chip("ZVA7001", "68", "Chip") + NoBypass), -1);
    QV_MAIN->Show();
    auto* driver = dynamic_cast<TZVA7001*>(Device[0]);
    ASSERT_NE(driver, nullptr);
    TEQSelectForm7K2A* presets = driver->EQSelectForm;
    TGraphicEQForm7K1A* graphic = driver->GraphicEQForm;
    EXPECT_EQ(presets->BankFileName[1], "ROCK.EQ");

    ASSERT_TRUE(Click(EQSelectButton[0]));
    ASSERT_TRUE(presets->Active());
    board.Clear();
    ASSERT_TRUE(ClickAt(presets->EQRadioButtonB, 6, 8));
    Writes sent = Sent();
    ASSERT_GE(sent.size(), 6u);
    EXPECT_EQ(Writes(sent.begin() + 3, sent.begin() + 6), (Writes{"01 E9", rockLeft, "01 69"}));
    EXPECT_EQ(sent[6], kVolumeMinus10dB);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clNavy);

    ASSERT_TRUE(Click(GraphicEQButton[0]));
    ASSERT_TRUE(graphic->Active());
    board.Clear();
    ASSERT_TRUE(ClickAt(graphic->GraphicEQRadioButton, 6, 9));
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Error: NO2.TXT");
    sent = Sent();
    // Band 1 walks from the top of its four-step bar (where the design
    // position was held) down to step 2 (0 dB), between the fast-load writes.
    auto step = [](int s) { return Pairs({s}) + " " + Coefficients(0x50).substr(3); };
    EXPECT_EQ(Writes(sent.begin() + 3, sent.begin() + 10),
              (Writes{"01 E9", "0A " + step(4), "13 " + step(4), "0A " + step(3), "13 " + step(3),
                      "0A " + step(2), "13 " + step(2)}));
    EXPECT_EQ(sent[10], "01 69");
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(presets->BankRadio(k)->Checked());
    EXPECT_FALSE(graphic->ProgressBar2->Enabled());

    ASSERT_TRUE(Click(QV_MAIN->RefreshFilesButton));
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "EQ Files refreshed");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clRed);
    EXPECT_EQ(QV_MAIN->StatusLabel->Font()->Color(), clYellow);
    EXPECT_TRUE(presets->EQRadioButtonA->Checked());
    EXPECT_EQ(driver->GetBank(), 0);
    EXPECT_FALSE(graphic->GraphicEQRadioButton->Checked());
    EXPECT_FALSE(graphic->ProgressBar1->Enabled());
}

}  // namespace
}  // namespace qvn::test
