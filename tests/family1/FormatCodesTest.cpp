#include <gtest/gtest.h>

#include "family1/FormatCodes.h"

namespace {

TEST(FormatCodes, Model1Register) {
    // Defaults: "18", I2S in and out.
    EXPECT_EQ(Mcr7K1A(Mcr7K1AWordLengthBits(1), Mcr7K1AInputFormatBits(0), Mcr7K1AOutputFormatBits(0)),
              Mcr7K1ADefault);
    EXPECT_EQ(Mcr7K1ADefault, 0x69);
    // "20", I2S input, "Right Justified" output.
    EXPECT_EQ(Mcr7K1A(Mcr7K1AWordLengthBits(2), Mcr7K1AInputFormatBits(0), Mcr7K1AOutputFormatBits(2)),
              0x5A);
    EXPECT_EQ(Mcr7K1A(Mcr7K1AWordLengthBits(0), Mcr7K1AInputFormatBits(2), Mcr7K1AOutputFormatBits(1)),
              0x44);
    // Bits back to items; unknown bits are item 0.
    EXPECT_EQ(Mcr7K1AWordLengthItem(0x01), 1);
    EXPECT_EQ(Mcr7K1AWordLengthItem(0x03), 0);
    EXPECT_EQ(Mcr7K1AInputFormatItem(0x04), 2);
    EXPECT_EQ(Mcr7K1AOutputFormatItem(0x00), 1);
    // An item outside the list gives the default's bits.
    EXPECT_EQ(Mcr7K1AWordLengthBits(-1), 0x01);
    EXPECT_EQ(Mcr7K1AOutputFormatBits(3), 0x20);
    EXPECT_EQ(McrRegisterBytes(0x69), (std::array<std::uint8_t, 2>{0x01, 0x69}));
}

TEST(FormatCodes, Model2Registers) {
    EXPECT_EQ(Mcr1_7K2A(Mcr7K2AWordLengthBits(1), Mcr7K2ASerialModeBits(0)), Mcr1_7K2ADefault);
    EXPECT_EQ(Mcr1_7K2ADefault, 0x61);
    // "24", "Left Justified"; with fast load during a bank download.
    const std::uint8_t mcr1 = Mcr1_7K2A(Mcr7K2AWordLengthBits(3), Mcr7K2ASerialModeBits(1));
    EXPECT_EQ(mcr1, 0x43);
    EXPECT_EQ(mcr1 | FastLoadBit, 0xC3);
    EXPECT_EQ(Mcr7K2AWordLengthItem(3), 3);
    EXPECT_EQ(Mcr7K2ASerialModeItem(0x10), 2);
    EXPECT_EQ(Mcr2_7K2A(true, true), 0x82);
    EXPECT_EQ(Mcr2_7K2A(false, true), 0x02);
    EXPECT_EQ(Mcr2_7K2A(true, false), 0x80);
    EXPECT_EQ(Mcr2RegisterBytes(Mcr2_7K2A(true, true)), (std::array<std::uint8_t, 2>{0x43, 0x82}));
}

}  // namespace
