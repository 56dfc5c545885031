#pragma once
// The first-family EEPROM images: sizes and offsets of the four layouts the
// board's boot loader reads, and the caption writer of the listings. The
// image operations themselves are the drivers' (TZVA7002 writes the images,
// TZVA7001 contributes its blocks as the sub-device).
#include <cstdint>
#include <iosfwd>

namespace qvn::eeprom {

// Every image starts with this byte; the next one says which layout follows.
constexpr std::uint8_t kSignature = 0x2A;
constexpr std::uint8_t kIdOneBank = 0x00;               // "2.0     512"
constexpr std::uint8_t kIdFiveBanks = 0x82;             // "2.0     2048"
constexpr std::uint8_t kIdOneBankSubDevice = 0x03;
constexpr std::uint8_t kIdFiveBanksSubDevice = 0x81;

constexpr int kSizeOneBank = 496;
constexpr int kSizeFiveBanks = 1457;
constexpr int kSizeOneBankSubDevice = 512;
constexpr int kSizeFiveBanksSubDevice = 1877;

constexpr int kBiquadBytes = 15;
constexpr int kBiquadBlockBytes = 7 * kBiquadBytes;  // 105
constexpr int kFormDataBytes7002 = 33;
constexpr int kFormDataBytes7001 = 17;
constexpr int kToneTableBytes = 236;

// Offsets shared by all four layouts.
constexpr int kFormDataOffset = 2;
constexpr int kFirstLeftBiquadsOffset = 49;
constexpr int kToneTablesOffset = 154;
constexpr int kAfterToneTablesOffset = 390;
constexpr int kSecondPartOffset = 512;  // banks 1..4 of the five-bank layouts

// Line end of every text the images write (listing captions and hex lines).
inline constexpr const char* kLineEnd = "\r\n";

// A caption line of a listing, followed by a line end unless `lineEnd` is
// false; a stream that is not open or has failed gets nothing.
void WriteCaption(std::ostream& listing, const char* caption, bool lineEnd = true);

}  // namespace qvn::eeprom
