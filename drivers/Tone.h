#pragma once
// TTone: one bank's bass and treble levels (dB); also the second family's
// master bass and treble. Clamps nothing.
#include <cstdint>

#include "drivers/LevelScale.h"

class TTone {
public:
    TTone() = default;

    float GetBass() const { return Bass; }
    float GetTreble() const { return Treble; }
    float GetMasterBass() const { return MasterBass; }
    float GetMasterTreble() const { return MasterTreble; }

    void SetBass(float db) { Bass = db; }
    void SetTreble(float db) { Treble = db; }

    void SetBassFromPosition(int p) { Bass = qvn::records::PositionToDb(p); }
    void SetTrebleFromPosition(int p) { Treble = qvn::records::PositionToDb(p); }
    void SetMasterBassFromPosition(int p) { MasterBass = qvn::records::PositionToDb(p); }
    void SetMasterTrebleFromPosition(int p) { MasterTreble = qvn::records::PositionToDb(p); }

    float Bass = 0.0f;
    float Treble = 0.0f;
    // Second-family levels: set from the windows before any transfer reads them.
    float MasterBass = 0.0f;
    float MasterTreble = 0.0f;
};
