#pragma once
// The lowered silver panel of a first-family level window (volume, mixers,
// loudness): a title, two channel columns (label, readout, vertical bar on
// the level scale with an up-down and a zero button beside it, mute button),
// the scale labels between the bars, and optionally a gang and a CLOSE
// button. Only components and their looks; each window binds the handlers.
#include <string>

#include "windowkit/BarChannel.h"
#include "windowkit/Layout.h"

struct TLevelPanelSpec {
    int left = 0, top = 0, width = 169, height = 331;
    std::string title;
    std::string leftCaption = "LEFT", rightCaption = "RIGHT";
    bool gangButton = true;
    std::string gangCaption = "UnGang";
    bool closeButton = true;
    bool scaleVisible = false;  // the scale labels as the layout has them
};

struct TLevelPanel {
    TPanel* Panel = nullptr;
    TLabel* Title = nullptr;
    qvn::kit::TScaleTicks Scale;  // "18.0", "0.0", "-70.0"
    TBarControls Left, Right;
    TButton* GangButton = nullptr;
    TButton* CloseButton = nullptr;
};

TLevelPanel BuildLevelPanel(TWinControl* parent, const TLevelPanelSpec& spec);
