#include "windowkit/LevelReadouts.h"

#include "platform/components/Components.h"
#include "platform/system/Numbers.h"

std::string LevelText(float db) { return qvn::sys::Format("%2.1f dB", static_cast<double>(db)); }

// The 2 is a minimum width: without decimals, 5 becomes " 5" with a leading space, while -12 takes
// three characters.
std::string GraphicEQLevelText(float db, std::uint8_t withDecimals) {
    return withDecimals == 1 ? qvn::sys::Format("%2.1fdB", static_cast<double>(db))
                             : qvn::sys::Format("%2.0f", static_cast<double>(db));
}

LevelReadout LevelOrMuteReadout(int value, int limit, float db) {
    LevelReadout r;
    // The limit itself still counts as a level: with limit 100, value 100 shows db and 101 shows
    // "MUTE".
    if (value > limit) {
        r.text = "MUTE";
        r.background = ReadoutColour::Yellow;
        r.font = ReadoutColour::Red;
        r.alignment = ReadoutAlignment::Center;
        r.buttonCaption = "UnMute";
        r.muted = 1;
    } else {
        // This replaces the whole struct, so the button caption and flag have to be set after it.
        r = LevelReadoutOf(db);
        r.buttonCaption = "Mute";
        r.muted = 0;
    }
    return r;
}

LevelReadout LevelReadoutOf(float db) {
    LevelReadout r;
    r.text = LevelText(db);
    return r;
}

LevelReadout GraphicEQLevelReadout(float db, std::uint8_t keepColours, std::uint8_t withDecimals) {
    LevelReadout r;
    r.text = GraphicEQLevelText(db, withDecimals);
    r.setsColours = keepColours != 1;
    return r;
}
namespace {
TColor ToColor(ReadoutColour c) {
    switch (c) {
        case ReadoutColour::Black: return clBlack;
        case ReadoutColour::Lime: return clLime;
        case ReadoutColour::Yellow: return clYellow;
        case ReadoutColour::Red: return clRed;
    }
    // Reached only by a value outside the enumerators.
    return clBlack;
}
TAlignment ToAlignment(ReadoutAlignment a) {
    return a == ReadoutAlignment::Center ? taCenter : taRightJustify;
}
}  // namespace

void ApplyLevelReadout(const LevelReadout& readout, TLabel* label, TButton* muteButton) {
    if (label) {
        // When skipped, a label last showing "MUTE" stays centred and red on yellow, and just its
        // text changes.
        if (readout.setsColours) {
            label->SetColor(ToColor(readout.background));
            label->Font()->SetColor(ToColor(readout.font));
            label->SetAlignment(ToAlignment(readout.alignment));
        }
        label->SetCaption(readout.text);
    }
    // An empty caption marks a readout without a mute state, so the button keeps its text.
    if (muteButton && !readout.buttonCaption.empty()) muteButton->SetCaption(readout.buttonCaption);
}

void ShowLevelOrMute(int value, int limit, TLabel* label, TButton* muteButton, std::uint8_t* muted,
                     float db) {
    const LevelReadout r = LevelOrMuteReadout(value, limit, db);
    // Written even when label and button are both null.
    if (muted) *muted = r.muted;
    ApplyLevelReadout(r, label, muteButton);
}

void ShowLevel(TLabel* label, float db) { ApplyLevelReadout(LevelReadoutOf(db), label); }

void ShowLevelText(TLabel* label, float db) {
    if (label) label->SetCaption(LevelText(db));
}

void ShowGraphicEQLevel(TLabel* label, float db, std::uint8_t keepColours, std::uint8_t withDecimals) {
    ApplyLevelReadout(GraphicEQLevelReadout(db, keepColours, withDecimals), label);
}

// Needs a non-null label, and leaves any mute button and muted flag to the caller.
void ShowCreatedMuted(TLabel* label) {
    label->SetAlignment(taCenter);
    label->SetColor(clYellow);
    label->Font()->SetColor(clRed);
    label->SetCaption("MUTE");
}
