#include "family1/FormatCodes.h"

namespace {

template <std::size_t N>
std::uint8_t BitsOf(const std::array<std::uint8_t, N>& bits, int item, int defaultItem) {
    if (item < 0 || static_cast<std::size_t>(item) >= N) item = defaultItem;
    return bits[static_cast<std::size_t>(item)];
}

template <std::size_t N>
int ItemOf(const std::array<std::uint8_t, N>& bits, std::uint8_t value) {
    for (std::size_t i = 0; i < N; ++i)
        if (bits[i] == value) return static_cast<int>(i);
    return 0;
}

constexpr std::array<std::uint8_t, 3> WordLength7K1A = {0x00, 0x01, 0x02};
constexpr std::array<std::uint8_t, 3> InputFormat7K1A = {0x08, 0x00, 0x04};
constexpr std::array<std::uint8_t, 3> OutputFormat7K1A = {0x20, 0x00, 0x10};
constexpr std::array<std::uint8_t, 4> WordLength7K2A = {0x00, 0x01, 0x02, 0x03};
constexpr std::array<std::uint8_t, 3> SerialMode7K2A = {0x20, 0x00, 0x10};

constexpr std::uint8_t FixedBit6 = 0x40;

}  // namespace

std::uint8_t Mcr7K1AWordLengthBits(int item) { return BitsOf(WordLength7K1A, item, 1); }
std::uint8_t Mcr7K1AInputFormatBits(int item) { return BitsOf(InputFormat7K1A, item, 0); }
std::uint8_t Mcr7K1AOutputFormatBits(int item) { return BitsOf(OutputFormat7K1A, item, 0); }
int Mcr7K1AWordLengthItem(std::uint8_t bits) { return ItemOf(WordLength7K1A, bits); }
int Mcr7K1AInputFormatItem(std::uint8_t bits) { return ItemOf(InputFormat7K1A, bits); }
int Mcr7K1AOutputFormatItem(std::uint8_t bits) { return ItemOf(OutputFormat7K1A, bits); }

std::uint8_t Mcr7K1A(std::uint8_t wordLengthBits, std::uint8_t inputFormatBits,
                     std::uint8_t outputFormatBits) {
    return static_cast<std::uint8_t>(wordLengthBits | inputFormatBits | outputFormatBits | FixedBit6);
}

std::uint8_t Mcr7K2AWordLengthBits(int item) { return BitsOf(WordLength7K2A, item, 1); }
std::uint8_t Mcr7K2ASerialModeBits(int item) { return BitsOf(SerialMode7K2A, item, 0); }
int Mcr7K2AWordLengthItem(std::uint8_t bits) { return ItemOf(WordLength7K2A, bits); }
int Mcr7K2ASerialModeItem(std::uint8_t bits) { return ItemOf(SerialMode7K2A, bits); }

std::uint8_t Mcr1_7K2A(std::uint8_t wordLengthBits, std::uint8_t serialModeBits) {
    return static_cast<std::uint8_t>(wordLengthBits | serialModeBits | FixedBit6);
}

std::uint8_t Mcr2_7K2A(bool bassTrebleDownload, bool allpass) {
    return static_cast<std::uint8_t>((bassTrebleDownload ? Mcr2DownloadBits : 0) |
                                     (allpass ? Mcr2AllpassBits : 0));
}

std::array<std::uint8_t, 2> McrRegisterBytes(std::uint8_t mcr) { return {McrSubaddress, mcr}; }
std::array<std::uint8_t, 2> Mcr2RegisterBytes(std::uint8_t mcr2) { return {Mcr2Subaddress, mcr2}; }
