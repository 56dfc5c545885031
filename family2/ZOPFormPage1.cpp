#include "family2/ZOPFormPage1.h"

#include "app/DeviceTable.h"
#include "family2/BQ7100Unit.h"
#include "family2/DelayForms.h"
#include "family2/ZOPFormPage2.h"

TZOPFormPage1* ZOPFormPage1 = nullptr;

TZOPFormPage1::TZOPFormPage1() : TZOPFormPage1(0, 0, "1st 7100 Page 1", 0) {}

TZOPFormPage1::TZOPFormPage1(std::uint8_t address, int deviceIndex, const std::string& caption, int offset,
                             TComponent*)
    : TZOPPage(Design(), address, deviceIndex, caption, offset) {
    BuildBlocks();
    Create();
}

TZOPPage* TZOPFormPage1::SamePageAt(int position) const { return ZOPPage1[position]; }
TZOPPage* TZOPFormPage1::OtherPageAt(int position) const { return ZOPPage2[position]; }

// Every RD and BQ4 button selects the page's own chip first: a window left
// on the chip it was last selected for would edit another chip's registers
// from this chip's page.
void TZOPFormPage1::RDButtonClick(int) {
    if (!ThreeChDelayForm) return;
    ThreeChDelayForm->SelectDevice(DeviceIndex, Caption());
    ThreeChDelayForm->Show();
}

void TZOPFormPage1::BQ4ButtonClick(int) {
    if (!BQ4_7100Form) return;
    BQ4_7100Form->SelectDevice(DeviceIndex, Caption());
    BQ4_7100Form->Show();
}

void TZOPFormPage1::BQ12ButtonClick(int) {
    if (!BQ12_7100Form) return;
    BQ12_7100Form->SelectDevice(DeviceIndex, Caption());
    BQ12_7100Form->Show();
}
