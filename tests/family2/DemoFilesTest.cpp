// The demo and list file reader: which action every line becomes, in file
// order, with the numbers clamped and turned into bar positions, and lines
// read whole whatever their length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family2/DemoActionsFixture.h"
#include "family2/DemoFiles.h"
#include "support/OddFiles.h"
#include "support/ScratchDir.h"

using qvn::test::RecordingDemoActions;

namespace {

enum class Mode { Three, Six };

using Calls = std::vector<std::string>;

// One file text and the actions it must give. The mode is what the recorder reports to the reader,
// and it decides whether a front key such as "1CH3" lands on a 2.1 or a 5.1 trim.
struct LineCase {
    const char* what;
    Mode mode;
    std::string text;
    Calls expected;
};

// Runs the real reader over a scratch file and returns the recorded actions in call order. The
// file is opened by its bare name, so the scratch directory has to stay alive until the load is
// done.
Calls ReadDemo(const LineCase& c) {
    qvn::test::ScratchDir dir;
    dir.Write("t.demo", c.text);
    RecordingDemoActions actions(c.mode == Mode::Three);
    EXPECT_TRUE(qvn::family2::LoadDemoFile("t.demo", actions));
    return actions.calls;
}

// Levels count half-dB steps down from +18 dB, so the position is 36 - 2 * dB held to 0..176:
// -10.3 gives 56.6, cut to 56. Trims count down from +6 dB, so the position is 12 - 2 * dB held to
// 0..36: -3 gives 18 and 2.5 gives 7. Text that yields no number counts as 0 dB. "mute", "loud"
// and "DRCE" carry a bar position already, which is just cut and clamped. The list files named
// here do not exist, so an error stands between the list call and the selection.
TEST(DemoFileReader, EveryKeyBecomesItsAction) {
    const std::vector<LineCase> cases = {
        {"level between steps takes the step above", Mode::Three, "MVol -10.3\n", {"level 56"}},
        {"level above the top", Mode::Three, "MVol 25\n", {"level 0"}},
        {"level below the bottom", Mode::Three, "MVol -99\n", {"level 176"}},
        {"equals sign stops the number", Mode::Three, "MVol=-5\n", {"level 36"}},
        {"text that is no number", Mode::Three, "MVol loud\n", {"level 36"}},
        {"three-channel front key", Mode::Three, "1CH3 -3\n", {"trim 3SW 18"}},
        {"six-channel front key", Mode::Six, "1CH3 -3\n", {"trim 6C 18"}},
        {"trim above the top", Mode::Three, "1CH1 9\n", {"trim 3LF 0"}},
        {"trim below the bottom", Mode::Three, "1CH1 -20\n", {"trim 3LF 36"}},
        {"right front", Mode::Six, "1CH2 2.5\n", {"trim 6RF 7"}},
        {"rear key ignored in three-channel mode", Mode::Three, "2CH1 -3\n2CH2 -3\n2CH3 -3\n", {}},
        {"rear keys in six-channel mode", Mode::Six, "2CH1 -1\n2CH2 -2\n2CH3 -3\n",
         {"trim 6LR 14", "trim 6RR 16", "trim 6SW 18"}},
        {"master positions", Mode::Three, "mute 100\nloud 300\nDRCE -4\nmute 99.9\n",
         {"master 100", "master 176", "master 0", "master 99"}},
        {"register files", Mode::Three, "CFG1 one.cfg\nCFG2\tTwo.cfg\n",
         {"DEV1 [one.cfg]", "DEV2 [Two.cfg]"}},
        {"key with nothing after it", Mode::Three, "CFG1\nCFG2   \n", {"DEV1 []", "DEV2 []"}},
        {"equaliser list upper-cased", Mode::Three, "EQ71 rock.eq71\n",
         {"list [ROCK.EQ71]", "Error: ROCK.EQ71", "eq [ROCK.EQ71]"}},
        {"effects list loaded as written", Mode::Three, "FX71 hall.fx71 now\n",
         {"list [hall.fx71]", "Error: hall.fx71", "fx [HALL.FX71]"}},
        {"lower-case and indented keys ignored", Mode::Three, "mvol -10\n MVol -10\ncfg1 a.cfg\n", {}},
        {"an empty line before a key", Mode::Three, "\nMVol -10\n", {"level 56"}},
        {"a short line before a key", Mode::Three, "MV\nMVol -10\n", {"level 56"}},
        {"line ends of carriage return and line feed", Mode::Three, "MVol -1\r\n\r\nCFG1 a.cfg\r\n",
         {"level 38", "DEV1 [a.cfg]"}},
        {"last line without its end", Mode::Three, "MVol 0", {"level 36"}},
        {"list keys mean nothing here", Mode::Three, "DEV1 a.cfg\n", {}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(ReadDemo(c), c.expected) << c.what;
}

// The key and its blank take 5 of the characters kept from a line, which leaves kDemoLineChars - 5
// for the name. The rest of an overlong line is dropped up to its end, and "level 36" shows that
// the next line is still read as a line.
TEST(DemoFileReader, LongLinesAreReadWhole) {
    const std::string longName(300, 'n');
    const std::vector<LineCase> cases = {
        {"a name longer than a short buffer", Mode::Three, "CFG1 " + longName + ".cfg\nMVol 0\n",
         {"DEV1 [" + longName + ".cfg]", "level 36"}},
        // What follows far out on a line is no line of its own.
        {"a key far out on a line", Mode::Three, "CFG1 a.cfg" + std::string(140, ' ') + "MVol -10\n",
         {"DEV1 [a.cfg]"}},
        {"a line beyond the bound keeps its start", Mode::Three,
         "CFG1 " + std::string(10000, 'x') + "\nMVol 0\n",
         {"DEV1 [" + std::string(qvn::family2::kDemoLineChars - 5, 'x') + "]", "level 36"}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(ReadDemo(c), c.expected) << c.what;
}

// The name ends at the first blank, and a key without a name still calls the loader, with an empty
// string. The mode plays no part here. Reading returns true even when no line holds a known key.
TEST(ListFileReader, OnlyTheChipKeysLoad) {
    const std::vector<LineCase> cases = {
        {"trailing text after the name", Mode::Three, "DEV1  eq1.cfg more text\n", {"DEV1 [eq1.cfg]"}},
        {"both chips in file order, either mode", Mode::Three, "DEV2 b.cfg\nDEV1 a.cfg\n",
         {"DEV2 [b.cfg]", "DEV1 [a.cfg]"}},
        {"other keys ignored", Mode::Six, "DEV3 c.cfg\ndev1 a.cfg\n DEV1 a.cfg\nCFG1 a.cfg\nMVol 0\n", {}},
        {"empty and short lines are lines of their own", Mode::Three, "\nDE\nDEV1\tx.cfg\n", {"DEV1 [x.cfg]"}},
        {"key alone", Mode::Three, "DEV2\r\n", {"DEV2 []"}},
    };
    for (const LineCase& c : cases) {
        qvn::test::ScratchDir dir;
        dir.Write("t.EQ71", c.text);
        RecordingDemoActions actions(c.mode == Mode::Three);
        EXPECT_TRUE(qvn::family2::LoadListFile("t.EQ71", actions)) << c.what;
        EXPECT_EQ(actions.calls, c.expected) << c.what;
    }
}

// The chip loads of a list must come between the demo lines around it, since a later load may
// overwrite an earlier one. The equaliser list is stored in upper case because the reader asks for
// it that way, while the effects list is opened as written. "MVol -6" gives 36 + 12 = 48.
TEST(DemoFileReader, ListFilesRunBeforeTheNextDemoLine) {
    qvn::test::ScratchDir dir;
    dir.Write("ROCK.EQ71", "DEV1 rock1.cfg\r\nDEV2 rock2.cfg\r\n");
    dir.Write("hall.fx71", "DEV1 hall.cfg\r\n");
    dir.Write("t.demo", "CFG1 base.cfg\nEQ71 rock.eq71\nFX71 hall.fx71\nMVol -6\n");
    RecordingDemoActions actions;
    ASSERT_TRUE(qvn::family2::LoadDemoFile("t.demo", actions));
    const Calls expected = {"DEV1 [base.cfg]", "list [ROCK.EQ71]", "DEV1 [rock1.cfg]", "DEV2 [rock2.cfg]",
                            "eq [ROCK.EQ71]",  "list [hall.fx71]", "DEV1 [hall.cfg]",  "fx [HALL.FX71]",
                            "level 48"};
    EXPECT_EQ(actions.calls, expected);
}

TEST(DemoFileReader, FilesThatCannotBeOpenedAreReportedByName) {
    qvn::test::ScratchDir dir;
    std::vector<qvn::test::OddFile> names = qvn::test::NotRegularFiles(dir);
    names.push_back({"missing file", "none.demo"});
    names.push_back({"no name at all", ""});
    // Each reader gets a fresh recorder, so the comparison also proves that the error is the sole
    // action. The empty name is reported too, as "Error: " with nothing behind it.
    for (const auto& odd : names) {
        RecordingDemoActions demo;
        EXPECT_FALSE(qvn::family2::LoadDemoFile(odd.name, demo)) << odd.what;
        EXPECT_EQ(demo.calls, Calls{"Error: " + odd.name}) << odd.what;
        RecordingDemoActions list;
        EXPECT_FALSE(qvn::family2::LoadListFile(odd.name, list)) << odd.what;
        EXPECT_EQ(list.calls, Calls{"Error: " + odd.name}) << odd.what;
    }
}

}  // namespace
