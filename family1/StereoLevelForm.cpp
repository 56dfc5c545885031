#include "family1/StereoLevelForm.h"

#include "drivers/LevelScale.h"

namespace qvn::f1 {

TColor ReadoutColor(ReadoutColour colour) {
    switch (colour) {
        case ReadoutColour::Black: return clBlack;
        case ReadoutColour::Lime: return clLime;
        case ReadoutColour::Yellow: return clYellow;
        case ReadoutColour::Red: return clRed;
    }
    return clBlack;
}

void ApplyReadout(TLabel* readout, TButton* muteButton, const LevelReadout& shown) {
    if (readout) {
        if (shown.setsColours) {
            readout->SetColor(ReadoutColor(shown.background));
            readout->Font()->SetColor(ReadoutColor(shown.font));
            readout->SetAlignment(shown.alignment == ReadoutAlignment::Center ? taCenter
                                                                               : taRightJustify);
        }
        readout->SetCaption(shown.text);
    }
    if (muteButton && !shown.buttonCaption.empty()) muteButton->SetCaption(shown.buttonCaption);
}

void ShowLevelOrMute(int position, int mutePosition, TLabel* readout, TButton* muteButton, float dB) {
    ApplyReadout(readout, muteButton, LevelOrMuteReadout(position, mutePosition, dB));
}

void ShowCreatedMuted(TLabel* readout) {
    readout->SetAlignment(taCenter);
    readout->SetColor(clYellow);
    readout->Font()->SetColor(clRed);
    readout->SetCaption("MUTE");
}

}  // namespace qvn::f1

using namespace qvn::f1;

// ------------------------------------------------------------ TLevelChannel

int TLevelChannel::ClampedPosition() const {
    int p = Bar->Position();
    ClampToRange(&p, kMinPosition, kMutePosition);
    return p;
}

void TLevelChannel::StoreLevelFromBar() { SetLevel(qvn::records::PositionToDb(ClampedPosition())); }

void TLevelChannel::ShowMuted() {
    Bar->SetPosition(kMutePosition);
    const int p = ClampedPosition();
    // One beyond the bottom always reads "MUTE".
    ShowLevelOrMute(p + 1, kMutePosition, Readout, MuteButton, Level());
    UpDown->SetPosition(p);
    *Code = 0;
}

void TLevelChannel::ShowStored() {
    Bar->SetPosition(DbToPosition(Level()));
    const int p = ClampedPosition();
    ShowLevelOrMute(p, kMutePosition, Readout, MuteButton, Level());
    UpDown->SetPosition(p);
    *Code = Convert(Level());
}

void TLevelChannel::ShowChange() {
    SetMuted(0);
    const int p = Bar->Position();
    ShowLevelOrMute(p, kMutePosition, Readout, MuteButton, Level());
    UpDown->SetPosition(p);
    *Code = Convert(Level());
}

// ---------------------------------------------------------- TStereoLevelForm

void TStereoLevelForm::ApplyZeroRule() {
    LeftCh.ZeroButton->SetEnabled(LeftCh.Position() != ZeroPosition);
    RightCh.ZeroButton->SetEnabled(!(RightCh.Position() == ZeroPosition || Ganged() == 1));
}

void TStereoLevelForm::MuteLeft() {
    LeftCh.ShowMuted();
    ApplyZeroRule();
}
void TStereoLevelForm::MuteRight() {
    RightCh.ShowMuted();
    ApplyZeroRule();
}
void TStereoLevelForm::UnMuteLeft() {
    LeftCh.ShowStored();
    ApplyZeroRule();
}
void TStereoLevelForm::UnMuteRight() {
    RightCh.ShowStored();
    ApplyZeroRule();
}
void TStereoLevelForm::ChangeLeft() {
    LeftCh.ShowChange();
    ApplyZeroRule();
}
void TStereoLevelForm::ChangeRight() {
    RightCh.ShowChange();
    ApplyZeroRule();
}

// A muted channel keeps its stored level on the first change, so that
// change unmutes it at the level it had; later changes store the bar's.
void TStereoLevelForm::LeftPositionChanged() {
    if (ChangeEnabled == 0) return;
    if (LeftCh.Muted() == 0) LeftCh.StoreLevelFromBar();
    if (Ganged() == 1) {
        // Moving the right bar runs its handler, which writes once more.
        RightCh.Bar->SetPosition(LeftCh.Position());
        ChangeLeft();
        ChangeRight();
    } else {
        ChangeLeft();
    }
    SendLevels();
}

void TStereoLevelForm::RightPositionChanged() {
    if (ChangeEnabled == 0) return;
    if (Ganged() == 1) {
        if (RightCh.Muted() != 1) RightCh.StoreLevelFromBar();
        RightCh.Bar->SetPosition(LeftCh.Position());
        ChangeLeft();
        ChangeRight();
    } else {
        if (RightCh.Muted() != 1) RightCh.StoreLevelFromBar();
        ChangeRight();
    }
    SendLevels();
}

void TStereoLevelForm::LeftUpDownClicked() {
    ChangeEnabled = 1;
    LeftCh.SetMuted(0);
    LeftCh.Bar->SetPosition(LeftCh.UpDown->Position());
    if (Ganged() == 1) {
        RightCh.SetMuted(0);
        RightCh.Bar->SetPosition(LeftCh.Position());
        LeftCh.StoreLevelFromBar();
        RightCh.StoreLevelFromBar();
        ChangeLeft();
        ChangeRight();
    } else {
        LeftCh.StoreLevelFromBar();
        ChangeLeft();
    }
    SendLevels();
}

void TStereoLevelForm::RightUpDownClicked() {
    ChangeEnabled = 1;
    RightCh.SetMuted(0);
    RightCh.Bar->SetPosition(RightCh.UpDown->Position());
    if (Ganged() == 1) {
        LeftCh.SetMuted(0);
        LeftCh.Bar->SetPosition(RightCh.Position());
        RightCh.StoreLevelFromBar();
        ChangeLeft();
        ChangeRight();
    } else {
        RightCh.StoreLevelFromBar();
        ChangeRight();
    }
    SendLevels();
}

void TStereoLevelForm::ZeroLeftClicked() {
    ChangeEnabled = 1;
    LeftCh.SetMuted(0);
    LeftCh.Bar->SetPosition(ZeroPosition);
    if (Ganged() == 1) {
        RightCh.SetMuted(0);
        RightCh.Bar->SetPosition(LeftCh.Position());
        LeftCh.StoreLevelFromBar();
        RightCh.StoreLevelFromBar();
        ChangeLeft();
        ChangeRight();
        LeftCh.ZeroButton->SetEnabled(false);
        RightCh.ZeroButton->SetEnabled(false);
    } else {
        LeftCh.ZeroButton->SetEnabled(false);
        LeftCh.StoreLevelFromBar();
        ChangeLeft();
    }
    SendLevels();
}

void TStereoLevelForm::ZeroRightClicked() {
    ChangeEnabled = 1;
    RightCh.SetMuted(0);
    RightCh.Bar->SetPosition(ZeroPosition);
    if (Ganged() == 1) {
        LeftCh.SetMuted(0);
        LeftCh.Bar->SetPosition(RightCh.Position());
        LeftCh.StoreLevelFromBar();
        RightCh.StoreLevelFromBar();
        ChangeLeft();
        ChangeRight();
        LeftCh.ZeroButton->SetEnabled(false);
        RightCh.ZeroButton->SetEnabled(false);
    } else {
        RightCh.ZeroButton->SetEnabled(false);
        RightCh.StoreLevelFromBar();
        ChangeRight();
    }
    SendLevels();
}

// Unmuting leaves the change handlers on: the bars it moves store the levels
// of their new positions and write.
void TStereoLevelForm::ToggleLeftMute() {
    if (LeftCh.Muted() == 1) {
        LeftCh.SetMuted(0);
        if (Ganged() == 1) {
            RightCh.SetMuted(0);
            UnMuteLeft();
            UnMuteRight();
        } else {
            UnMuteLeft();
        }
        LeftCh.SetMuted(0);
    } else {
        LeftCh.SetMuted(1);
        if (Ganged() == 1) RightCh.SetMuted(1);
        ChangeEnabled = 0;
        MuteLeft();
        if (Ganged() == 1) MuteRight();
        ChangeEnabled = 1;
    }
    SendLevels();
}

void TStereoLevelForm::ToggleRightMute() {
    if (RightCh.Muted() == 1) {
        RightCh.SetMuted(0);
        if (Ganged() == 1) {
            LeftCh.SetMuted(0);
            UnMuteLeft();
            UnMuteRight();
        } else {
            UnMuteRight();
        }
        RightCh.SetMuted(0);
    } else {
        RightCh.SetMuted(1);
        if (Ganged() == 1) LeftCh.SetMuted(1);
        ChangeEnabled = 0;
        if (Ganged() == 1) MuteLeft();
        MuteRight();
        ChangeEnabled = 1;
    }
    SendLevels();
}

void TStereoLevelForm::ShowGanged() {
    RightCh.Bar->SetPosition(LeftCh.Position());
    RightCh.UpDown->SetPosition(LeftCh.UpDown->Position());
    RightCh.SetLevel(LeftCh.Level());
    RightCh.MuteButton->SetEnabled(false);
    LinkButton->SetCaption("UnGang");
    RightCh.Bar->SetEnabled(false);
    RightCh.UpDown->SetEnabled(false);
    RightCh.ZeroButton->SetEnabled(false);
    RightLabel->SetEnabled(false);
    RightCh.Readout->SetEnabled(false);
    LeftCh.ZeroButton->SetEnabled(LeftCh.Position() != ZeroPosition);
    if (LeftCh.Muted() == 1) {
        RightCh.SetMuted(1);
        MuteRight();
    } else {
        ChangeRight();
    }
}

void TStereoLevelForm::ShowUnganged() {
    RightCh.MuteButton->SetEnabled(true);
    LinkButton->SetCaption("Gang");
    RightCh.Bar->SetEnabled(true);
    RightCh.UpDown->SetEnabled(true);
    RightLabel->SetEnabled(true);
    RightCh.Readout->SetEnabled(true);
    const bool offZero = LeftCh.Position() != ZeroPosition;
    LeftCh.ZeroButton->SetEnabled(offZero);
    RightCh.ZeroButton->SetEnabled(offZero);
}

void TStereoLevelForm::ToggleGang() {
    if (Ganged() == 1) {
        SetGanged(0);
        ShowUnganged();
        return;
    }
    SetGanged(1);
    if (LeftCh.Muted() == 1) {
        // Moving the right bar would run its ganged handler, which unmutes
        // the left channel: ganging a muted left would make it audible.
        ChangeEnabled = 0;
        ShowGanged();
        ChangeEnabled = 1;
    } else {
        ShowGanged();
    }
    SendLevels();
}

void TStereoLevelForm::ShowAndSendChannels() {
    if (LeftCh.Muted())
        MuteLeft();
    else
        UnMuteLeft();
    if (RightCh.Muted())
        MuteRight();
    else
        UnMuteRight();
    SendLevels();
}

void TStereoLevelForm::ShowCreated() {
    LeftGainCode = 0;
    RightGainCode = 0;
    ChangeEnabled = 1;
    LeftCh.Bar->SetPosition(MutePosition);
    RightCh.Bar->SetPosition(MutePosition);
    LeftCh.UpDown->SetPosition(MutePosition);
    RightCh.UpDown->SetPosition(MutePosition);
    ShowCreatedMuted(LeftCh.Readout);
    ShowCreatedMuted(RightCh.Readout);
    LeftCh.MuteButton->SetCaption("MUTE");
    RightCh.MuteButton->SetCaption("MUTE");
    LinkButton->SetCaption("UnGang");
    for (TLabel* l : ScaleLabels) l->SetVisible(true);
    RightCh.Bar->SetEnabled(false);
    RightCh.UpDown->SetEnabled(false);
    RightCh.Readout->SetEnabled(false);
    RightCh.MuteButton->SetEnabled(false);
    RightCh.ZeroButton->SetEnabled(false);
    RightLabel->SetEnabled(false);
    LeftCh.UpDown->SetEnabled(true);
    LeftCh.ZeroButton->SetEnabled(true);
}
