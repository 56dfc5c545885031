// The level readouts on the component layer's labels and buttons.
#include "drivers/Helpers.h"
#include "platform/components/Components.h"

namespace {
TColor ToColor(ReadoutColour c) {
    switch (c) {
        case ReadoutColour::Black: return clBlack;
        case ReadoutColour::Lime: return clLime;
        case ReadoutColour::Yellow: return clYellow;
        case ReadoutColour::Red: return clRed;
    }
    // Reached only by a value outside the four cases above, which is shown as black.
    return clBlack;
}
TAlignment ToAlignment(ReadoutAlignment a) {
    return a == ReadoutAlignment::Center ? taCenter : taRightJustify;
}
}  // namespace

// Label and button are optional and handled independently. The text is set even when the readout
// leaves the colours alone, in which case the alignment stays as well.
void ApplyLevelReadout(const LevelReadout& readout, TLabel* label, TButton* muteButton) {
    if (label) {
        if (readout.setsColours) {
            label->SetColor(ToColor(readout.background));
            label->Font()->SetColor(ToColor(readout.font));
            label->SetAlignment(ToAlignment(readout.alignment));
        }
        label->SetCaption(readout.text);
    }
    // An empty caption means the button keeps the one it has.
    if (muteButton && !readout.buttonCaption.empty()) muteButton->SetCaption(readout.buttonCaption);
}

// `muted` is output only: the state follows from value, limit and db, and is reported even without
// a label or button.
void ShowLevelOrMute(int value, int limit, TLabel* label, TButton* muteButton, std::uint8_t* muted,
                     float db) {
    const LevelReadout r = LevelOrMuteReadout(value, limit, db);
    if (muted) *muted = r.muted;
    ApplyLevelReadout(r, label, muteButton);
}

// No button is passed, so this changes the label alone.
void ShowLevel(TLabel* label, float db) { ApplyLevelReadout(LevelReadoutOf(db), label); }

void ShowGraphicEQLevel(TLabel* label, float db, std::uint8_t keepColours, std::uint8_t withDecimals) {
    ApplyLevelReadout(GraphicEQLevelReadout(db, keepColours, withDecimals), label);
}
