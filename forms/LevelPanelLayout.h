#pragma once
// The lowered silver panel of a first-family level window (volume, mixers,
// loudness): a title, two channel columns (label, readout, vertical bar on
// 0..176 with an up-down and a zero button beside it, mute button), the
// scale labels between the bars, and optionally a gang and a CLOSE button.
// Only components and their looks; each window binds the handlers.
#include <string>

#include "platform/components/Components.h"

struct TLevelPanelSpec {
    int left = 0, top = 0, width = 169, height = 331;
    std::string title;
    std::string leftCaption = "LEFT", rightCaption = "RIGHT";
    bool gangButton = true;
    std::string gangCaption = "UnGang";
    bool closeButton = true;
    bool scaleVisible = false;  // the scale labels as the layout has them
};

struct TLevelPanelColumn {
    TLabel* ChannelLabel = nullptr;
    TTrackBar* Bar = nullptr;
    TUpDown* UpDown = nullptr;
    TLabel* Readout = nullptr;
    TButton* MuteButton = nullptr;
    TBitBtn* ZeroButton = nullptr;
};

struct TLevelPanel {
    TPanel* Panel = nullptr;
    TLabel* Title = nullptr;
    TLabel* Scale[3] = {nullptr, nullptr, nullptr};  // "18.0", "0.0", "-70.0"
    TLevelPanelColumn Left, Right;
    TButton* GangButton = nullptr;
    TButton* CloseButton = nullptr;
};

TLevelPanel BuildLevelPanel(TWinControl* parent, const TLevelPanelSpec& spec);
