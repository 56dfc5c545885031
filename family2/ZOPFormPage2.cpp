/*
 * Supplies what page 2 adds to the shared page: the lookups of its own and its partner page, the
 * lighting of Dither nodes and the block buttons. The detail windows are globals shared between
 * chips, so a handler hands over the page's DeviceIndex and caption before the window shows, and
 * skips a window that does not exist. Where a window has channel radio buttons, the handler ends
 * by checking the one for the pressed button.
 */
#include "family2/ZOPFormPage2.h"

#include <cstring>

#include "app/DeviceTable.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DelayForms.h"
#include "family2/Dither7100Unit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/SpectrumAnalyzerUnit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOPFormPage1.h"

TZOPFormPage2* ZOPFormPage2 = nullptr;

TZOPFormPage2::TZOPFormPage2() : TZOPFormPage2(0, 0, "1st 7100 Page 2", 0) {}

TZOPFormPage2::TZOPFormPage2(std::uint8_t address, int deviceIndex, const std::string& caption, int offset,
                             TComponent*)
    : TZOPPage(Design(), address, deviceIndex, caption, offset) {
    BuildBlocks();
    Create();
}

TZOPPage* TZOPFormPage2::SamePageAt(int position) const { return ZOPPage2[position]; }
TZOPPage* TZOPFormPage2::OtherPageAt(int position) const { return ZOPPage1[position]; }

// The Dither buttons are not among the labels the base version recolours. Without this loop, a
// caption lit by one node press would stay lime after the next.
void TZOPFormPage2::ResetNodeLabels() {
    TZOPPage::ResetNodeLabels();
    for (TBitBtn* b : DitherButtons) b->Font()->SetColor(clBlack);
}

// A row with source "Dither2" matches at i = 1, so DitherButtons[1] and the destination's labels
// light and the base version is skipped. Rows with other sources light both ends as labels.
void TZOPFormPage2::LightNode(int row) {
    const qvn::family2::GainNodeRow& r = qvn::family2::kGainNodeTable[std::size_t(row)];
    static const char* const kDither[3] = {"Dither1", "Dither2", "Dither3"};
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(r.Source, kDither[i]) == 0) {
            DitherButtons[std::size_t(i)]->Font()->SetColor(clLime);
            LightText(r.Destination);
            return;
        }
    TZOPPage::LightNode(row);
}

// The detail windows join here once they exist: each is selected for this
// page's chip (DeviceIndex, Caption()) and then shown or brought to the front.

void TZOPFormPage2::BTButtonClick(int) {
    // Both windows are set up for this chip before either shows.
    if (Treble7100Form) Treble7100Form->SelectDevice(DeviceIndex, Caption());
    if (Bass7100Form) Bass7100Form->SelectDevice(DeviceIndex, Caption());
    if (Treble7100Form) Treble7100Form->Show();
    if (Bass7100Form) Bass7100Form->Show();
}

void TZOPFormPage2::VolButtonClick(int n) {
    if (!Vol7100Form) return;
    Vol7100Form->SelectDevice(DeviceIndex, Caption());
    Vol7100Form->Show();
    // The fine adjust starts on the pressed button's channel.
    CheckChannelRadio({Vol7100Form->Ch1RadioButton, Vol7100Form->Ch2RadioButton, Vol7100Form->Ch3RadioButton}, n);
}

void TZOPFormPage2::LoudButtonClick(int n) {
    TLoudness7100Form* w = Loudness7100Form;
    if (!w) return;
    w->SelectDevice(DeviceIndex, Caption());
    // The channel is set directly as well as by the radio button, since checking a button that is
    // already checked runs no click handler.
    w->SelectChannel(n);
    w->Show();
    CheckChannelRadio({w->Ch1RadioButton, w->Ch2RadioButton, w->Ch3RadioButton}, n);
}

void TZOPFormPage2::DRCButtonClick(int n) {
    TDRCE7100Form* w = DRCE7100Form;
    if (!w) return;
    // The first button is the block of channels 1 and 2, the second channel 3.
    w->SelectDevice(DeviceIndex, Caption());
    // Button 2 selects channel 3, yet is the second of two radio buttons, so CheckChannelRadio
    // still takes n = 2.
    w->SelectChannel(n == 1 ? 1 : 3);
    w->Show();
    CheckChannelRadio({w->Ch1and2RadioButton, w->Ch3RadioButton}, n);
}

void TZOPFormPage2::DitherButtonClick(int) {
    if (Dither7100Form) Dither7100Form->OpenFor(DeviceIndex, Caption());
}

void TZOPFormPage2::DelayButtonClick(int) {
    if (!ThreeChDelayForm) return;
    ThreeChDelayForm->SelectDevice(DeviceIndex, Caption());
    ThreeChDelayForm->Show();
}

void TZOPFormPage2::SpectAnalBitBtnClick() {
    if (!SpectrumAnalyzerForm) return;
    SpectrumAnalyzerForm->SelectDevice(DeviceIndex, Caption());
    SpectrumAnalyzerForm->Show();
}
