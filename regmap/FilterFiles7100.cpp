// Filter files: ready-made coefficients for one channel or biquad group.
//
// Their records name a target relative to a group (a tag, and for biquads a
// number within the group); the window that loads the file says which
// channel or group is meant, so one file serves every channel or group of
// its kind. Records the selector and kind do not fit are skipped.
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"
#include "bus/BusStatus.h"

using qvn::regmap::RecordSyntax;

namespace {

constexpr int kNone = -1;

// Biquad groups of the four-biquad window, by its LOAD button.
constexpr int kFourBiquadGroups[6] = {0x34, 0x3C, 0x44, 0x40, 0x38, 0x48};
// First biquad of each channel's twelve.
constexpr int kTwelveBiquadChannels[3] = {0x4F, 0x5B, 0x67};

// Position of a DRC curve or loudness biquad record; kNone when the selector
// names no channel. The DRC of channels 1 and 2 is one block.
int CurvePosition(char tag, int selector) {
    if (selector < 1 || selector > 3) return kNone;
    switch (tag) {
    case 'T': return selector == 3 ? 0xB7 : 0xB2;
    case 'K': return selector == 3 ? 0xB8 : 0xB3;
    case 'O': return selector == 3 ? 0xB9 : 0xB4;
    case 'L': return selector == 1 ? 0xA6 : selector == 2 ? 0xAB : 0xB0;
    default: return kNone;
    }
}

int BiquadNumber(char digit) {
    if (digit >= '1' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'C') return digit - 'A' + 10;
    return kNone;
}

int BiquadPosition(int kind, int selector, char digit) {
    const int number = BiquadNumber(digit);
    if (kind == 12 && selector >= 1 && selector <= 3 && number != kNone)
        return kTwelveBiquadChannels[selector - 1] + number - 1;
    if (kind == 4 && selector >= 1 && selector <= 6 && number != kNone && number <= 4)
        return kFourBiquadGroups[selector - 1] + number - 1;
    return kNone;
}

}  // namespace

void TConfigData7100Form::LoadFilterFileNamed(int selector, int kind, const std::string& name) {
    TRegisterFileReader in;
    if (!in.Open(name)) {
        qvn::bus::ShowStatus("Error: " + name);
        return;
    }
    LoadFilterFile(selector, kind, in);
}

void TConfigData7100Form::LoadFilterFile(int selector, int kind, TRegisterFileReader& in) {
    while (auto header = in.NextHeader(RecordSyntax::FilterFile)) {
        int position = kNone;
        switch (header->tag) {
        case 'X':
            LoadRecord(header->subaddress, in);
            continue;
        case 'Q':
            position = BiquadPosition(kind, selector, header->digit);
            break;
        default:
            position = CurvePosition(header->tag, selector);
            break;
        }
        // A skipped record's body is read over as text between records.
        if (position != kNone) LoadRecord(EntryAt(position)[0], in);
    }
}
