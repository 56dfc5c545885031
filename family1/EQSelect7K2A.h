#pragma once
// TEQSelectForm7K2A: the equaliser preset window of a first-family chip (both
// models). It assigns a preset file (*.EQ) to each of the driver's five banks
// A to E, has the driver read it into that bank and switches the chip between
// banks; on models 2 and 4 it also switches the all-pass mode. It keeps no
// equaliser data itself: the names come from the main window's list, the
// banks and their download belong to the driver. It loads all five banks and
// downloads bank A while it is created.
//
// Each bank's radio button sits in a panel of its own, so the five are no
// group: the window unchecks the others itself. Checking an unchecked bank
// radio selects (and downloads) that bank, a click on the checked one does
// nothing; activation re-selects the driver's current bank exactly when its
// radio was not shown checked.
#include <array>
#include <cstdint>
#include <string>

#include "platform/components/Forms.h"
#include "windowkit/Layout.h"

class TZVA7000;

class TEQSelectForm7K2A : public TForm {
public:
    static constexpr int BankCount = 5;

    explicit TEQSelectForm7K2A(TZVA7000* driver, TComponent* owner = nullptr);

    TZVA7000* Driver = nullptr;  // not owned
    // Per bank A..E: the preset file assigned to it, as its combo box shows it.
    std::string BankFileName[BankCount];
    bool AllPassOn = false;
    std::uint8_t Address = 0;

    // ---- components (forms/EQSelect7K2ALayout.cpp) ----
    TPanel* EQPanel = nullptr;
    TLabel* EQLabel = nullptr;
    TPanel* EQSelectPanelA = nullptr;
    TPanel* EQSelectPanelB = nullptr;
    TPanel* EQSelectPanelC = nullptr;
    TPanel* EQSelectPanelD = nullptr;
    TPanel* EQSelectPanelE = nullptr;
    TRadioButton* EQRadioButtonA = nullptr;
    TRadioButton* EQRadioButtonB = nullptr;
    TRadioButton* EQRadioButtonC = nullptr;
    TRadioButton* EQRadioButtonD = nullptr;
    TRadioButton* EQRadioButtonE = nullptr;
    TComboBox* EQSelectBoxA = nullptr;
    TComboBox* EQSelectBoxB = nullptr;
    TComboBox* EQSelectBoxC = nullptr;
    TComboBox* EQSelectBoxD = nullptr;
    TComboBox* EQSelectBoxE = nullptr;
    // "ALL PASS"; the model-1 driver hides it.
    TRadioButton* AllpassRadioButton = nullptr;
    TButton* CloseButton = nullptr;

    // The slot controls of bank 0..4 (A..E).
    TPanel* BankPanel(int bank) const;
    TRadioButton* BankRadio(int bank) const;
    TComboBox* BankBox(int bank) const;

    void FormCreate();
    void FormActivate();
    // Every combo box gets the equaliser file list; box k picks item k when
    // there is one, else the first ("ALLPASS.EQ").
    void LoadEQSelectBoxes();
    // A bank's combo box changed: its text is assigned to the bank and read
    // into it (nothing is sent); a file that fails to open refreshes the
    // main window's file lists.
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
    // Checks a bank's radio from code, as a click on it: selects (and
    // downloads) the bank only when its radio was not checked.
    void CheckBank(int bank);
    void AllPassButtonClick();
    void CloseButtonClick();

    // Operations of the driver.
    // Forgets the file choices, loads every bank from its default file and
    // downloads bank A.
    void ResetEQData();
    // After the file list was rebuilt: a bank keeps its file while it is
    // still listed, else it is reloaded from "ALLPASS.EQ"; bank A is
    // selected and downloaded.
    void RefreshEQData();
    // A graphic equaliser owns the biquads now: no bank is shown selected.
    void UpdateAfterGraphicEQSelected();

private:
    // The five bank slots as the layout built them.
    std::array<qvn::kit::TChoiceSlot, BankCount> Slots_;
    void BuildLayout();
    // Checks or unchecks a bank radio without running its select operation.
    void SetBankChecked(int bank, bool checked);
    void ShowSlotSelected(int bank, bool selected);
    bool selecting_ = false;
};
