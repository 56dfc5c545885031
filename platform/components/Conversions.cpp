/*
 * Parses numbers from text and formats them back for the component layer. The Try functions do the
 * parsing, report failure through their result and then leave the caller's value untouched; the
 * throwing pair wraps them and adds the error text. Formatting takes one rounded scientific string
 * apart and lays its digits out again, so the value is rounded once.
 */
#include "platform/components/Conversions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/system/Numbers.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text) {
    std::size_t a = 0, b = text.size();
    while (a < b && IsBlank(text[a])) ++a;
    while (b > a && IsBlank(text[b - 1])) --b;
    return text.substr(a, b - a);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool TryStrToFloat(const std::string& text, double& value) {
    const std::string s = Trimmed(text);
    if (s.empty()) return false;
    // The reader takes the plain decimal grammar only (no "inf", "nan" or
    // hex floats); the whole text must be that number.
    const qvn::sys::DecimalResult r = qvn::sys::ReadDecimal(s);
    // The number must span the whole trimmed text, so trailing characters are refused.
    if (r.used == 0 || r.used != s.size() || !std::isfinite(r.value)) return false;
    value = r.value;
    return true;
}

double StrToFloat(const std::string& text) {
    double v = 0.0;
    if (!TryStrToFloat(text, v)) throw EConvertError("'" + text + "' is not a valid floating point value");
    return v;
}

bool TryStrToInt(const std::string& text, int& value) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    bool negative = false;
    // The sign is consumed here, so a blank after it, as in "- 5", fails below as a non-digit.
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= n) return false;
    std::int64_t v = 0;
    if (text[i] == '$') {
        ++i;
        // Leading zeros count towards the eight digits.
        if (i >= n || n - i > 8) return false;
        for (; i < n; ++i) {
            int d = HexValue(text[i]);
            if (d < 0) return false;
            v = v * 16 + d;
        }
        // All 32 bits as they are: "$FFFFFFFF" is -1.
        auto bits = static_cast<std::uint32_t>(v);
        // Unsigned negation wraps by definition: "-$10" becomes 0xFFFFFFF0, which reads as -16.
        if (negative) bits = 0u - bits;
        value = static_cast<int>(static_cast<std::int32_t>(bits));
        return true;
    }
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        // Testing after each digit keeps v from overflowing on long input. 2147483648 itself
        // passes because it is valid after a minus sign; the range test below refuses it without
        // one.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const std::string& text) {
    int v = 0;
    if (!TryStrToInt(text, v)) throw EConvertError("'" + text + "' is not a valid integer value");
    return v;
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0) return "0";
    // 15 significant digits, rounded once by the C library.
    const std::string e = qvn::sys::Format("%.14e", std::fabs(value));
    const std::size_t ePos = e.find('e');
    std::string digits = e.substr(0, 1) + e.substr(2, ePos - 2);
    const int exponent = std::atoi(e.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    // The exponent comes from the rounded text, so 999999999999999.9 has already become 1E15 here.
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent >= 0) {
        // 1234.5 gives digits "12345" and exponent 3, so four digits precede the point; 1500 gives
        // "15" and is padded with two zeros.
        const std::size_t intDigits = std::size_t(exponent) + 1;
        if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
        return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
    // 0.00012 has exponent -4, so three zeros go between the point and "12".
    return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
}
