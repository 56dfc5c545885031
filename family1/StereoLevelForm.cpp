/*
 * Runs a left/right pair of level channels with a gang. A user's change goes from a bar, up-down
 * or button into the stored level, then to the display, and ends in SendLevels, which each window
 * supplies. While ganged, the left channel leads and its position is copied to the right bar. Bars
 * moved from code re-enter the two position handlers, so ChangeEnabled silences those handlers
 * while muting, or ganging a muted left, moves bars. AttachGroup must run before the other
 * methods, which reach their controls through the group and the channels.
 */
#include "family1/StereoLevelForm.h"

// ---------------------------------------------------------- TStereoLevelForm

void TStereoLevelForm::AttachGroup(const TLevelPanel& group) {
    Group = group;
    // Both channels get the same scale, so a position read from one bar can be set on the other
    // without conversion; the ganged paths rely on this.
    LeftCh.Attach(group.Left, qvn::kit::kLevelScale);
    RightCh.Attach(group.Right, qvn::kit::kLevelScale);
}

// Runs after each mute, unmute or change of display, because the zero buttons depend on where the
// bars ended up. Only the right channel is told of the gang, since its button is out of use while
// ganged.
void TStereoLevelForm::ApplyZeroRule() {
    LeftCh.ApplyZeroRule();
    RightCh.ApplyZeroRule(Ganged() == 1);
}

// The callers settle the muted flag before this and leave the write to a later SendLevels; the
// right-hand twin and the unmute pair work the same way.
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
    // Returning here also skips SendLevels, so a bar moved while ChangeEnabled is 0 neither stores
    // a level nor writes.
    if (ChangeEnabled == 0) return;
    if (LeftCh.Muted() == 0) LeftCh.StoreLevelFromBar();
    // The right level is not stored in this branch: the nested right handler does it, when the
    // right bar really moves and its channel is not muted.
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
        // A ganged right bar is put back on the left position. With left at 40 and an unmuted
        // right moved to 50, the level of 50 is stored first, then the nested run stores that of
        // 40 and finds the bars equal, so it goes no deeper.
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
    // The flag is cleared before the bar moves, because the position handler does not store a
    // level for a channel still marked muted.
    LeftCh.SetMuted(0);
    LeftCh.Bar->SetPosition(LeftCh.UpDown->Position());
    if (Ganged() == 1) {
        RightCh.SetMuted(0);
        RightCh.Bar->SetPosition(LeftCh.Position());
        // Stored explicitly as well, because a bar that already stands at the position runs no
        // handler.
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

// Unmutes and goes to position 36, which is 0 dB. Without the gang the right channel keeps its
// level and mute state.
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
        // Handlers stay off while the bars drop to the bottom. Otherwise the position handler
        // would treat the drop as a user's change, which unmutes the channel, and would write
        // before both channels are shown muted.
        ChangeEnabled = 0;
        MuteLeft();
        if (Ganged() == 1) MuteRight();
        ChangeEnabled = 1;
    }
    SendLevels();
}

// The right flag alone chooses the direction here; while ganged the left channel is then forced to
// the same state, even if it differed before.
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
    // The stored level is copied, not read from the bar: the bar of a muted left stands at 176 and
    // says nothing about the level it will return to.
    RightCh.SetLevel(LeftCh.Level());
    RightCh.MuteButton->SetEnabled(false);
    // The caption names what the next click does, so it reads "UnGang" while the pair is ganged.
    Group.GangButton->SetCaption("UnGang");
    RightCh.Bar->SetEnabled(false);
    RightCh.UpDown->SetEnabled(false);
    RightCh.ZeroButton->SetEnabled(false);
    Group.Right.Label->SetEnabled(false);
    RightCh.Readout->SetEnabled(false);
    LeftCh.ApplyZeroRule();
    if (LeftCh.Muted() == 1) {
        RightCh.SetMuted(1);
        MuteRight();
    } else {
        ChangeRight();
    }
}

void TStereoLevelForm::ShowUnganged() {
    RightCh.MuteButton->SetEnabled(true);
    Group.GangButton->SetCaption("Gang");
    RightCh.Bar->SetEnabled(true);
    RightCh.UpDown->SetEnabled(true);
    Group.Right.Label->SetEnabled(true);
    RightCh.Readout->SetEnabled(true);
    // Both zero buttons follow the left bar, which the right one stood on.
    const bool offZero = LeftCh.Scale->ZeroButtonEnabled(LeftCh.Position());
    LeftCh.ZeroButton->SetEnabled(offZero);
    RightCh.ZeroButton->SetEnabled(offZero);
}

void TStereoLevelForm::ToggleGang() {
    if (Ganged() == 1) {
        SetGanged(0);
        ShowUnganged();
        // Releasing the gang changes controls but no level or mute flag, so it leaves without a
        // write.
        return;
    }
    // Set before ShowGanged, because the right bar's handler and the zero-button rule both ask
    // Ganged() while the display is being changed.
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
    // Needed even if the right bar's handler has already written, because ShowGanged copies the
    // stored level only after moving that bar.
    SendLevels();
}

// Leaves ChangeEnabled as it finds it, so the caller decides whether bars that move here also run
// their handlers ahead of the final write.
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

// Sets the look only: SetGanged is not called, so the ganged appearance does not depend on the
// stored gang state. Both gain codes start at 0, the value for a muted channel.
void TStereoLevelForm::ShowCreated() {
    LeftGainCode = 0;
    RightGainCode = 0;
    ChangeEnabled = 1;
    LeftCh.ShowCreated();
    RightCh.ShowCreated();
    Group.GangButton->SetCaption("UnGang");
    for (TLabel* l : Group.Scale.Label) l->SetVisible(true);
    RightCh.Bar->SetEnabled(false);
    RightCh.UpDown->SetEnabled(false);
    RightCh.Readout->SetEnabled(false);
    RightCh.MuteButton->SetEnabled(false);
    RightCh.ZeroButton->SetEnabled(false);
    Group.Right.Label->SetEnabled(false);
    LeftCh.UpDown->SetEnabled(true);
}
