#pragma once
// The level readouts: what a readout shows (text, colours, alignment; for the
// mute form also the mute button's caption and the muted flag), worked out
// without a window, and how a window's label and mute button show it. Every
// window shows its levels through these, so a readout looks the same wherever
// it stands.
#include <cstdint>
#include <string>

class TButton;
class TLabel;

enum class ReadoutColour { Black, Lime, Yellow, Red };
enum class ReadoutAlignment { RightJustify, Center };

struct LevelReadout {
    std::string text;
    ReadoutColour background = ReadoutColour::Black;
    ReadoutColour font = ReadoutColour::Lime;
    ReadoutAlignment alignment = ReadoutAlignment::RightJustify;
    bool setsColours = true;       // false: the label keeps its colours and alignment
    std::string buttonCaption;     // mute form only
    std::uint8_t muted = 0;        // mute form only
};

// "%2.1f dB" of the level.
std::string LevelText(float db);
// "%2.1fdB" of the level when withDecimals is exactly 1, else "%2.0f".
std::string GraphicEQLevelText(float db, std::uint8_t withDecimals);

// value > limit: muted (yellow, red, centred "MUTE", button "UnMute", flag 1);
// else the level (black, lime, right-justified, button "Mute", flag 0).
LevelReadout LevelOrMuteReadout(int value, int limit, float db);
// Black, lime, right-justified, "%2.1f dB".
LevelReadout LevelReadoutOf(float db);
// Colours and alignment set unless keepColours is exactly 1.
LevelReadout GraphicEQLevelReadout(float db, std::uint8_t keepColours, std::uint8_t withDecimals);

// The readouts on a window's label (and mute button): they set the caption,
// and the colours and alignment where the readout says so. A null label or
// button is left out.
void ApplyLevelReadout(const LevelReadout& readout, TLabel* label, TButton* muteButton = nullptr);
// `muted`, when given, receives 1 when value > limit, else 0.
void ShowLevelOrMute(int value, int limit, TLabel* label, TButton* muteButton, std::uint8_t* muted,
                     float db);
void ShowLevel(TLabel* label, float db);
// The level's text alone, for a readout whose colours are its layout's own.
void ShowLevelText(TLabel* label, float db);
void ShowGraphicEQLevel(TLabel* label, float db, std::uint8_t keepColours, std::uint8_t withDecimals);
// The readout of a channel window just created: "MUTE", centred, red on yellow.
void ShowCreatedMuted(TLabel* label);
