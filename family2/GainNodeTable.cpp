/*
 * Reads and writes a gain node's coefficient in the chip's map: row.Position picks the entry, and
 * TwoWord() picks between the accessors that take a word index and those that don't.
 */
#include "family2/GainNodeTable.h"

#include "regmap/ConfigData7100.h"

namespace qvn::family2 {

double GainOfNode(const TConfigData7100Form& map, const GainNodeRow& row) {
    const TRegisterEntry* entry = map.EntryAt(row.Position);
    return row.TwoWord() ? TConfigData7100Form::WordCoefficientValue(entry, row.Word)
                         : TConfigData7100Form::CoefficientValue(entry);
}

void SetGainOfNode(TConfigData7100Form& map, const GainNodeRow& row, std::string_view text) {
    TRegisterEntry* entry = map.EntryAt(row.Position);
    if (row.TwoWord())
        TConfigData7100Form::SetWordCoefficientFromText(text, entry, row.Word);
    else
        TConfigData7100Form::SetCoefficientFromText(text, entry);
}

// Answers from byte 0 of the map entry, not from row.Subaddress.
std::uint8_t SubaddressOfNode(const TConfigData7100Form& map, const GainNodeRow& row) {
    return map.EntryAt(row.Position)[0];
}

}  // namespace qvn::family2
