#include "family2/Vol7100Gains.h"

#include <cmath>
#include <cstdlib>

#include "regmap/ConfigData7100.h"

namespace qvn::family2 {

namespace {

// floor(10^(dB/20) x 2^23), but the multiples of 6 dB from -84 to +18 dB are
// the exact powers of two and -111.5 dB is 23, like the levels without a row.
constexpr std::uint32_t kGains[kVolumeRows] = {
    0x00000017, 0x00000017, 0x00000019, 0x0000001A, 0x0000001C, 0x0000001D,
    0x0000001F, 0x00000021, 0x00000023, 0x00000025, 0x00000027, 0x0000002A,
    0x0000002C, 0x0000002F, 0x00000031, 0x00000034, 0x00000038, 0x0000003B,
    0x0000003E, 0x00000042, 0x00000046, 0x0000004A, 0x0000004F, 0x00000053,
    0x00000058, 0x0000005E, 0x00000063, 0x00000069, 0x0000006F, 0x00000076,
    0x0000007D, 0x00000084, 0x0000008C, 0x00000095, 0x0000009E, 0x000000A7,
    0x000000B1, 0x000000BB, 0x000000C6, 0x000000D2, 0x000000DF, 0x000000EC,
    0x000000FA, 0x00000109, 0x00000118, 0x00000129, 0x0000013B, 0x0000014D,
    0x00000161, 0x00000176, 0x0000018C, 0x000001A4, 0x000001BD, 0x000001D7,
    0x000001F3, 0x00000200, 0x00000230, 0x00000251, 0x00000275, 0x0000029A,
    0x000002C1, 0x000002EB, 0x00000317, 0x00000346, 0x00000378, 0x000003AD,
    0x000003E4, 0x00000400, 0x0000045E, 0x000004A0, 0x000004E7, 0x00000531,
    0x00000580, 0x000005D3, 0x0000062C, 0x00000689, 0x000006EC, 0x00000755,
    0x000007C5, 0x00000800, 0x000008B7, 0x0000093C, 0x000009C8, 0x00000A5C,
    0x00000AF9, 0x00000BA0, 0x00000C50, 0x00000D0B, 0x00000DD1, 0x00000EA3,
    0x00000F81, 0x00001000, 0x00001165, 0x0000126D, 0x00001384, 0x000014AC,
    0x000015E6, 0x00001732, 0x00001892, 0x00001A07, 0x00001B92, 0x00001D34,
    0x00001EEF, 0x00002000, 0x000022B5, 0x000024C4, 0x000026F1, 0x00002940,
    0x00002BB2, 0x00002E49, 0x00003107, 0x000033EF, 0x00003702, 0x00003A45,
    0x00003DB9, 0x00004000, 0x00004541, 0x0000495B, 0x00004DB4, 0x0000524F,
    0x0000572F, 0x00005C5A, 0x000061D3, 0x0000679F, 0x00006DC2, 0x00007443,
    0x00007B27, 0x00008000, 0x00008A2E, 0x0000925E, 0x00009B0A, 0x0000A43A,
    0x0000ADF5, 0x0000B844, 0x0000C32F, 0x0000CEC0, 0x0000DB00, 0x0000E7FA,
    0x0000F5B9, 0x00010000, 0x000113B5, 0x0001240B, 0x00013559, 0x000147AE,
    0x00015B18, 0x00016FA9, 0x00018572, 0x00019C86, 0x0001B4F7, 0x0001CEDC,
    0x0001EA49, 0x00020000, 0x0002261C, 0x000246B4, 0x0002693B, 0x00028DCE,
    0x0002B48C, 0x0002DD95, 0x0003090D, 0x00033718, 0x000367DD, 0x00039B87,
    0x0003D240, 0x00040000, 0x0004499D, 0x00048AA7, 0x0004CF8B, 0x00051884,
    0x000565D0, 0x0005B7B1, 0x00060E6C, 0x00066A4A, 0x0006CB9A, 0x000732AE,
    0x00079FDD, 0x00080000, 0x00088E07, 0x00090FCB, 0x00099940, 0x000A2ADA,
    0x000AC515, 0x000B6873, 0x000C157F, 0x000CCCCC, 0x000D8EF6, 0x000E5CA1,
    0x000F367B, 0x00100000, 0x001111AE, 0x0012149A, 0x001326DD, 0x00144960,
    0x00157D1A, 0x0016C310, 0x00181C57, 0x00198A13, 0x001B0D7B, 0x001CA7D7,
    0x001E5A84, 0x00200000, 0x00220EA9, 0x00241346, 0x00263680, 0x00287A26,
    0x002AE025, 0x002D6A86, 0x00301B70, 0x0032F52C, 0x0035FA26, 0x00392CED,
    0x003C9038, 0x00400000, 0x0043F405, 0x0047FACC, 0x004C3EA8, 0x0050C335,
    0x00558C4B, 0x005A9DF7, 0x005FFC88, 0x0065AC8C, 0x006BB2D6, 0x00721482,
    0x0078D6FC, 0x00800000, 0x008795A0, 0x008F9E4C, 0x009820D7, 0x00A12477,
    0x00AAB0D4, 0x00B4CE07, 0x00BF84A6, 0x00CADDC7, 0x00D6E30C, 0x00E39EA8,
    0x00F11B69, 0x01000000, 0x010E86CF, 0x011E8E6A, 0x012F892C, 0x0141857E,
    0x015492A3, 0x0168C0C5, 0x017E2104, 0x0194C583, 0x01ACC179, 0x01C62940,
    0x01E11266, 0x02000000, 0x021BC582, 0x023BC147, 0x025DA234, 0x02818508,
    0x02A78836, 0x02CFCC01, 0x02FA7292, 0x0327A01A, 0x03577AEF, 0x038A2BAC,
    0x03BFDD55, 0x04000000, 0x0434FC5C, 0x0474CD1B, 0x04B865DE, 0x05000000,
    0x054BD842, 0x059C2F01, 0x05F14868, 0x064B6CAD, 0x06AAE84D, 0x07100C4D,
    0x077B2E7F, 0x07ECA9CD,
};

static_assert(kGains[(0 - kLowestVolumeKey) / 5] == 0x00800000);
static_assert(kGains[(240 - kLowestVolumeKey) / 5] == 0x07ECA9CD);
static_assert(kGains[(-1100 - kLowestVolumeKey) / 5] == 0x0000001A);
static_assert(kGains[(-840 - kLowestVolumeKey) / 5] == 0x00000200);

constexpr int kTopRow = kVolumeRows - 1;                   // +24.0 dB, position 0
constexpr int kBottomRow = (-1100 - kLowestVolumeKey) / 5;  // -110.0 dB, position 268
constexpr int kBottomPosition = kTopRow - kBottomRow;

constexpr bool Rising(int from, int to) {
    for (int k = from; k < to; ++k)
        if (!(kGains[k] < kGains[k + 1])) return false;
    return true;
}
// A word is the gain of at most one position.
static_assert(Rising(kBottomRow, kTopRow));

}  // namespace

std::uint32_t VolumeGainOfRow(int row) { return row >= 0 && row < kVolumeRows ? kGains[row] : kNoVolumeGain; }

std::uint32_t VolumeGain(float dB) {
    const float tenth = dB * 10.0f;
    if (!(tenth > kLowestVolumeKey - 1.0f && tenth < 241.0f)) return kNoVolumeGain;
    const int key = static_cast<int>(tenth);
    if (key % 5 != 0) return kNoVolumeGain;
    return kGains[(key - kLowestVolumeKey) / 5];
}

int VolumePositionOfWord(std::uint32_t word) {
    // The chip reads 28 bits; the top nibble is only the sign extension.
    const std::int32_t value = static_cast<std::int32_t>(word << 4) >> 4;
    if (value == 0) return kBottomPosition;
    const std::int32_t magnitude = value < 0 ? -value : value;
    // A row's own word opens on its row: the level read through single
    // precision would put some rows one position louder, and every opening
    // would then climb by another half dB.
    for (int row = kBottomRow; row <= kTopRow; ++row)
        if (std::int64_t(kGains[row]) == magnitude) return kTopRow - row;
    const std::uint8_t entry[5] = {0, std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8),
                                   std::uint8_t(word)};
    const double dB = TConfigData7100Form::CoefficientDb(entry);
    const double position = std::trunc(48.0 - 2.0 * dB);
    return position <= 0.0 ? 0 : position >= kBottomPosition ? kBottomPosition : static_cast<int>(position);
}

}  // namespace qvn::family2
