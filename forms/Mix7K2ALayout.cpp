// The mixer window of a model-2 or model-4 chip: three mixer panels side by
// side, the CLOSE button below them.
#include "family1/Mix7K2A.h"
#include "forms/LevelPanelLayout.h"

// Builds three level panels in a loop, stores each in Mixers, then copies the controls into named
// members. Bars, up-downs, zero buttons and gang buttons share one method per kind and pass the
// sender to tell the mixers apart. The mute buttons instead have one method each. Mixers must be
// filled before the names are copied or the events bound.
void TMixerForm7K2A::BuildLayout() {
    qvn::kit::FixedWindow(this, "ZVA7002 Mixer", 560, 3, 459, 328);

    MainMixerPanel = new TPanel(this);
    MainMixerPanel->SetBounds(0, 0, 459, 328);
    MainMixerPanel->SetBevelOuter(bvNone);

    const char* titles[3] = {"SDIN 1", "SDIN 2", "ADC"};
    for (int m = 0; m < 3; ++m) {
        TLevelPanelSpec spec;
        // The panels start at 1, 153 and 305, so the last ends at 457 inside the 459 pixel parent.
        spec.left = 1 + 152 * m;
        spec.top = 1;
        spec.width = 152;
        spec.height = 297;
        spec.title = titles[m];
        // The caption names the action a press would take: the channels start unganged, and both
        // columns stay enabled.
        spec.gangCaption = "Gang";
        // Each group's CloseButton stays null, as one button below serves the whole window. The
        // panels end at 298 and that button starts at 302.
        spec.closeButton = false;
        spec.scaleVisible = true;
        Mixers[m].Group = BuildLevelPanel(MainMixerPanel, spec);
    }
    closeButton = qvn::kit::CloseButton(MainMixerPanel, {192, 302, 75, 22});

    // These are references to the stored groups, not copies.
    const TLevelPanel& p1 = Mixers[0].Group;
    const TLevelPanel& p2 = Mixers[1].Group;
    const TLevelPanel& p3 = Mixers[2].Group;
    Mixer1Panel = p1.Panel;
    Mixer2Panel = p2.Panel;
    Mixer3Panel = p3.Panel;
    MixerLabel = p1.Title;
    // Label8 and Label16 are the titles of the second and third panels.
    Label8 = p2.Title;
    Label16 = p3.Title;
    M1CH1Label = p1.Left.Label;
    M1CH2Label = p1.Right.Label;
    M2CH1Label = p2.Left.Label;
    M2CH2Label = p2.Right.Label;
    M3CH1Label = p3.Left.Label;
    M3CH2Label = p3.Right.Label;
    M1VUText1 = p1.Scale.Label[0];
    M1VUText2 = p1.Scale.Label[1];
    M1VUText3 = p1.Scale.Label[2];
    M2VUText1 = p2.Scale.Label[0];
    M2VUText2 = p2.Scale.Label[1];
    M2VUText3 = p2.Scale.Label[2];
    M3VUText1 = p3.Scale.Label[0];
    M3VUText2 = p3.Scale.Label[1];
    M3VUText3 = p3.Scale.Label[2];
    M1Ch1TrackBar = p1.Left.Bar;
    M1Ch2TrackBar = p1.Right.Bar;
    M2Ch1TrackBar = p2.Left.Bar;
    M2Ch2TrackBar = p2.Right.Bar;
    M3Ch1TrackBar = p3.Left.Bar;
    M3Ch2TrackBar = p3.Right.Bar;
    M1Ch1UpDown = p1.Left.UpDown;
    M1Ch2UpDown = p1.Right.UpDown;
    M2Ch1UpDown = p2.Left.UpDown;
    M2Ch2UpDown = p2.Right.UpDown;
    M3Ch1UpDown = p3.Left.UpDown;
    M3Ch2UpDown = p3.Right.UpDown;
    M1Ch1Readout = p1.Left.Readout;
    M1Ch2Readout = p1.Right.Readout;
    M2Ch1Readout = p2.Left.Readout;
    M2Ch2Readout = p2.Right.Readout;
    M3Ch1Readout = p3.Left.Readout;
    M3Ch2Readout = p3.Right.Readout;
    MuteCH1M1Button = p1.Left.MuteButton;
    MuteCH2M1Button = p1.Right.MuteButton;
    MuteCH1M2Button = p2.Left.MuteButton;
    MuteCH2M2Button = p2.Right.MuteButton;
    MuteCH1M3Button = p3.Left.MuteButton;
    MuteCH2M3Button = p3.Right.MuteButton;
    M1ZeroCH1Button = p1.Left.ZeroButton;
    M1ZeroCH2Button = p1.Right.ZeroButton;
    M2ZeroCH1Button = p2.Left.ZeroButton;
    M2ZeroCH2Button = p2.Right.ZeroButton;
    M3ZeroCH1Button = p3.Left.ZeroButton;
    M3ZeroCH2Button = p3.Right.ZeroButton;
    Mixer1GangButton = p1.GangButton;
    Mixer2GangButton = p2.GangButton;
    Mixer3GangButton = p3.GangButton;

    // The const applies to the stored pointers, not to the controls they point at, so handlers can
    // still be set.
    for (const TStereoMixer& mx : Mixers) {
        const TLevelPanel& p = mx.Group;
        for (const TBarControls* c : {&p.Left, &p.Right}) {
            // One method serves six bars. A move of the third mixer's right bar arrives with
            // M3Ch2TrackBar as sender. The lambda captures only this, because c ends with the
            // loop.
            c->Bar->OnChange = [this](TObject* s) { ChangeMixPosition(s); };
            // The button type is dropped, so the shared method is not told which arrow was
            // pressed.
            c->UpDown->OnClick = [this](TObject* s, TUDBtnType) { MixUpDownChange(s); };
            c->ZeroButton->OnClick = [this](TObject* s) { ZeroMixer(s); };
        }
        // This relies on the spec's default of gangButton = true; without it the pointer would be
        // null.
        p.GangButton->OnClick = [this](TObject* s) { ToggleMixerGang(s); };
    }
    // These methods receive no sender, so each binding must pair the right channel and mixer:
    // CH2M1 is channel 2 of mixer 1.
    MuteCH1M1Button->OnClick = [this] { ToggleMuteCH1Mixer1(); };
    MuteCH2M1Button->OnClick = [this] { ToggleMuteCH2Mixer1(); };
    MuteCH1M2Button->OnClick = [this] { ToggleMuteCH1Mixer2(); };
    MuteCH2M2Button->OnClick = [this] { ToggleMuteCH2Mixer2(); };
    MuteCH1M3Button->OnClick = [this] { ToggleMuteCH1Mixer3(); };
    MuteCH2M3Button->OnClick = [this] { ToggleMuteCH2Mixer3(); };
    closeButton->OnClick = [this] { closeButtonClick(); };
}
