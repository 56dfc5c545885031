#pragma once
// The graphic equaliser's files: the master file (*.Gr) with the gain range,
// the resolution, one band file and one label per band, and the band files
// with one precomputed biquad per gain step. Window-free: the graphic
// equaliser window (TGraphicEQForm7K1A) owns a TGraphicEQData and shows what
// it reads; the loaders report on the status line through OnStatus.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int GrBandCount = 6;
constexpr int GrMaxSteps = 200;       // lines stored per band file
constexpr int GrBiquadBytes = 15;     // coefficient bytes of one step
constexpr int GrMaxFiles = 50;        // master files listed

using TGrBlock = std::array<std::uint8_t, 1 + GrBiquadBytes>;  // subaddress, 15 bytes

// One band of a data set.
struct TGrBand {
    std::string FileName;                      // band file name, white space removed
    std::array<TGrBlock, GrMaxSteps> LeftBlocks{};
    std::array<TGrBlock, GrMaxSteps> RightBlocks{};
    int SentPosition = 0;                      // step the chip was last brought to
    int TargetPosition = 0;                    // step to bring it to
    int StepCount = 0;                         // valid steps read minus one
    std::array<std::uint8_t, GrMaxSteps> StepValid{};
    std::uint8_t Valid = 0;                    // read and fits the master file's range
};

// Band k (1..6) writes its left biquad at 0x09 + k and its right one at 0x12 + k.
constexpr std::uint8_t GrLeftSubaddress(int band) { return static_cast<std::uint8_t>(0x09 + band); }
constexpr std::uint8_t GrRightSubaddress(int band) { return static_cast<std::uint8_t>(0x12 + band); }

// Steps of a master file: -1 when the resolution is not above 0, else
// trunc(|MN| / R) + trunc(|MX| / R) with MX and MN already whole numbers.
int CalcGrStepCount(int maxLevel, int minLevel, float resolution);

// Bar position of 0 dB: trunc(|trunc(MN)| / R), a resolution of 0 taken as 1.
int GrZeroPosition(float minLevel, float resolution);

// Reads one line of a band file into both blocks (byte 0 the subaddresses,
// then the line's hexadecimal digits paired into bytes, other characters
// passed over); returns the number of bytes found plus one, so 16 for a
// valid step. Bytes beyond the 15 of a block are counted but not stored.
int PackEQBiQuads(const std::string& line, std::uint8_t leftSubaddress, TGrBlock& rightBlock,
                  std::uint8_t rightSubaddress, TGrBlock& leftBlock);

// Master file names of the current directory ("*.Gr"), at most 50, sorted,
// in upper case.
std::vector<std::string> ScanForGrfiles(const std::string& pattern = "*.Gr");

// Caption of the all-bands buttons: the level in the shortest general form.
std::string GrLevelCaption(float dB);

// Where the bar and button geometry of the window comes from.
struct TGrBarGeometry {
    int Max = 0;             // every bar's and up-down's maximum
    int PixelsPerStep = 0;
    int BarHeight = 0;
    int ZeroButtonTop = 0;   // top of the "0.0" button, level with 0 dB
};
// barTop: top of the first bar; buttonHeight: height of the "0.0" button;
// firstValidStepCount: StepCount of the first valid band (of band 6 when none is).
TGrBarGeometry CalcProgressBarSize(float maxLevel, float minLevel, float resolution,
                                   int firstValidStepCount, int barTop, int buttonHeight);
// Step under a click at y pixels from a bar's top, held within 0..max; -1
// for a bar without steps or with more steps than pixels (no step is
// under the mouse there).
int GrClickPosition(int barHeight, int barMax, int mouseY);

// The data sets of one window with the master file values last read.
class TGraphicEQData {
public:
    using StatusSink = std::function<void(const std::string&)>;

    // Rows 0 and 1: the two selection slots; rows 2 and 3 their reading buffers.
    std::array<std::array<TGrBand, GrBandCount>, 4> Bands{};
    float MaxLevel = 0.0f;
    float MinLevel = 0.0f;
    float Resolution = 0.0f;
    // Per band of the last "F" lines met: the rest of the line as read (the bar's hint).
    std::array<std::string, GrBandCount> Hints{};
    // Per band of the last "L" lines met: the label text ("^" for none or an invalid band).
    std::array<std::string, GrBandCount> Labels{};
    StatusSink OnStatus;

    // Each loader opens the master file anew. They return false when it
    // cannot be opened (status "Error: " and the name).
    // "MN" and "MX": true when both were found; only then are the levels set.
    bool LoadGrMinMaxData(const std::string& masterName);
    // "R": true when found.
    bool LoadGrResolutionData(const std::string& masterName);
    // Every "F1".."F6" line: the band file of that band of the set.
    bool LoadGrFileInfoData(const std::string& masterName, int set);
    // Every "L1".."L6" line: the band labels (a valid band shows its label).
    bool LoadGrLabelInfo(const std::string& masterName, int set);
    // One band file into band index 0..5 of the set; true when it fits the
    // master file's step count (and has at least one valid step).
    bool LoadGrEQData(const std::string& fileLineText, int set, int band);

    // Marks the six bands of a set invalid and resets hints and labels.
    void UnValidate(int set);
    // The master file read in the window's order: "MN"/"MX", "R", then (only
    // when both were found) the band files and the labels. True when the
    // range and resolution were read.
    bool LoadGrData(const std::string& masterName, int set);
    // Step count of the master file last read.
    int StepCount() const;
    // StepCount of the first valid band of a set (band 6's when none is).
    int FirstValidStepCount(int set) const;

private:
    void Status(const std::string& text) const;
};
