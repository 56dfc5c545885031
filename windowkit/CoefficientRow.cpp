/*
 * Keeps a decimal edit, its byte edits, an optional dB readout and an optional complement row in
 * agreement. Both directions pass through a byte image whose data starts at index 1: decimal text
 * is encoded into it and shown from there, byte edits are read into it and turned back into exact
 * text. The edits hold the value, so a conversion starts by reading them, and setting the decimal
 * text can itself start the opposite conversion through the change handler.
 */
#include "windowkit/CoefficientRow.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "drivers/HexConverts.h"
#include "platform/components/Conversions.h"
#include "platform/system/Numbers.h"
#include "regmap/ConfigData7100.h"

namespace qvn::windowkit {

// The handlers capture the bare this pointer, so the row has to outlive any event its controls can
// still raise. The decimal edit and the first ByteCount byte edits must exist.
TCoefficientRow::TCoefficientRow(const TCoefficientRowControls& controls, const TCoefficientRowOptions& options)
    : controls_(controls), options_(options) {
    // Anything but 8 becomes 4, which keeps the loops inside both the byte edits and the image.
    if (options_.ByteCount != 8) options_.ByteCount = 4;
    if (options_.ConvertOnChange) controls_.Decimal->OnChange = [this] { DecimalToBytes(); };
    if (options_.ConvertOnExit) {
        controls_.Decimal->OnExit = [this] { DecimalToBytes(); };
        for (int i = 0; i < options_.ByteCount; ++i) controls_.Bytes[i]->OnExit = [this] { BytesToDecimal(); };
    }
    if (controls_.DecimalEnter) controls_.DecimalEnter->OnClick = [this] { DecimalToBytes(); };
    if (controls_.HexEnter) controls_.HexEnter->OnClick = [this] { BytesToDecimal(); };
}

std::string TCoefficientRow::DecimalText() const { return controls_.Decimal->Text(); }

void TCoefficientRow::SetDecimalText(const std::string& text) { controls_.Decimal->SetText(text); }

void TCoefficientRow::DecimalToBytes(std::uint8_t* image) {
    const std::string text = DecimalText();
    // The library's reader accepts only what the lenient one reads whole, so
    // a text it takes encodes to the same word.
    if (options_.Strict) StrToFloat(text);
    EncodeWord(text, image, options_.ByteCount);
    ShowBytes(image);
    if (controls_.Db) ShowDb(image);
    // A chain of complements must not lead back to this row, as nothing here would end the
    // recursion. The explicit conversion also serves a row without a change handler: "0.25" here
    // puts "0.75" and its bytes there.
    if (options_.Complement) {
        options_.Complement->SetDecimalText(ComplementText(text));
        options_.Complement->DecimalToBytes();
    }
}

void TCoefficientRow::DecimalToBytes() {
    std::uint8_t image[kImageSize] = {};
    DecimalToBytes(image);
}

void TCoefficientRow::BytesToDecimal(std::uint8_t* image) {
    ReadBytes(image);
    const std::string text = WordText(image, options_.ByteCount);
    // An edit set to the text it already holds reports no change, so a row
    // that converts on change would leave non-canonical bytes standing.
    const bool unchanged = DecimalText() == text;
    SetDecimalText(text);
    // This call fills an image of its own, so the caller's image keeps the bytes as typed: 0f ff
    // ff ff reads as -1 / 2^23, the edits then show ff ff ff ff, and the caller still holds 0f in
    // byte 1.
    if (options_.CanonicalAfterHex || (options_.ConvertOnChange && unchanged)) DecimalToBytes();
    if (controls_.Db) ShowDb(image);
}

void TCoefficientRow::BytesToDecimal() {
    std::uint8_t image[kImageSize] = {};
    BytesToDecimal(image);
}

void TCoefficientRow::ReadBytes(std::uint8_t* image) const {
    for (int i = 0; i < options_.ByteCount; ++i)
        image[1 + i] = THexConvertForm::ByteFromEditText(controls_.Bytes[i]->Text());
}

void TCoefficientRow::ShowBytes(const std::uint8_t* image) {
    for (int i = 0; i < options_.ByteCount; ++i)
        controls_.Bytes[i]->SetText(THexConvertForm::ByteEditText(image[1 + i]));
}

void TCoefficientRow::ShowDb(const std::uint8_t* image) {
    if (controls_.Db) controls_.Db->SetText(DbText(image));
}

std::string TCoefficientRow::WordText(const std::uint8_t* image, int byteCount) {
    const bool wide = byteCount == 8;
    // 28 bits of four bytes (the top nibble ignored) or 48 of eight (the
    // top four nibbles ignored); at most 48 bits, so the double is exact and
    // every such value has at most 23 decimals.
    std::uint8_t nibbles[16] = {};
    const int bytes = wide ? 8 : 4;
    for (int b = 0; b < bytes; ++b) {
        nibbles[2 * b] = image[1 + b] >> 4;
        nibbles[2 * b + 1] = image[1 + b] & 0x0F;
    }
    const int bits = wide ? 48 : 28;
    const std::uint64_t v = NibblesValue(nibbles, bytes, wide ? 4 : 1);
    std::int64_t s = static_cast<std::int64_t>(v);
    // A set top bit means a negative number: 0f 80 00 00 gives 260046848, less 2^28 that is
    // -8388608, and over 2^23 it is -1.
    if (v >> (bits - 1)) s -= std::int64_t{1} << bits;
    const double x = std::ldexp(static_cast<double>(s), -23);
    char digits[64];
    const auto res = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, 23);
    std::string text(digits, res.ptr);
    if (text.size() < 25) text.insert(0, 25 - text.size(), ' ');
    return text;
}

void TCoefficientRow::EncodeWord(std::string_view text, std::uint8_t* image, int byteCount) {
    if (byteCount == 8)
        THexConvertForm::EncodeWideCoefficient(text, image);
    else
        THexConvertForm::EncodeCoefficient(text, image);
}

std::string TCoefficientRow::DbText(const std::uint8_t* image) {
    const double db = TConfigData7100Form::CoefficientDb(image);
    if (db == TConfigData7100Form::NegativeInfinityDb()) return "Negative Infinity";
    return qvn::sys::Format("%2.20f", db);
}

std::string TCoefficientRow::ComplementText(std::string_view text) {
    // Fifteen digits hide the rounding of the subtraction: 0.9 gives "0.1" rather than
    // 0.09999999999999998.
    return qvn::sys::Format("%.15g", 1.0 - qvn::sys::DecimalValue(text));
}

}  // namespace qvn::windowkit
