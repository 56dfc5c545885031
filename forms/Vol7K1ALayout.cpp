// The volume window of a first-family chip.
#include "family1/Vol7K1A.h"
#include "forms/LevelPanelLayout.h"

void TVolumeForm7K1A::BuildLayout() {
    SetCaption("7001 Volume");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(381);
    SetTop(2);
    SetClientWidth(169);
    SetClientHeight(331);

    TLevelPanelSpec spec;
    spec.width = 169;
    spec.height = 331;
    spec.title = "VOLUME";
    const TLevelPanel p = BuildLevelPanel(this, spec);
    VolumePanel = p.Panel;
    VolumeLabel = p.Title;
    VolLLabel = p.Left.ChannelLabel;
    VolRLabel = p.Right.ChannelLabel;
    VolVUText1 = p.Scale[0];
    VolVUText2 = p.Scale[1];
    VolVUText3 = p.Scale[2];
    VolLTrackBar = p.Left.Bar;
    VolRTrackBar = p.Right.Bar;
    LeftVolUpDown = p.Left.UpDown;
    RightVolUpDown = p.Right.UpDown;
    VolLReadout = p.Left.Readout;
    VolRReadout = p.Right.Readout;
    MuteVolLButton = p.Left.MuteButton;
    MuteVolRButton = p.Right.MuteButton;
    VolLinkButton = p.GangButton;
    ZeroVolLeftButton = p.Left.ZeroButton;
    ZeroVolRightButton = p.Right.ZeroButton;
    CloseButton = p.CloseButton;

    // The window starts ganged: the right side follows the left.
    for (TControl* c : {static_cast<TControl*>(VolRTrackBar), static_cast<TControl*>(RightVolUpDown),
                        static_cast<TControl*>(VolRLabel), static_cast<TControl*>(VolRReadout),
                        static_cast<TControl*>(MuteVolRButton), static_cast<TControl*>(ZeroVolRightButton)})
        c->SetEnabled(false);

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
