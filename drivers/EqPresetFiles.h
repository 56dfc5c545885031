#pragma once
// Equaliser preset files (*.EQ): one bank of a first-family chip per file.
// A line starts with a code of one or two characters; biquad lines carry 15
// coefficient bytes as hex pairs, level lines a decimal number in dB. Both
// first-family drivers read the same format and differ only in the codes.
#include <cstdint>
#include <string>

#include "platform/system/TextFiles.h"

class TVolume;
class TMixer;
class TTone;
class TLoudness;

// An open preset file read character by character: every line end (CR LF,
// LF or the end of the last line) reads as one '\n', the end of the file as
// EndOfFile.
class TEqFile {
public:
    static constexpr int EndOfFile = -1;
    bool Open(const std::string& name);
    int Get();
    void Close();

private:
    qvn::sys::TextReader reader_;
    bool midLine_ = false;  // characters of a line read since its start
};

// The reader's buffer: the rest of a line after its code is taken in pieces
// of at most this many characters; what lies beyond a piece is read as the
// start of the next line.
constexpr int EqLineRestLimit = 255;

// Reads the rest of the current line (at most EqLineRestLimit characters,
// the line end consumed when it is met within them).
std::string ReadEqLineRest(TEqFile& file);

// Hex pairs of a biquad line: non-hex characters are skipped wherever they
// stand, every two hex digits form a byte (high digit first), a lone digit
// at the end is dropped. entry[0] = code; the bytes from entry[1]; a zero
// byte after the last. Returns the bytes stored, the code included. `entry`
// must hold 256 bytes (a full rest of 255 characters gives at most 127 pairs).
int ReadEqHexLine(TEqFile& file, std::uint8_t code, std::uint8_t* entry);

// The pair parser of the driver interface: blanks are skipped; any other
// character starts a pair with the character after it; a zero byte is
// stored after the last byte. Returns the number of bytes.
int ParseEqHexText(const char* text, std::uint8_t* buffer);

// What a line code stands for.
enum class TEqCodeKind {
    Ignore,        // unknown code: the rest of the line is skipped
    LeftBiquad,    // index = biquad 0..6
    RightBiquad,   // index = biquad 0..6
    NoEffect,      // known but without effect (model-2 "21", "22"; the model-1 mixer lines on model 2)
    Volume,
    Treble,
    Bass,
    MixerCh1,      // index = mixer 0..2
    MixerCh2,      // index = mixer 0..2
    LoudnessLeft,
    LoudnessRight,
};

struct TEqCode {
    TEqCodeKind kind = TEqCodeKind::Ignore;
    int index = 0;
    std::uint8_t subaddress = 0;  // biquad lines: the code read as two hex digits
};

enum class TEqModel { Model1, Model2 };

// True when `c` at the start of a line begins a two-character code.
bool IsEqTwoCharacterStart(TEqModel model, int c);
// The code of a two-character start (`second` as read; letters of biquad
// codes may be in either case).
TEqCode LookUpEqCode(TEqModel model, int first, int second);

// The value records and biquad entries of the bank being loaded.
struct TEqBankTarget {
    int biquadCount = 0;
    std::uint8_t (*leftBiquad)[256] = nullptr;
    std::uint8_t (*rightBiquad)[256] = nullptr;
    std::uint8_t* leftValid = nullptr;
    std::uint8_t* rightValid = nullptr;
    TVolume* volume = nullptr;
    int mixerCount = 0;
    TMixer* mixer[3] = {nullptr, nullptr, nullptr};
    TTone* tone = nullptr;
    TLoudness* loudness = nullptr;  // model 2 and 4 only
};

// Loads one preset file into `bank` (the reader of both first-family
// drivers). Returns 1 when the file was opened and read, 0 when it could not
// be opened (the mutes and cleared valid flags stay; "File open error: " and
// the name go to the status line).
int LoadEqPresetFile(TEqModel model, const std::string& fileName, TEqBankTarget& bank);

// Limits applied before a level is stored.
float LimitEqGainLevel(double dB);   // volume, mixer, loudness: -70..+18, out of range -70
float LimitEqToneLevel(double dB);   // bass, treble: -18..+18
