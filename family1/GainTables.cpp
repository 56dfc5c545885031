#include "family1/GainTables.h"

#include <cmath>

namespace {

constexpr int LowestKey = -700;   // -70.0 dB x 10
constexpr int HighestKey = 180;   // +18.0 dB x 10

// Volume rows are the nearest integer of 10^(dB/20) x 2^16, but for the
// +4.0 dB row, whose value the chip's own table has and which stored
// settings were made with.
const TGainTable& BuiltVolumeTable() {
    static const TGainTable table = [] {
        TGainTable t{};
        for (int i = 0; i < GainTableRows; ++i) {
            const double dB = -70.0 + 0.5 * i;
            t[i] = static_cast<std::int32_t>(std::lround(std::pow(10.0, dB / 20.0) * 65536.0));
        }
        t[(40 - LowestKey) / 5] = 103862;  // +4.0 dB
        return t;
    }();
    return table;
}

// Mixer rows are the integer part of 10^(dB/20) x 2^20, but for the
// -67.5 dB row, kept as the chip's own table has it.
const TGainTable& BuiltMixerTable() {
    static const TGainTable table = [] {
        TGainTable t{};
        for (int i = 0; i < GainTableRows; ++i) {
            const double dB = -70.0 + 0.5 * i;
            t[i] = static_cast<std::int32_t>(std::floor(std::pow(10.0, dB / 20.0) * 1048576.0));
        }
        t[(-675 - LowestKey) / 5] = 436;  // -67.5 dB
        return t;
    }();
    return table;
}

void PutCode24(std::uint8_t* out, std::int32_t code) {
    out[0] = static_cast<std::uint8_t>((code >> 16) & 0xFF);
    out[1] = static_cast<std::uint8_t>((code >> 8) & 0xFF);
    out[2] = static_cast<std::uint8_t>(code & 0xFF);
}

}  // namespace

const TGainTable VolumeGainTable = BuiltVolumeTable();
const TGainTable MixerGainTable = BuiltMixerTable();

int GainTableRow(float dB) {
    double level = static_cast<double>(dB);
    if (std::isnan(level)) level = -70.0;
    // Far outside the range every level lands on an end row; clamping first
    // keeps the integer conversions below defined.
    if (level > 1000.0) level = 1000.0;
    if (level < -1000.0) level = -1000.0;
    const int key = static_cast<int>(std::trunc(static_cast<double>(static_cast<float>(level) * 10.0f)));
    if (key % 5 == 0 && key >= LowestKey && key <= HighestKey) return (key - LowestKey) / 5;
    long half = std::lround(level * 2.0);  // nearest grid level, in half dB
    if (half < LowestKey / 5) half = LowestKey / 5;
    if (half > HighestKey / 5) half = HighestKey / 5;
    return static_cast<int>(half - LowestKey / 5);
}

float GainTableRowLevel(int row) { return -70.0f + 0.5f * static_cast<float>(row); }

std::int32_t ConvertVolumeData(float dB) { return BuiltVolumeTable()[GainTableRow(dB)]; }

std::int32_t ConvertMixerData(float dB) { return BuiltMixerTable()[GainTableRow(dB)]; }

std::int32_t ConvertLoudnessData(float dB) { return ConvertMixerData(dB); }

std::array<std::uint8_t, 7> VolumeRegisterBytes(std::int32_t leftCode, std::int32_t rightCode) {
    std::array<std::uint8_t, 7> b{};
    b[0] = VolumeSubaddress;
    PutCode24(&b[1], leftCode);
    PutCode24(&b[4], rightCode);
    b[1] &= 0x0F;
    b[4] &= 0x0F;
    return b;
}

std::array<std::uint8_t, 4> Mixer7K1ARegisterBytes(std::int32_t code, int channel) {
    std::array<std::uint8_t, 4> b{};
    b[0] = channel == 2 ? MixerRightSubaddress : MixerLeftSubaddress;
    PutCode24(&b[1], code);
    return b;
}

std::array<std::uint8_t, 10> Mixer7K2ARegisterBytes(std::int32_t mixer1Code, std::int32_t mixer2Code,
                                                    std::int32_t mixer3Code, int channel) {
    std::array<std::uint8_t, 10> b{};
    b[0] = channel == 2 ? MixerRightSubaddress : MixerLeftSubaddress;
    PutCode24(&b[1], mixer1Code);
    PutCode24(&b[4], mixer2Code);
    PutCode24(&b[7], mixer3Code);
    return b;
}

std::array<std::uint8_t, 4> LoudnessRegisterBytes(std::int32_t code, int channel) {
    std::array<std::uint8_t, 4> b{};
    b[0] = channel == 2 ? LoudnessRightSubaddress : LoudnessLeftSubaddress;
    PutCode24(&b[1], code);
    return b;
}
