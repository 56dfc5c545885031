#pragma once
// The per-bank value records: the levels (dB, single precision) and the mute
// and gang flags behind a chip's track bars, one record per equaliser bank.
#include "drivers/LevelScale.h"
#include "drivers/Loudness.h"
#include "drivers/Mixer.h"
#include "drivers/Tone.h"
#include "drivers/Volume.h"
