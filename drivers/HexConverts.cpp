#include "drivers/HexConverts.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/system/Numbers.h"

THexConvertForm* HexConvertForm = nullptr;

namespace {

// The number at the start of the text. The reader already refuses "nan",
// "inf" and hexadecimal floats; a NaN must still never reach the integer
// conversion below, whatever produced it.
double ReadNumber(std::string_view text) {
    double d = qvn::sys::ReadDecimal(text).value;
    return std::isnan(d) ? 0.0 : d;
}

// Scales, clamps to [low, high] and truncates toward zero. Clamping happens
// on the double, so an infinity or a huge value lands on a limit and the
// conversion to an integer is always defined.
std::int64_t ScaledWord(std::string_view text, double low, double high) {
    double x = ReadNumber(text) * 8388608.0;
    if (x > high) x = high;
    if (x < low) x = low;
    return static_cast<std::int64_t>(x);
}

void WriteBigEndian(std::uint64_t word, std::uint8_t* data, int count) {
    for (int i = count - 1; i >= 0; --i) {
        data[i] = static_cast<std::uint8_t>(word & 0xFF);
        word >>= 8;
    }
}

}  // namespace

std::uint64_t NibblesValue(const std::uint8_t* nibbles, int byteCount, int start) {
    std::uint64_t v = 0;
    for (int k = start; k < 2 * byteCount; ++k) v = (v << 4) | (nibbles[k] & 0x0F);
    return v;
}

void THexConvertForm::EncodeCoefficient(std::string_view text, std::uint8_t* bytes) {
    std::int64_t n = ScaledWord(text, -134217728.0, 134217727.0);
    WriteBigEndian(static_cast<std::uint64_t>(n), bytes + 1, 4);
}

void THexConvertForm::EncodeWideCoefficient(std::string_view text, std::uint8_t* bytes) {
    std::int64_t n = ScaledWord(text, -140737488355328.0, 140737488355327.0);
    WriteBigEndian(static_cast<std::uint64_t>(n), bytes + 1, 8);
}

void THexConvertForm::FixedPointText(const std::uint8_t* bytes, char* text, int byteCount,
                                     int integerBits, int fractionBits, int skippedNibbles) {
    std::uint8_t nibbles[16] = {};
    for (int b = 0; b < byteCount && b < 8; ++b) {
        nibbles[2 * b] = bytes[1 + b] >> 4;
        nibbles[2 * b + 1] = bytes[1 + b] & 0x0F;
    }
    const int t = integerBits + fractionBits;
    std::uint64_t v = NibblesValue(nibbles, byteCount, skippedNibbles);
    std::int64_t s = static_cast<std::int64_t>(v);
    if (t > 0 && t < 64 && v >= (std::uint64_t{1} << (t - 1))) s -= std::int64_t{1} << t;

    // v has at most 48 bits, so the division is exact in double; the reader's
    // precision is that of the single-precision result.
    float q = static_cast<float>(static_cast<double>(s) / std::ldexp(1.0, fractionBits));

    // "%25.23f" without the locale: the point is always ".".
    char digits[64];
    auto res = std::to_chars(digits, digits + sizeof digits, static_cast<double>(q),
                             std::chars_format::fixed, 23);
    int len = res.ec == std::errc() ? static_cast<int>(res.ptr - digits) : 0;
    int pad = len < 25 ? 25 - len : 0;
    std::memset(text, ' ', pad);
    std::memcpy(text + pad, digits, len);
    text[pad + len] = '\0';
}

void THexConvertForm::CoefficientText(const std::uint8_t* bytes, char* text) {
    FixedPointText(bytes, text, 4, 5, 23, 1);
}

void THexConvertForm::WideCoefficientText(const std::uint8_t* bytes, char* text) {
    FixedPointText(bytes, text, 8, 25, 23, 4);
}

int THexConvertForm::HexCharValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

std::string THexConvertForm::ByteEditText(std::uint8_t value) {
    static const char kDigits[] = "0123456789abcdef";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::uint8_t THexConvertForm::ByteFromEditText(std::string_view text) {
    int high = text.size() > 0 ? HexCharValue(text[0]) : 0;
    int low = text.size() > 1 ? HexCharValue(text[1]) : 0;
    return static_cast<std::uint8_t>(high * 16 + low);
}
