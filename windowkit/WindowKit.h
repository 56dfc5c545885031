#pragma once
// The window kit: what the control windows of both families are built from,
// between the component layer (platform/components) and the families.
//
// - BarScale.h: TBarScale, a bar's scale as data (positions, 0 dB position,
//   dB at the ends, step, zero-button rule) and the scales of the tool's bars
//   (kLevelScale, kToneScale, kTrimScale, kWideVolumeScale).
// - BarChannel.h: TBarChannel, one channel's controls on a scale bound to its
//   record in the current bank; ShowMuted / ShowStored / ShowChange /
//   ApplyZeroRule keep bar, readout, up-down, gain code and zero button in
//   step.
// - LevelReadouts.h: the level readouts, the one place that says how a level
//   or "MUTE" looks on a label.
// - Layout.h: the layout kit for forms/: fixed window, panel, title and text,
//   readout, vertical bar with up-down and zero button, scale labels, choice
//   list, CLOSE. A layout function returns a group struct of its controls
//   that the window keeps; repeated rows are arrays of that struct.
//
// Nothing here writes to a chip: windows write through their own records and
// the bus.
#include "windowkit/BarChannel.h"
#include "windowkit/BarScale.h"
#include "windowkit/Layout.h"
#include "windowkit/LevelReadouts.h"
