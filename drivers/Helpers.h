#pragma once
// Small conversions and text helpers shared by the configuration reader, the
// preset parsers and the first-family control windows, and the text part of
// the level readouts those windows show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TButton;
class TLabel;

// A file name as the file lists hold it: 256 characters, zero-terminated.
constexpr std::size_t kFileNameChars = 256;
using TFileName = char[kFileNameChars];

// 0-9 for '0'-'9', 10-15 for 'A'-'F' and 'a'-'f', 89 for any other character.
int HexDigitValue(char c);
bool IsHexDigit(char c);

// The byte of the first two characters of `text`: a decimal digit counts as
// c - '0', every other character as its code minus 55 (so only 'A'-'F' are
// hexadecimal letters), and the pair is 16 x first + second, modulo 256.
// Reads nothing past a terminating zero; nullptr gives 0.
std::uint8_t HexPairToByte(const char* text);

// Track-bar position of a level: 36 - 2 x dB, truncated towards zero
// (position 0 is +18 dB, each step 0.5 dB). A level without an int position
// (NaN, or beyond the int range) gives the nearest end, NaN gives 0.
int DbToPosition(float db);

// Below the minimum becomes the minimum, then above the maximum becomes the
// maximum (so with minimum > maximum the result is the maximum).
void ClampToRange(int* value, int minimum, int maximum);

// Selection sort of the first `count` names, ascending by byte-wise
// comparison (upper case before lower case); equal names keep their order of
// being found first.
void SortFileNames(TFileName* names, int count);
// The same order for names held as strings (all of them, or the first `count`).
void SortFileNames(std::vector<std::string>& names);
void SortFileNames(std::vector<std::string>& names, std::size_t count);

// 'a'-'z' become 'A'-'Z' in place; every other character stays.
void UpperCaseText(char* text);
void UpperCaseText(std::string& text);

// ---- Level readouts -------------------------------------------------------

enum class ReadoutColour { Black, Lime, Yellow, Red };
enum class ReadoutAlignment { RightJustify, Center };

// What a level readout shows: its text, colours and alignment, and for the
// mute form the mute button's caption and the muted flag.
struct LevelReadout {
    std::string text;
    ReadoutColour background = ReadoutColour::Black;
    ReadoutColour font = ReadoutColour::Lime;
    ReadoutAlignment alignment = ReadoutAlignment::RightJustify;
    bool setsColours = true;       // false: the label keeps its colours and alignment
    std::string buttonCaption;     // mute form only
    std::uint8_t muted = 0;        // mute form only
};

// "%2.1f dB" of the level.
std::string LevelText(float db);
// "%2.1fdB" of the level when withDecimals is exactly 1, else "%2.0f".
std::string GraphicEQLevelText(float db, std::uint8_t withDecimals);

// value > limit: muted (yellow, red, centred "MUTE", button "UnMute", flag 1);
// else the level (black, lime, right-justified, button "Mute", flag 0).
LevelReadout LevelOrMuteReadout(int value, int limit, float db);
// Black, lime, right-justified, "%2.1f dB".
LevelReadout LevelReadoutOf(float db);
// Colours and alignment set unless keepColours is exactly 1.
LevelReadout GraphicEQLevelReadout(float db, std::uint8_t keepColours, std::uint8_t withDecimals);

// The readouts on a window's label (and mute button): they set the caption,
// and the colours and alignment where the readout says so. A null label or
// button is left out.
void ApplyLevelReadout(const LevelReadout& readout, TLabel* label, TButton* muteButton = nullptr);
// `muted` receives 1 when value > limit, else 0.
void ShowLevelOrMute(int value, int limit, TLabel* label, TButton* muteButton, std::uint8_t* muted,
                     float db);
void ShowLevel(TLabel* label, float db);
void ShowGraphicEQLevel(TLabel* label, float db, std::uint8_t keepColours, std::uint8_t withDecimals);
