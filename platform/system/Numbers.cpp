#include "platform/system/Numbers.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace qvn::sys {

namespace {

// One "C" locale object for the whole process; a per-thread switch to it
// leaves the process locale (and other threads) alone.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Switches the calling thread to the "C" locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace

DecimalResult ReadDecimal(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    }
    if (digits == 0) return {};
    // The exponent belongs to the number only when at least one digit follows.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    // The accepted prefix is plain decimal, so the C conversion consumes all
    // of it and gives its rounding, overflow and underflow results.
    const std::string number(text.substr(start, i - start));
    DecimalResult r;
    r.value = strtod_l(number.c_str(), nullptr, CLocale());
    r.used = i;
    return r;
}

double DecimalValue(std::string_view text) { return ReadDecimal(text).value; }

std::string Format(const char* fmt, ...) {
    CLocaleScope scope;
    char small[256];
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const int len = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string out;
    if (len < 0) {
        va_end(again);
        return out;
    }
    if (static_cast<std::size_t>(len) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(len));
    } else {
        std::vector<char> big(static_cast<std::size_t>(len) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        out.assign(big.data(), static_cast<std::size_t>(len));
    }
    va_end(again);
    return out;
}

}  // namespace qvn::sys
