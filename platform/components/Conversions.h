#pragma once
// The library's number conversions. They read and write "." as the decimal
// point whatever the locale, and raise EConvertError with the library's own
// text when the text is no number; the handler guard shows it like any
// other escaped exception ("'abc' is not a valid floating point value.").
#include <string>

#include "platform/components/Core.h"

class EConvertError : public Exception {
    using Exception::Exception;
};

// Decimal text with an optional sign, "." and exponent ("-1.5", ".5", "2E-3"),
// blanks allowed before and after; anything else (empty text, "1,5", "inf",
// "nan", "0x1p3", a value beyond double) raises EConvertError.
double StrToFloat(const std::string& text);
bool TryStrToFloat(const std::string& text, double& value);

// Decimal, or hexadecimal after "$" ("$7F", "-$10"), with blanks allowed
// before the number only; outside 32 bits (decimal) or more than eight hex
// digits raises EConvertError. Hex takes the 32 bits as they are ("$FFFFFFFF" = -1).
int StrToInt(const std::string& text);
bool TryStrToInt(const std::string& text, int& value);

// General format with 15 significant digits and no trailing zeros: fixed
// notation from 0.0001 up to 15 integer digits ("0.5", "-12.25", "0.0001"),
// else "d.ddddE-5" ("2.08333331163195E-5", "1E15"); "NAN", "INF", "-INF".
std::string FloatToStr(double value);
