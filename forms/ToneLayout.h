#pragma once
// The controls that both first-family tone windows share: the panel, the
// bass and treble columns (caption, bar on the tone scale with its up-down
// and zero button, readout), the scale labels between the bars, and CLOSE.
#include "windowkit/Layout.h"

struct TToneColumn {
    TLabel* Label = nullptr;
    qvn::kit::TVerticalBar Bar;
    TLabel* Readout = nullptr;
};

struct TTonePanel {
    TPanel* Panel = nullptr;
    TLabel* Title = nullptr;
    qvn::kit::TScaleTicks Scale;  // "+18.0", "0.0", "-18.0"
    TToneColumn Bass, Treble;
    TButton* CloseButton = nullptr;
};

// Fills the window's client area; `closeTop` places the CLOSE button (the
// model-2 window has its download panel above it).
TTonePanel BuildTonePanel(TWinControl* parent, int clientWidth, int clientHeight, int closeTop);
