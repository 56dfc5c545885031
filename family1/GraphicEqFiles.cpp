/*
 * Reads graphic equaliser master files and the band files they name, and does the arithmetic that
 * turns levels and resolution into bar steps, heights and click positions. Each loader opens the
 * master file anew and has ScanMaster pick out the lines of its own keyword. Level range and
 * resolution have to be loaded before the band files, because a band is valid only if its file has
 * as many steps as they give. Labels follow the band files, since an invalid band gets a
 * placeholder. A file that does not open or lacks a needed value is reported through OnStatus.
 */
#include "family1/GraphicEqFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/system/Files.h"
#include "platform/system/Numbers.h"
#include "platform/system/TextFiles.h"

namespace {

// Limits both the value kept from a master file line and the length asked for when reading a step
// line.
constexpr std::size_t MaxLineChars = 255;

// The cast matters: the character functions of the C library are undefined for negative char
// values.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Expects a character that IsHex has accepted; anything else would fall through to the last line
// and give a meaningless number.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Removes blanks inside the text as well as at its ends, and with them the line end that
// ScanMaster leaves on a value.
std::string WithoutWhiteSpace(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Which keyword a loader looks for: its first letter, and whether a second
// character must follow (N/X for M, 1..6 for F and L).
enum class Keyword { MinMax, Resolution, File, Label };

char FirstLetter(Keyword k) {
    switch (k) {
        case Keyword::MinMax: return 'M';
        case Keyword::Resolution: return 'R';
        case Keyword::File: return 'F';
        case Keyword::Label: return 'L';
    }
    return 0;
}

// Walks a master file as every loader does: calls found(second, rest) for
// each of the loader's keywords (second is the upper-cased second character,
// 0 for "R"; rest is the rest of the line, its line end included, at most
// MaxLineChars characters of it) and skips comment lines and lines of the
// other loaders' keywords. The file is read as it goes: a huge line costs
// no memory. Whether the last line has a line end matters: a keyword right
// at the end of the file is none.
template <typename Found>
void ScanMaster(qvn::sys::TextReader& in, Keyword own, Found found) {
    const char letter = FirstLetter(own);
    auto skipLine = [&] {
        for (int c = in.GetChar(); c != EOF && c != '\n'; c = in.GetChar()) {
        }
    };
    auto restOfLine = [&] {
        std::string rest;
        for (int c = in.GetChar(); c != EOF; c = in.GetChar()) {
            // Characters beyond the limit are dropped but still read, so that the scan goes on at
            // the next line and not in the middle of this one.
            if (rest.size() < MaxLineChars) rest += static_cast<char>(c);
            if (c == '\n') break;  // the line end belongs to the value
        }
        return rest;
    };
    for (int ch = in.GetChar(); ch != EOF; ch = in.GetChar()) {
        const char c = static_cast<char>(ch);
        // The loader's own letter counts in either case, while the letters that skip a line below
        // are upper case only.
        if (Upper(c) == letter) {
            if (in.AtEnd()) return;  // a keyword at the very end is no keyword
            if (own == Keyword::Resolution) {
                found(char(0), restOfLine());
                continue;
            }
            const char second = Upper(static_cast<char>(in.GetChar()));
            const bool completes = own == Keyword::MinMax ? (second == 'N' || second == 'X')
                                                          : (second >= '1' && second <= '6');
            if (completes) {
                if (in.AtEnd()) return;
                found(second, restOfLine());
            } else if (second != '\n') {
                skipLine();
            }
        } else if (c == '!' || c == 'F' || c == 'L' || c == 'M' || c == 'R') {
            skipLine();
        }
    }
}

double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return qvn::sys::ReadDecimal(std::string_view(text).substr(i)).value;
}

}  // namespace

int CalcGrStepCount(int maxLevel, int minLevel, float resolution) {
    // Written as a negated comparison so that a NaN resolution is refused along with zero and
    // negative ones.
    if (!(resolution > 0.0f)) return -1;
    const float below = static_cast<float>(std::abs(minLevel)) / resolution;
    const float above = static_cast<float>(std::abs(maxLevel)) / resolution;
    // A resolution so fine that the count would not fit an int has no bar anyway.
    if (below + above > 1.0e6f) return -1;
    // Each side of 0 dB is cut to whole steps by itself, so that 0 dB falls on a step. Levels of
    // -10 and 10 at resolution 4 give 2 + 2 = 4 steps, not the 5 of 20 / 4.
    return static_cast<int>(std::trunc(below)) + static_cast<int>(std::trunc(above));
}

// The number of steps below 0 dB, counted from the whole-dB part of the minimum: -18 at 0.5 gives
// position 36. The clamps keep the values within int range, as converting a larger float would be
// undefined.
int GrZeroPosition(float minLevel, float resolution) {
    if (resolution == 0.0f || std::isnan(resolution)) resolution = 1.0f;
    if (std::isnan(minLevel)) minLevel = 0.0f;
    const float whole = std::fabs(std::trunc(std::clamp(minLevel, -1.0e6f, 1.0e6f)));
    const float steps = std::clamp(whole / resolution, -1.0e6f, 1.0e6f);
    return static_cast<int>(std::trunc(steps));
}

// The crossed parameter order is easy to misread: the left subaddress comes before the right
// block. Both blocks receive the same coefficients and differ only in their first byte.
int PackEQBiQuads(const std::string& line, std::uint8_t leftSubaddress, TGrBlock& rightBlock,
                  std::uint8_t rightSubaddress, TGrBlock& leftBlock) {
    leftBlock[0] = leftSubaddress;
    rightBlock[0] = rightSubaddress;
    int count = 0;
    int high = -1;
    for (char c : line) {
        if (!IsHex(c)) continue;
        if (high < 0) {
            high = HexValue(c);
            continue;
        }
        // Digits are paired across any separators, so "3F" and "3 F" both give 3 x 16 + 15 = 63. A
        // single digit left over at the end is dropped.
        const auto byte = static_cast<std::uint8_t>(high * 16 + HexValue(c));
        high = -1;
        if (count < GrBiquadBytes) {
            leftBlock[1 + count] = byte;
            rightBlock[1 + count] = byte;
        }
        // Bytes that no longer fit are still counted, so a line that is too long returns too large
        // a number and fails the caller's length test.
        ++count;
    }
    // The extra one is the subaddress byte.
    return count + 1;
}

std::vector<std::string> ScanForGrfiles(const std::string& pattern) {
    std::vector<std::string> names = qvn::sys::FindFiles(pattern, GrMaxFiles);
    for (std::string& name : names)
        for (char& c : name) c = Upper(c);
    return names;
}

// The %g format drops trailing zeros: 18.0 becomes "18" and -12.5 stays "-12.5".
std::string GrLevelCaption(float dB) { return qvn::sys::Format("%g", static_cast<double>(dB)); }

// Levels of 18 and -18 at 0.5 give 72 steps of 148 / 73 = 2 pixels, so a band with StepCount 72
// makes the bar 144 high.
TGrBarGeometry CalcProgressBarSize(float maxLevel, float minLevel, float resolution,
                                   int firstValidStepCount, int barTop, int buttonHeight) {
    constexpr int FullHeight = 148;
    TGrBarGeometry g;
    const int a = std::abs(static_cast<int>(std::trunc(std::clamp(maxLevel, -1.0e6f, 1.0e6f))));
    const int b = std::abs(static_cast<int>(std::trunc(std::clamp(minLevel, -1.0e6f, 1.0e6f))));
    const int steps = CalcGrStepCount(a, b, resolution);
    if (steps < 0) {
        g.Max = 37;
        g.PixelsPerStep = 4;
    } else {
        g.Max = steps;
        // The division yields 0 from 148 steps upwards; the height then falls back to FullHeight
        // below, as it does when the band has no steps.
        g.PixelsPerStep = FullHeight / (steps + 1);
    }
    g.BarHeight = firstValidStepCount * g.PixelsPerStep;
    if (g.BarHeight <= 0) g.BarHeight = FullHeight;
    // With no range at all the button stands at the top of the bars.
    const double share = (a + b) > 0 ? static_cast<double>(a) / (a + b) : 0.0;
    // The top of the bar is the maximum level, so 0 dB lies a / (a + b) of the way down; half the
    // button's height is taken off to centre it there. With height 144, equal levels, bar top 40
    // and button height 20: 72 + 40 - 10 = 102.
    g.ZeroButtonTop = static_cast<int>(std::trunc(g.BarHeight * share + barTop - buttonHeight / 2.0));
    return g;
}

// Mouse y grows downwards while positions grow upwards, hence the subtraction. On a bar 144 high
// with Max 72, y = 40 gives 72 - 40 / 2 = 52. The clamp covers a button released above or below
// the bar.
int GrClickPosition(int barHeight, int barMax, int mouseY) {
    if (barMax <= 0) return -1;
    const int pixelsPerStep = barHeight / barMax;
    if (pixelsPerStep <= 0) return -1;
    return std::clamp(barMax - mouseY / pixelsPerStep, 0, barMax);
}

void TGraphicEQData::Status(const std::string& text) const {
    if (OnStatus) OnStatus(text);
}

bool TGraphicEQData::LoadGrMinMaxData(const std::string& masterName) {
    qvn::sys::TextReader text;
    if (!text.Open(masterName)) {
        Status("Error: " + masterName);
        return false;
    }
    bool haveMin = false, haveMax = false;
    double minLevel = 0.0, maxLevel = 0.0;
    ScanMaster(text, Keyword::MinMax, [&](char second, const std::string& rest) {
        if (second == 'N') {
            minLevel = LeadingNumber(rest);
            haveMin = true;
        } else {
            maxLevel = LeadingNumber(rest);
            haveMax = true;
        }
    });
    // Both values are needed before either is stored, so a failed read leaves the former range in
    // place. If a keyword occurs twice, its last line counts.
    if (!haveMin || !haveMax) {
        Status("Error: Min or Max value");
        return false;
    }
    MinLevel = static_cast<float>(minLevel);
    MaxLevel = static_cast<float>(maxLevel);
    Status("Ready");
    return true;
}

bool TGraphicEQData::LoadGrResolutionData(const std::string& masterName) {
    qvn::sys::TextReader text;
    if (!text.Open(masterName)) {
        Status("Error: " + masterName);
        return false;
    }
    bool found = false;
    double resolution = 0.0;
    ScanMaster(text, Keyword::Resolution, [&](char, const std::string& rest) {
        resolution = LeadingNumber(rest);
        found = true;
    });
    if (!found) {
        Status("Error: No Resolution Value");
        return false;
    }
    Resolution = static_cast<float>(resolution);
    Status("Ready");
    return true;
}

bool TGraphicEQData::LoadGrFileInfoData(const std::string& masterName, int set) {
    qvn::sys::TextReader text;
    if (!text.Open(masterName)) {
        Status("Error: " + masterName);
        return false;
    }
    if (set < 0 || set > 1) return false;
    ScanMaster(text, Keyword::File, [&](char second, const std::string& rest) {
        // The digits 1 to 6 become band indexes 0 to 5; ScanMaster passes on no others.
        const int band = second - '1';
        TGrBand& b = Bands[set][band];
        b.Valid = 1;
        Hints[band] = rest;
        // The result stays true even when a band fails. Callers learn about single bands from
        // Valid.
        if (!LoadGrEQData(rest, set, band)) b.Valid = 0;
    });
    return true;
}

bool TGraphicEQData::LoadGrLabelInfo(const std::string& masterName, int set) {
    qvn::sys::TextReader text;
    if (!text.Open(masterName)) {
        Status("Error: " + masterName);
        return false;
    }
    if (set < 0 || set > 1) return false;
    ScanMaster(text, Keyword::Label, [&](char second, const std::string& rest) {
        const int band = second - '1';
        // Reads Valid, so LoadGrFileInfoData must have run for the same set.
        Labels[band] = Bands[set][band].Valid ? rest : std::string("^");
    });
    return true;
}

bool TGraphicEQData::LoadGrEQData(const std::string& fileLineText, int set, int band) {
    if (set < 0 || set > 1 || band < 0 || band >= GrBandCount) return false;
    TGrBand& target = Bands[set][band];
    TGrBand& buffer = Bands[set + 2][band];
    // The old steps are marked invalid before the file is opened, so a failed load cannot leave
    // blocks of an earlier file in use.
    target.StepCount = 0;
    target.StepValid.fill(0);
    buffer.StepValid.fill(0);
    const std::uint8_t left = GrLeftSubaddress(band + 1);
    const std::uint8_t right = GrRightSubaddress(band + 1);
    for (int i = 0; i < GrMaxSteps; ++i) {
        target.LeftBlocks[i][0] = buffer.LeftBlocks[i][0] = left;
        target.RightBlocks[i][0] = buffer.RightBlocks[i][0] = right;
    }

    const std::string name = WithoutWhiteSpace(fileLineText);
    target.FileName = name;
    qvn::sys::TextReader file;
    if (!file.Open(name)) {
        Status("Error: " + name);
        return false;
    }
    int count = 0;
    int last = -1;
    std::string line;
    // An unusable line still takes its place in the buffer: it becomes an invalid step and does
    // not shift the lines after it.
    for (int j = 0; j < GrMaxSteps && file.ReadLine(line, MaxLineChars); ++j) {
        if (PackEQBiQuads(line, left, buffer.RightBlocks[j], right, buffer.LeftBlocks[j]) ==
            GrBiquadBytes + 1) {
            buffer.StepValid[j] = 1;
            last = j;
            ++count;
        }
    }
    file.Close();
    // Steps are counted as the intervals between valid lines, as CalcGrStepCount does: 73 lines
    // make 72 steps.
    target.StepCount = count - 1;
    // The first line is the top step: store the lines upside down, up to the
    // last valid one.
    for (int g = 0; g <= last; ++g) {
        const int step = last - g;
        target.StepValid[step] = buffer.StepValid[g];
        target.LeftBlocks[step] = buffer.LeftBlocks[g];
        target.RightBlocks[step] = buffer.RightBlocks[g];
    }
    // A file without a single valid step never fits, not even a master file
    // whose resolution gives no steps.
    if (count == 0) return false;
    return target.StepCount == StepCount();
}

// Cuts the levels to whole dB before counting, so a maximum of 17.5 counts as 17; NaN counts as 0.
int TGraphicEQData::StepCount() const {
    auto whole = [](float v) {
        return static_cast<int>(std::trunc(std::clamp(std::isnan(v) ? 0.0f : v, -1.0e6f, 1.0e6f)));
    };
    return CalcGrStepCount(whole(MaxLevel), whole(MinLevel), Resolution);
}

// Without a valid band the last band's count is returned, which can be 0 or -1;
// CalcProgressBarSize then uses the full height.
int TGraphicEQData::FirstValidStepCount(int set) const {
    if (set < 0 || set > 1) return 0;
    for (const TGrBand& b : Bands[set])
        if (b.Valid) return b.StepCount;
    return Bands[set][GrBandCount - 1].StepCount;
}

void TGraphicEQData::UnValidate(int set) {
    if (set < 0 || set > 1) return;
    for (TGrBand& b : Bands[set]) b.Valid = 0;
    // Hints and Labels exist once for both sets, so clearing one set resets them for the other
    // too.
    Hints.fill("undefined");
    Labels.fill("^");
}

// False means that the range or the resolution is missing, and then no band is valid. True says
// nothing about single bands.
bool TGraphicEQData::LoadGrData(const std::string& masterName, int set) {
    UnValidate(set);
    if (!LoadGrMinMaxData(masterName)) return false;
    if (!LoadGrResolutionData(masterName)) return false;
    LoadGrFileInfoData(masterName, set);
    LoadGrLabelInfo(masterName, set);
    return true;
}
