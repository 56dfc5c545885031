/*
 * Checks the value records for volume, mixer, tone and loudness by themselves, with no driver or
 * window: a setter is called and the getters are read back. The tests fix the starting values, the
 * position-to-dB rule, the independence of neighbouring fields and the absence of clamping. The
 * last one covers the volume record's channel levels, which depend on call order because they take
 * in the master level. Floats are compared exactly, which works because the expected values are
 * whole or half dB and so have exact binary forms.
 */
#include <gtest/gtest.h>

#include "drivers/Loudness.h"
#include "drivers/Mixer.h"
#include "drivers/Tone.h"
#include "drivers/Volume.h"
#include "drivers/ValueRecords.h"

namespace {

TEST(ValueRecords, Defaults) {
    const TVolume v;
    EXPECT_EQ(v.GetLeftMute(), 0);
    EXPECT_EQ(v.GetRightMute(), 0);
    EXPECT_EQ(v.Gang, 1);
    EXPECT_EQ(v.GetLeftVolume(), -10.0f);
    EXPECT_EQ(v.GetRightVolume(), -10.0f);

    const TMixer m;
    EXPECT_EQ(m.GetCh1Gain(), 0.0f);
    EXPECT_EQ(m.GetCh2Gain(), 0.0f);
    EXPECT_EQ(m.GetCh1Mute(), 0);
    EXPECT_EQ(m.GetCh2Mute(), 0);
    EXPECT_EQ(m.Gang, 1);

    const TTone t;
    EXPECT_EQ(t.GetBass(), 0.0f);
    EXPECT_EQ(t.GetTreble(), 0.0f);

    // Loudness is the one record here whose mutes start at 1; volume and mixer start at 0.
    const TLoudness l;
    EXPECT_EQ(l.GetLeftGain(), 0.0f);
    EXPECT_EQ(l.GetRightGain(), 0.0f);
    EXPECT_EQ(l.GetLeftMute(), 1);
    EXPECT_EQ(l.GetRightMute(), 1);
    EXPECT_EQ(l.GetGang(), 1);

    // Every element of a driver's bank array starts with the same defaults.
    TLoudness banks[5];
    for (const auto& b : banks) EXPECT_EQ(b.GetLeftMute(), 1);
}

// The half is taken in floating point: position 35 gives 18 - 17.5 = 0.5, where an integer
// division would give 18 - 17 = 1.
TEST(ValueRecords, EveryPositionSetterGives18MinusHalfThePosition) {
    const struct {
        int position;
        float db;
    } cases[] = {{0, 18.0f}, {1, 17.5f}, {35, 0.5f}, {36, 0.0f}, {37, -0.5f},
                 {72, -18.0f}, {175, -69.5f}, {176, -70.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const int p = c.position;
        // New records for each position, so a setter that does nothing leaves a default and cannot
        // pass on the previous case's value.
        TVolume v;
        v.SetLeftVolumeFromPosition(p);
        v.SetRightVolumeFromPosition(p);
        v.SetMasterVolumeFromPosition(p);
        EXPECT_EQ(v.GetLeftVolume(), c.db);
        EXPECT_EQ(v.GetRightVolume(), c.db);
        EXPECT_EQ(v.GetMasterVolume(), c.db);
        TMixer m;
        m.SetCh1GainFromPosition(p);
        m.SetCh2GainFromPosition(p);
        EXPECT_EQ(m.GetCh1Gain(), c.db);
        EXPECT_EQ(m.GetCh2Gain(), c.db);
        TTone t;
        t.SetBassFromPosition(p);
        t.SetTrebleFromPosition(p);
        t.SetMasterBassFromPosition(p);
        t.SetMasterTrebleFromPosition(p);
        EXPECT_EQ(t.GetBass(), c.db);
        EXPECT_EQ(t.GetTreble(), c.db);
        EXPECT_EQ(t.GetMasterBass(), c.db);
        EXPECT_EQ(t.GetMasterTreble(), c.db);
        TLoudness l;
        l.SetLeftGainFromPosition(p);
        l.SetRightGainFromPosition(p);
        EXPECT_EQ(l.GetLeftGain(), c.db);
        EXPECT_EQ(l.GetRightGain(), c.db);
    }
}

TEST(ValueRecords, SidesAreSetApart) {
    TVolume v;
    // Position 0 gives +18 dB, far from the -10 default, so a write reaching the right side would
    // show.
    v.SetLeftVolumeFromPosition(0);
    EXPECT_EQ(v.GetLeftVolume(), 18.0f);
    EXPECT_EQ(v.GetRightVolume(), -10.0f);
    v.SetRightMute(1);
    EXPECT_EQ(v.GetRightMute(), 1);
    EXPECT_EQ(v.GetLeftMute(), 0);
    EXPECT_EQ(v.GetLeftVolume(), 18.0f);
    EXPECT_EQ(v.GetRightVolume(), -10.0f);

    TMixer m;
    // Mute goes to one channel and gain to the other, so swapped channels would fail both pairs of
    // checks.
    m.SetCh2Mute(1);
    m.SetCh1Gain(-3.5f);
    EXPECT_EQ(m.GetCh1Mute(), 0);
    EXPECT_EQ(m.GetCh2Mute(), 1);
    EXPECT_EQ(m.GetCh1Gain(), -3.5f);
    EXPECT_EQ(m.GetCh2Gain(), 0.0f);
    m.SetGang(0);
    EXPECT_EQ(m.Gang, 0);

    TLoudness l;
    l.SetLeftMute(0);
    l.SetRightGain(6.0f);
    EXPECT_EQ(l.GetLeftMute(), 0);
    EXPECT_EQ(l.GetRightMute(), 1);
    EXPECT_EQ(l.GetLeftGain(), 0.0f);
    EXPECT_EQ(l.GetRightGain(), 6.0f);
    l.SetGang(0);
    EXPECT_EQ(l.GetGang(), 0);

    TTone t;
    t.SetTreble(-4.0f);
    EXPECT_EQ(t.GetTreble(), -4.0f);
    EXPECT_EQ(t.GetBass(), 0.0f);
}

TEST(ValueRecords, PlainSettersClampNothing) {
    TVolume v;
    v.SetLeftVolume(-200.0f);
    v.SetRightVolume(55.0f);
    // The mute is kept as the number given, not reduced to 0 or 1.
    v.SetLeftMute(7);
    EXPECT_EQ(v.GetLeftVolume(), -200.0f);
    EXPECT_EQ(v.GetRightVolume(), 55.0f);
    EXPECT_EQ(v.GetLeftMute(), 7);
    // The position is not limited either: 18 - 400/2 = -182.
    v.SetLeftVolumeFromPosition(400);
    EXPECT_EQ(v.GetLeftVolume(), -182.0f);
}

TEST(ValueRecords, ChannelLevelIsTheMasterAtTheCallPlusTheTrim) {
    const struct {
        int masterPosition;  // master dB = 18 - p/2
        // Trim is 6 - balance/2 dB, so 13 gives -0.5.
        int balance;
        float level;
    } cases[] = {
        {56, 12, -10.0f},  // master -10, trim 0
        {56, 0, -4.0f},    // trim +6
        {56, 36, -22.0f},  // trim -12
        {30, 6, 6.0f},     // master +3, trim +3
        {36, 13, -0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        TVolume v;
        // The master has to come first, since each channel setter below adds its trim to the
        // master of that moment.
        v.SetMasterVolumeFromPosition(c.masterPosition);
        v.SetLeftFrontFromPosition(c.balance);
        v.SetRightFrontFromPosition(c.balance);
        v.SetLeftRearFromPosition(c.balance);
        v.SetRightRearFromPosition(c.balance);
        v.SetCenterFromPosition(c.balance);
        v.SetSubWooferFromPosition(c.balance);
        for (float level : {v.GetLeftFront(), v.GetRightFront(), v.GetLeftRear(), v.GetRightRear(),
                            v.GetCenter(), v.GetSubWoofer()})
            EXPECT_EQ(level, c.level);
    }
    // A later master change does not move the channels until they are set again.
    TVolume v;
    v.SetMasterVolumeFromPosition(56);
    v.SetCenterFromPosition(12);
    // The master goes from -10 to 0 dB; the center holds -10 until its setter runs again with trim
    // 0.
    v.SetMasterVolumeFromPosition(36);
    EXPECT_EQ(v.GetCenter(), -10.0f);
    v.SetCenterFromPosition(12);
    EXPECT_EQ(v.GetCenter(), 0.0f);
    // Each setter writes its own channel only.
    v.SetSubWooferFromPosition(0);
    EXPECT_EQ(v.GetSubWoofer(), 6.0f);
    EXPECT_EQ(v.GetCenter(), 0.0f);
    EXPECT_EQ(v.GetLeftFront(), 0.0f);
    // Still the default: the master, now 0 dB, feeds the channel levels but leaves the left volume
    // alone.
    EXPECT_EQ(v.GetLeftVolume(), -10.0f);
}

}  // namespace
