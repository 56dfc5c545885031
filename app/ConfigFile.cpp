#include "app/ConfigFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "drivers/Helpers.h"
#include "platform/system/TextFiles.h"

namespace qvn::app {

namespace {

// The reader works on a zero-filled line buffer, as every column test of the
// format may look past the end of a short line and must then see a zero.
struct LineBuffer {
    char text[ConfigLineChars + 1] = {};

    void Clear() { std::memset(text, 0, sizeof text); }
    void Load(const std::string& line) {
        Clear();
        std::memcpy(text, line.data(), std::min(line.size(), ConfigLineChars));
    }
    bool StartsWith(const char* prefix) const {
        return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
    }
};

// Where the lines come from: false after the last one. The file is read as
// the reader goes, a line at a time, so no file is ever held whole.
using LineSource = std::function<bool(std::string&)>;

class Reader {
public:
    Reader(LineSource next, ConfigDescription& out) : next_(std::move(next)), out_(out) {}

    void Run() {
        while (ReadNext()) {
            if (buffer_.StartsWith("{{ZVA7001") && !DeviceEntry(nullptr, nullptr)) return;
            if (buffer_.StartsWith("{{KB63")) {
                std::memcpy(buffer_.text, "{{ZVA7001", 9);
                if (!DeviceEntry(nullptr, nullptr)) return;
            }
            if (buffer_.StartsWith("{{ZVA7002") && !DeviceEntry(nullptr, nullptr)) return;
            if (buffer_.StartsWith("{{ZVA7004") && !DeviceEntry(nullptr, nullptr)) return;
            if (buffer_.StartsWith("{{ZVA7100") && !DeviceEntry("ZVA7103 Control", out_.Index7100)) return;
            if (buffer_.StartsWith("{{ZVA7116") && !DeviceEntry("ZVA7116 Control", out_.Index7116)) return;
            if (buffer_.StartsWith("{{M")) {
                ReadNext();
                out_.settings.push_back({ConfigSetting::Port, buffer_.text[3]});
            }
            if (buffer_.StartsWith("{{D")) {
                ReadNext();
                const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(buffer_.text[0])));
                out_.settings.push_back({ConfigSetting::Bypass, c});
            }
        }
        if (out_.DeviceCount == 0) out_.fatal = ConfigDescription::NoDevices;
    }

private:
    // The line after the last one reads as empty.
    bool ReadNext() {
        if (next_(line_)) {
            ++linesRead_;
            buffer_.Load(line_);
            return true;
        }
        buffer_.Clear();
        return false;
    }

    // False when a fifth entry ends the reading.
    bool DeviceEntry(const char* fixedLabel, int* indexList) {
        const int n = out_.DeviceCount;
        if (n >= MaxDevices) {
            out_.fatal = ConfigDescription::TooManyDevices;
            return false;
        }
        std::memcpy(out_.DeviceType[n], buffer_.text + 2, 7);
        out_.DeviceType[n][7] = 0;
        const int addressLine = linesRead_ + 1;  // counted from 1, also when missing
        ReadNext();
        if (!ReadAddress(out_.DeviceAddress[n], addressLine)) return false;
        std::memset(out_.DeviceLabel[n], 0, sizeof out_.DeviceLabel[n]);
        // At most 15 characters; the entry was zeroed, so it stays terminated.
        const char* label = fixedLabel ? fixedLabel : buffer_.text + 5;
        std::memcpy(out_.DeviceLabel[n], label, std::min<std::size_t>(std::strlen(label), 15));
        if (indexList) {
            for (int k = 0; k < MaxDevices; ++k) {
                if (indexList[k] < 0) {
                    indexList[k] = n;
                    break;
                }
            }
        }
        out_.DeviceCount = n + 1;
        return true;
    }

    // Columns 2-3 of the address line in the buffer; false (BadAddress noted)
    // unless both are hexadecimal digits.
    bool ReadAddress(std::uint8_t& address, int line) {
        const char high = buffer_.text[2];
        const char low = buffer_.text[3];
        if (IsHexDigit(high) && IsHexDigit(low)) {
            address = static_cast<std::uint8_t>(HexDigitValue(high) * 16 + HexDigitValue(low));
            return true;
        }
        out_.fatal = ConfigDescription::BadAddress;
        out_.fatalLine = line;
        out_.found = Shown(buffer_.text + 2, high ? (low ? 2 : 1) : 0);
        return false;
    }

    // Characters as a message box can show them: control and other
    // non-printing bytes as \xNN.
    static std::string Shown(const char* text, std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c < 0x7F) {
                s += static_cast<char>(c);
            } else {
                static const char digits[] = "0123456789ABCDEF";
                s += "\\x";
                s += digits[c >> 4];
                s += digits[c & 15];
            }
        }
        return s;
    }

    LineSource next_;
    int linesRead_ = 0;
    ConfigDescription& out_;
    std::string line_;
    LineBuffer buffer_;
};

}  // namespace

ConfigDescription ReadConfigurationLines(const std::vector<std::string>& lines) {
    ConfigDescription out;
    std::size_t next = 0;
    Reader(
        [&](std::string& line) {
            if (next >= lines.size()) return false;
            line = lines[next++];
            return true;
        },
        out)
        .Run();
    return out;
}

bool ReadConfigurationFile(const std::string& name, ConfigDescription& out) {
    qvn::sys::TextReader file;
    // Regular files only: a folder or a device is a missing file here, not
    // an empty one.
    if (name.empty() || !file.Open(name)) return false;
    ConfigDescription read;
    Reader([&](std::string& line) { return file.ReadLineCut(line, ConfigLineChars); }, read).Run();
    out = read;
    return true;
}

std::string MissingConfigurationMessage(const std::string& fileName) {
    return "Missing Configuration Data File: " + fileName;
}

std::string FatalConfigurationMessage(const ConfigDescription& description, const std::string& fileName) {
    switch (description.fatal) {
    case ConfigDescription::NoDevices:
        return "No Devices Selected in Configuration Data File: " + fileName;
    case ConfigDescription::TooManyDevices:
        return "More than FOUR (4) Parts Configured.";
    case ConfigDescription::BadAddress:
        return "Invalid I2C Address in Configuration Data File: " + fileName + "\nLine " +
               std::to_string(description.fatalLine) +
               (description.found.empty() ? std::string(": no address")
                                          : ": \"" + description.found + "\" is not two hexadecimal digits");
    case ConfigDescription::None:
        break;
    }
    return {};
}

}  // namespace qvn::app
