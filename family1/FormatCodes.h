#pragma once
// Bit values behind the list items of the serial format windows
// (TFormatForm7K1A, TFormatForm7K2A) and the main control register bytes
// they build. Window-free. An item index outside its list gives the
// default item's bits, so a register never carries bits of no item.
#include <array>
#include <cstdint>

#include "drivers/McrBits.h"

constexpr std::uint8_t McrSubaddress = 0x01;
constexpr std::uint8_t Mcr2Subaddress = 0x43;
constexpr std::uint8_t FastLoadBit = TMcr7k1a::FastLoadBit();  // the same bit in MCR1

// ---- Model 1: MCR = word length | input format | output format | 0x40 | 0x00
// Word length items "16", "18", "20"; format items "I2S", "Left Justified",
// "Right Justified" (the same three for input and output).
std::uint8_t Mcr7K1AWordLengthBits(int item);
std::uint8_t Mcr7K1AInputFormatBits(int item);
std::uint8_t Mcr7K1AOutputFormatBits(int item);
// Item index of the bits (for the lists after InitMCR); any other value is item 0
// (the constant classes' reverse maps).
int Mcr7K1AWordLengthItem(std::uint8_t bits);
int Mcr7K1AInputFormatItem(std::uint8_t bits);
int Mcr7K1AOutputFormatItem(std::uint8_t bits);
std::uint8_t Mcr7K1A(std::uint8_t wordLengthBits, std::uint8_t inputFormatBits,
                     std::uint8_t outputFormatBits);
constexpr std::uint8_t Mcr7K1ADefault = 0x69;  // "18", I2S in, I2S out

// ---- Model 2: MCR1 = word length | serial mode | 0x40 (fixed fields 0x00)
// Word length items "16", "18", "20", "24"; serial mode items "I2S",
// "Left Justified", "Right Justified".
std::uint8_t Mcr7K2AWordLengthBits(int item);
std::uint8_t Mcr7K2ASerialModeBits(int item);
int Mcr7K2AWordLengthItem(std::uint8_t bits);
int Mcr7K2ASerialModeItem(std::uint8_t bits);
std::uint8_t Mcr1_7K2A(std::uint8_t wordLengthBits, std::uint8_t serialModeBits);
constexpr std::uint8_t Mcr1_7K2ADefault = 0x61;  // "18", I2S

// MCR2 = download bits (0x80 bass and treble download) | all-pass bits (0x02).
constexpr std::uint8_t Mcr2DownloadBits = TMcr2_7k2a::BassTrebleDownload();
constexpr std::uint8_t Mcr2AllpassBits = TMcr2_7k2a::AllpassMode();
std::uint8_t Mcr2_7K2A(bool bassTrebleDownload, bool allpass);

// Two-byte register writes.
std::array<std::uint8_t, 2> McrRegisterBytes(std::uint8_t mcr);
std::array<std::uint8_t, 2> Mcr2RegisterBytes(std::uint8_t mcr2);
