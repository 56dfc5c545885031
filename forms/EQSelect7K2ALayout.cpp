// The equaliser preset window: five bank slots A to E stacked from the top,
// each a panel with a radio button whose caption a combo box covers, then
// "ALL PASS" and "CLOSE".
#include "family1/EQSelect7K2A.h"

void TEQSelectForm7K2A::BuildLayout() {
    SetCaption("EQ Select");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(30);
    SetTop(2);
    SetClientWidth(169);
    SetClientHeight(299);

    EQPanel = new TPanel(this);
    EQPanel->SetBounds(0, 0, 169, 299);
    EQPanel->SetBevelOuter(bvLowered);
    EQPanel->SetColor(clSilver);

    EQLabel = new TLabel(EQPanel);
    EQLabel->SetBounds(44, 8, 80, 16);
    EQLabel->Font()->SetName("Arial");
    EQLabel->Font()->SetStyle(fsBold);
    EQLabel->SetCaption("EQ SELECT");

    TPanel** panels[BankCount] = {&EQSelectPanelA, &EQSelectPanelB, &EQSelectPanelC, &EQSelectPanelD,
                                  &EQSelectPanelE};
    TRadioButton** radios[BankCount] = {&EQRadioButtonA, &EQRadioButtonB, &EQRadioButtonC,
                                        &EQRadioButtonD, &EQRadioButtonE};
    TComboBox** boxes[BankCount] = {&EQSelectBoxA, &EQSelectBoxB, &EQSelectBoxC, &EQSelectBoxD,
                                    &EQSelectBoxE};
    const char* names[BankCount] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < BankCount; ++k) {
        TPanel* panel = *panels[k] = new TPanel(EQPanel);
        panel->SetName(std::string("EQSelectPanel") + names[k]);
        panel->SetBounds(5, 30 + 34 * k, 159, 30);
        panel->SetColor(clSilver);

        TRadioButton* radio = *radios[k] = new TRadioButton(panel);
        radio->SetName(std::string("EQRadioButton") + names[k]);
        radio->SetBounds(6, 6, 147, 17);
        radio->SetColor(clSilver);
        radio->Font()->SetName("Arial");
        radio->Font()->SetColor(clMaroon);
        radio->SetCaption("ALLPASS.EQ");

        // Over the radio's caption; its circle stays visible on the left.
        TComboBox* box = *boxes[k] = new TComboBox(panel);
        box->SetName(std::string("EQSelectBox") + names[k]);
        box->SetBounds(24, 4, 129, 21);
        // Pick-only: a typed name would be loaded at every keystroke.
        box->SetStyle(csDropDownList);
        box->SetColor(clWhite);
        box->Font()->SetName("Arial");
        box->Font()->SetColor(clNavy);
        box->SetText("ALLPASS.EQ");
    }

    AllpassRadioButton = new TRadioButton(EQPanel);
    AllpassRadioButton->SetName("AllpassRadioButton");
    AllpassRadioButton->SetBounds(11, 208, 100, 17);
    AllpassRadioButton->SetCaption("ALL PASS");

    CloseButton = new TButton(EQPanel);
    CloseButton->SetBounds(47, 256, 75, 25);
    CloseButton->SetCaption("CLOSE");

    // A handler runs only for a user's click (or a check that must select);
    // the window's own checks and unchecks go through SetBankChecked.
    EQRadioButtonA->OnClick = [this] { if (!selecting_) SelectEQ_A(); };
    EQRadioButtonB->OnClick = [this] { if (!selecting_) SelectEQ_B(); };
    EQRadioButtonC->OnClick = [this] { if (!selecting_) SelectEQ_C(); };
    EQRadioButtonD->OnClick = [this] { if (!selecting_) SelectEQ_D(); };
    EQRadioButtonE->OnClick = [this] { if (!selecting_) SelectEQ_E(); };
    EQSelectBoxA->OnChange = [this] { GetEQ1Data(); };
    EQSelectBoxB->OnChange = [this] { GetEQ2Data(); };
    EQSelectBoxC->OnChange = [this] { GetEQ3Data(); };
    EQSelectBoxD->OnChange = [this] { GetEQ4Data(); };
    EQSelectBoxE->OnChange = [this] { GetEQ5Data(); };
    AllpassRadioButton->OnClick = [this] { if (!selecting_) AllPassButtonClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
