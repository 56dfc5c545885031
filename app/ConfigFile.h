#pragma once
// The configuration data file: which chips sit on the board, their I2C
// addresses and labels, the parallel port and the bus bypass. Reading it needs
// no window; the main window applies the result (port, bypass check box).
#include <cstdint>
#include <string>
#include <vector>

namespace qvn::app {

constexpr int MaxDevices = 4;
constexpr std::size_t ConfigLineChars = 79;  // a line buffer of 80 with its terminating zero

// One port or bypass line in the order the file gives them; the main window
// replays them so that a later line wins, as it does when read in order.
struct ConfigSetting {
    enum Kind { Port, Bypass } kind;
    char character;  // port: column 3 as it stands; bypass: column 0 upper-cased
};

struct ConfigDescription {
    enum Fatal { None, NoDevices, TooManyDevices, BadAddress };

    char DeviceType[MaxDevices][8] = {};
    std::uint8_t DeviceAddress[MaxDevices] = {};
    char DeviceLabel[MaxDevices][16] = {};
    int DeviceCount = 0;
    int Index7100[MaxDevices] = {-1, -1, -1, -1};
    int Index7116[MaxDevices] = {-1, -1, -1, -1};
    std::vector<ConfigSetting> settings;
    Fatal fatal = None;
    // BadAddress: the address line's number in the file (from 1) and what
    // stands in its columns 2-3, as the message shows it.
    int fatalLine = 0;
    std::string found;
};

// Reads the lines of a configuration data file (line ends already removed).
// Lines longer than the reader's buffer are cut to ConfigLineChars characters.
// An address line must hold two hexadecimal digits (either case) in columns
// 2-3: anything else would put a chip the user never named on the bus (the
// board's EEPROM among them), so it ends the reading as BadAddress.
ConfigDescription ReadConfigurationLines(const std::vector<std::string>& lines);

// Reads the file (CR LF or LF, relative names matched ignoring case); false
// when it cannot be opened.
bool ReadConfigurationFile(const std::string& name, ConfigDescription& out);

// The texts of the fatal cases; `fileName` is the chosen file's name.
std::string MissingConfigurationMessage(const std::string& fileName);
std::string FatalConfigurationMessage(const ConfigDescription& description, const std::string& fileName);

}  // namespace qvn::app
