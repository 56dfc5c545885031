/*
 * Translates list indexes of the format windows into register bits and combines these into whole
 * register bytes. The forward direction reads tables whose rows follow the list order; the reverse
 * direction asks the constant classes, so both must agree on that order. The functions keep no
 * state.
 */
#include "family1/FormatCodes.h"

#include "drivers/McrBits.h"

namespace {

// An index below 0 or at N and beyond is replaced before the lookup: with three rows and default
// 1, items -1 and 3 both give row 1. The default itself is not checked, so it must be a valid row.
template <std::size_t N>
std::uint8_t BitsOf(const std::array<std::uint8_t, N>& bits, int item, int defaultItem) {
    if (item < 0 || static_cast<std::size_t>(item) >= N) item = defaultItem;
    return bits[static_cast<std::size_t>(item)];
}

constexpr std::array<std::uint8_t, 3> WordLength7K1A = {
    TMcr7k1a::WordLength16(), TMcr7k1a::WordLength18(), TMcr7k1a::WordLength20()};
constexpr std::array<std::uint8_t, 3> InputFormat7K1A = {
    TMcr7k1a::InputI2S(), TMcr7k1a::InputLeftJustified(), TMcr7k1a::InputRightJustified()};
constexpr std::array<std::uint8_t, 3> OutputFormat7K1A = {
    TMcr7k1a::OutputI2S(), TMcr7k1a::OutputLeftJustified(), TMcr7k1a::OutputRightJustified()};
// The fourth row makes item 3 valid here, while the same index on model 1 falls back to 18 bit.
constexpr std::array<std::uint8_t, 4> WordLength7K2A = {
    TMcr7k2a::WordLength16(), TMcr7k2a::WordLength18(), TMcr7k2a::WordLength20(),
    TMcr7k2a::WordLength24()};
constexpr std::array<std::uint8_t, 3> SerialMode7K2A = {
    TMcr7k2a::SerialI2S(), TMcr7k2a::SerialLeftJustified(), TMcr7k2a::SerialRightJustified()};

}  // namespace

// Default row 1 is 18 bit, the word length that InitMCR also sets.
std::uint8_t Mcr7K1AWordLengthBits(int item) { return BitsOf(WordLength7K1A, item, 1); }
std::uint8_t Mcr7K1AInputFormatBits(int item) { return BitsOf(InputFormat7K1A, item, 0); }
std::uint8_t Mcr7K1AOutputFormatBits(int item) { return BitsOf(OutputFormat7K1A, item, 0); }
int Mcr7K1AWordLengthItem(std::uint8_t bits) { return TMcr7k1a::WordLengthItem(bits); }
int Mcr7K1AInputFormatItem(std::uint8_t bits) { return TMcr7k1a::InputFormatItem(bits); }
int Mcr7K1AOutputFormatItem(std::uint8_t bits) { return TMcr7k1a::OutputFormatItem(bits); }

std::uint8_t Mcr7K1A(std::uint8_t wordLengthBits, std::uint8_t inputFormatBits,
                     std::uint8_t outputFormatBits) {
    // The fields are ORed without masking, so each argument may carry only bits of its own field;
    // a stray bit would alter another setting.
    return static_cast<std::uint8_t>(wordLengthBits | inputFormatBits | outputFormatBits |
                                     TMcr7k1a::FixedField1() | TMcr7k1a::FixedField2());
}

std::uint8_t Mcr7K2AWordLengthBits(int item) { return BitsOf(WordLength7K2A, item, 1); }
std::uint8_t Mcr7K2ASerialModeBits(int item) { return BitsOf(SerialMode7K2A, item, 0); }
int Mcr7K2AWordLengthItem(std::uint8_t bits) { return TMcr7k2a::WordLengthItem(bits); }
int Mcr7K2ASerialModeItem(std::uint8_t bits) { return TMcr7k2a::SerialModeItem(bits); }

std::uint8_t Mcr1_7K2A(std::uint8_t wordLengthBits, std::uint8_t serialModeBits) {
    return static_cast<std::uint8_t>(wordLengthBits | serialModeBits | TMcr7k2a::FixedField1() |
                                     TMcr7k2a::FixedField2() | TMcr7k2a::FixedField3() |
                                     TMcr7k2a::FixedField4());
}

std::uint8_t Mcr2_7K2A(bool bassTrebleDownload, bool allpass) {
    // The two flags are independent: both true give 0x80 | 0x02 = 0x82.
    return static_cast<std::uint8_t>(
        (bassTrebleDownload ? TMcr2_7k2a::BassTrebleDownload() : TMcr2_7k2a::NormalBassTreble()) |
        (allpass ? TMcr2_7k2a::AllpassMode() : TMcr2_7k2a::NormalMode()));
}

// The subaddress goes first, ahead of the value meant for that register.
std::array<std::uint8_t, 2> McrRegisterBytes(std::uint8_t mcr) { return {McrSubaddress, mcr}; }
std::array<std::uint8_t, 2> Mcr2RegisterBytes(std::uint8_t mcr2) { return {Mcr2Subaddress, mcr2}; }
