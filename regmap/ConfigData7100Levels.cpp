// Coefficient, level, tone and mute accessors of the register map.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "drivers/HexConverts.h"
#include "platform/system/Numbers.h"
#include "regmap/ConfigData7100.h"
#include "regmap/ToneCodes7100.h"

using qvn::regmap::kBassBoostCodes;
using qvn::regmap::kTrebleBoostCodes;
using qvn::regmap::ToneCodeToDb;

double TConfigData7100Form::CoefficientValue(const TRegisterEntry* entry) {
    // Through the text on purpose: every gain a window shows or writes back
    // has exactly the converter's single precision.
    char text[THexConvertForm::kCoefficientTextSize];
    THexConvertForm::CoefficientText(entry, text);
    return qvn::sys::ReadDecimal(text).value;
}

// CoefficientValue reads bytes 1-4 only, so the chosen word is moved there in a scratch entry. Any
// nonzero word reads bytes 5-8, so the entry must be at least 9 bytes long.
double TConfigData7100Form::WordCoefficientValue(const TRegisterEntry* entry, int word) {
    std::uint8_t scratch[5];
    scratch[0] = entry[0];
    std::memcpy(scratch + 1, entry + (word == 0 ? 1 : 5), 4);
    return CoefficientValue(scratch);
}

double TConfigData7100Form::CoefficientDb(const TRegisterEntry* entry) {
    double x = CoefficientValue(entry);
    // log10 of zero would be minus infinity. The value returned instead is a large positive
    // number, so callers must test for it before treating the result as a level.
    if (x == 0.0) return NegativeInfinityDb();
    // The sign is dropped: 0.5 and -0.5 both give about -6.02 dB.
    return 20.0 * std::log10(std::fabs(x));
}

void TConfigData7100Form::SetCoefficientFromText(std::string_view text, TRegisterEntry* entry) {
    THexConvertForm::EncodeCoefficient(text, entry);
}

void TConfigData7100Form::SetWordCoefficientFromText(std::string_view text, TRegisterEntry* entry, int word) {
    std::uint8_t scratch[5];
    scratch[0] = entry[0];
    THexConvertForm::EncodeCoefficient(text, scratch);
    // Encoding into scratch and copying four bytes back leaves the entry's other word alone.
    std::memcpy(entry + (word == 0 ? 1 : 5), scratch + 1, 4);
}

float TConfigData7100Form::BassCodeToDb(std::uint8_t code) { return ToneCodeToDb(kBassBoostCodes, code); }

float TConfigData7100Form::TrebleCodeToDb(std::uint8_t code) { return ToneCodeToDb(kTrebleBoostCodes, code); }

void TConfigData7100Form::EncodeMuteAll(bool mute) {
    std::memset(EntryAt(0xF0) + 1, mute ? 0xFF : 0x00, 4);
    for (std::uint8_t& flag : FMuted) flag = mute ? 1 : 0;
}

void TConfigData7100Form::EncodeChannelMute(int channel, bool mute) {
    TRegisterEntry* e = EntryAt(0xF0);
    if (channel >= 1 && channel <= 3) {
        // Channel 2, for example, gives bit 0x02: muting sets it in e[4] and unmuting clears it,
        // with the other channels' bits kept. The all-channels flag FMuted[3] is not touched here.
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << (channel - 1));
        FMuted[channel - 1] = mute ? 1 : 0;
        e[4] = mute ? (e[4] | bit) : (e[4] & ~bit);
    }
    // The chip's global mute bytes follow the last channel operation alone.
    std::memset(e + 1, mute ? 0xFF : 0x00, 3);
}

void TConfigData7100Form::StoreWord(int position, const std::uint8_t* bytes) {
    // The source has an entry's layout, so its byte 0 is skipped and five bytes must be readable.
    std::memcpy(EntryAt(position) + 1, bytes + 1, 4);
}

// The tone accessors read these same bytes back, so the channel order must change in both places
// together.
void TConfigData7100Form::StoreCodes(int position, std::uint8_t ch1, std::uint8_t ch2, std::uint8_t ch3) {
    TRegisterEntry* e = EntryAt(position);
    e[1] = 0x00;
    e[2] = ch3;
    e[3] = ch2;
    e[4] = ch1;
}
