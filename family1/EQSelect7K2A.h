#pragma once
// TEQSelectForm7K2A: the equaliser preset window of a first-family chip (both
// models). It assigns a preset file (*.EQ) to each of the driver's five banks
// A to E, has the driver read it into that bank and switches the chip between
// banks; on models 2 and 4 it also switches the all-pass mode. It loads all
// five banks and downloads bank A while it is created.
//
// The surface the drivers rely on. The bank slots are held as lists, picks
// and checks until the window's layout brings their combo boxes and radio
// buttons; they follow the radio rule of the component library: checking an
// unchecked bank selects (and downloads) it, checking a checked one does
// nothing, unchecking does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

class TZVA7000;

class TEQSelectForm7K2A : public TForm {
public:
    explicit TEQSelectForm7K2A(TZVA7000* driver, TComponent* owner = nullptr);

    TZVA7000* Driver = nullptr;  // not owned
    std::string BankFileName[5];
    bool AllPassOn = false;
    std::uint8_t Address = 0;

    // "ALL PASS"; the model-1 driver hides it.
    TRadioButton* AllpassRadioButton = nullptr;

    // Bank slots A..E: the combo box's items and picked item, the radio's check.
    std::vector<std::string> BankItems[5];
    int BankItemIndex[5] = {0, 0, 0, 0, 0};
    bool BankChecked[5] = {false, false, false, false, false};
    // The picked item's text of a bank slot ("" without items).
    std::string BankText(int bank) const;

    void FormCreate();
    void FormActivate();
    void LoadEQSelectBoxes();
    // A bank's combo box changed: its file is read into the bank (nothing is sent).
    void GetEQ1Data() { GetEQData(0); }
    void GetEQ2Data() { GetEQData(1); }
    void GetEQ3Data() { GetEQData(2); }
    void GetEQ4Data() { GetEQData(3); }
    void GetEQ5Data() { GetEQData(4); }
    void GetEQData(int bank);
    // A bank's radio button: the bank becomes current and is downloaded.
    void SelectEQ_A() { SelectEQ(0); }
    void SelectEQ_B() { SelectEQ(1); }
    void SelectEQ_C() { SelectEQ(2); }
    void SelectEQ_D() { SelectEQ(3); }
    void SelectEQ_E() { SelectEQ(4); }
    void SelectEQ(int bank);
    // Checks a bank's radio by the radio rule (selects it when it was unchecked).
    void CheckBank(int bank);
    void AllPassButtonClick();

    // Operations of the driver.
    void ResetEQData();
    void RefreshEQData();
    void UpdateAfterGraphicEQSelected();

private:
    void SetAllPassChecked(bool checked);
    bool settingAllPass_ = false;
};
