// Decimal text as the tool reads every typed or stored number, and the
// fixed-point converters of the second family that take it: any text gives
// what the C library's conversion gives for its longest decimal prefix
// (blanks, sign, digits with one point, an exponent with digits; no
// hexadecimal, "inf" or "nan"), 0 with nothing used without one, and
// register words within their width.
// seeds: *.EQ *.Gr
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drivers/HexConverts.h"
#include "fuzz/FuzzInput.h"
#include "platform/system/Numbers.h"

namespace {

// The longest prefix of the text in the decimal grammar; 0 when none.
std::size_t DecimalPrefix(const std::string& t) {
    auto digit = [&t](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    std::size_t i = 0;
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (digit(j)) {
            while (digit(j)) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = qvn::fuzz::Text(data, size);
    const qvn::sys::DecimalResult r = qvn::sys::ReadDecimal(text);
    if (r.used > text.size() || (r.used == 0 && r.value != 0.0)) std::abort();
    const std::size_t used = DecimalPrefix(text);
    const double expected = used ? std::strtod(text.substr(0, used).c_str(), nullptr) : 0.0;
    if (r.used != used || !(r.value == expected || (std::isnan(r.value) && std::isnan(expected)))) std::abort();

    std::uint8_t narrow[1 + 4] = {0x5A};
    THexConvertForm::EncodeCoefficient(text, narrow);
    if (narrow[0] != 0x5A) std::abort();  // byte 0 is the subaddress, never touched
    char shown[THexConvertForm::kCoefficientTextSize];
    THexConvertForm::CoefficientText(narrow, shown);

    std::uint8_t wide[1 + 8] = {0x5A};
    THexConvertForm::EncodeWideCoefficient(text, wide);
    if (wide[0] != 0x5A) std::abort();
    char wideShown[THexConvertForm::kWideCoefficientTextSize];
    THexConvertForm::WideCoefficientText(wide, wideShown);
    return 0;
}
