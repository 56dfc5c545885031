#pragma once
// The level scale of the track bars behind the per-bank value records: the
// records keep levels, the window kit's scales say what a bar position is.
#include "windowkit/BarScale.h"

namespace qvn::records {

// The volume, mixer, loudness, tone and master bars (0: +18 dB, 36: 0 dB,
// 176: -70 dB).
inline float PositionToDb(int position) { return qvn::kit::kLevelScale.ToDb(position); }
// A balance bar's trim (0: +6 dB, 12: 0 dB, 36: -12 dB).
inline float PositionToTrim(int position) { return qvn::kit::kTrimScale.ToDb(position); }

}  // namespace qvn::records
