// Reading the configuration data file: tags, addresses, labels, port and
// bypass lines and the fatal cases, as one table of files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigFile.h"

using qvn::app::ConfigDescription;
using qvn::app::ConfigSetting;
using qvn::app::ReadConfigurationLines;

namespace {

// A device the reader should have kept, in file order. The address is the value of the two digits,
// so "  68" is 0x68. For the ZVA7100 and ZVA7116 the label is a fixed text, whatever the file has
// after the address.
struct Entry {
    std::string type;
    int address;
    std::string label;
};

struct Case {
    // Becomes the last part of the gtest test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<std::string> lines;
    std::vector<Entry> entries;
    // Positions of the ZVA7100 chips among all devices, counted from zero; unused slots are -1. In
    // IndexListsHoldPositions they are the second and fourth devices, hence {1, 3, -1, -1}. A row
    // must give four values, because the test reads all four.
    std::vector<int> index7100;
    std::vector<int> index7116;
    std::string settings;  // "P<c>" per port line, "B<c>" per bypass line, in order
    ConfigDescription::Fatal fatal = ConfigDescription::None;
};

// Flattens the settings into one string so that kinds, characters and order are checked by one
// comparison: port '1' followed by bypass 'F' gives "P1BF".
std::string SettingsText(const ConfigDescription& d) {
    std::string s;
    for (const ConfigSetting& c : d.settings) {
        s += c.kind == ConfigSetting::Port ? 'P' : 'B';
        // Character zero comes from a line too short to hold one and is written as the digit 0,
        // which keeps the expected texts plain literals: "abc" after {{M gives "P0". A real digit
        // 0 in the file would look the same here.
        s += c.character ? c.character : '0';
    }
    return s;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"ExampleOfTwoChips",
         {"{{ZVA7002", "  68 Main EQ", "{{ZVA7100", "  6A Ignored label", "{{M", "   1", "{{D", "F"},
         {{"ZVA7002", 0x68, "Main EQ"}, {"ZVA7100", 0x6A, "ZVA7103 Control"}},
         {1, -1, -1, -1}, {-1, -1, -1, -1}, "P1BF"},
        {"KB63IsModelOne",
         {"{{KB63 old board", "xx36 Left"},
         {{"ZVA7001", 0x36, "Left"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, ""},
        {"TagsAreRecognisedByPrefix",
         {"{{ZVA7001 the left one", "  30 A", "{{Mport", "   2", "{{Dbypass", "true"},
         {{"ZVA7001", 0x30, "A"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "P2BT"},
        {"CommentsAndBlankLinesSkipped",
         {"; a comment", "", "{ZVA7001", "{{ZVA7004", "  32 Four", "ZVA7002"},
         {{"ZVA7004", 0x32, "Four"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, ""},
        {"SixChannelLabelFixed",
         {"{{ZVA7116", "  40 whatever", "{{ZVA7116", "  42"},
         {{"ZVA7116", 0x40, "ZVA7116 Control"}, {"ZVA7116", 0x42, "ZVA7116 Control"}},
         {-1, -1, -1, -1}, {0, 1, -1, -1}, ""},
        {"IndexListsHoldPositions",
         {"{{ZVA7001", "  30 L", "{{ZVA7100", "  68", "{{ZVA7002", "  32 M", "{{ZVA7100", "  6A"},
         {{"ZVA7001", 0x30, "L"}, {"ZVA7100", 0x68, "ZVA7103 Control"}, {"ZVA7002", 0x32, "M"},
          {"ZVA7100", 0x6A, "ZVA7103 Control"}},
         {1, 3, -1, -1}, {-1, -1, -1, -1}, ""},
        {"LabelIsColumnsFiveToNineteen",
         {"{{ZVA7001", "  3A 123456789012345678901234"},
         {{"ZVA7001", 0x3A, "123456789012345"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, ""},
        {"ShortAddressLineGivesEmptyLabel",
         {"{{ZVA7001", "  36"},
         {{"ZVA7001", 0x36, ""}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, ""},
        {"LowerCaseHexReadsAsItsValue",
         {"{{ZVA7001", "  1a L", "{{ZVA7002", "  fE R"},
         {{"ZVA7001", 0x1A, "L"}, {"ZVA7002", 0xFE, "R"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, ""},
        {"ShortPortLineGivesZeroCharacter",
         {"{{ZVA7001", "  36 L", "{{M", "abc"},
         {{"ZVA7001", 0x36, "L"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "P0"},
        {"TwoPortLinesInOrder",
         {"{{M", "   3", "{{ZVA7001", "  36 L", "{{M", "   2"},
         {{"ZVA7001", 0x36, "L"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "P3P2"},
        {"BypassLetterUpperCased",
         {"{{ZVA7001", "  36 L", "{{D", "t", "{{D", "", "{{D", "x"},
         {{"ZVA7001", 0x36, "L"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "BTB0BX"},
        {"TagOnLastLineReadsEmptyLine",
         {"{{ZVA7001", "  36 L", "{{D"},
         {{"ZVA7001", 0x36, "L"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "B0"},
        {"TagAsAddressLineIsAlsoATag",
         // The model-1 tag takes "{{D8 bypass" as its address line (0xD8, label
         // "bypass"); the same pass then reads that line as a bypass tag.
         {"{{ZVA7001", "{{D8 bypass", "T", "{{ZVA7002", "  68 Two"},
         {{"ZVA7001", 0xD8, "bypass"}, {"ZVA7002", 0x68, "Two"}},
         {-1, -1, -1, -1}, {-1, -1, -1, -1}, "BT"},
        {"FifthDeviceIsFatal",
         {"{{ZVA7001", "  30 A", "{{ZVA7001", "  32 B", "{{ZVA7001", "  34 C", "{{ZVA7001", "  36 D",
          "{{ZVA7100", "  68 E", "{{D", "T"},
         {{"ZVA7001", 0x30, "A"}, {"ZVA7001", 0x32, "B"}, {"ZVA7001", 0x34, "C"}, {"ZVA7001", 0x36, "D"}},
         {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::TooManyDevices},
        // Nothing of the bad entry is kept and reading stops there.
        {"NonHexAddressIsFatal",
         {"{{ZVA7001", "  30 A", "{{ZVA7002", "  zz B", "{{ZVA7001", "  32 C", "{{D", "T"},
         {{"ZVA7001", 0x30, "A"}}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::BadAddress},
        {"TagAsAddressLineIsFatal",
         {"{{ZVA7001", "{{ZVA7002", "  68 Two"},
         {}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::BadAddress},
        {"HalfAnAddressIsFatal",
         {"{{ZVA7100", "  6"}, {}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::BadAddress},
        {"SignOrBlankIsNotADigit",
         {"{{ZVA7001", "  +8 L"}, {}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::BadAddress},
        {"TagOnLastLineHasNoAddress",
         {"{{ZVA7001"}, {}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::BadAddress},
        {"NoDeviceIsFatal",
         {"{{M", "   1", "{{D", "T"},
         {}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "P1BT", ConfigDescription::NoDevices},
        {"EmptyFileIsFatal", {}, {}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, "", ConfigDescription::NoDevices},
    };
    return cases;
}

class ConfigFileCases : public ::testing::TestWithParam<Case> {};

// Fatal rows go through the same checks as the others, since what was read before the stop is
// kept: FifthDeviceIsFatal still expects four devices, no index for the fifth and no setting from
// the {{D line behind it.
TEST_P(ConfigFileCases, ReadsDescription) {
    const Case& c = GetParam();
    const ConfigDescription d = ReadConfigurationLines(c.lines);
    EXPECT_EQ(d.fatal, c.fatal);
    // Has to stop the test on a mismatch: the loop runs to DeviceCount and indexes the expected
    // entries with it, so a surplus device would read past their end.
    ASSERT_EQ(d.DeviceCount, static_cast<int>(c.entries.size()));
    for (int i = 0; i < d.DeviceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(d.DeviceType[i], c.entries[i].type.c_str());
        EXPECT_EQ(d.DeviceAddress[i], c.entries[i].address);
        EXPECT_STREQ(d.DeviceLabel[i], c.entries[i].label.c_str());
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.Index7100[k], c.index7100[k]) << k;
        EXPECT_EQ(d.Index7116[k], c.index7116[k]) << k;
    }
    EXPECT_EQ(SettingsText(d), c.settings);
}

// The lambda replaces gtest's running numbers by the row names, giving
// Config/ConfigFileCases.ReadsDescription/KB63IsModelOne, which can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Config, ConfigFileCases, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigFile, OverlongLinesAreCutAndReadingGoesOn) {
    // The label starts in column 5, after two blanks, two digits and a blank. Columns 5 to 19 are
    // kept, so 15 of the 200 characters remain.
    const std::string longLabel = "  36 " + std::string(200, 'x');
    // The cut-off rest of a line must not be taken as the next line: blanks left over from the
    // 309-character tag line would then stand where the address is expected, and the second device
    // would be lost.
    const auto d = ReadConfigurationLines({"{{ZVA7001", longLabel, "{{ZVA7002" + std::string(300, ' '), "  68 M"});
    ASSERT_EQ(d.DeviceCount, 2);
    EXPECT_EQ(std::string(d.DeviceLabel[0]), std::string(15, 'x'));
    EXPECT_STREQ(d.DeviceType[1], "ZVA7002");
}

TEST(ConfigFile, FatalMessages) {
    // Runs the lines through the real reader, so the messages are tested with descriptions the
    // reader makes and not with ones filled in by hand.
    auto message = [](const std::vector<std::string>& lines, const std::string& file) {
        return qvn::app::FatalConfigurationMessage(ReadConfigurationLines(lines), file);
    };
    EXPECT_EQ(qvn::app::MissingConfigurationMessage(""), "Missing Configuration Data File: ");
    EXPECT_EQ(message({"{{M", "   1"}, "/x/QV_MAIN.dat"),
              "No Devices Selected in Configuration Data File: /x/QV_MAIN.dat");
    EXPECT_EQ(message({"{{ZVA7001", "  30", "{{ZVA7001", "  32", "{{ZVA7001", "  34", "{{ZVA7001", "  36",
                       "{{ZVA7001", "  38"},
                      "f"),
              "More than FOUR (4) Parts Configured.");
    // The line and what was found there, so the user can mend the file.
    struct Bad {
        std::vector<std::string> lines;
        const char* text;
    };
    const Bad bad[] = {
        {{"; board", "{{ZVA7002", "  zz Main"}, "Line 3: \"zz\" is not two hexadecimal digits"},
        {{"{{ZVA7001", "  6"}, "Line 2: \"6\" is not two hexadecimal digits"},
        {{"{{ZVA7001", std::string("  \t8", 4)}, "Line 2: \"\\x098\" is not two hexadecimal digits"},
        {{"{{ZVA7001", "  "}, "Line 2: no address"},
        {{"{{ZVA7001"}, "Line 2: no address"},
    };
    for (const Bad& b : bad)
        EXPECT_EQ(message(b.lines, "/x/Q.dat"), std::string("Invalid I2C Address in Configuration Data File: /x/Q.dat\n") + b.text);
}

}  // namespace

#include "support/ScratchDir.h"

namespace {

// The file is written as qv_main.DAT and opened as QV_MAIN.dat, so the lookup must ignore case.
// The CR of each line end must be dropped too, or the label would be "Main EQ" plus a CR.
TEST(ConfigFile, ReadsCrLfFileAndRefusesMissingOne) {
    qvn::test::ScratchDir dir;
    dir.Write("qv_main.DAT", "{{ZVA7002\r\n  68 Main EQ\r\n{{M\r\n   2\r\n{{D\r\nT\r\n");
    ConfigDescription d;
    ASSERT_TRUE(qvn::app::ReadConfigurationFile("QV_MAIN.dat", d));
    ASSERT_EQ(d.DeviceCount, 1);
    EXPECT_STREQ(d.DeviceLabel[0], "Main EQ");
    EXPECT_EQ(SettingsText(d), "P2BT");
    EXPECT_FALSE(qvn::app::ReadConfigurationFile("absent.dat", d));
    EXPECT_FALSE(qvn::app::ReadConfigurationFile("", d));
}

TEST(ConfigFile, SampleFilesOfTheWorkingFolder) {
    struct Sample {
        const char* file;
        int count;
        const char* firstType;
    };
    for (const Sample& s : {Sample{"QV_MAIN.dat", 2, "ZVA7002"}, Sample{"QV_7100x2.dat", 2, "ZVA7100"},
                            Sample{"QV_FOUR.dat", 4, "ZVA7002"}}) {
        // Names the sample in a failure. The ASSERT below leaves the whole test, so a sample that
        // cannot be opened also keeps the later ones from being checked.
        SCOPED_TRACE(s.file);
        ConfigDescription d;
        ASSERT_TRUE(qvn::app::ReadConfigurationFile((qvn::test::SampleDataDir() / s.file).string(), d));
        EXPECT_EQ(d.fatal, ConfigDescription::None);
        EXPECT_EQ(d.DeviceCount, s.count);
        EXPECT_STREQ(d.DeviceType[0], s.firstType);
        EXPECT_EQ(d.DeviceAddress[0], 0x68);
        EXPECT_EQ(SettingsText(d), "P1BT");
    }
}

}  // namespace

#include "support/OddFiles.h"

namespace {

// A folder, a pipe or a device is a configuration file that is missing, not
// an empty one; a huge line is cut like any long line.
TEST(ConfigFile, RefusesWhatIsNoRegularFileAndCutsHugeLines) {
    qvn::test::ScratchDir dir;
    ConfigDescription d;
    for (const auto& odd : qvn::test::NotRegularFiles(dir)) {
        SCOPED_TRACE(odd.what);
        EXPECT_FALSE(qvn::app::ReadConfigurationFile(odd.name, d));
    }
    // The second line ends in "{{M", far behind the cut. It belongs to the label line and must go
    // with the rest of it; the next tag is the {{D on the third line. Lines end in a lone LF here,
    // unlike the CR LF file above.
    dir.Write("huge.dat", "{{ZVA7002" + std::string(3'000'000, 'x') + "\n  68 " +
                              std::string(3'000'000, 'L') + "{{M\n{{D\nT\n");
    ASSERT_TRUE(qvn::app::ReadConfigurationFile("huge.dat", d));
    ASSERT_EQ(d.DeviceCount, 1);
    EXPECT_STREQ(d.DeviceType[0], "ZVA7002");
    EXPECT_EQ(std::string(d.DeviceLabel[0]), std::string(15, 'L'));
    // There is no P: had the tail of the huge line been read as a line of its own, its {{M could
    // have added a port setting.
    EXPECT_EQ(SettingsText(d), "BT");
}

}  // namespace
