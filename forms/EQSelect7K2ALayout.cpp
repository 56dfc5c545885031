// The equaliser preset window: five bank slots A to E stacked from the top,
// each a panel with a radio button whose caption a combo box covers, then
// "ALL PASS" and "CLOSE".
#include "family1/EQSelect7K2A.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

void TEQSelectForm7K2A::BuildLayout() {
    FixedWindow(this, "EQ Select", 30, 2, 169, 299);
    EQPanel = Panel(this, {0, 0, 169, 299});
    EQLabel = Text(EQPanel, {44, 8, 80, 16}, "EQ SELECT", kArialBold);

    const char* names[BankCount] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < BankCount; ++k) {
        // The list covers the radio's caption; its circle stays visible on the left.
        TChoiceSlot& slot = Slots_[static_cast<std::size_t>(k)] =
            ChoiceSlot(EQPanel, {5, 30 + 34 * k, 159, 30}, {6, 6, 147, 17}, {24, 4, 129, 21});
        slot.Panel->SetName(std::string("EQSelectPanel") + names[k]);
        slot.Radio->SetName(std::string("EQRadioButton") + names[k]);
        ApplyTextLook(slot.Radio, {"Arial", false, clMaroon, 0});
        slot.Radio->SetCaption("ALLPASS.EQ");
        slot.List->SetName(std::string("EQSelectBox") + names[k]);
        slot.List->SetColor(clWhite);
        ApplyTextLook(slot.List, {"Arial", false, clNavy, 0});
        slot.List->SetText("ALLPASS.EQ");
    }
    EQSelectPanelA = BankPanel(0);
    EQRadioButtonA = BankRadio(0);
    EQSelectBoxA = BankBox(0);
    EQSelectPanelB = BankPanel(1);
    EQRadioButtonB = BankRadio(1);
    EQSelectBoxB = BankBox(1);
    EQSelectPanelC = BankPanel(2);
    EQRadioButtonC = BankRadio(2);
    EQSelectBoxC = BankBox(2);
    EQSelectPanelD = BankPanel(3);
    EQRadioButtonD = BankRadio(3);
    EQSelectBoxD = BankBox(3);
    EQSelectPanelE = BankPanel(4);
    EQRadioButtonE = BankRadio(4);
    EQSelectBoxE = BankBox(4);

    AllpassRadioButton = new TRadioButton(EQPanel);
    AllpassRadioButton->SetName("AllpassRadioButton");
    AllpassRadioButton->SetBounds(11, 208, 100, 17);
    AllpassRadioButton->SetCaption("ALL PASS");

    CloseButton = qvn::kit::CloseButton(EQPanel, {47, 256, 75, 25});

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
