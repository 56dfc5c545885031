#pragma once
// Small conversions and text helpers shared by the configuration reader, the
// preset parsers and the first-family control windows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The level readouts (their texts and how a window's label shows them) are
// the window kit's; the drivers' callers reach them through this header.
#include "windowkit/LevelReadouts.h"
