// The volume window of a first-family chip.
#include "family1/Vol7K1A.h"
#include "forms/LevelPanelLayout.h"

// The window and the panel inside it must have the same size, so 169 and 331 appear both in the
// window call and in the specification. A change to one needs the other.
void TVolumeForm7K1A::BuildLayout() {
    qvn::kit::FixedWindow(this, "7001 Volume", 381, 2, 169, 331);

    TLevelPanelSpec spec;
    spec.width = 169;
    spec.height = 331;
    spec.title = "VOLUME";
    const TLevelPanel p = BuildLevelPanel(this, spec);
    // The group gets the same control pointers that the fields below store, so both work on one
    // set of controls.
    AttachGroup(p);
    VolumePanel = p.Panel;
    VolumeLabel = p.Title;
    VolLLabel = p.Left.Label;
    VolRLabel = p.Right.Label;
    VolVUText1 = p.Scale.Label[0];
    VolVUText2 = p.Scale.Label[1];
    VolVUText3 = p.Scale.Label[2];
    VolLTrackBar = p.Left.Bar;
    VolRTrackBar = p.Right.Bar;
    LeftVolUpDown = p.Left.UpDown;
    RightVolUpDown = p.Right.UpDown;
    VolLReadout = p.Left.Readout;
    VolRReadout = p.Right.Readout;
    MuteVolLButton = p.Left.MuteButton;
    MuteVolRButton = p.Right.MuteButton;
    // This button is absent from the list of disabled controls below, which leaves the user a way
    // to end the ganged state.
    VolLinkButton = p.GangButton;
    ZeroVolLeftButton = p.Left.ZeroButton;
    ZeroVolRightButton = p.Right.ZeroButton;
    CloseButton = p.CloseButton;

    // The window starts ganged: the right side follows the left.
    for (TControl* c : {static_cast<TControl*>(VolRTrackBar), static_cast<TControl*>(RightVolUpDown),
                        static_cast<TControl*>(VolRLabel), static_cast<TControl*>(VolRReadout),
                        static_cast<TControl*>(MuteVolRButton), static_cast<TControl*>(ZeroVolRightButton)})
        c->SetEnabled(false);

    // Bound after the panel is built and the right side is disabled, so these handlers do not run
    // during layout. They capture this, so the form must outlive its controls' events.
    VolLTrackBar->OnChange = [this] { ChangeVolLPosition(); };
    VolRTrackBar->OnChange = [this] { ChangeVolRPosition(); };
    LeftVolUpDown->OnClick = [this] { LeftUpDownVolChange(); };
    RightVolUpDown->OnClick = [this] { RightUpDownVolChange(); };
    MuteVolLButton->OnClick = [this] { ToggleVolLMute(); };
    MuteVolRButton->OnClick = [this] { ToggleVolRMute(); };
    VolLinkButton->OnClick = [this] { ToggleVolGang(); };
    ZeroVolLeftButton->OnClick = [this] { ZeroVolLeft(); };
    ZeroVolRightButton->OnClick = [this] { ZeroVolRight(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
