// Decimal text as the tool reads every typed or stored number, and the
// fixed-point converters of the second family that take it: any text gives
// a number (0 without one) and register words within their width.
// seeds: *.EQ *.Gr
#include <string_view>

#include "drivers/HexConverts.h"
#include "fuzz/FuzzInput.h"
#include "platform/system/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = qvn::fuzz::Text(data, size);
    const qvn::sys::DecimalResult r = qvn::sys::ReadDecimal(text);
    if (r.used > text.size() || (r.used == 0 && r.value != 0.0)) std::abort();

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
