#pragma once
// Fixed-point converters of the second family: decimal text to the signed
// 5.23 (four data bytes) and 25.23 (eight data bytes) register words and back.
//
// Every buffer is laid out like a register entry: byte 0 is the subaddress,
// which the converters never read or write; the data bytes follow, most
// significant first.
//
// The converters are static and keep no state, so the register map and the
// windows use them without an instance and without the window system. The
// form also carries a small converter window of its own, which the program
// never shows.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/components/Forms.h"

// Unsigned value of nibbles[start] .. nibbles[2 * byteCount - 1], most
// significant first; exact for up to 48 bits.
std::uint64_t NibblesValue(const std::uint8_t* nibbles, int byteCount, int start);

class THexConvertForm : public TForm {
public:
    explicit THexConvertForm(TComponent* owner = nullptr);
    ~THexConvertForm() override;

    // Text buffers the readers need, terminator included.
    static constexpr int kCoefficientTextSize = 28;
    static constexpr int kWideCoefficientTextSize = 34;

    // Data bytes 1-4 := the 5.23 word of the number at the start of the text:
    // scaled by 2^23, clamped to 28 bits, truncated toward zero.
    static void EncodeCoefficient(std::string_view text, std::uint8_t* bytes);
    // Data bytes 1-8 := the 25.23 word, clamped to 48 bits.
    static void EncodeWideCoefficient(std::string_view text, std::uint8_t* bytes);

    // "%25.23f" of the word in data bytes 1-4 (top nibble ignored), read at
    // single precision; text must hold kCoefficientTextSize characters.
    static void CoefficientText(const std::uint8_t* bytes, char* text);
    // The same for the 25.23 word in data bytes 1-8 (bytes 1-2 ignored); text
    // must hold kWideCoefficientTextSize characters.
    static void WideCoefficientText(const std::uint8_t* bytes, char* text);

    // Reader behind the two above: data bytes 1..byteCount, the first
    // skippedNibbles nibbles ignored, a two's-complement word of
    // integerBits + fractionBits bits scaled by 2^fractionBits. The caller's
    // text buffer must hold the "%25.23f" text of the largest value of that
    // width (wider words than 25.23 are not supported).
    static void FixedPointText(const std::uint8_t* bytes, char* text, int byteCount,
                               int integerBits, int fractionBits, int skippedNibbles);

    // 0-9 for "0"-"9", 10-15 for "A"-"F" and "a"-"f", 0 for anything else.
    static int HexCharValue(char c);

    // The converter window's byte edits: a byte is shown as two lower-case
    // hex digits; an edit's first two characters are read back as the high
    // and low digit, a missing one counting as 0 and the rest ignored.
    static std::string ByteEditText(std::uint8_t value);
    static std::uint8_t ByteFromEditText(std::string_view text);

    // ---- the converter window

    TLabel* Byte1Label = nullptr;
    TLabel* Byte2Label = nullptr;
    TLabel* Byte3Label = nullptr;
    TLabel* Byte4Label = nullptr;
    TEdit* Byte1Edit = nullptr;
    TEdit* Byte2Edit = nullptr;
    TEdit* Byte3Edit = nullptr;
    TEdit* Byte4Edit = nullptr;
    TLabel* FloatLabel = nullptr;
    TEdit* FloatEdit = nullptr;
    TButton* EnterFloatButton = nullptr;  // the default button
    TButton* EnterByteButton = nullptr;
    TButton* CancelButton = nullptr;      // "STOP"

    // The text's 5.23 word into the buffer, then data bytes 1-4 into the
    // byte edits.
    void FloatToByteTexts(std::string_view text, std::uint8_t* bytes);
    // The byte edits into data bytes 1-4, then their value into the text
    // buffer (kCoefficientTextSize characters) and the float edit.
    void BytesToFloatText(std::uint8_t* bytes, char* text);

    void EnterFloatButtonClick();
    void EnterByteButtonClick();
    void FloatEditChange();
    // Ends the process at once with exit code 1, without any clean-up.
    [[noreturn]] void CancelButtonClick();

private:
    TEdit* ByteEdit(int i) const;
};

// The one instance made at start-up; the converters need no instance.
extern THexConvertForm* HexConvertForm;
