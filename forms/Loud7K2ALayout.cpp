// The loudness window of a model-2 or model-4 chip. Only OnCreate is bound:
// activating the window runs nothing.
#include "family1/Loud7K2A.h"
#include "forms/LevelPanelLayout.h"

// Has the shared level panel builder make two channel columns, then copies the resulting pointers
// into this window's named members and binds their events. The spec leaves the captions, gang
// button and close button at their defaults. The window starts ganged, with the right column
// disabled. Handlers are bound last, so the bars' start positions call nothing.
void TLoudnessForm7K2A::BuildLayout() {
    qvn::kit::FixedWindow(this, "7002 Loudness", 602, 362, 161, 283);

    TLevelPanelSpec spec;
    spec.width = 161;
    // With mute, gang and close rows, the bars get 283 - 62 - 3 * 26 - 8 = 135 pixels.
    spec.height = 283;
    spec.title = "LOUDNESS";
    const TLevelPanel p = BuildLevelPanel(this, spec);
    // The panel record is a local that holds pointers, so the controls outlive it.
    AttachGroup(p);
    LoudnessPanel = p.Panel;
    LoudnessLabel = p.Title;
    LoudnessLLabel = p.Left.Label;
    LoudnessRLabel = p.Right.Label;
    // The scale labels exist although the default spec hides them, so these pointers are valid.
    LoudnessVUText1 = p.Scale.Label[0];
    LoudnessVUText2 = p.Scale.Label[1];
    LoudnessVUText3 = p.Scale.Label[2];
    LoudnessLTrackBar = p.Left.Bar;
    LoudnessRTrackBar = p.Right.Bar;
    LeftLoudnessUpDown = p.Left.UpDown;
    RightLoudnessUpDown = p.Right.UpDown;
    LoudnessLReadout = p.Left.Readout;
    LoudnessRReadout = p.Right.Readout;
    MuteLoudnessLButton = p.Left.MuteButton;
    MuteLoudnessRButton = p.Right.MuteButton;
    LoudnessLinkButton = p.GangButton;
    ZeroLoudnessLeftButton = p.Left.ZeroButton;
    ZeroLoudnessRightButton = p.Right.ZeroButton;
    CloseButton = p.CloseButton;

    // The casts give the list one element type, since the controls are of different classes.
    // Disabling these six matches the gang button's "UnGang" caption.
    for (TControl* c : {static_cast<TControl*>(LoudnessRTrackBar), static_cast<TControl*>(RightLoudnessUpDown),
                        static_cast<TControl*>(LoudnessRLabel), static_cast<TControl*>(LoudnessRReadout),
                        static_cast<TControl*>(MuteLoudnessRButton),
                        static_cast<TControl*>(ZeroLoudnessRightButton)})
        c->SetEnabled(false);

    LoudnessLTrackBar->OnChange = [this] { ChangeLoudnessLPosition(); };
    LoudnessRTrackBar->OnChange = [this] { ChangeLoudnessRPosition(); };
    LeftLoudnessUpDown->OnClick = [this] { LeftUpDownLoudnessChange(); };
    RightLoudnessUpDown->OnClick = [this] { RightUpDownLoudnessChange(); };
    MuteLoudnessLButton->OnClick = [this] { ToggleLoudnessLMute(); };
    MuteLoudnessRButton->OnClick = [this] { ToggleLoudnessRMute(); };
    LoudnessLinkButton->OnClick = [this] { ToggleLoudnessGang(); };
    ZeroLoudnessLeftButton->OnClick = [this] { ZeroLoudnessLeft(); };
    ZeroLoudnessRightButton->OnClick = [this] { ZeroLoudnessRight(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
