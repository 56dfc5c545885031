#include "family1/GraphicEQ7K1A.h"

#include "drivers/Helpers.h"
#include "drivers/ZVA7000.h"
#include "platform/system/Files.h"

TGraphicEQForm7K1A::TGraphicEQForm7K1A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver->GetAddress();
    SetCaption("ZVA7001 Graphic EQ");
    SetClientWidth(290);
    SetClientHeight(316);
    Create();
}

void TGraphicEQForm7K1A::FindGrData() {
    SelectedSlot = -1;
    SelectPanelsVisible = false;
    GrFileNames = qvn::sys::FindFiles("*.Gr", 50);
    for (std::string& name : GrFileNames) UpperCaseText(name);
    if (GrFileNames.empty()) return;
    SelectPanelsVisible = true;
}

void TGraphicEQForm7K1A::UpdateAfterSelectEQFormChange() { SelectedSlot = -1; }
