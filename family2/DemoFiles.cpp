/*
 * Turns the lines of list and demo files into calls on TDemoFileActions. LoadListFile and
 * LoadDemoFile open a file through OpenAndRead and pass it to ReadLines, which feeds one line at a
 * time to ReadListLine or ReadDemoLine. Nothing is remembered from one line to the next, so the
 * calls follow file order, and a trim line depends on the mode reported at that moment. A demo
 * line can name a list file, but list lines name only register files, so reading nests no deeper
 * than that.
 */
#include "family2/DemoFiles.h"

#include <algorithm>
#include <cctype>

#include "platform/system/Numbers.h"
#include "platform/system/TextFiles.h"

namespace qvn::family2 {

namespace {

constexpr std::size_t kKeyChars = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The views from Key and Rest point into the line and hold only while its text is unchanged. A
// line shorter than four characters becomes its own key and matches none of the known ones.
std::string_view Key(std::string_view line) { return line.substr(0, std::min(line.size(), kKeyChars)); }

std::string_view Rest(std::string_view line) {
    // No separator is required after the key: "DEV1A.cfg" gives "A.cfg". The size test matters
    // because substr throws when the start lies beyond the end.
    return line.size() > kKeyChars ? line.substr(kKeyChars) : std::string_view{};
}

std::string UpperCase(std::string name) {
    // toupper is undefined for negative values other than EOF, so a plain char, which may be
    // signed, goes through unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

double Number(std::string_view rest) { return qvn::sys::ReadDecimal(rest).value; }

struct TTrimKey {
    std::string_view key;
    const TDemoTrim* three;  // the bar in three-channel mode, none for a rear key
    TDemoTrim six;
};

// The table stores the addresses of these constants, since an enumerator has none; a null pointer
// then marks a rear key.
constexpr TDemoTrim kThreeLeftFront = TDemoTrim::ThreeLeftFront;
constexpr TDemoTrim kThreeRightFront = TDemoTrim::ThreeRightFront;
constexpr TDemoTrim kThreeSubWoofer = TDemoTrim::ThreeSubWoofer;

constexpr TTrimKey kTrimKeys[] = {
    {"1CH1", &kThreeLeftFront, TDemoTrim::SixLeftFront},
    {"1CH2", &kThreeRightFront, TDemoTrim::SixRightFront},
    {"1CH3", &kThreeSubWoofer, TDemoTrim::SixCenter},
    {"2CH1", nullptr, TDemoTrim::SixLeftRear},
    {"2CH2", nullptr, TDemoTrim::SixRightRear},
    {"2CH3", nullptr, TDemoTrim::SixSubWoofer},
};

// A front key goes to the three-channel window in that mode and else to the
// six-channel one in its mode; a rear key only in six-channel mode. A trim
// whose mode is not set is dropped like an unknown key.
void ReadTrim(std::string_view key, std::string_view rest, TDemoFileActions& actions) {
    for (const TTrimKey& t : kTrimKeys) {
        if (t.key != key) continue;
        const TDemoTrim* bar = nullptr;
        if (t.three && actions.ThreeChannelMode())
            bar = t.three;
        else if (actions.SixChannelMode())
            bar = &t.six;
        if (!bar) return;
        // Clamping first keeps the position within 0 to 36: 9 dB becomes 6 and gives 0, while -2.5
        // dB gives 12 + 5 = 17.
        const double db = std::clamp(Number(rest), kMinTrimDb, kMaxTrimDb);
        actions.SetBalanceTrim(*bar, BalanceDbToPosition(db));
        return;
    }
}

void ReadLines(qvn::sys::TextReader& file, TDemoFileActions& actions,
               void (*readLine)(std::string_view, TDemoFileActions&)) {
    std::string line;
    while (file.ReadLineCut(line, kDemoLineChars)) readLine(line, actions);
}

bool OpenAndRead(const std::string& name, TDemoFileActions& actions,
                 void (*read)(qvn::sys::TextReader&, TDemoFileActions&)) {
    qvn::sys::TextReader file;
    if (!file.Open(name)) {
        actions.ReportOpenError(name);
        return false;
    }
    read(file, actions);
    return true;
}

}  // namespace

// Higher levels give smaller positions: 18 dB is 0, 0 dB is 36 and -70 dB is 176. Half-decibel
// steps are exact, but 0.3 dB gives 35.4 and is cut to 35.
int VolumeDbToPosition(double db) { return static_cast<int>(36.0 - 2.0 * db); }

int BalanceDbToPosition(double db) { return static_cast<int>(12.0 - 2.0 * db); }

std::string DemoFileName(std::string_view rest) {
    std::size_t start = 0;
    while (start < rest.size() && IsBlank(rest[start])) ++start;
    std::size_t end = start;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    return std::string(rest.substr(start, end - start));
}

void ReadListLine(std::string_view line, TDemoFileActions& actions) {
    const std::string_view key = Key(line);
    if (key == "DEV1")
        actions.LoadConfigDev1(DemoFileName(Rest(line)));
    else if (key == "DEV2")
        actions.LoadConfigDev2(DemoFileName(Rest(line)));
}

void ReadDemoLine(std::string_view line, TDemoFileActions& actions) {
    const std::string_view key = Key(line);
    const std::string_view rest = Rest(line);
    if (key == "CFG1") {
        actions.LoadConfigDev1(DemoFileName(rest));
    } else if (key == "CFG2") {
        actions.LoadConfigDev2(DemoFileName(rest));
    } else if (key == "EQ71") {
        const std::string name = UpperCase(DemoFileName(rest));
        actions.LoadListFile(name);
        actions.SelectEqFile(name);
    } else if (key == "FX71") {
        const std::string name = DemoFileName(rest);
        actions.LoadListFile(name);
        actions.SelectEffectsFile(UpperCase(name));
    } else if (key == "MVol") {
        const double db = std::clamp(Number(rest), kMinMasterDb, kMaxMasterDb);
        actions.SetMasterLevel(VolumeDbToPosition(db));
    } else if (key == "mute" || key == "loud" || key == "DRCE") {
        // These keys carry a bar position, not decibels. The clamp works on the double because
        // converting a value outside the range of int is undefined; 200 becomes 176.
        const double position = std::clamp(Number(rest), double{kMasterMinPosition}, double{kMasterMaxPosition});
        actions.SetMasterPosition(static_cast<int>(position));
    } else {
        ReadTrim(key, rest, actions);
    }
}

void ReadListFile(qvn::sys::TextReader& file, TDemoFileActions& actions) {
    ReadLines(file, actions, ReadListLine);
}

void ReadDemoFile(qvn::sys::TextReader& file, TDemoFileActions& actions) {
    ReadLines(file, actions, ReadDemoLine);
}

bool LoadListFile(const std::string& name, TDemoFileActions& actions) {
    return OpenAndRead(name, actions, ReadListFile);
}

bool LoadDemoFile(const std::string& name, TDemoFileActions& actions) {
    return OpenAndRead(name, actions, ReadDemoFile);
}

}  // namespace qvn::family2
