/*
 * Turns a level into the look of its label: LevelReadoutOf picks text, colours and alignment, and
 * the code here maps those choices to the component layer's constants.
 */
#pragma once
// The level readout of the tone windows: black label, lime right-justified
// "%2.1f dB".
#include "drivers/Helpers.h"
#include "platform/components/Controls.h"

inline TColor ToneReadoutColour(ReadoutColour c) {
    switch (c) {
        case ReadoutColour::Black: return clBlack;
        case ReadoutColour::Lime: return clLime;
        case ReadoutColour::Yellow: return clYellow;
        case ReadoutColour::Red: return clRed;
    }
    // Reached only by a value outside the four enumerators; it also gives every path a return.
    return clBlack;
}

inline void ShowToneLevel(TLabel* label, float dB) {
    const LevelReadout r = LevelReadoutOf(dB);
    label->SetColor(ToneReadoutColour(r.background));
    label->Font()->SetColor(ToneReadoutColour(r.font));
    label->SetAlignment(r.alignment == ReadoutAlignment::Center ? taCenter : taRightJustify);
    label->SetCaption(r.text);
}
