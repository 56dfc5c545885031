// The EEPROM window as the tool reaches it: created at start-up, opened by
// the main window's "EEPROM" button, programming in bypass with the real
// drivers' form data.
#include <gtest/gtest.h>

#include "EepromFixture.h"
#include "app/AppFixture.h"
#include "drivers/EPROMUnit.h"
#include "support/FakeClock.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

class EepromButton : public AppFixture {};

TEST_F(EepromButton, OpensTheWindowWithTheMainDeviceAsImageSource) {
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub EQ") + Chip("ZVA7002", "68", "Main EQ") + Bypass), -1);
    QV_MAIN->Show();  // as the message loop's start does
    ASSERT_NE(EPROMForm, nullptr);
    EXPECT_FALSE(EPROMForm->Visible());
    ASSERT_TRUE(Click(QV_MAIN->EPROM_Button));
    EXPECT_TRUE(EPROMForm->Visible());
    EXPECT_EQ(EPROMForm->ImageDriver, MainDevice);
    EXPECT_EQ(EPROMForm->EPROMLabel->Caption(), "Main EQ");
    EXPECT_TRUE(EPROMForm->EPROMRadioGroup->Visible());
    EXPECT_TRUE(EPROMForm->TypeEEPROMRadioGroup->Visible());

    // Bypass acknowledges everything; the image carries the windows' copies.
    FakeClock clock;
    clock.readCostUs = 2.0;
    clock.Install();
    ASSERT_TRUE(Click(EPROMForm->WriteToEEPROM));
    const Bytes image = ParseHexLines(scratch.Read("temp.txt"));
    ASSERT_EQ(image.size(), 496u);
    EXPECT_EQ(Bytes(image.begin() + 29, image.begin() + 35), (Bytes{0x01, 0x00, 0x00, 0x01, 0x00, 0x00}));
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].caption, "Success");
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready         ");
}

TEST_F(EepromButton, WithASecondFamilyChipNeitherSizeNorTypeIsOffered) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Bypass), -1);
    QV_MAIN->Show();
    ASSERT_TRUE(Click(QV_MAIN->EPROM_Button));
    EXPECT_TRUE(EPROMForm->Visible());
    EXPECT_FALSE(EPROMForm->EPROMRadioGroup->Visible());
    EXPECT_FALSE(EPROMForm->TypeEEPROMRadioGroup->Visible());
}

}  // namespace
}  // namespace qvn::test
