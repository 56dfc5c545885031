#include "family1/EQSelect7K2A.h"

#include <algorithm>

#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"

TEQSelectForm7K2A::TEQSelectForm7K2A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver->GetAddress();
    AllPassOn = false;
    SetCaption("EQ Select");
    SetLeft(30);
    SetTop(2);
    SetClientWidth(169);
    SetClientHeight(299);
    AllpassRadioButton = new TRadioButton(this);
    AllpassRadioButton->SetName("AllpassRadioButton");
    AllpassRadioButton->SetCaption("ALL PASS");
    AllpassRadioButton->OnClick = [this] {
        if (!settingAllPass_) AllPassButtonClick();
    };
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

void TEQSelectForm7K2A::SetAllPassChecked(bool checked) {
    settingAllPass_ = true;
    AllpassRadioButton->SetChecked(checked);
    settingAllPass_ = false;
}

std::string TEQSelectForm7K2A::BankText(int bank) const {
    const std::vector<std::string>& items = BankItems[bank];
    const int i = BankItemIndex[bank];
    if (i < 0 || i >= static_cast<int>(items.size())) return std::string();
    return items[static_cast<std::size_t>(i)];
}

void TEQSelectForm7K2A::FormCreate() { ResetEQData(); }

void TEQSelectForm7K2A::LoadEQSelectBoxes() {
    const std::vector<std::string> names = DriverHost().EQFileNames();
    const int n = static_cast<int>(names.size());
    for (int k = 0; k < 5; ++k) {
        BankItems[k] = names;
        BankItemIndex[k] = n > k ? k : 0;
    }
}

void TEQSelectForm7K2A::GetEQData(int bank) {
    BankFileName[bank] = BankText(bank);
    if (Driver->LoadEqFile(bank, BankFileName[bank]) == 0) DriverHost().RefreshFiles();
}

void TEQSelectForm7K2A::SelectEQ(int bank) {
    for (int k = 0; k < 5; ++k) BankChecked[k] = k == bank;
    AllPassOn = false;
    SetAllPassChecked(false);
    Driver->SetBank(bank);
    Driver->DownloadBank();
}

void TEQSelectForm7K2A::CheckBank(int bank) {
    if (BankChecked[bank]) return;
    BankChecked[bank] = true;
    SelectEQ(bank);
}

void TEQSelectForm7K2A::ResetEQData() {
    for (std::string& name : BankFileName) name.clear();
    LoadEQSelectBoxes();
    GetEQ2Data();
    GetEQ3Data();
    GetEQ4Data();
    GetEQ5Data();
    GetEQ1Data();
    SelectEQ_A();
}

void TEQSelectForm7K2A::RefreshEQData() {
    LoadEQSelectBoxes();
    for (int k = 0; k < 5; ++k) {
        const std::vector<std::string>& items = BankItems[k];
        const auto found = std::find(items.begin(), items.end(), BankFileName[k]);
        if (found == items.end() || BankFileName[k].empty()) {
            BankItemIndex[k] = 0;
            GetEQData(k);
        } else {
            BankItemIndex[k] = static_cast<int>(found - items.begin());
        }
        BankFileName[k] = BankText(k);
    }
    SelectEQ_A();
    DriverHost().SetStatus("EQ Files refreshed", TStatusColour::Red, TStatusColour::Yellow);
}

void TEQSelectForm7K2A::UpdateAfterGraphicEQSelected() {
    for (bool& checked : BankChecked) checked = false;
}

void TEQSelectForm7K2A::AllPassButtonClick() {
    if (!AllPassOn) {
        AllPassOn = true;
        Driver->SetToAllpassMode();
        SetAllPassChecked(true);
        for (bool& checked : BankChecked) checked = false;
    } else {
        AllPassOn = false;
        Driver->SetNormalMode();
        SetAllPassChecked(false);
        CheckBank(0);
        for (int k = 1; k < 5; ++k) BankChecked[k] = false;
    }
}

void TEQSelectForm7K2A::FormActivate() {
    const int b = Driver->GetBank();
    if (b >= 0 && b <= 4) {
        for (int k = 0; k < 5; ++k)
            if (k != b) BankChecked[k] = false;
        CheckBank(b);
        for (int k = 0; k < 5; ++k)
            if (k != b) BankChecked[k] = false;
    }
    SetAllPassChecked(false);
}
