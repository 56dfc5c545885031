/*
 * Checks the classes that supply the bit fields of a control byte. Their getters return one
 * setting already in its bit position, and the tests OR one value per field together with the
 * fixed fields to get a whole byte. The Item functions go the other way, from the bits of a single
 * field to a list position. The tests therefore check both that fields do not overlap and that
 * list positions follow the right order.
 */
#include <gtest/gtest.h>

#include <set>

#include "drivers/Mcr2_7k2a.h"
#include "drivers/Mcr7k1a.h"
#include "drivers/Mcr7k2a.h"
#include "drivers/McrBits.h"

namespace {

// 0x52 and 0x50 differ only in the word length, which shows that 20 bits adds 0x02 to the code for
// 16. The fast load bit lies outside the other fields and can be ORed onto a finished byte: 0x69
// becomes 0xE9.
TEST(Mcr7k1a, StartValuesAndExamples) {
    const TMcr7k1a m;
    EXPECT_EQ(m.WordLength18() | m.InputI2S() | m.OutputI2S() | m.FixedField1() | m.FixedField2(),
              0x69);
    EXPECT_EQ(m.WordLength20() | m.InputLeftJustified() | m.OutputRightJustified() |
                  m.FixedField1() | m.FixedField2(),
              0x52);
    EXPECT_EQ(m.WordLength16() | m.InputLeftJustified() | m.OutputRightJustified() |
                  m.FixedField1() | m.FixedField2(),
              0x50);
    EXPECT_EQ(m.FastLoadBit(), 0x80);
    EXPECT_EQ((0x69 | m.FastLoadBit()), 0xE9);
}

// The arrays are in item order, so an index is also the list position expected back. Bit 6 is set
// and bit 7 clear in all combinations, which leaves bit 7 free for the fast load bit.
TEST(Mcr7k1a, EverySettingGivesItsOwnByteAndMapsBackToItsItem) {
    const TMcr7k1a m;
    const std::uint8_t words[] = {m.WordLength16(), m.WordLength18(), m.WordLength20()};
    const std::uint8_t inputs[] = {m.InputI2S(), m.InputLeftJustified(), m.InputRightJustified()};
    const std::uint8_t outputs[] = {m.OutputI2S(), m.OutputLeftJustified(), m.OutputRightJustified()};
    std::set<int> bytes;
    for (int w = 0; w < 3; ++w)
        for (int i = 0; i < 3; ++i)
            for (int o = 0; o < 3; ++o) {
                const int byte = words[w] | inputs[i] | outputs[o] | m.FixedField1() | m.FixedField2();
                EXPECT_EQ(byte & 0xC0, 0x40);
                bytes.insert(byte);
                EXPECT_EQ(m.WordLengthItem(words[w]), w);
                EXPECT_EQ(m.InputFormatItem(inputs[i]), i);
                EXPECT_EQ(m.OutputFormatItem(outputs[o]), o);
            }
    // A set drops duplicates, so a count below 3 x 3 x 3 = 27 would mean that two combinations
    // share a byte.
    EXPECT_EQ(bytes.size(), 27u);
}

TEST(Mcr7k2a, StartValuesFieldsAndItems) {
    const TMcr7k2a m;
    EXPECT_EQ(m.WordLength18() | m.SerialI2S() | m.FixedField1() | m.FixedField2() | m.FixedField3() |
                  m.FixedField4(),
              0x61);
    const std::uint8_t words[] = {m.WordLength16(), m.WordLength18(), m.WordLength20(),
                                  m.WordLength24()};
    const std::uint8_t modes[] = {m.SerialI2S(), m.SerialLeftJustified(), m.SerialRightJustified(),
                                  m.SerialMode3()};
    const int wordBytes[] = {0x00, 0x01, 0x02, 0x03};
    // The serial modes are not in numeric order: item 0 has the code 0x20 and item 1 the code
    // 0x00. A position therefore cannot be had by shifting the code.
    const int modeBytes[] = {0x20, 0x00, 0x10, 0x30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(words[i], wordBytes[i]);
        EXPECT_EQ(modes[i], modeBytes[i]);
        EXPECT_EQ(m.WordLengthItem(words[i]), i);
        EXPECT_EQ(m.SerialModeItem(modes[i]), i);
        // Bits 2-3 are never set by any field.
        EXPECT_EQ((words[i] | modes[i] | m.FixedField3()) & 0x0C, 0);
    }
    EXPECT_EQ(m.FastLoadBit(), 0x80);
}

// The functions expect the bits of their own field and do not mask a whole byte. 0x61 holds word
// length code 0x01, yet WordLengthItem gives 0 for it and not 1. Item 0 can thus mean the first
// setting or an unknown code.
TEST(McrItems, ValuesAFieldCannotHoldGiveItemZero) {
    const struct {
        int (*map)(std::uint8_t);
        std::uint8_t code;
    } cases[] = {
        {&TMcr7k1a::WordLengthItem, 0x08},   {&TMcr7k1a::WordLengthItem, 0x03},
        {&TMcr7k1a::InputFormatItem, 0x20},  {&TMcr7k1a::InputFormatItem, 0x0C},
        {&TMcr7k1a::OutputFormatItem, 0x08}, {&TMcr7k1a::OutputFormatItem, 0x30},
        {&TMcr7k2a::WordLengthItem, 0x04},   {&TMcr7k2a::WordLengthItem, 0x61},
        {&TMcr7k2a::SerialModeItem, 0x01},   {&TMcr7k2a::SerialModeItem, 0x40},
        {&TMcr7k2a::SerialModeItem, 0x61},
    };
    for (const auto& c : cases) EXPECT_EQ(c.map(c.code), 0) << int(c.code);
}

// Both normal values are 0 and add nothing to the byte; the other two use separate bits, so 0x02
// and 0x80 combine to 0x82.
TEST(Mcr2_7k2a, Values) {
    const TMcr2_7k2a m;
    EXPECT_EQ(m.AllpassMode(), 0x02);
    EXPECT_EQ(m.NormalMode(), 0x00);
    EXPECT_EQ(m.BassTrebleDownload(), 0x80);
    EXPECT_EQ(m.NormalBassTreble(), 0x00);
    EXPECT_EQ(m.NormalMode() | m.NormalBassTreble(), 0x00);
    EXPECT_EQ(m.AllpassMode() | m.BassTrebleDownload(), 0x82);
}

}  // namespace
