#pragma once
// What the preset and graphic equaliser window tests share: a main window
// that records the status line and "Refresh Files" and offers the
// equaliser file list, a chip at 0x68 on the simulated board, and the
// register bytes the other windows of a first-family chip send around a
// bank download.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "LevelWindowFixture.h"
#include "support/RecordingHost.h"
#include "family1/ToneTables.h"
#include "platform/system/Numbers.h"
#include "support/ScratchDir.h"

namespace qvn::test {

// The preset and graphic equaliser tests use the recording host as is.
using EqHost = RecordingHost;

// Fifteen coefficient bytes as a preset or band file writes them, and as
// the bench shows them after their subaddress.
inline std::string Pairs(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) {
        if (!s.empty()) s += ' ';
        s += qvn::sys::Format("%02X", b);
    }
    return s;
}
inline std::string Coefficients(int first) {
    std::string s;
    for (int i = 0; i < 15; ++i) {
        if (i) s += ' ';
        s += qvn::sys::Format("%02X", (first + i) & 0xFF);
    }
    return s;
}

inline Writes Concat(std::initializer_list<Writes> parts) {
    Writes all;
    for (const Writes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Register writes of the value windows.
inline const std::string kVolumeMuted = "04 00 00 00 00 00 00";
inline const std::string kVolume0dB = "04 01 00 00 01 00 00";
inline const std::string kVolumeMinus10dB = "04 00 50 F4 00 50 F4";
inline const std::string kMixer1Ch1Muted = "07 00 00 00";
inline const std::string kMixer1Ch2Muted = "08 00 00 00";
inline const std::string kMixer2LeftMuted = "07 00 00 00 00 00 00 00 00 00";
inline const std::string kMixer2RightMuted = "08 00 00 00 00 00 00 00 00 00";
inline const std::string kLoudLeftMuted = "23 00 00 00";
inline const std::string kLoudRightMuted = "24 00 00 00";

inline std::string Model1Bass(float dB) { return "06 " + Pairs({ConvertBassData7K1A(dB)}); }
inline std::string Model1Treble(float dB) { return "05 " + Pairs({ConvertTrebleData7K1A(dB)}); }
inline std::string Model2Bass(float dB) { return "06 " + Pairs({ConvertBassData7K2A(dB)}); }
inline std::string Model2Treble(float dB) { return "05 " + Pairs({ConvertTrebleData7K2A(dB)}); }

}  // namespace qvn::test
