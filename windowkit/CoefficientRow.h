#pragma once
// One coefficient of a second-family register as the coefficient editors
// show it: a decimal edit, four or eight hex byte edits, and optionally a dB
// readout, converted into each other by the same rules everywhere.
//
//   decimal text -> word: read as far as it forms a number (a strict row
//                         refuses any other text), times 2^23, clamped to
//                         the word's range, truncated toward zero
//   word -> decimal text: "%25.23f" of the word's exact value (its top bits
//                         beyond the word's width ignored), never rounded
//                         to single precision: the text read back gives the
//                         same word, so a row the user leaves untouched
//                         never changes a byte
//   byte edit -> byte:    first two characters as hex digits, anything else 0
//   byte -> byte edit:    two lower-case hex digits
//   dB readout:           20 log10 |x|, "Negative Infinity" for zero
//
// The layout creates the controls; the row binds their events and keeps no
// value of its own: the edits are the state, as the user sees them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/components/Controls.h"

namespace qvn::windowkit {

struct TCoefficientRowControls {
    TEdit* Decimal = nullptr;
    // Byte edits in the register's order, most significant first; the
    // first ByteCount are used.
    std::array<TEdit*, 8> Bytes{};
    TEdit* Db = nullptr;               // the dB readout, when the row has one
    TButton* DecimalEnter = nullptr;   // optional
    TButton* HexEnter = nullptr;       // optional
};

struct TCoefficientRowOptions {
    // 4: signed 5.23 in four bytes; 8: signed 25.23 in eight.
    int ByteCount = 4;
    // Every change of the decimal text, typed or set, converts it into the
    // byte edits (and the dB readout).
    bool ConvertOnChange = false;
    // Bytes to decimal ends with decimal to bytes, so the byte edits show
    // the word in its canonical form (top bits sign-extended).
    bool CanonicalAfterHex = false;
    // Leaving the decimal edit converts to bytes, leaving a byte edit to
    // decimal. Off for rows the window fills itself (a complement row).
    bool ConvertOnExit = true;
    // A second row that shows 1 - x (x the number of the decimal text, in
    // the general format with up to 15 significant digits) whenever this row
    // converts its decimal text; its own decimal-to-bytes then runs.
    class TCoefficientRow* Complement = nullptr;
    // The decimal text must be a number as the library reads one
    // (StrToFloat): a text that is none raises EConvertError before any
    // edit changes, so the window's step stops there. Off: the text is read
    // as far as it forms a number and never fails.
    bool Strict = false;
};

class TCoefficientRow {
public:
    TCoefficientRow(const TCoefficientRowControls& controls, const TCoefficientRowOptions& options);
    TCoefficientRow(const TCoefficientRow&) = delete;
    TCoefficientRow& operator=(const TCoefficientRow&) = delete;

    // Largest image the row fills: subaddress byte and eight data bytes.
    static constexpr int kImageSize = 9;

    const TCoefficientRowControls& Controls() const { return controls_; }
    int ByteCount() const { return options_.ByteCount; }
    void SetComplement(TCoefficientRow* row) { options_.Complement = row; }

    std::string DecimalText() const;
    void SetDecimalText(const std::string& text);

    // Decimal edit into the image's data bytes 1..ByteCount (byte 0 is not
    // touched), then into the byte edits, the dB readout and the complement.
    // A strict row raises EConvertError first when the text is no number.
    void DecimalToBytes(std::uint8_t* image);
    void DecimalToBytes();
    // Byte edits into the image's data bytes, their word into the decimal
    // edit, then the dB readout of that word.
    void BytesToDecimal(std::uint8_t* image);
    void BytesToDecimal();

    // The byte edits as bytes, into data bytes 1..ByteCount of the image.
    void ReadBytes(std::uint8_t* image) const;
    // Data bytes 1..ByteCount of the image into the byte edits.
    void ShowBytes(const std::uint8_t* image);
    // The dB readout of the word in data bytes 1-4 of the image.
    void ShowDb(const std::uint8_t* image);

    // ---- the conversions, for windows that need them without a row

    // Exact text of the word in data bytes 1..byteCount.
    static std::string WordText(const std::uint8_t* image, int byteCount);
    static void EncodeWord(std::string_view text, std::uint8_t* image, int byteCount);
    // "Negative Infinity" for a zero word, else "%2.20f" of its level.
    static std::string DbText(const std::uint8_t* image);
    // 1 - x in the general format with up to 15 significant digits.
    static std::string ComplementText(std::string_view text);

private:
    TCoefficientRowControls controls_;
    TCoefficientRowOptions options_;
};

}  // namespace qvn::windowkit
