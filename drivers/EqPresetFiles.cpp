/*
 * Reads an equaliser preset into the records of one bank. LoadEqPresetFile mutes the bank and
 * clears the valid flags, then takes the code at the start of each line from TEqFile; LookUpEqCode
 * resolves two-character codes, and StoreBiquad or StoreLevel consumes the rest of the line. The
 * readers share one file position, so a branch that left its line unread would have the remainder
 * taken for new codes. A biquad counts only once its valid flag is set, while a volume or mixer
 * line also lifts its own mute.
 */
#include "drivers/EqPresetFiles.h"

#include <cctype>
#include <cstring>

#include "drivers/DriverHost.h"
#include "drivers/ValueRecords.h"
#include "platform/system/Numbers.h"

namespace {

// The 89 lies outside 0..15. ReadEqHexLine relies on that to skip the character, whereas
// ParseEqHexText lets it enter the arithmetic of the byte.
int DigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 89;  // not a hex digit
}


}  // namespace

// ---- TEqFile ----

bool TEqFile::Open(const std::string& name) {
    // An unfinished line of an earlier file must not carry over, or an empty file would begin with
    // a line end.
    midLine_ = false;
    return reader_.Open(name);
}

// Character by character, so that no line is ever held whole: a file of one
// endless line costs no memory.
int TEqFile::Get() {
    const int c = reader_.IsOpen() ? reader_.GetChar() : EOF;
    if (c == EOF) {
        // The last line ends like every other.
        if (!midLine_) return EndOfFile;
        // Clearing the flag lets the next call report EndOfFile: a file that stops after "5" gives
        // '5', '\n', EndOfFile.
        midLine_ = false;
        return '\n';
    }
    midLine_ = c != '\n';
    // The result is 0..255, so no character can equal EndOfFile, and std::toupper in LookUpEqCode
    // gets a value it is defined for.
    return static_cast<unsigned char>(c);
}

void TEqFile::Close() {
    reader_.Close();
    midLine_ = false;
}

// ---- line readers ----

std::string ReadEqLineRest(TEqFile& file) {
    std::string rest;
    // When exactly 255 characters precede the line end, the loop stops before reading it; the
    // loader then meets that '\n' as an empty line and skips it.
    while (static_cast<int>(rest.size()) < EqLineRestLimit) {
        const int c = file.Get();
        if (c == TEqFile::EndOfFile || c == '\n') break;
        rest.push_back(static_cast<char>(c));
    }
    return rest;
}

// Example: code 0x0A with the rest " 12 3G4 5" stores 0A 12 34 and returns 3. The 3 waits in
// `high` across the G until the 4 completes it, and the last 5 has no partner.
int ReadEqHexLine(TEqFile& file, std::uint8_t code, std::uint8_t* entry) {
    const std::string rest = ReadEqLineRest(file);
    int n = 0;
    entry[n++] = code;
    int high = -1;
    for (const char ch : rest) {
        const int v = DigitValue(static_cast<unsigned char>(ch));
        if (v >= 16) continue;
        if (high < 0) {
            high = v;
        } else {
            entry[n++] = static_cast<std::uint8_t>(high * 16 + v);
            high = -1;
        }
    }
    entry[n] = 0;
    return n;
}

// The buffer needs one byte for every two characters of text plus one for the closing zero; no
// limit is checked here.
int ParseEqHexText(const char* text, std::uint8_t* buffer) {
    int n = 0;
    const char* p = text;
    while (*p != '\0') {
        if (*p == ' ') {
            ++p;
            continue;
        }
        // A character without a partner at the end of the text is dropped.
        if (p[1] == '\0') break;
        // Characters other than hex digits are not refused: "G1" gives 89 * 16 + 1 = 1425, stored
        // as 0x91.
        const int hi = DigitValue(static_cast<unsigned char>(p[0]));
        const int lo = DigitValue(static_cast<unsigned char>(p[1]));
        buffer[n++] = static_cast<std::uint8_t>((hi * 16 + lo) & 0xFF);
        p += 2;
    }
    buffer[n] = 0;
    return n;
}

// ---- codes ----

bool IsEqTwoCharacterStart(TEqModel model, int c) {
    switch (c) {
        case '0':
        case '1':
        case '7':
        case '8':
            return true;
        // On model 1 a '2' is no start, so the loader skips the whole line in its last branch.
        case '2':
            return model == TEqModel::Model2;
        default:
            return false;
    }
}

// A pair that matches no case keeps the defaults of TEqCode, kind Ignore and index 0.
TEqCode LookUpEqCode(TEqModel model, int first, int second) {
    const int s = std::toupper(second);
    const bool m2 = model == TEqModel::Model2;
    TEqCode code;
    auto biquad = [&](TEqCodeKind kind, int index) {
        code.kind = kind;
        code.index = index;
        // Uses the upper-cased second character, so "0a" and "0A" both give 0x0A, while "13" gives
        // 0x13.
        code.subaddress = static_cast<std::uint8_t>(DigitValue(first) * 16 + DigitValue(s));
    };
    switch (first) {
        case '0':
            if (s >= 'A' && s <= 'F') biquad(TEqCodeKind::LeftBiquad, s - 'A');
            break;
        // Model 2 has a seventh biquad on each side: "10" is left index 6 and "19" right index 6.
        // Model 1 ends at "18", right index 5.
        case '1':
            if (m2 && s == '0') biquad(TEqCodeKind::LeftBiquad, 6);
            else if (s >= '3' && s <= (m2 ? '9' : '8')) biquad(TEqCodeKind::RightBiquad, s - '3');
            break;
        case '2':
            if (!m2) break;
            if (s == '1' || s == '2') code.kind = TEqCodeKind::NoEffect;
            else if (s == '3') code.kind = TEqCodeKind::LoudnessLeft;
            else if (s == '4') code.kind = TEqCodeKind::LoudnessRight;
            break;
        case '7':
        case '8': {
            const TEqCodeKind kind = first == '7' ? TEqCodeKind::MixerCh1 : TEqCodeKind::MixerCh2;
            if (!m2) {
                // Model 1 has one mixer code per channel, recognised by the blank after it; the
                // index stays 0 and selects the first mixer.
                if (s == ' ' || s == '\t') code.kind = kind;
            } else if (s >= '1' && s <= '3') {
                code.kind = kind;
                code.index = s - '1';
            } else if (s == ' ') {
                code.kind = TEqCodeKind::NoEffect;  // a model-1 mixer line
            }
            break;
        }
        default:
            break;
    }
    return code;
}

// ---- limits ----

float LimitEqGainLevel(double dB) {
    // The chips' gain range is -70..+18 dB; a value above it is taken as
    // silence rather than full gain.
    if (dB < -70.0) return -70.0f;
    if (dB > 18.0) return -70.0f;
    return static_cast<float>(dB);
}

// Unlike a gain, too high a tone level stops at the upper end: 25 dB gives 18 here but -70 in
// LimitEqGainLevel.
float LimitEqToneLevel(double dB) {
    if (dB < -18.0) return -18.0f;
    if (dB > 18.0) return 18.0f;
    return static_cast<float>(dB);
}

// ---- the reader ----

namespace {

// The index comes straight from LookUpEqCode, so the bank's arrays must cover the range of the
// model: 0..5 for model 1, 0..6 for model 2.
void StoreBiquad(TEqFile& file, const TEqCode& code, TEqBankTarget& bank) {
    const bool left = code.kind == TEqCodeKind::LeftBiquad;
    std::uint8_t* entry = left ? bank.leftBiquad[code.index] : bank.rightBiquad[code.index];
    std::uint8_t& valid = left ? bank.leftValid[code.index] : bank.rightValid[code.index];
    std::uint8_t line[256];
    const int n = ReadEqHexLine(file, code.subaddress, line);
    // A later incomplete line of the same code must not corrupt a biquad that
    // this file already gave complete: that biquad is still downloaded.
    if (n != 16 && valid == 1) return;
    // Copies the closing zero too. An incomplete line is stored when no complete one came before
    // it, but its flag stays 0; 16 bytes are the code and 15 coefficients.
    std::memcpy(entry, line, static_cast<std::size_t>(n) + 1);
    if (n == 16) valid = 1;
}

// A line without a number keeps the level the record already has, passed through the limit again,
// and still unmutes a volume or mixer channel. When a code is repeated, the last line with a
// number decides.
void StoreLevel(TEqFile& file, TEqCodeKind kind, int index, TEqBankTarget& bank) {
    const std::string rest = ReadEqLineRest(file);
    const qvn::sys::DecimalResult number = qvn::sys::ReadDecimal(rest);
    const bool has = number.used > 0;
    switch (kind) {
        case TEqCodeKind::Volume: {
            TVolume& v = *bank.volume;
            v.SetLeftVolume(LimitEqGainLevel(has ? number.value : v.GetLeftVolume()));
            // Copied from the stored left level, so both sides are equal even if they differed
            // before the file.
            v.SetRightVolume(v.GetLeftVolume());
            v.SetLeftMute(0);
            v.SetRightMute(0);
            break;
        }
        case TEqCodeKind::Treble:
            bank.tone->SetTreble(LimitEqToneLevel(has ? number.value : bank.tone->GetTreble()));
            break;
        case TEqCodeKind::Bass:
            bank.tone->SetBass(LimitEqToneLevel(has ? number.value : bank.tone->GetBass()));
            break;
        case TEqCodeKind::MixerCh1: {
            // The mixer pointer is used unchecked: model 1 needs mixer[0], model 2 all three that
            // its codes can name.
            TMixer& m = *bank.mixer[index];
            m.SetCh1Gain(LimitEqGainLevel(has ? number.value : m.GetCh1Gain()));
            m.SetCh1Mute(0);
            break;
        }
        case TEqCodeKind::MixerCh2: {
            TMixer& m = *bank.mixer[index];
            m.SetCh2Gain(LimitEqGainLevel(has ? number.value : m.GetCh2Gain()));
            m.SetCh2Mute(0);
            break;
        }
        case TEqCodeKind::LoudnessLeft:
            if (bank.loudness)
                bank.loudness->SetLeftGain(
                    LimitEqGainLevel(has ? number.value : bank.loudness->GetLeftGain()));
            break;
        case TEqCodeKind::LoudnessRight:
            if (bank.loudness)
                bank.loudness->SetRightGain(
                    LimitEqGainLevel(has ? number.value : bank.loudness->GetRightGain()));
            break;
        default:
            break;
    }
}

}  // namespace

int LoadEqPresetFile(TEqModel model, const std::string& fileName, TEqBankTarget& bank) {
    // A bank whose file gives no level stays silent, and no biquad of an
    // earlier file is downloaded again.
    bank.volume->SetLeftMute(1);
    // Muting comes before the file is opened, so a failed open also leaves the bank silent.
    bank.volume->SetRightMute(1);
    for (int m = 0; m < bank.mixerCount; ++m) {
        bank.mixer[m]->SetCh1Mute(1);
        bank.mixer[m]->SetCh2Mute(1);
    }
    // Only the flags are cleared; the bytes of earlier biquads stay in their entries until a line
    // overwrites them.
    for (int i = 0; i < bank.biquadCount; ++i) {
        bank.leftValid[i] = 0;
        bank.rightValid[i] = 0;
    }

    TEqFile file;
    if (!file.Open(fileName)) {
        DriverHost().SetStatus("File open error: " + fileName, TStatusColour::Unchanged,
                               TStatusColour::Unchanged);
        return 0;
    }

    for (;;) {
        const int c = file.Get();
        if (c == TEqFile::EndOfFile) break;
        if (c == '\n') continue;
        if (IsEqTwoCharacterStart(model, c)) {
            const int second = file.Get();
            if (second == TEqFile::EndOfFile) break;
            // A line of this one character ends here; the next line is its own.
            if (second == '\n') continue;
            const TEqCode code = LookUpEqCode(model, c, second);
            switch (code.kind) {
                case TEqCodeKind::LeftBiquad:
                case TEqCodeKind::RightBiquad:
                    StoreBiquad(file, code, bank);
                    break;
                case TEqCodeKind::MixerCh1:
                case TEqCodeKind::MixerCh2:
                case TEqCodeKind::LoudnessLeft:
                case TEqCodeKind::LoudnessRight:
                    StoreLevel(file, code.kind, code.index, bank);
                    break;
                default:
                    // Unknown codes and those without effect end alike: the rest is read only to
                    // reach the next line.
                    ReadEqLineRest(file);
                    break;
            }
        } else if (c == '4') {
            StoreLevel(file, TEqCodeKind::Volume, 0, bank);
        } else if (c == '5') {
            StoreLevel(file, TEqCodeKind::Treble, 0, bank);
        } else if (c == '6') {
            StoreLevel(file, TEqCodeKind::Bass, 0, bank);
        } else {
            ReadEqLineRest(file);
        }
    }
    file.Close();
    return 1;
}
