#pragma once
// The level scale of the track bars behind the per-bank value records.

namespace qvn::records {

// A track-bar position p of the volume, mixer, loudness, tone and master bars
// stands for 18 - p/2 dB (0: +18 dB, 36: 0 dB, 176: -70 dB). Computed in
// double from the integer position and stored in single precision: exact for
// every integer position of the bars.
inline float PositionToDb(int position) { return static_cast<float>(18.0 - 0.5 * position); }
// A balance-bar position p stands for a trim of 6 - p/2 dB (0: +6, 12: 0, 36: -12).
inline float PositionToTrim(int position) { return static_cast<float>(6.0 - 0.5 * position); }

}  // namespace qvn::records
