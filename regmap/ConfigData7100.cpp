/*
 * Stamps each entry's byte 0 with its subaddress from the register table, then finds entries by
 * that byte. Both constructors write the stamps first, because the lookups match against them.
 * Size and address lookups share one position search and turn its -1 into 0 or null.
 */
#include "regmap/ConfigData7100.h"

TConfigData7100Form* ConfigData7100Form = nullptr;

TConfigData7100Form::TConfigData7100Form() { InitRegisterMap(); }

TConfigData7100Form::TConfigData7100Form(std::uint8_t address) : FDeviceAddress(address) {
    InitRegisterMap();
    SetChanged(1);
    EncodeMuteAll(false);
}

void TConfigData7100Form::InitRegisterMap() {
    for (const qvn::regmap::RegisterInfo& r : qvn::regmap::kRegisterTable) EntryAt(r.Position)[0] = r.Subaddress;
}

int TConfigData7100Form::PositionOfSubaddress(std::uint8_t subaddress) const {
    // The table says where the subaddress lives; the entries' own byte 0 has
    // the last word, so the lookup stays right even if one was rewritten.
    int guess = qvn::regmap::kPositionOfSubaddress[subaddress];
    if (EntryAt(guess)[0] == subaddress) return guess;
    // Reached only when the table's guess does not match; if several entries carry the same byte
    // 0, the lowest position wins.
    for (int p = 0; p < qvn::regmap::kRegisterCount; ++p)
        if (EntryAt(p)[0] == subaddress) return p;
    return -1;
}

int TConfigData7100Form::EntrySize(std::uint8_t subaddress) const {
    int p = PositionOfSubaddress(subaddress);
    return p < 0 ? 0 : SizeAt(p);
}

TRegisterEntry* TConfigData7100Form::EntryAddress(std::uint8_t subaddress) {
    int p = PositionOfSubaddress(subaddress);
    return p < 0 ? nullptr : EntryAt(p);
}

const TRegisterEntry* TConfigData7100Form::EntryAddress(std::uint8_t subaddress) const {
    int p = PositionOfSubaddress(subaddress);
    return p < 0 ? nullptr : EntryAt(p);
}
