#pragma once
// TZVA7000: the abstract base of every chip driver. The rest of the tool
// reaches a chip only through these virtual operations and the five public
// fields; the slot order below is part of the contract and must not change.
#include <cstdint>
#include <iosfwd>
#include <string>

class TEqFile;  // an open equaliser preset file (drivers/EqPresetFile.h)

class TZVA7000 {
public:
    // Equaliser bank 0..4 (presets A to E). The first-family value windows
    // hold a pointer to it and always edit the record at this index.
    int CurrentBank = 0;
    // Configuration positions of chip 1..4; element 0 picks the main-window
    // group box, the window cascade and the board reset at creation.
    int DeviceIndex[4] = {0, 0, 0, 0};
    // I2C write addresses of chip 1..4 (element 0 for single-chip drivers).
    std::uint8_t Address[4] = {0, 0, 0, 0};
    // 1 while ResetDevice runs: every UnMute in between does nothing, so a
    // reset unmutes once, at its end.
    std::uint8_t Busy = 0;
    // The device label, 16 characters, not necessarily zero-terminated.
    char Label[16] = {};

    // ---- virtual operations, in slot order ----
    virtual void CloseWindows() = 0;
    virtual void CreateButtons() = 0;

    // EEPROM images. Streams are byte streams: the hex and listing streams
    // carry text, the binary stream raw bytes. The base writes nothing.
    virtual void WriteHexImage512(std::ostream& hex);
    virtual void WriteHexImage2048(std::ostream& hex);
    virtual void WriteHexImage512SubDevice(std::ostream& hex, TZVA7000* subDevice);
    virtual void WriteHexImage2048SubDevice(std::ostream& hex, TZVA7000* subDevice);
    virtual void WriteBinaryImage512(std::ostream& binary, std::ostream& listing);
    virtual void WriteBinaryImage512SubDevice(std::ostream& binary, std::ostream& listing,
                                              TZVA7000* subDevice);
    virtual void WriteBinaryImage2048(std::ostream& binary, std::ostream& listing);
    virtual void WriteBinaryImage2048SubDevice(std::ostream& binary, std::ostream& listing,
                                               TZVA7000* subDevice);

    virtual void CreateWindows() = 0;
    virtual int GetBank() = 0;
    virtual std::uint8_t GetAddress() = 0;
    // 1 when the file was opened and read, 0 when it could not be opened.
    virtual int LoadEqFile(int bank, const std::string& fileName) = 0;
    virtual void Mute() = 0;
    // Hex pairs of `text` into `buffer`, a zero byte after the last; returns
    // the number of bytes stored.
    virtual int ParseHexText(const char* text, std::uint8_t* buffer) = 0;
    // Reads the rest of a biquad line of `file` into a 256-byte entry:
    // entry[0] = code, then the hex pairs, then a zero byte. Returns the bytes
    // stored, the code included (16 for a complete biquad).
    virtual int ReadHexLine(TEqFile& file, std::uint8_t code, std::uint8_t* entry) = 0;
    virtual void RefreshFileLists() = 0;
    virtual void ResetDevice() = 0;
    virtual void ResetToNormalAfterFastLoad() = 0;
    virtual void DownloadBank() = 0;
    virtual int SetBank(int bank) = 0;
    virtual void SetToAllpassMode() = 0;
    virtual void SetToFastLoadMode() = 0;
    virtual void SetNormalMode() = 0;

    virtual void ShowAnalogControl();
    virtual void ShowDemo() = 0;
    virtual void ShowDebug() = 0;
    virtual void ShowDetail(int position) = 0;
    virtual void ShowDRC() = 0;
    virtual void ShowEQSelect() = 0;
    virtual void ShowFormat() = 0;
    virtual void ShowGraphicEQ() = 0;
    virtual void ShowLoudness();
    virtual void ShowMixer() = 0;
    virtual void ShowTone() = 0;
    virtual void ShowVolume() = 0;

    virtual void UnMute() = 0;
    virtual void UpdateAfterGraphicEQSelected() = 0;
    virtual void WriteFormDataBinary(std::ostream& binary, std::ostream& listing) = 0;
    virtual void WriteFormDataHex(std::ostream& hex) = 0;
    virtual void WriteLeftBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank);
    virtual void WriteRightBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank);
    virtual void WriteLeftBiquadsHex(std::ostream& hex, int bank);
    virtual void WriteRightBiquadsHex(std::ostream& hex, int bank);
    virtual ~TZVA7000();

    // ---- image byte writers (drivers/EepromImages.cpp) ----
    // A hex line is the byte in lower-case hexadecimal without leading zeros
    // or prefix, then CR LF (0x2A "2a", 0x00 "0", 0x0A "a"); the stream is
    // flushed after it. A raw byte goes to the binary stream as that one
    // byte. A stream that is not open or has failed gets nothing; the other
    // stream is still written. Each returns 1 when every stream it was given
    // took everything, else 0.
    static int WriteImageBytes(std::ostream& binary, std::ostream& listing,
                               const std::uint8_t* bytes, int from, int to);
    static int WriteHexLines(std::ostream& hex, const std::uint8_t* bytes, int from, int to);
    static int WriteImageByte(std::ostream& binary, std::ostream& listing, std::uint8_t byte);
    static int WriteHexLine(std::ostream& hex, std::uint8_t byte);
    static int WriteImageZeros(std::ostream& binary, std::ostream& listing, int count);
    static int WriteHexZeros(std::ostream& hex, int count);

    // ---- helpers of the concrete drivers ----
    // The label as text (at most 16 characters, up to the first zero).
    std::string LabelText() const;

    TZVA7000(const TZVA7000&) = delete;
    TZVA7000& operator=(const TZVA7000&) = delete;

protected:
    TZVA7000() = default;
    // Copies the first 16 characters of `label` (fewer when it is shorter;
    // the rest is zero).
    void SetLabel(const char* label);
};
