#pragma once
// The demo panel's two small formats: list files (*.EQ71, *.FX71, *.DR71)
// name the register files for the first and the second chip; demo files
// (*.demo) name register files and list files and set the master level and
// the balance trims. The reader touches no window: every line it understands
// becomes one call on TDemoFileActions, which the demo panel implements.
//
// Each line is read whole: its first four characters are the key (exact
// case, first column), the rest holds a file name or a number. A short or
// empty line is a line of its own and never takes the next one with it.
#include <cstddef>
#include <string>
#include <string_view>

namespace qvn::sys {
class TextReader;
}

namespace qvn::family2 {

// A line is kept up to this many characters; the rest of a longer line is
// read and dropped, so a file cannot grow a line without end. No name a user
// could give a file comes near it.
inline constexpr std::size_t kDemoLineChars = 4096;

// The balance bars the trim keys move.
enum class TDemoTrim {
    ThreeLeftFront,
    ThreeRightFront,
    ThreeSubWoofer,
    SixLeftFront,
    SixRightFront,
    SixCenter,
    SixLeftRear,
    SixRightRear,
    SixSubWoofer,
};

// Master bar range and the scales of the master and balance bars: a position
// p stands for 18 - p/2 dB (master) and 6 - p/2 dB (balance).
inline constexpr int kMasterMinPosition = 0;
inline constexpr int kMasterMaxPosition = 176;
inline constexpr double kMaxMasterDb = 18.0;
inline constexpr double kMinMasterDb = -70.0;
inline constexpr double kMaxTrimDb = 6.0;
inline constexpr double kMinTrimDb = -12.0;
int VolumeDbToPosition(double db);   // 36 - 2 dB, truncated toward zero
int BalanceDbToPosition(double db);  // 12 - 2 dB, truncated toward zero

class TDemoFileActions {
public:
    virtual ~TDemoFileActions() = default;
    // The demo mode; a trim key of a mode that is not set is ignored.
    virtual bool ThreeChannelMode() const = 0;
    virtual bool SixChannelMode() const = 0;
    // A register file for the first or the second chip ("DEV1"/"DEV2" of a
    // list file, "CFG1"/"CFG2" of a demo file). The name may be empty (a key
    // with nothing after it); its opening then fails and is reported there.
    virtual void LoadConfigDev1(const std::string& name) = 0;
    virtual void LoadConfigDev2(const std::string& name) = 0;
    // A list file named by a demo file; the panel reads it with LoadListFile.
    virtual void LoadListFile(const std::string& name) = 0;
    // After an "EQ71" or "FX71" list file: select the upper-case name in the
    // first equaliser (or effects) row when the row offers it.
    virtual void SelectEqFile(const std::string& upperName) = 0;
    virtual void SelectEffectsFile(const std::string& upperName) = 0;
    // "MVol": move the master bar to the position, then apply the master
    // volume once more.
    virtual void SetMasterLevel(int position) = 0;
    // "mute", "loud", "DRCE": move the master bar to the position and show
    // the readout of where it ends.
    virtual void SetMasterPosition(int position) = 0;
    // A trim key: move that balance bar to the position and run its change
    // handler.
    virtual void SetBalanceTrim(TDemoTrim trim, int position) = 0;
    // A list or demo file that cannot be opened ("Error: " and the name).
    virtual void ReportOpenError(const std::string& name) = 0;
};

// One line (without its line end) of either format.
void ReadListLine(std::string_view line, TDemoFileActions& actions);
void ReadDemoLine(std::string_view line, TDemoFileActions& actions);

// Every line of an open file, in file order.
void ReadListFile(qvn::sys::TextReader& file, TDemoFileActions& actions);
void ReadDemoFile(qvn::sys::TextReader& file, TDemoFileActions& actions);

// Opens the file (regular files only) and reads it; false, after reporting
// the name, when it cannot be opened.
bool LoadListFile(const std::string& name, TDemoFileActions& actions);
bool LoadDemoFile(const std::string& name, TDemoFileActions& actions);

// The file name of the rest of a line: blanks and tabs skipped, then up to
// the next blank or tab; empty when nothing follows.
std::string DemoFileName(std::string_view rest);

}  // namespace qvn::family2
