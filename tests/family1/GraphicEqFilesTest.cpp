/*
 * Writes small equaliser master and band files into a scratch folder, loads them and compares the
 * resulting range, step tables, labels and status messages with values worked out by hand.
 * BandLine and BandFile make band files whose second byte is the line number, so a stored block
 * tells which file line it came from. The free functions for step counts, line packing, bar
 * geometry and file listing are checked directly, without a master file. Files must be written
 * before the load or scan that reads them, and they are found by bare name while the ScratchDir
 * lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "family1/GraphicEqFiles.h"
#include "platform/system/Numbers.h"
#include "support/OddFiles.h"
#include "support/ScratchDir.h"

namespace {

using qvn::test::ScratchDir;

// A band line of 15 bytes: the tag, the line number, then 13 filler bytes.
std::string BandLine(int tag, int line, const std::string& separator = " ") {
    std::string s;
    for (int i = 0; i < 15; ++i) {
        // Filler runs from A2 to AE, so a shifted or lost byte shows up as a wrong value. A line
        // number must stay below 256: two hex digits hold it, a third would add to the digit count
        // and change how the line pairs into bytes.
        const int byte = i == 0 ? tag : (i == 1 ? line : 0xA0 + i);
        if (i) s += separator;
        s += qvn::sys::Format("%02X", byte);
    }
    return s;
}

// Line j carries j as its second byte. Packing puts a sub-address in front, so that number is read
// back at index 2 of a block, which the tests use to see where a line landed.
std::string BandFile(int tag, int lines) {
    std::string s;
    for (int j = 0; j < lines; ++j) s += BandLine(tag, j) + "\r\n";
    return s;
}

struct Fixture {
    ScratchDir dir;
    std::unique_ptr<TGraphicEQData> data = std::make_unique<TGraphicEQData>();
    std::vector<std::string> status;
    Fixture() {
        // The callback holds the address of this Fixture, so the object must stay where it was
        // built; a moved Fixture would leave the callback pointing at the old one.
        data->OnStatus = [this](const std::string& s) { status.push_back(s); };
    }
};

// The count is the range divided by the resolution with the fraction dropped: 24 / 5.0 is 4.8 and
// gives 4. A resolution of zero or below gives -1 instead of a division, while an empty range
// gives a plain 0.
TEST(CalcGrStepCount, Cases) {
    struct Case {
        int mx, mn;
        float r;
        int steps;
    };
    const std::vector<Case> cases = {
        {12, -12, 0.5f, 48}, {12, -12, 1.0f, 24}, {6, -18, 0.5f, 48}, {24, -24, 0.5f, 96},
        {12, -12, 0.0f, -1}, {12, -12, -1.0f, -1}, {0, 0, 0.5f, 0},    {12, -12, 5.0f, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(CalcGrStepCount(c.mx, c.mn, c.r), c.steps) << c.mx << " " << c.mn << " " << c.r;
    EXPECT_EQ(GrZeroPosition(-12.0f, 0.5f), 24);
    // The minimum loses its fraction before the division: -12.7 becomes -12 and gives 24, whereas
    // 12.7 / 0.5 would have given 25.
    EXPECT_EQ(GrZeroPosition(-12.7f, 0.5f), 24);
    // Without a resolution the position falls back to one step per dB.
    EXPECT_EQ(GrZeroPosition(-12.0f, 0.0f), 12);
}

// The result is the number of whole bytes plus one for the sub-address, so a proper band line of
// 15 bytes gives 16. Other counts are reported as they are, which is how a caller can tell a short
// or long line from a valid one. Characters that are no hex digits are skipped, wherever they
// stand.
TEST(PackEQBiQuads, SeparatorsAndDigitCounts) {
    struct Case {
        std::string line;
        int result;
    };
    const std::string spaced = BandLine(0x12, 0x34);
    const std::string commas = BandLine(0x12, 0x34, ",");
    const std::string packed = BandLine(0x12, 0x34, "");
    const std::vector<Case> cases = {
        {spaced, 16}, {commas, 16}, {packed, 16},
        {packed.substr(0, 29), 15},         // 29 digits: 14 bytes, last digit dropped
        {packed + "AB", 17},                 // 16 bytes
        {"", 1}, {"no digits here", 2},      // "d" and "e" pair into one byte
        {"0x12 0x34", 4},                    // digits 0 1 2 0 3 4: three bytes
    };
    for (const auto& c : cases) {
        TGrBlock left{}, right{};
        // The arguments cross over: the first address, 0x0A, goes into the last block and the
        // second, 0x13, into the block between them. Swapping the blocks here would swap the
        // channels.
        EXPECT_EQ(PackEQBiQuads(c.line, 0x0A, right, 0x13, left), c.result) << c.line;
        // The addresses are written even when the line holds no digits at all.
        EXPECT_EQ(left[0], 0x0A);
        EXPECT_EQ(right[0], 0x13);
    }
    TGrBlock a{}, b{}, c{}, d{};
    PackEQBiQuads(spaced, 0x0C, b, 0x15, a);
    PackEQBiQuads(packed, 0x0C, d, 0x15, c);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a[1], 0x12);
    EXPECT_EQ(a[2], 0x34);
    EXPECT_EQ(a[15], 0xAE);
    // Both channels get the same coefficients; just the sub-address in element 0 differs.
    EXPECT_TRUE(std::equal(a.begin() + 1, a.end(), b.begin() + 1));
    // Lower-case digits read as their values.
    TGrBlock e{}, f{};
    PackEQBiQuads("ab cd ef", 0x0A, f, 0x13, e);
    EXPECT_EQ(e[1], 0xAB);
    EXPECT_EQ(e[3], 0xEF);
}

TEST(GrMaster, RangeResolutionFilesAndLabels) {
    Fixture fx;
    fx.dir.Write("EQ.GR",
                 "! six-band equaliser\r\nMN -12\r\nMX 12\r\nR 0.5\r\nF1 BAND1.TXT\r\nL1 100Hz\r\n");
    // 49 lines because both ends of the range count: 24 dB in steps of 0.5 is 48 steps, thus 49
    // positions.
    fx.dir.Write("BAND1.TXT", BandFile(1, 49));
    ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
    EXPECT_FLOAT_EQ(fx.data->MinLevel, -12.0f);
    EXPECT_FLOAT_EQ(fx.data->MaxLevel, 12.0f);
    EXPECT_FLOAT_EQ(fx.data->Resolution, 0.5f);
    EXPECT_EQ(fx.data->StepCount(), 48);
    // The first index is the second argument of LoadGrData, the second is the number after F less
    // one.
    const TGrBand& b = fx.data->Bands[0][0];
    EXPECT_EQ(b.Valid, 1);
    EXPECT_EQ(b.StepCount, 48);
    EXPECT_EQ(b.FileName, "BAND1.TXT");
    // First line is the top step, the 25th 0 dB, the last the bottom.
    EXPECT_EQ(b.LeftBlocks[48][2], 0);
    EXPECT_EQ(b.LeftBlocks[24][2], 24);
    EXPECT_EQ(b.LeftBlocks[0][2], 48);
    EXPECT_EQ(b.LeftBlocks[0][0], 0x0A);
    EXPECT_EQ(b.RightBlocks[0][0], 0x13);
    EXPECT_EQ(b.RightBlocks[0][2], 48);
    for (int s = 0; s <= 48; ++s) EXPECT_EQ(b.StepValid[s], 1) << s;
    EXPECT_EQ(b.StepValid[49], 0);
    // Hints and labels keep the text after the keyword with its leading blank, and CR LF becomes a
    // single line feed; FileName above has neither.
    EXPECT_EQ(fx.data->Hints[0], " BAND1.TXT\n");
    EXPECT_EQ(fx.data->Labels[0], " 100Hz\n");
    EXPECT_EQ(fx.data->Labels[1], "^");
    for (int k = 1; k < 6; ++k) EXPECT_EQ(fx.data->Bands[0][k].Valid, 0) << k;
    EXPECT_EQ(fx.status.back(), "Ready");
    EXPECT_EQ(fx.data->FirstValidStepCount(0), 48);
    EXPECT_EQ(GrLevelCaption(fx.data->MaxLevel), "12");
    EXPECT_EQ(GrLevelCaption(fx.data->MinLevel), "-12");
}

// A band fits when its number of valid lines is the master's step count plus one, here 49. A band
// that does not fit is no error: the load succeeds and the status still ends with Ready.
TEST(GrMaster, BandThatDoesNotFit) {
    struct Case {
        std::string band;
        bool valid;
    };
    // The line numbers start again at 0 in the second part, which does no harm as just the count
    // of valid lines decides.
    std::string middleInvalid = BandFile(3, 24) + "not a step\r\n" + BandFile(3, 25);
    const std::vector<Case> cases = {
        {BandFile(2, 49), true},
        {BandFile(2, 50), false},                  // one valid line too many
        {BandFile(2, 48), false},
        {middleInvalid, true},                     // 49 valid lines around one invalid line
        {"", false},
    };
    for (const auto& c : cases) {
        Fixture fx;
        fx.dir.Write("EQ.GR", "MN -12\nMX 12\nR 0.5\nF2 b.txt\nL2 x\n");
        fx.dir.Write("b.txt", c.band);
        ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 1));
        EXPECT_EQ(fx.data->Bands[1][1].Valid, c.valid ? 1 : 0) << c.band.size();
        // The label is read from the master either way, but a band that does not fit has it
        // replaced by the placeholder.
        EXPECT_EQ(fx.data->Labels[1], c.valid ? " x\n" : "^");
        EXPECT_EQ(fx.status.back(), "Ready");
    }
}

TEST(GrMaster, InvalidLineKeepsItsPlace) {
    Fixture fx;
    fx.dir.Write("EQ.GR", "MN -12\nMX 12\nR 0.5\nF3 b.txt\n");
    // Lines 0..23 valid, line 24 invalid, lines 25..49 valid: 49 valid lines,
    // the last valid line is 49, so line g goes to step 49 - g.
    std::string band;
    // The odd line holds 28 hex digits, the d of its word included: 14 bytes, one short of a band
    // line.
    for (int j = 0; j < 50; ++j) band += (j == 24 ? std::string("29 digits 1234567890123456789012345") : BandLine(3, j)) + "\n";
    fx.dir.Write("b.txt", band);
    ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
    const TGrBand& b = fx.data->Bands[0][2];
    EXPECT_EQ(b.StepCount, 48);
    EXPECT_EQ(b.Valid, 1);
    // The gap keeps its own step, 25, marked as not valid. The table thus reaches up to step 49
    // although StepCount, which counts valid lines less one, stays at 48.
    EXPECT_EQ(b.StepValid[49 - 24], 0);
    EXPECT_EQ(b.LeftBlocks[0][2], 49);   // last line at the bottom
    EXPECT_EQ(b.LeftBlocks[49][2], 0);   // first line at the top
    EXPECT_EQ(b.LeftBlocks[24][2], 25);  // the steps below the gap hold the lines after it
    EXPECT_EQ(b.LeftBlocks[0][0], 0x0C);
    EXPECT_EQ(b.RightBlocks[0][0], 0x15);
}

// Keywords are found in either case and even inside a word. In GRAPHIC the R counts as a
// resolution whose text is no number, so it reads as 0 and replaces the 0.5 before it. The comment
// line in the case without R matters for the same reason: if it were scanned, the r in its last
// word would count.
TEST(GrMaster, KeywordScanning) {
    struct Case {
        const char* name;
        std::string master;
        bool rangeRead;
        float mn, mx, r;
        std::string lastStatus;
    };
    const std::vector<Case> cases = {
        {"lower case keywords", "mn -6\nmx 6\nr 0.5\n", true, -6, 6, 0.5f, "Ready"},
        {"last occurrence counts", "MN -6\nMX 6\nMN -12\nR 1\nR 0.5\n", true, -12, 6, 0.5f, "Ready"},
        {"title without ! is an R", "MN -12\nMX 12\nR 0.5\nGRAPHIC EQ\n", true, -12, 12, 0.0f, "Ready"},
        {"comment lines are skipped", "! Rock MX 99\nMN -12\nMX 12\nR 0.5\n", true, -12, 12, 0.5f, "Ready"},
        {"missing MX", "MN -12\nR 0.5\n", false, 0, 0, 0, "Error: Min or Max value"},
        {"missing R", "MN -12\nMX 12\n! no resolution\n", false, -12, 12, 0, "Error: No Resolution Value"},
        {"keyword at the very end", "MN -12\nMX 12\nR", false, -12, 12, 0, "Error: No Resolution Value"},
        {"tab and blanks before the number", "MN\t -12.5\nMX 12\nR 0.5\n", true, -12.5f, 12, 0.5f, "Ready"},
        {"M with no second letter", "M\nMN -3\nMX 3\nR 1\n", true, -3, 3, 1.0f, "Ready"},
    };
    for (const auto& c : cases) {
        Fixture fx;
        fx.dir.Write("M.GR", c.master);
        EXPECT_EQ(fx.data->LoadGrData("M.GR", 0), c.rangeRead) << c.name;
        // Without a resolution the load fails, yet the minimum and maximum have already been
        // stored, so they are compared here too. After a missing MX they are left unchecked.
        if (c.rangeRead || c.lastStatus == "Error: No Resolution Value") {
            EXPECT_FLOAT_EQ(fx.data->MinLevel, c.mn) << c.name;
            EXPECT_FLOAT_EQ(fx.data->MaxLevel, c.mx) << c.name;
        }
        if (c.rangeRead) {
            EXPECT_FLOAT_EQ(fx.data->Resolution, c.r) << c.name;
        }
        ASSERT_FALSE(fx.status.empty()) << c.name;
        EXPECT_EQ(fx.status.back(), c.lastStatus) << c.name;
    }
}

// A missing band file does not fail the load, but its error stays the last status in place of
// Ready. There are six bands, so F7 is passed over: its file does not exist either, and no error
// names it.
TEST(GrMaster, FileNamesLoseTheirBlanksAndMissingFilesAreReported) {
    Fixture fx;
    fx.dir.Write("EQ.GR", "MN -12\nMX 12\nR 0.5\nF2 my band 2.txt\nF4 absent.txt\nF7 ignored.txt\n");
    fx.dir.Write("myband2.txt", BandFile(2, 49));
    ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
    EXPECT_EQ(fx.data->Bands[0][1].FileName, "myband2.txt");
    EXPECT_EQ(fx.data->Bands[0][1].Valid, 1);
    EXPECT_EQ(fx.data->Bands[0][1].LeftBlocks[0][0], 0x0B);
    EXPECT_EQ(fx.data->Bands[0][3].Valid, 0);
    EXPECT_EQ(fx.status.back(), "Error: absent.txt");
    // Band 1 was never set, so the count comes from band 2, the first valid one.
    EXPECT_EQ(fx.data->FirstValidStepCount(0), 48);
}

TEST(GrMaster, MasterThatCannotBeOpened) {
    Fixture fx;
    EXPECT_FALSE(fx.data->LoadGrData("NONE.GR", 0));
    EXPECT_EQ(fx.status.back(), "Error: NONE.GR");
}

// A folder, a pipe or a device as master or band file cannot be opened:
// no empty master, no wait for a writer, no endless read.
TEST(GrMaster, NamesOfNoRegularFileCannotBeOpened) {
    Fixture fx;
    for (const auto& odd : qvn::test::NotRegularFiles(fx.dir)) {
        SCOPED_TRACE(odd.what);
        // Emptied so that the comparison below proves the failed open reports exactly one message.
        fx.status.clear();
        EXPECT_FALSE(fx.data->LoadGrData(odd.name, 0));
        EXPECT_EQ(fx.status, std::vector<std::string>{"Error: " + odd.name});
        // The same data object is loaded again in each round, so nothing valid may remain in band
        // 3 from an earlier load.
        fx.dir.Write("EQ.GR", "MN -12\nMX 12\nR 0.5\nF3 " + odd.name + "\nL3 x\n");
        ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
        EXPECT_EQ(fx.data->Bands[0][2].Valid, 0);
        EXPECT_EQ(fx.data->Labels[2], "^");
        EXPECT_EQ(fx.status.back(), "Error: " + odd.name);
    }
}

// Labels and hints keep at most 255 characters of a huge line; the lines
// after it are read as usual.
TEST(GrMaster, HugeLabelsAndHintsAreCut) {
    Fixture fx;
    const std::string huge(1'000'000, 'w');
    fx.dir.Write("EQ.GR", "MN -12\nMX 12\nR 0.5\nF1 BAND1.TXT" + huge + "\nF2 BAND2.TXT\nL1 " + huge +
                              "\nL2 " + huge + "\n");
    // The file is opened by the name taken from the cut hint, so it must carry the cut name: 9
    // characters and 245 fillers. With the leading blank that makes the 255 of the hint, and the
    // line feed is lost with the rest.
    fx.dir.Write("BAND1.TXT" + std::string(255 - 10, 'w'), BandFile(1, 49));
    fx.dir.Write("BAND2.TXT", BandFile(2, 49));
    ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
    EXPECT_EQ(fx.data->Hints[0], " BAND1.TXT" + std::string(255 - 10, 'w'));
    EXPECT_EQ(fx.data->Bands[0][0].Valid, 1);
    EXPECT_EQ(fx.data->Hints[1], " BAND2.TXT\n");
    EXPECT_EQ(fx.data->Bands[0][1].Valid, 1);
    EXPECT_EQ(fx.data->Labels[0], " " + std::string(254, 'w'));
    EXPECT_EQ(fx.data->Labels[1], " " + std::string(254, 'w'));
}

// A resolution of 0 gives the step count -1; a band file without a single
// valid line would match that count, but it is no band.
TEST(GrMaster, EmptyBandNeverFits) {
    Fixture fx;
    fx.dir.Write("EQ.GR", "MN -12\nMX 12\nR 0\nF1 empty.txt\nF2 text.txt\nL1 a\nL2 b\n");
    fx.dir.Write("empty.txt", "");
    fx.dir.Write("text.txt", "hello\nworld\n");
    ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
    EXPECT_EQ(fx.data->StepCount(), -1);
    // No valid line less one gives -1, the same as the master's count above, so comparing the two
    // counts is not enough to reject the band.
    EXPECT_EQ(fx.data->Bands[0][0].StepCount, -1);
    EXPECT_EQ(fx.data->Bands[0][0].Valid, 0);
    EXPECT_EQ(fx.data->Bands[0][1].Valid, 0);
    EXPECT_EQ(fx.data->Labels[0], "^");
    EXPECT_EQ(GrZeroPosition(fx.data->MinLevel, fx.data->Resolution), 12);
}

TEST(GrMaster, AtMost200LinesAreStored) {
    Fixture fx;
    fx.dir.Write("EQ.GR", "MN -99\nMX 100\nR 1\nF1 big.txt\n");
    fx.dir.Write("big.txt", BandFile(1, 250));
    ASSERT_TRUE(fx.data->LoadGrData("EQ.GR", 0));
    EXPECT_EQ(fx.data->Bands[0][0].StepCount, 199);
    EXPECT_EQ(fx.data->Bands[0][0].Valid, 1);  // 200 steps
    EXPECT_EQ(fx.data->Bands[0][0].LeftBlocks[199][2], 0);
    EXPECT_EQ(fx.data->Bands[0][0].LeftBlocks[0][2], 199);
}

TEST(GrGeometry, BarsAndZeroButton) {
    // 48 steps: 148 div 49 = 3 pixels a step, bars 144 high, 0 dB half-way.
    TGrBarGeometry g = CalcProgressBarSize(12.0f, -12.0f, 0.5f, 48, 42, 20);
    EXPECT_EQ(g.Max, 48);
    EXPECT_EQ(g.PixelsPerStep, 3);
    EXPECT_EQ(g.BarHeight, 144);
    // Half the bar, since 0 dB is step 24 of 48, plus the fifth argument, less half of the sixth.
    EXPECT_EQ(g.ZeroButtonTop, 72 + 42 - 10);
    // No resolution: 37 positions of 4 pixels; no valid band: full height.
    g = CalcProgressBarSize(12.0f, -12.0f, 0.0f, 0, 42, 20);
    EXPECT_EQ(g.Max, 37);
    EXPECT_EQ(g.PixelsPerStep, 4);
    EXPECT_EQ(g.BarHeight, 148);
    // More steps than pixels and no range at all stay defined.
    g = CalcProgressBarSize(0.0f, 0.0f, 0.001f, 0, 42, 20);
    EXPECT_EQ(g.BarHeight, 148);
    // With an empty range the 0 dB offset is 0, which leaves 42 - 10.
    EXPECT_EQ(g.ZeroButtonTop, 32);
    EXPECT_EQ(GrClickPosition(144, 48, 0), 48);
    // At 3 pixels a step, pixel 143 is 47 whole steps from the top, 48 - 47 = 1. Step 0 is reached
    // from pixel 144 on, and positions further down are held at 0.
    EXPECT_EQ(GrClickPosition(144, 48, 143), 1);
    EXPECT_EQ(GrClickPosition(144, 48, 500), 0);
    EXPECT_EQ(GrClickPosition(144, 0, 10), -1);
    // 300 steps on 100 pixels leave less than one pixel a step; like a count of zero, this gives
    // -1 rather than a division by zero.
    EXPECT_EQ(GrClickPosition(100, 300, 10), -1);
}

TEST(ScanForGrfiles, SortedUpperCaseAtMostFifty) {
    ScratchDir dir;
    dir.Write("rock.gr", "");
    dir.Write("Jazz.Gr", "");
    dir.Write("CLASSIC.GR", "");
    dir.Write("notes.txt", "");
    EXPECT_EQ(ScanForGrfiles(), (std::vector<std::string>{"CLASSIC.GR", "JAZZ.GR", "ROCK.GR"}));
    for (int i = 0; i < 60; ++i) dir.Write(qvn::sys::Format("F%02d.Gr", i), "");
    // 63 files match by now, so the list is cut.
    EXPECT_EQ(ScanForGrfiles().size(), 50u);
}

}  // namespace

namespace {

// The sample working folder's master files read whole: every band fits.
TEST(GrSampleFiles, BothMastersLoadSixValidBands) {
    struct Case {
        std::string master;
        float mn, mx;
        int steps;
        int zero;
    };
    const std::vector<Case> cases = {{"WIDE.GR", -12, 12, 48, 24}, {"NARROW.GR", -6, 6, 24, 12}};
    ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    // The scan takes no folder argument, so the samples must have been copied into the scratch
    // folder first.
    const std::vector<std::string> masters = ScanForGrfiles();
    EXPECT_EQ(masters, (std::vector<std::string>{"NARROW.GR", "WIDE.GR"}));
    for (const auto& c : cases) {
        auto data = std::make_unique<TGraphicEQData>();
        std::vector<std::string> status;
        data->OnStatus = [&](const std::string& s) { status.push_back(s); };
        ASSERT_TRUE(data->LoadGrData(c.master, 0)) << c.master;
        EXPECT_FLOAT_EQ(data->MinLevel, c.mn);
        EXPECT_FLOAT_EQ(data->MaxLevel, c.mx);
        EXPECT_EQ(data->StepCount(), c.steps);
        // The minimum over the resolution: 12 / 0.5 = 24 for the wide file, 6 / 0.5 = 12 for the
        // narrow one. This step is where the pass-through coefficients are expected below.
        EXPECT_EQ(GrZeroPosition(data->MinLevel, data->Resolution), c.zero);
        const std::vector<std::string> labels = {"100", "300", "1k", "3k", "8k", "15k"};
        for (int k = 0; k < GrBandCount; ++k) {
            const TGrBand& b = data->Bands[0][k];
            EXPECT_EQ(b.Valid, 1) << c.master << " band " << k + 1;
            EXPECT_EQ(b.StepCount, c.steps);
            EXPECT_EQ(data->Labels[k], " " + labels[k] + "\n");
            // 0 dB is a plain pass-through: b0 = 1.0 in 3.21 fixed point.
            EXPECT_EQ(b.LeftBlocks[c.zero][1], 0x20);
            EXPECT_EQ(b.LeftBlocks[c.zero][2], 0x00);
            // Each band has its own sub-address, counted up from 0x0A on the left and 0x13 on the
            // right, so the sixth band uses 0x0F and 0x18.
            EXPECT_EQ(b.LeftBlocks[c.zero][0], 0x0A + k);
            EXPECT_EQ(b.RightBlocks[c.zero][0], 0x13 + k);
        }
        EXPECT_EQ(status.back(), "Ready");
    }
}

}  // namespace
