// Hexadecimal text in all its readers: digit pairs of preset and band lines,
// bass and treble section lines, address columns and byte edits. None of
// them writes past its buffer, whatever the characters.
// seeds: *.EQ *.GRB *.BS
#include <vector>

#include "drivers/EqPresetFiles.h"
#include "drivers/Helpers.h"
#include "drivers/HexConverts.h"
#include "family1/BassTrebleTables.h"
#include "family1/GraphicEqFiles.h"
#include "fuzz/FuzzInput.h"
#include "regmap/RegisterFileStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = qvn::fuzz::Text(data, size);

    // Blanks are skipped, any other character starts a pair: at most one
    // byte per character and the zero after the last.
    std::vector<std::uint8_t> parsed(text.size() + 1);
    const int n = ParseEqHexText(text.c_str(), parsed.data());
    if (n < 0 || static_cast<std::size_t>(n) > text.size() / 2) std::abort();

    TGrBlock left{}, right{};
    const int count = PackEQBiQuads(text, 0x0A, right, 0x13, left);
    if (left[0] != 0x0A || right[0] != 0x13 || count < 1) std::abort();

    std::uint8_t coefficients[BassTrebleCoefficientBytes] = {};
    int read = 0;
    ReadBytesInLine(text, read, BassTrebleCoefficientBytes, coefficients);
    if (read < 0 || read > BassTrebleCoefficientBytes) std::abort();

    if (text.size() >= 2) HexPairToByte(text.c_str());
    THexConvertForm::ByteFromEditText(text);
    for (char c : text) {
        HexDigitValue(c);
        qvn::regmap::HexDigitValue(static_cast<unsigned char>(c));
        THexConvertForm::HexCharValue(c);
    }
    return 0;
}
