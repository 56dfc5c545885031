/*
 * Follows a table list to one bass and one treble file, parses each into coefficient and gain
 * bytes, and converts levels to codes with either those gains or the built-in tables. LoadTables
 * drives the reading: it collects the candidate lines, picks both names, parses both files into
 * locals and only then stores them and turns download mode on. The two Convert methods look at
 * that mode at each call. Failures travel as TDataException from whichever step meets them.
 */
#include "family1/BassTrebleTables.h"

#include <cctype>

#include "drivers/DataException.h"
#include "drivers/Helpers.h"
#include "family1/ToneTables.h"
#include "platform/system/Files.h"
#include "platform/system/TextFiles.h"

namespace {

constexpr std::size_t MaxLineChars = 255;

std::string ToUpper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for a negative char, which a
    // non-ASCII letter can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string WithoutTrailingWhiteSpace(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool BeginsWith(const std::string& line, const char* marker) { return line.rfind(marker, 0) == 0; }

// The lines GetFileName can pick: the first that names a bass file and the
// first that names a treble file, in file order. The rest of the list is
// read over without being kept, so a list of any length costs no memory.
bool ReadListLines(const std::string& name, std::vector<std::string>& lines) {
    qvn::sys::TextReader file;
    if (!file.Open(name)) return false;
    bool bass = false;
    bool treble = false;
    std::string line;
    while (!(bass && treble) && file.ReadLine(line, MaxLineChars)) {
        const std::string upper = ToUpper(WithoutTrailingWhiteSpace(line));
        const bool namesBass = !bass && Contains(upper, ".BS");
        const bool namesTreble = !treble && Contains(upper, ".TR");
        // The line is kept as read, because GetFileName trims it and converts it to upper case
        // again. A line that names both kinds is kept once.
        if (namesBass || namesTreble) lines.push_back(line);
        bass = bass || namesBass;
        treble = treble || namesTreble;
    }
    return true;
}

}  // namespace

// The extension must be given in upper case, since the search is case-sensitive and runs on the
// upper-case line. The whole line is taken as the name, including any leading blanks.
std::string GetFileName(const std::vector<std::string>& listLines, const std::string& extension) {
    for (const std::string& line : listLines) {
        std::string name = ToUpper(WithoutTrailingWhiteSpace(line));
        if (name.find(extension) != std::string::npos) return name;
    }
    throw TDataException("Error:A file name with the \"" + extension + "\" extension was not found.");
}

// Appends at count, so the continuation lines of a section fill one buffer across calls. "  0A ff"
// adds 10 and 255. Parsing stops at the first character that neither starts a pair nor is a blank,
// and the result is still true.
bool ReadBytesInLine(const std::string& line, int& count, int capacity, std::uint8_t* buffer) {
    if (line.size() < 2 || line[0] != ' ' || line[1] != ' ') return false;
    std::size_t pos = 2;
    while (pos < line.size()) {
        // The length test must precede the look at the second digit. Once the buffer is full, a
        // further pair fails this test, is not a blank either, and ends the line, so surplus bytes
        // are dropped and never written past capacity.
        if (pos + 1 < line.size() && count < capacity && IsHexDigit(line[pos]) &&
            IsHexDigit(line[pos + 1])) {
            // Digit by digit, so lower-case pairs read as their values too.
            buffer[count++] =
                static_cast<std::uint8_t>(HexDigitValue(line[pos]) * 16 + HexDigitValue(line[pos + 1]));
            pos += 2;
        } else if (line[pos] == ' ') {
            ++pos;
        } else {
            break;
        }
    }
    return true;
}

void ReadData(const std::string& fileName, TBassTrebleData& data) {
    std::string label;
    const char* coefficientMarker;
    const char* gainMarker;
    // The name has to be in upper case already, as GetFileName returns it. The markers are the
    // decimal numbers that open the sections in a file of that kind.
    if (Contains(fileName, ".BS")) {
        label = "Bass";
        coefficientMarker = "30";
        gainMarker = "15";
    } else if (Contains(fileName, ".TR")) {
        label = "Treble";
        coefficientMarker = "31";
        gainMarker = "16";
    } else {
        throw TDataException("Bad File Name while reading Bass or Treble data: " + fileName);
    }

    qvn::sys::TextReader file;
    if (!file.Open(fileName)) throw TDataException("Error: " + fileName);

    TBassTrebleData read;
    bool coefficientsRead = false;
    bool gainsRead = false;
    std::string line;
    bool haveLine = file.ReadLine(line, MaxLineChars);
    // The loop ends normally only at the end of the file: after both sections are in, the
    // remaining lines are still read and ignored. haveLine says whether line holds text that has
    // not been handled yet.
    for (;;) {
        if (!haveLine) {
            if (coefficientsRead && gainsRead) break;
            throw TDataException(label + " Data Missing From " + fileName);
        }
        if (!coefficientsRead && BeginsWith(line, coefficientMarker)) {
            // Blanking the two marker characters makes the opening line look like a continuation
            // line, which ReadBytesInLine requires; bytes that follow the marker on the same line
            // are then read too.
            line[0] = line[1] = ' ';
            read.CoefficientCount = 0;
            do {
                ReadBytesInLine(line, read.CoefficientCount, BassTrebleCoefficientBytes,
                                read.Coefficients.data());
                haveLine = file.ReadLine(line, MaxLineChars);
            } while (haveLine && BeginsWith(line, "  "));
            // Since surplus pairs are dropped, this catches short sections only: 117 bytes throw,
            // while 119 leave the first 118.
            if (read.CoefficientCount != BassTrebleCoefficientBytes)
                throw TDataException(label + " Filter Coefficient Data Error.");
            coefficientsRead = true;
            // The line that ended the section may open the gain section.
            if (!haveLine) continue;
        }
        if (!gainsRead && BeginsWith(line, gainMarker)) {
            line[0] = line[1] = ' ';
            read.GainCount = 0;
            do {
                ReadBytesInLine(line, read.GainCount, BassTrebleGainCodes, read.Gains.data());
                haveLine = file.ReadLine(line, MaxLineChars);
            } while (haveLine && BeginsWith(line, "  "));
            if (read.GainCount != BassTrebleGainCodes) throw TDataException(label + " Gain Data Error.");
            gainsRead = true;
            // The line that ended the gain section is not looked at again.
        }
        haveLine = file.ReadLine(line, MaxLineChars);
    }
    // The caller's data is touched only here, after the last throw.
    data = read;
}

int TBassTrebleTables::GetBTFileNameList() {
    std::vector<std::string> names = qvn::sys::FindFiles("*.bt", BtMaxFiles);
    SortFileNames(names);  // by the names as found: upper case before lower case
    for (std::string& name : names) UpperCaseText(name);
    fileNames_ = names;
    return static_cast<int>(fileNames_.size());
}

void TBassTrebleTables::LoadTables(const std::string& listFileName) {
    std::vector<std::string> lines;
    if (!ReadListLines(listFileName, lines)) throw TDataException("Error: " + listFileName);
    // Both names are looked up before either file is opened, so a list that lacks one of them
    // fails without reading any data file.
    const std::string bassName = GetFileName(lines, ".BS");
    const std::string trebleName = GetFileName(lines, ".TR");
    TBassTrebleData bass;
    TBassTrebleData treble;
    ReadData(bassName, bass);
    ReadData(trebleName, treble);
    // The steps that report bad input are all above; from here on the members are replaced
    // together, so names, tables and mode stay in agreement.
    bassFileName_ = bassName;
    trebleFileName_ = trebleName;
    bass_ = bass;
    treble_ = treble;
    downloadMode_ = true;
}

std::uint8_t TBassTrebleTables::ConvertBassData(float dB) const {
    // Bass and treble share one mode flag, so both switch between downloaded and built-in codes at
    // the same time.
    return downloadMode_ ? DownloadedGainCode(bass_.Gains, dB) : ConvertBassData7K2A(dB);
}

std::uint8_t TBassTrebleTables::ConvertTrebleData(float dB) const {
    return downloadMode_ ? DownloadedGainCode(treble_.Gains, dB) : ConvertTrebleData7K2A(dB);
}
