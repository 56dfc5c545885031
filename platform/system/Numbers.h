#pragma once
// Locale-free numbers: the tool reads and prints every number with "."
// whatever the user's locale.
#include <cstddef>
#include <string>
#include <string_view>

namespace qvn::sys {

struct DecimalResult {
    double value = 0.0;   // 0 when no number was found
    std::size_t used = 0; // characters consumed, leading blanks included; 0 when no number
};

// Reads decimal text with the grammar of the C library's decimal conversion:
// leading blanks, optional sign, digits, ".", digits, optional exponent; stops
// at the first character that does not fit. Hexadecimal floats, "inf" and
// "nan" are not numbers here: "inf" and "nan" read as 0 with nothing used,
// "0x1A" reads as the decimal 0 before the "x" (one character used).
DecimalResult ReadDecimal(std::string_view text);

// Shorthand for ReadDecimal(text).value.
double DecimalValue(std::string_view text);

// printf-style formatting that always writes "." as the decimal point.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace qvn::sys
