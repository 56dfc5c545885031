#pragma once
// Bass and treble tables of the model-2 tone window (TToneForm7K2A): the
// table list files (*.bt) that name a bass file (.BS) and a treble file
// (.TR), the readers of those files, and the level-to-code conversion that
// follows "Normal Operation" (built-in tables) or "Download Mode" (the gain
// tables read from the files). Window-free: the window owns one
// TBassTrebleTables, fills its list from BtFileNames and sends what
// LoadTables read.
//
// A failed read changes nothing: the files are read into temporaries and the
// tables, names and mode are replaced only when both files were read whole,
// so a conversion never uses half-read tables.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int BassTrebleCoefficientBytes = 118;
constexpr int BassTrebleGainCodes = 73;
constexpr int BtMaxFiles = 50;

// One data file: the filter coefficients written to the chip as they stand,
// and the gain codes from +18 dB (entry 0) to -18 dB (entry 72).
struct TBassTrebleData {
    int CoefficientCount = 0;
    int GainCount = 0;
    std::array<std::uint8_t, BassTrebleCoefficientBytes> Coefficients{};
    std::array<std::uint8_t, BassTrebleGainCodes> Gains{};
};

// Coefficient block subaddresses of the bass and treble filters.
constexpr std::uint8_t BassCoefficientSubaddress = 30;    // 0x1E
constexpr std::uint8_t TrebleCoefficientSubaddress = 31;  // 0x1F

// The data file name in a table list: the first line that, trailing white
// space removed and in upper case, contains the extension (".BS" or ".TR").
// Throws TDataException "Error:A file name with the ".BS" extension was not
// found." when no line does.
std::string GetFileName(const std::vector<std::string>& listLines, const std::string& extension);

// Reads one data file (Label "Bass" for a ".BS" name, "Treble" for ".TR").
// Throws TDataException on a bad name, a file that cannot be opened, a short
// section or a missing section; `data` is then left as it was.
void ReadData(const std::string& fileName, TBassTrebleData& data);

// Reads the hexadecimal byte pairs of one section line from its third
// character into buffer[count..capacity). False when the line does not
// begin with two blanks (the section has ended).
bool ReadBytesInLine(const std::string& line, int& count, int capacity, std::uint8_t* buffer);

class TBassTrebleTables {
public:
    // Rebuilds the list of table list files of the current directory
    // ("*.bt", at most 50): sorted byte-wise by their names as found, then
    // upper case. Returns the number of names.
    int GetBTFileNameList();
    const std::vector<std::string>& BtFileNames() const { return fileNames_; }

    // Reads the table list `listFileName` and the two data files it names.
    // On success the new tables and names replace the old ones and "Download
    // Mode" is on; the caller then switches the chip and sends the two
    // coefficient blocks. Throws TDataException and changes nothing on
    // failure.
    void LoadTables(const std::string& listFileName);
    // "Normal Operation": conversions use the built-in tables again; the
    // downloaded tables are kept.
    void SetNormalOperation() { downloadMode_ = false; }
    bool DownloadMode() const { return downloadMode_; }

    // Codes for the bass and treble registers in the current mode.
    std::uint8_t ConvertBassData(float dB) const;
    std::uint8_t ConvertTrebleData(float dB) const;

    const TBassTrebleData& BassData() const { return bass_; }
    const TBassTrebleData& TrebleData() const { return treble_; }
    const std::string& BassFileName() const { return bassFileName_; }
    const std::string& TrebleFileName() const { return trebleFileName_; }

private:
    std::vector<std::string> fileNames_;
    std::string bassFileName_;
    std::string trebleFileName_;
    TBassTrebleData bass_;
    TBassTrebleData treble_;
    bool downloadMode_ = false;
};
