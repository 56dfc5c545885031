/*
 * Keeps a preset file for each of five equaliser banks and shows which bank, or the all-pass mode,
 * is in use. Reading a file and sending it are separate steps: GetEQData has the driver read a
 * file into a bank, while SelectEQ makes a bank current and downloads it. Creation runs both
 * through ResetEQData. Code that changes a bank radio only for display goes through
 * SetBankChecked, which holds selecting_ set meanwhile; a plain SetChecked is used where the
 * bank's select operation is wanted.
 */
#include "family1/EQSelect7K2A.h"

#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"

namespace {

// Sets a flag for a scope and puts it back after, also when a handler throws.
struct TFlagScope {
    bool& flag;
    // The earlier value is put back rather than false, so an inner scope leaves the flag set until
    // the outer one ends.
    bool was;
    explicit TFlagScope(bool& f) : flag(f), was(f) { flag = true; }
    ~TFlagScope() { flag = was; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
};

}  // namespace

TEQSelectForm7K2A::TEQSelectForm7K2A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver->GetAddress();
    AllPassOn = false;
    // The layout has to exist before Create, because FormCreate fills the combo boxes and captions
    // the radio buttons.
    BuildLayout();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TPanel* TEQSelectForm7K2A::BankPanel(int bank) const {
    return Slots_[static_cast<std::size_t>(bank)].Panel;
}

TRadioButton* TEQSelectForm7K2A::BankRadio(int bank) const {
    return Slots_[static_cast<std::size_t>(bank)].Radio;
}

TComboBox* TEQSelectForm7K2A::BankBox(int bank) const {
    return Slots_[static_cast<std::size_t>(bank)].List;
}

void TEQSelectForm7K2A::SetBankChecked(int bank, bool checked) {
    TFlagScope quiet(selecting_);
    BankRadio(bank)->SetChecked(checked);
}

void TEQSelectForm7K2A::ShowSlotSelected(int bank, bool selected) {
    BankPanel(bank)->SetColor(selected ? clMaroon : clSilver);
    BankRadio(bank)->SetColor(selected ? clYellow : clSilver);
}

void TEQSelectForm7K2A::FormCreate() { ResetEQData(); }

void TEQSelectForm7K2A::LoadEQSelectBoxes() {
    TStringList names;
    for (const std::string& name : DriverHost().EQFileNames()) names.Add(name);
    const int n = names.Count();
    for (int k = 0; k < BankCount; ++k) {
        TComboBox* box = BankBox(k);
        box->Items()->Assign(names);
        // With three files, banks A, B and C take items 0, 1 and 2, and D and E take item 0. An
        // empty list gives -1, no item.
        box->SetItemIndex(n > k ? k : (n > 0 ? 0 : -1));
    }
}

void TEQSelectForm7K2A::GetEQData(int bank) {
    // The name is stored and captioned before the load result is known, so a file that fails to
    // open is still recorded for the bank.
    BankFileName[bank] = BankBox(bank)->Text();
    BankRadio(bank)->SetCaption(BankFileName[bank]);
    if (Driver->LoadEqFile(bank, BankFileName[bank]) == 0) DriverHost().RefreshFiles();
}

void TEQSelectForm7K2A::SelectEQ(int bank) {
    SetBankChecked(bank, true);
    for (int k = 0; k < BankCount; ++k) {
        if (k != bank) SetBankChecked(k, false);
        // The current bank's box is hidden, so its file cannot be picked anew while the bank is
        // selected.
        BankBox(k)->SetVisible(k != bank);
        ShowSlotSelected(k, k == bank);
    }
    AllPassOn = false;
    AllpassRadioButton->SetChecked(false);
    // DownloadBank takes no bank number, so the bank has to be set first.
    Driver->SetBank(bank);
    Driver->DownloadBank();
}

void TEQSelectForm7K2A::CheckBank(int bank) { BankRadio(bank)->SetChecked(true); }

void TEQSelectForm7K2A::ResetEQData() {
    for (std::string& name : BankFileName) name.clear();
    // The boxes get their items first, since the GetEQ calls below take each file name from the
    // box text.
    LoadEQSelectBoxes();
    GetEQ2Data();
    GetEQ3Data();
    GetEQ4Data();
    GetEQ5Data();
    GetEQ1Data();
    SelectEQ_A();
}

void TEQSelectForm7K2A::RefreshEQData() {
    for (int k = 0; k < 4; ++k) BankPanel(k)->SetEnabled(false);
    LoadEQSelectBoxes();
    for (int k = 0; k < BankCount; ++k) {
        TComboBox* box = BankBox(k);
        const int found = BankFileName[k].empty() ? -1 : box->Items()->IndexOf(BankFileName[k]);
        if (found < 0) {
            box->SetItemIndex(0);
            GetEQData(k);
        } else {
            // The file may have moved in the rebuilt list, so only the index is updated; the
            // bank's data is not read again.
            box->SetItemIndex(found);
        }
        BankFileName[k] = box->Text();
        BankRadio(k)->SetCaption(BankFileName[k]);
    }
    SelectEQ_A();
    for (int k = 0; k < BankCount; ++k) BankPanel(k)->SetEnabled(true);
    DriverHost().SetStatus("EQ Files refreshed", TStatusColour::Red, TStatusColour::Yellow);
}

void TEQSelectForm7K2A::UpdateAfterGraphicEQSelected() {
    for (int k = 0; k < BankCount; ++k) {
        BankBox(k)->Show();
        SetBankChecked(k, false);
        ShowSlotSelected(k, false);
    }
}

void TEQSelectForm7K2A::AllPassButtonClick() {
    if (!AllPassOn) {
        AllPassOn = true;
        Driver->SetToAllpassMode();
        {
            TFlagScope quiet(selecting_);
            AllpassRadioButton->SetChecked(true);
        }
        // With every bank radio unchecked here, checking A on the way out counts as a change and
        // selects that bank again.
        for (int k = 0; k < BankCount; ++k) SetBankChecked(k, false);
    } else {
        AllPassOn = false;
        Driver->SetNormalMode();
        AllpassRadioButton->SetChecked(false);
        EQRadioButtonA->SetChecked(true);  // selects bank A when it was not shown checked
        for (int k = 1; k < BankCount; ++k) SetBankChecked(k, false);
    }
}

void TEQSelectForm7K2A::FormActivate() {
    // A bank number outside 0 to 4 leaves the bank radios as they are.
    const int b = Driver->GetBank();
    if (b == 0) {
        EQRadioButtonA->SetChecked(true);
        for (int k = 1; k < BankCount; ++k) SetBankChecked(k, false);
    } else if (b >= 1 && b < BankCount) {
        SetBankChecked(0, false);
        // Set without the quiet flag, so a radio not shown checked selects its bank. For b = 2, C
        // is checked and the other four are cleared quietly.
        BankRadio(b)->SetChecked(true);
        for (int k = 1; k < BankCount; ++k)
            if (k != b) SetBankChecked(k, false);
    }
    AllpassRadioButton->SetChecked(false);
}

void TEQSelectForm7K2A::CloseButtonClick() { Hide(); }
