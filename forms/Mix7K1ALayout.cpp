// The mixer window of a model-1 chip.
#include "family1/Mix7K1A.h"
#include "forms/LevelPanelLayout.h"

// Builds a two-channel level panel, keeps it in the member Group and copies its pointers into
// named members for the event bindings. The channels have separate handlers, so neither bar drives
// the other from here. Events are bound after the panel is complete, so its start positions call
// nothing.
void TMixerForm7K1A::BuildLayout() {
    qvn::kit::FixedWindow(this, "7001 Mixer", 558, 2, 169, 331);

    TLevelPanelSpec spec;
    spec.width = 169;
    spec.height = 331;
    spec.title = "MIXER";
    spec.leftCaption = "CH1";
    spec.rightCaption = "CH2";
    // Without this button Group.GangButton stays null and must not be used. The row it frees goes
    // to the bars: 331 - 62 - 2 * 26 - 8 = 209 pixels.
    spec.gangButton = false;
    spec.scaleVisible = true;
    Group = BuildLevelPanel(this, spec);
    const TLevelPanel& p = Group;
    MixerPanel = p.Panel;
    MixerLabel = p.Title;
    CH1Label = p.Left.Label;
    CH2Label = p.Right.Label;
    MixerVUText1 = p.Scale.Label[0];
    MixerVUText2 = p.Scale.Label[1];
    MixerVUText3 = p.Scale.Label[2];
    Mix1TrackBar = p.Left.Bar;
    Mix2TrackBar = p.Right.Bar;
    Mix1UpDown = p.Left.UpDown;
    Mix2UpDown = p.Right.UpDown;
    Mix1Readout = p.Left.Readout;
    Mix2Readout = p.Right.Readout;
    MuteCH1MixerButton = p.Left.MuteButton;
    MuteCH2MixerButton = p.Right.MuteButton;
    ZeroCH1Button = p.Left.ZeroButton;
    ZeroCH2Button = p.Right.ZeroButton;
    closeButton = p.CloseButton;

    Mix1TrackBar->OnChange = [this] { ChangeMix1Position(); };
    Mix2TrackBar->OnChange = [this] { ChangeMix2Position(); };
    Mix1UpDown->OnClick = [this] { Mix1UpDownChange(); };
    Mix2UpDown->OnClick = [this] { Mix2UpDownChange(); };
    MuteCH1MixerButton->OnClick = [this] { ToggleMuteCH1Mix(); };
    MuteCH2MixerButton->OnClick = [this] { ToggleMuteCH2Mix(); };
    ZeroCH1Button->OnClick = [this] { ZeroMixer1(); };
    ZeroCH2Button->OnClick = [this] { ZeroMixer2(); };
    closeButton->OnClick = [this] { closeButtonClick(); };
}
