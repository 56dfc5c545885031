#pragma once
// The controls that both first-family tone windows share: the panel, the
// two bars with their up-downs, zero buttons, scale and readouts, and CLOSE.
// `closeTop` places the CLOSE button (the model-2 window has its download
// panel above it).
#include "platform/components/Components.h"

template <class F>
void BuildToneControls(F* f, int clientWidth, int clientHeight, int closeTop) {
    f->SetBorderStyle(bsSingle);
    f->SetBorderIcons(biSystemMenu | biMinimize);
    f->SetLeft(190);
    f->SetTop(2);
    f->SetClientWidth(clientWidth);
    f->SetClientHeight(clientHeight);

    f->TonePanel = new TPanel(f);
    f->TonePanel->SetBounds(0, 0, clientWidth, clientHeight);
    f->TonePanel->SetBevelOuter(bvLowered);
    f->TonePanel->SetColor(clSilver);

    auto label = [f](int left, int top, const char* caption, TColor colour) {
        auto* l = new TLabel(f->TonePanel);
        l->SetBounds(left, top, 40, 14);
        l->SetCaption(caption);
        l->Font()->SetName("Arial");
        l->Font()->SetStyle(fsBold);
        l->Font()->SetColor(colour);
        return l;
    };
    f->ToneLabel = label(clientWidth / 2 - 18, 4, "TONE", clBlack);
    f->BassLabel = label(18, 22, "BASS", clMaroon);
    f->TrebleLabel = label(clientWidth - 66, 22, "TREBLE", clMaroon);
    f->ToneVUText1 = label(clientWidth / 2 - 16, 42, "+18.0", clNavy);
    f->ToneVUText2 = label(clientWidth / 2 - 10, 108, "0.0", clNavy);
    f->ToneVUText3 = label(clientWidth / 2 - 16, 174, "-18.0", clNavy);

    auto bar = [f](int left) {
        auto* b = new TTrackBar(f->TonePanel);
        b->SetOrientation(trVertical);
        b->SetBounds(left, 40, 30, 150);
        b->SetRange(0, 72);
        b->SetPosition(36);
        b->SetPageSize(6);
        b->SetFrequency(3);
        b->SetTickMarks(tmBoth);
        b->SetSelStart(34);
        b->SetSelEnd(39);
        return b;
    };
    f->BassTrackBar = bar(10);
    f->TrebleTrackBar = bar(clientWidth - 40);

    // Min 72, Max 0: the up arrow moves toward position 0, that is +18 dB.
    auto upDown = [f](int left) {
        auto* u = new TUpDown(f->TonePanel);
        u->SetBounds(left, 103, 16, 24);
        u->SetMin(72);
        u->SetMax(0);
        u->SetPosition(36);
        return u;
    };
    f->BassUpDown = upDown(42);
    f->TrebleUpDown = upDown(clientWidth - 58);

    auto zero = [f](int left) {
        auto* z = new TBitBtn(f->TonePanel);
        z->SetBounds(left, 194, 17, 17);
        return z;
    };
    f->ZeroBassButton = zero(17);
    f->ZeroTrebleButton = zero(clientWidth - 34);

    auto readout = [f](int left) {
        auto* r = new TLabel(f->TonePanel);
        r->SetAutoSize(false);
        r->SetBounds(left, 216, 74, 20);
        r->SetAlignment(taRightJustify);
        r->SetColor(clBlack);
        r->Font()->SetName("Arial");
        r->Font()->SetStyle(fsBold);
        r->Font()->SetPixelSize(16);
        r->Font()->SetColor(clLime);
        r->SetCaption("0.0 dB  ");
        return r;
    };
    f->BassReadout = readout(4);
    f->TrebleReadout = readout(clientWidth - 78);

    f->CloseButton = new TButton(f->TonePanel);
    f->CloseButton->SetBounds(clientWidth / 2 - 37, closeTop, 75, 22);
    f->CloseButton->SetCaption("CLOSE");
}

// The handlers of the shared controls.
template <class F>
void BindToneControls(F* f) {
    f->BassTrackBar->OnChange = [f] { f->ChangeBassPosition(); };
    f->TrebleTrackBar->OnChange = [f] { f->ChangeTreblePosition(); };
    f->BassUpDown->OnClick = [f] { f->UpDownBassChange(); };
    f->TrebleUpDown->OnClick = [f] { f->UpDownTrebleChange(); };
    f->ZeroBassButton->OnClick = [f] { f->ZeroBassControl(); };
    f->ZeroTrebleButton->OnClick = [f] { f->ZeroTrebleControl(); };
    f->CloseButton->OnClick = [f] { f->CloseButtonClick(); };
}
