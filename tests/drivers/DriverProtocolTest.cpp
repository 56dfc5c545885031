// The first-family driver protocol against the simulated board: creation,
// bank download, mute and unmute with the Busy guard, reset, close, the
// group box of the buttons and the show operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/AnalogControlUnit.h"
#include "family1/DRC7K1A.h"
#include "family1/DRC7K2A.h"
#include "family1/EQSelect7K2A.h"
#include "family1/Format7K1A.h"
#include "family1/Format7K2A.h"
#include "family1/GraphicEQ7K1A.h"
#include "family1/Loud7K2A.h"
#include "family1/Mix7K1A.h"
#include "family1/Mix7K2A.h"
#include "family1/Tone7K1A.h"
#include "family1/Tone7K2A.h"
#include "family1/Vol7K1A.h"
#include "platform/system/Trace.h"

using qvn::test::DriverBench;
using qvn::test::RecordingHost;
using qvn::test::ScratchDir;
using Writes = std::vector<std::string>;

namespace {

// The kPairs texts go into the preset files, and the kBytes texts are what a transfer must carry
// after the register code: fifteen bytes per biquad. Both spell the bytes alike, so a change to
// one needs the same change in its partner.
const std::string kPairsA = "11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF";
const std::string kPairsB = "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F";
const std::string kBytesA = "11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF";
const std::string kBytesB = "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F";

// Each text is a whole write transfer, register code first. The volume register takes a three-byte
// value twice, so 0 dB is 04, then 01 00 00, then 01 00 00 again, and muting sends six zero bytes.
const std::string kVolumeMuted = "04 00 00 00 00 00 00";
const std::string kVolume0dB = "04 01 00 00 01 00 00";  // 0 dB = 0x010000
const std::string kMixer1Ch1Muted = "07 00 00 00";
const std::string kMixer1Ch2Muted = "08 00 00 00";
const std::string kBass0dB1 = "06 3E";    // model 1: 62
const std::string kTreble0dB = "05 72";   // 114
const std::string kBass0dB2 = "06 72";    // model 2: 114
// Registers 07 and 08 take nine data bytes on model 2 but three on model 1, so the mixer texts of
// the two models cannot be exchanged.
const std::string kMixer2LeftMuted = "07 00 00 00 00 00 00 00 00 00";
const std::string kMixer2RightMuted = "08 00 00 00 00 00 00 00 00 00";
const std::string kLoudLeftMuted = "23 00 00 00";
const std::string kLoudRightMuted = "24 00 00 00";

// Joins groups of transfers into one flat list, so that a test can reuse its mute and unmute
// groups and still compare the complete order against bench.Writes().
Writes Concat(std::initializer_list<Writes> parts) {
    Writes all;
    for (const Writes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each test makes its driver as a local variable, so the driver is gone before the members here
// that it works with: the preset files, the recording host and the simulated board.
class DriverTest : public ::testing::Test {
protected:
    ScratchDir dir;
    RecordingHost host;
    DriverBench bench{0x68};

    // ALLPASS.EQ of these tests: biquads 0x0A and 0x13, volume 0 dB; its
    // mixer lines stay out, so the mixers stay muted.
    void SetUp() override {
        dir.Write("ALLPASS.EQ", "0A " + kPairsA + "\r\n13 " + kPairsB + "\r\n4 0\r\n");
        previousSink_ = qvn::sys::SetTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    // The sink set in SetUp captures this fixture. It must be replaced before the fixture dies, or
    // a later trace would be added to a destroyed vector.
    void TearDown() override { qvn::sys::SetTraceSink(previousSink_); }
    std::vector<std::string> traces;

private:
    qvn::sys::TraceSink previousSink_;
};

}  // namespace

// ---------------------------------------------------------------- model 1

TEST_F(DriverTest, Model1CreationAtPositionZero) {
    // Position 0 is the special one: only there does creation pulse the board's reset line and
    // show windows. The test at position 2 covers the other case.
    TZVA7001 driver(0, 0x68, "Left Board Chip");
    driver.CreateButtons();
    driver.CreateWindows();
    driver.UnMute();

    const Writes mute = {kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted};
    // Unmuting re-sends the levels of the current bank. ALLPASS.EQ sets only the volume, so the
    // two mixer channels are still written as zeros.
    const Writes unmute = {kVolume0dB, kMixer1Ch1Muted, kMixer1Ch2Muted};
    const Writes expected = Concat({
        {"01 69"},                                    // the format window's creation
        mute,                                         // bank A's download ...
        {"01 E9", "0A " + kBytesA, "13 " + kBytesB, "01 69"},
        unmute,
        {kBass0dB1, kTreble0dB},                      // ... and the tone window's re-send
        {"reset"},                                    // then the board's reset pulse
        {kVolume0dB},                                 // showing activates volume,
        {kMixer1Ch1Muted, kMixer1Ch2Muted},           // mixer
        {kBass0dB1, kTreble0dB},                      // and tone
        unmute,                                       // the factory's unmute
    });
    EXPECT_EQ(bench.Writes(), expected);
    // Writes() puts in a single "reset" however many pulses fall between two transfers, so the
    // number of pulses has to be checked separately.
    EXPECT_EQ(bench.ResetPulses(), 1);

    EXPECT_TRUE(driver.VolumeForm->Visible());
    EXPECT_TRUE(driver.MixerForm->Visible());
    EXPECT_TRUE(driver.ToneForm->Visible());
    EXPECT_TRUE(driver.EQSelectForm->Visible());
    EXPECT_FALSE(driver.FormatForm->Visible());
    EXPECT_FALSE(driver.GraphicEQForm->Visible());
    EXPECT_FALSE(driver.DRCForm->Visible());
    EXPECT_FALSE(driver.EQSelectForm->AllpassRadioButton->Visible());
    EXPECT_EQ(driver.CurrentBank, 0);
    EXPECT_EQ(driver.EQSelectForm->BankFileName[0], "ALLPASS.EQ");
    EXPECT_EQ(host.status.back(), "Ready");
    EXPECT_EQ(host.background, TStatusColour::Navy);
    EXPECT_EQ(host.font, TStatusColour::Yellow);
    // The tone window traces each activation: the download's and the show's.
    const std::vector<std::string> toneTrace = {
        "In TToneForm7K1A::FormActivate",
        "In TToneForm7K1A::FormActivate Treble = 0.000000, Bass = 0.000000"};
    // Each activation leaves two trace lines, so four lines in all mean exactly two activations.
    // An extra one would fail here even if its transfers were overlooked.
    EXPECT_EQ(traces, Concat({toneTrace, toneTrace}));
    driver.CloseWindows();
}

TEST_F(DriverTest, Model1CreationElsewhereNeitherResetsNorShows) {
    TZVA7001 driver(2, 0x68, "Second");
    driver.CreateWindows();
    const Writes writes = bench.Writes();
    EXPECT_EQ(bench.ResetPulses(), 0);
    // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
    // was sent.
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "01 69");
    EXPECT_EQ(writes.back(), kTreble0dB);  // the end of bank A's download
    EXPECT_FALSE(driver.VolumeForm->Visible());
    EXPECT_FALSE(driver.EQSelectForm->Visible());
    // Caption and the 20-pixel cascade per position.
    EXPECT_EQ(driver.VolumeForm->Caption(), "Second");
    // Position 2 moves the window by 2 * 20 = 40 pixels from its base place at 381, 2.
    EXPECT_EQ(driver.VolumeForm->Left(), 381 + 40);
    EXPECT_EQ(driver.VolumeForm->Top(), 2 + 40);
    EXPECT_EQ(driver.EQSelectForm->Caption(), "Second");
    EXPECT_EQ(driver.EQSelectForm->Left(), 30 + 40);
}

TEST_F(DriverTest, Model1BankDownloadWritesValidBiquadsBetweenTheFastLoadWrites) {
    dir.Write("TWO.EQ", "0A " + kPairsA + "\r\n0B " + kPairsB + "\r\n0C 01 02\r\n7 -6\r\n8 -6\r\n");
    // The banks take their files while the windows are created, so the list must be filled before
    // CreateWindows.
    host.eqFiles = {"ALLPASS.EQ", "TWO.EQ"};
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();

    // SetBank only selects the bank; the transfers come from DownloadBank. The selection must come
    // first, or bank A would be sent again.
    driver.SetBank(1);
    driver.DownloadBank();
    // Bank B (TWO.EQ) has no volume line: the volume stays muted; the mixer
    // lines unmute both channels at -6 dB (0x0804DC in the mixer table).
    EXPECT_EQ(bench.Writes(), (Writes{
                                  kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted,
                                  "01 E9", "0A " + kBytesA, "0B " + kBytesB, "01 69",
                                  kVolumeMuted, "07 08 04 DC", "08 08 04 DC",
                                  kBass0dB1, kTreble0dB,
                              }));
    // The gain is kept as separate bytes, highest first: 0x0804DC is held as 08, 04, DC, and index
    // 0 gives 0x08.
    EXPECT_EQ(driver.MixerForm->MixerLeftGain[0], 0x08);
    // The fast-load value 0xE9 must not remain in Mcr after the download, since later writes of
    // the control register start from this field.
    EXPECT_EQ(driver.FormatForm->Mcr, 0x69);
}

// With no valid biquad the fast-load write and its return still go out, with nothing between them.
// The file has no level lines either, so the closing unmute sends zeros and the chip stays silent.
TEST_F(DriverTest, Model1DownloadWithoutValidBiquadsWritesOnlyRegisters) {
    dir.Write("NONE.EQ", "; nothing\r\n");
    host.eqFiles = {"ALLPASS.EQ", "NONE.EQ"};
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.SetBank(1);
    driver.DownloadBank();
    EXPECT_EQ(bench.Writes(), (Writes{kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted, "01 E9", "01 69",
                                      kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted, kBass0dB1,
                                      kTreble0dB}));
}

// While Busy is set, UnMute drops the request instead of keeping it for later: once Busy is 0
// again, one new call sends one set of three transfers, not two.
TEST_F(DriverTest, UnMuteWhileBusySendsNothing) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.Busy = 1;
    driver.UnMute();
    EXPECT_TRUE(bench.Writes().empty());
    driver.Busy = 0;
    driver.UnMute();
    EXPECT_EQ(bench.Writes(), (Writes{kVolume0dB, kMixer1Ch1Muted, kMixer1Ch2Muted}));
}

// A reset mutes, re-sends the control register and bank A with every nested
// unmute suppressed, and unmutes once at its end.
TEST_F(DriverTest, Model1ResetUnmutesOnceAtTheEnd) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    driver.FormatForm->Mcr = 0x52;  // a format picked but not the default
    // Bank 3 is chosen so that the return to bank 0 can be seen; the reset must not download the
    // bank that was selected before it.
    driver.SetBank(3);
    bench.Clear();

    driver.ResetDevice();
    const Writes mute = {kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted};
    // Busy holds back only the unmutes. The mutes of the nested steps still go out, which is why
    // the mute group appears three times and the unmute group once. The control register gets 69,
    // not the 52 picked above.
    EXPECT_EQ(bench.Writes(), Concat({
                                  mute,                       // the reset's mute
                                  mute, {"01 69"},            // the Format step (its unmute suppressed)
                                  mute, {"01 E9", "0A " + kBytesA, "13 " + kBytesB, "01 69"},
                                  {kBass0dB1, kTreble0dB},    // the download's tone re-send
                                  {kVolume0dB, kMixer1Ch1Muted, kMixer1Ch2Muted},  // the one unmute
                              }));
    // Busy has to be back at 0 after the reset, or every later UnMute would be ignored and the
    // chip would stay silent.
    EXPECT_EQ(driver.Busy, 0);
    EXPECT_EQ(driver.CurrentBank, 0);
    // ResetDevice restores the chip through its registers alone here; the board's reset line is
    // not touched.
    EXPECT_EQ(bench.ResetPulses(), 0);
}

TEST_F(DriverTest, Model1CloseMutesAndHides) {
    TZVA7001 driver(0, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.CloseWindows();
    EXPECT_EQ(bench.Writes(), (Writes{kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted}));
    EXPECT_FALSE(driver.VolumeForm->Visible());
    EXPECT_FALSE(driver.MixerForm->Visible());
    EXPECT_FALSE(driver.ToneForm->Visible());
    EXPECT_FALSE(driver.EQSelectForm->Visible());
}

// Creation never shows the format and graphic EQ windows by itself, so the test opens all six
// first. Otherwise the check for hidden windows would hold for those two without CloseWindows
// doing anything.
TEST_F(DriverTest, Model1CloseHidesAllSixWindows) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TForm* windows[] = {driver.VolumeForm, driver.MixerForm,     driver.ToneForm,
                        driver.FormatForm, driver.GraphicEQForm, driver.EQSelectForm};
    for (TForm* w : windows) w->Show();
    for (TForm* w : windows) ASSERT_TRUE(w->Visible());
    // Showing a window can activate it and make it send its values, so the log is emptied after
    // the windows are up. What remains is the mute alone, so hiding a window sends nothing.
    bench.Clear();
    driver.CloseWindows();
    for (TForm* w : windows) EXPECT_FALSE(w->Visible());
    EXPECT_EQ(bench.Writes(), (Writes{kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted}));
}

// These calls can be made on a model 1 driver although it has no such mode or windows. They must
// do nothing at all rather than send registers meant for model 2.
TEST_F(DriverTest, Model1HasNoAllPassMode) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.SetToAllpassMode();
    driver.SetNormalMode();
    driver.ShowDRC();
    driver.ShowLoudness();
    driver.ShowAnalogControl();
    EXPECT_TRUE(bench.Writes().empty());
}

// Fast load sets the top bit of the control register and keeps the rest: 0x69 + 0x80 = 0xE9. The
// second call takes the bit away again and gives 0x69.
TEST_F(DriverTest, FastLoadThroughTheFormatWindow) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.SetToFastLoadMode();
    driver.ResetToNormalAfterFastLoad();
    EXPECT_EQ(bench.Writes(), (Writes{"01 E9", "01 69"}));
}

// ---------------------------------------------------------------- model 2

TEST_F(DriverTest, Model2CreationAtPositionZero) {
    // The fourth argument is the model 4 flag; 0 makes this a plain model 2.
    TZVA7002 driver(0, 0x68, "Main", 0);
    driver.CreateButtons();
    driver.CreateWindows();
    driver.UnMute();

    const Writes mute = {kVolumeMuted, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted, kLoudRightMuted};
    const Writes unmute = {kVolume0dB, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted, kLoudRightMuted};
    // The download activates mixer, tone and loudness after its unmute. The show after the reset
    // pulse activates volume, mixer and tone only, because the loudness window stays hidden, so no
    // 23 and 24 pair follows there.
    const Writes expected = Concat({
        {"01 61"},                             // format window
        {"02 03 02 EF 40 40 40"},              // DRC window: reset, off
        {"40 00"},                             // analog control window
        mute,
        {"43 00", "01 E1", "0A " + kBytesA, "13 " + kBytesB, "01 61"},
        unmute,
        {kMixer2LeftMuted, kMixer2RightMuted},  // mixer re-activated
        {kTreble0dB, kBass0dB2},                // tone: treble first
        {kLoudLeftMuted, kLoudRightMuted},      // loudness re-activated
        {"reset"},
        {kVolume0dB},
        {kMixer2LeftMuted, kMixer2RightMuted},
        {kTreble0dB, kBass0dB2},
        unmute,
    });
    EXPECT_EQ(bench.Writes(), expected);
    EXPECT_TRUE(driver.EQSelectForm->AllpassRadioButton->Visible());
    EXPECT_FALSE(driver.LoudnessForm->Visible());
    driver.CloseWindows();
}

// The file lists all right biquads (13 to 19) before the left ones (0A to 10), yet the transfers
// must alternate 0A, 13, 0B, 14 and so on. The order on the bus is thus set by the driver and not
// by the order of lines in the file.
TEST_F(DriverTest, Model2DownloadInterleavesLeftAndRight) {
    std::string file;
    const char* left[7] = {"0A", "0B", "0C", "0D", "0E", "0F", "10"};
    const char* right[7] = {"13", "14", "15", "16", "17", "18", "19"};
    for (int i = 0; i < 7; ++i) file += std::string(right[i]) + " " + kPairsB + "\r\n";
    for (int i = 0; i < 7; ++i) file += std::string(left[i]) + " " + kPairsA + "\r\n";
    dir.Write("FULL.EQ", file);
    host.eqFiles = {"ALLPASS.EQ", "FULL.EQ"};
    TZVA7002 driver(1, 0x68, "Main", 1);
    driver.CreateWindows();
    bench.Clear();

    driver.SetBank(1);
    driver.DownloadBank();
    Writes biquads;
    for (int i = 0; i < 7; ++i) {
        biquads.push_back(std::string(left[i]) + " " + kBytesA);
        biquads.push_back(std::string(right[i]) + " " + kBytesB);
    }
    const Writes mute = {kVolumeMuted, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted, kLoudRightMuted};
    EXPECT_EQ(bench.Writes(), Concat({
                                  mute,
                                  {"43 00", "01 E1"},
                                  biquads,
                                  {"01 61"},
                                  mute,  // bank B has no levels: everything stays muted
                                  {kMixer2LeftMuted, kMixer2RightMuted},
                                  {kTreble0dB, kBass0dB2},
                                  {kLoudLeftMuted, kLoudRightMuted},
                              }));
}

// The all-pass button writes only register 43, without muting and without touching the biquads.
// Picking a bank must therefore clear that register, or the chip would stay in all-pass with the
// new bank loaded.
TEST_F(DriverTest, Model2AllPassThenBankDownloadClearsTheBitFirst) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    bench.Clear();
    driver.EQSelectForm->AllPassButtonClick();
    EXPECT_EQ(bench.Writes(), Writes{"43 02"});
    EXPECT_EQ(driver.FormatForm->Mcr2, 0x02);
    bench.Clear();
    // Bank 0 is already the current bank, but checking it still has to start a full download.
    driver.EQSelectForm->CheckBank(0);  // the user picks bank A again
    const Writes writes = bench.Writes();
    ASSERT_GE(writes.size(), 7u);
    // Entries 0 to 4 are the five mute transfers of model 2, so entry 5 is the first write of the
    // download proper.
    EXPECT_EQ(writes[5], "43 00");
    EXPECT_EQ(driver.FormatForm->Mcr2, 0x00);
}

TEST_F(DriverTest, Model2ResetReinitialisesTheControlRegisters) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    // Moves register 40 away from its start value, so that the 40 00 expected below proves that
    // the reset restores it.
    driver.AnalogControlForm->SelectDeEmphasisRadioGroup->SetItemIndex(1);  // sends 40 04
    bench.Clear();
    driver.ResetDevice();
    const Writes mute = {kVolumeMuted, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted, kLoudRightMuted};
    // The DRC and analog registers are restored under the first mute, before the Format step. In a
    // plain download the unmute comes before mixer, tone and loudness are activated; here it is
    // held back by Busy and comes after them, as the last group.
    EXPECT_EQ(bench.Writes(), Concat({
                                  mute,
                                  {"02 03 02 EF 40 40 40", "40 00"},
                                  mute, {"01 61"},
                                  mute, {"43 00", "01 E1", "0A " + kBytesA, "13 " + kBytesB, "01 61"},
                                  {kMixer2LeftMuted, kMixer2RightMuted},
                                  {kTreble0dB, kBass0dB2},
                                  {kLoudLeftMuted, kLoudRightMuted},
                                  {kVolume0dB, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted,
                                   kLoudRightMuted},
                              }));
}

TEST_F(DriverTest, AnalogInputsOfModel2AndModel4) {
    TZVA7002 model2(1, 0x68, "M2", 0);
    model2.CreateWindows();
    // The same class serves both models, and the last constructor argument decides how many analog
    // inputs are offered: two with 0, four with 1.
    TZVA7002 model4(2, 0x68, "M4", 1);
    model4.CreateWindows();
    const TStringList* items2 = model2.AnalogControlForm->SelectAnalogInputRadioGroup->Items();
    const TStringList* items4 = model4.AnalogControlForm->SelectAnalogInputRadioGroup->Items();
    // Strings(0) and Strings(1) are read next, so the count has to be right before the test goes
    // on.
    ASSERT_EQ(items2->Count(), 2);
    EXPECT_EQ(items2->Strings(0), "A Stereo");
    EXPECT_EQ(items2->Strings(1), "B Stereo");
    EXPECT_EQ(items4->Count(), 4);
}

TEST_F(DriverTest, Model2CloseHidesAllNineWindows) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    TForm* windows[] = {driver.VolumeForm, driver.MixerForm, driver.ToneForm,
                        driver.LoudnessForm, driver.FormatForm, driver.DRCForm,
                        driver.AnalogControlForm, driver.GraphicEQForm, driver.EQSelectForm};
    for (TForm* w : windows) w->Show();
    bench.Clear();
    driver.CloseWindows();
    for (TForm* w : windows) EXPECT_FALSE(w->Visible());
    const Writes writes = bench.Writes();
    ASSERT_GE(writes.size(), 5u);
    // Only the start of the log is compared: the five mute transfers must come before anything
    // else that closing the nine windows may send.
    EXPECT_EQ(Writes(writes.begin(), writes.begin() + 5),
              (Writes{kVolumeMuted, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted, kLoudRightMuted}));
}

// ------------------------------------------------------------ both models

TEST_F(DriverTest, ButtonsOfEachModel) {
    // The host records the buttons of both drivers in one list, so the drivers get positions 0 and
    // 1 to tell them apart below.
    TZVA7001 m1(0, 0x68, "A");
    m1.CreateButtons();
    TZVA7002 m2(1, 0x6A, "B", 0);
    m2.CreateButtons();
    std::vector<std::pair<std::string, int>> got1, got2;
    for (const auto& b : host.buttons) (b.position == 0 ? got1 : got2).emplace_back(b.caption, b.top);
    // Buttons sit 32 pixels apart, and each kind keeps its place on both models. Model 1 has no
    // DRC button, so its place at 176 stays empty and Format follows at 208 as on model 2.
    EXPECT_EQ(got1, (std::vector<std::pair<std::string, int>>{
                        {"Volume", 16}, {"Tone", 48}, {"Mixer", 80}, {"EQ Select", 112},
                        {"Graphic EQ", 144}, {"Format", 208}}));
    EXPECT_EQ(got2, (std::vector<std::pair<std::string, int>>{
                        {"Volume", 16}, {"Tone", 48}, {"Mixer", 80}, {"EQ Select", 112},
                        {"Graphic EQ", 144}, {"DRC 1", 176}, {"Format", 208},
                        {"Loudness", 240}, {"Analog/DM", 272}}));
    EXPECT_EQ(host.buttons[0].kind, TDeviceButtonKind::Volume);
    EXPECT_EQ(host.buttons[5].kind, TDeviceButtonKind::Format);
    EXPECT_EQ(host.buttons.back().kind, TDeviceButtonKind::AnalogCtrlReg);
}

// Buttons go into box p - h: h counts the positions below p that hold the
// second to fourth chip of a second-family model.
TEST(DeviceGroupBox, PositionMinusHiddenPositions) {
    struct Case {
        int position;
        // Each array holds the positions of up to four chips of one model, with -1 for an unused
        // entry. A bare test for "below p" would also count the -1 entries, so they must be
        // skipped: position 3 with no such chips gives box 3.
        std::array<int, 4> index7100, index7116;
        int box;
    };
    // The first entry never lowers the result, since the first chip keeps its own box. For
    // position 3 with {0, 1, 2, -1}, the chips at 1 and 2 are hidden, so the box is 3 - 2 = 1.
    // With {0, 2, -1, -1} only position 2 counts, which gives 3 - 1 = 2.
    const Case cases[] = {
        {0, {-1, -1, -1, -1}, {-1, -1, -1, -1}, 0},
        {3, {-1, -1, -1, -1}, {-1, -1, -1, -1}, 3},
        {2, {0, 1, -1, -1}, {-1, -1, -1, -1}, 1},   // two 7100 chips at 0 and 1
        {3, {0, 1, 2, -1}, {-1, -1, -1, -1}, 1},
        {0, {1, 2, -1, -1}, {-1, -1, -1, -1}, 0},   // 7100 chips after the driver
        {2, {1, 3, -1, -1}, {-1, -1, -1, -1}, 2},   // second 7100 chip above
        {3, {0, 1, -1, -1}, {-1, -1, -1, -1}, 2},
        {3, {0, 2, -1, -1}, {-1, -1, -1, -1}, 2},
        {2, {-1, -1, -1, -1}, {0, 1, -1, -1}, 1},   // six-channel chips likewise
        {3, {0, -1, -1, -1}, {1, 2, -1, -1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(DeviceGroupBoxIndex(c.position, c.index7100, c.index7116), c.box);
    }
}

TEST_F(DriverTest, ButtonsGoIntoTheBoxOfTheDriversPosition) {
    // The second chip sits at position 1, below this driver's position 2, so the box is 2 - 1 = 1.
    // The position stored with each button stays 2; only the box moves.
    host.index7100 = {0, 1, -1, -1};
    TZVA7001 driver(2, 0x68, "Sub");
    driver.CreateButtons();
    ASSERT_EQ(host.buttons.size(), 6u);
    for (const auto& b : host.buttons) {
        EXPECT_EQ(b.box, 1);
        EXPECT_EQ(b.position, 2);
    }
}

TEST_F(DriverTest, ShowBringsAVisibleWindowToTheFrontAndFitsOnNarrowScreens) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    const int top = driver.GraphicEQForm->Top();
    host.screenWidth = 1024;
    driver.ShowGraphicEQ();
    EXPECT_TRUE(driver.GraphicEQForm->Visible());
    EXPECT_EQ(driver.GraphicEQForm->Top(), top);
    // 300 is a place the driver would not choose itself. If the next ShowGraphicEQ moved the
    // window for the narrow screen, the value would be lost, as would the place a user had dragged
    // it to.
    driver.GraphicEQForm->SetTop(300);
    host.screenWidth = 800;
    driver.ShowGraphicEQ();  // already visible: only brought to the front
    EXPECT_EQ(driver.GraphicEQForm->Top(), 300);
    driver.ShowDRC();  // hidden: moved first
    EXPECT_TRUE(driver.DRCForm->Visible());
    EXPECT_EQ(driver.DRCForm->Top(), 215);
    driver.ShowFormat();
    EXPECT_TRUE(driver.FormatForm->Visible());
    EXPECT_TRUE(driver.FormatForm->Active());
    // The DRC window is already visible but lies behind the format window, so this call must
    // activate it again.
    driver.ShowDRC();
    EXPECT_TRUE(driver.DRCForm->Active());
    driver.CloseWindows();
}

// Called on its own, with Busy at 0, the Format step sends both its mute and its unmute. Within a
// reset the same step loses the unmute.
TEST_F(DriverTest, FormatButtonBracketsTheWriteWithMuteAndUnmute) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.FormatForm->StepFormatLoad();
    EXPECT_EQ(bench.Writes(), (Writes{kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted, "01 69", kVolume0dB,
                                      kMixer1Ch1Muted, kMixer1Ch2Muted}));
    EXPECT_EQ(host.status.back(), "Ready");
    EXPECT_EQ(host.background, TStatusColour::Navy);
}

// A preset that cannot be opened during creation makes the EQ select window
// refresh the main window's file lists; that refresh reaches this driver,
// whose EQ select window does not exist yet.
TEST_F(DriverTest, RefreshDuringCreationSkipsWindowsNotYetMade) {
    host.eqFiles = {"ALLPASS.EQ", "GONE.EQ"};
    TZVA7002 driver(0, 0x68, "Main", 0);
    // The callback has to be in place before CreateWindows, because the refresh happens inside
    // that call. It also shortens the file list, so the missing preset is gone from it by the time
    // of the second refresh.
    host.onRefresh = [&] {
        host.eqFiles = {"ALLPASS.EQ"};
        driver.RefreshFileLists();
    };
    driver.CreateWindows();
    EXPECT_GE(host.refreshes, 1);
    ASSERT_NE(driver.EQSelectForm, nullptr);
    // The refresh during creation passed over this window, so bank 1 still carries the name it was
    // first given.
    EXPECT_EQ(driver.EQSelectForm->BankFileName[1], "GONE.EQ");
    // Later messages follow the error during creation, so the whole status history is searched
    // instead of its last entry.
    EXPECT_NE(std::find(host.status.begin(), host.status.end(), "File open error: GONE.EQ"),
              host.status.end());
    // A refresh once the driver stands reloads the bank from the first file.
    driver.RefreshFileLists();
    EXPECT_EQ(driver.EQSelectForm->BankFileName[1], "ALLPASS.EQ");
    EXPECT_EQ(host.status.back(), "EQ Files refreshed");
    driver.CloseWindows();
}

// There are five banks but three files. Banks without a file of their own, here 3 and 4, take the
// first file of the list.
TEST_F(DriverTest, EQSelectBanksTakeTheListInOrder) {
    dir.Write("B.EQ", "4 -6\r\n");
    dir.Write("C.EQ", "4 -12\r\n");
    host.eqFiles = {"ALLPASS.EQ", "B.EQ", "C.EQ"};
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    const std::string expected[5] = {"ALLPASS.EQ", "B.EQ", "C.EQ", "ALLPASS.EQ", "ALLPASS.EQ"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(driver.EQSelectForm->BankFileName[k], expected[k]);
    EXPECT_FLOAT_EQ(driver.Volume[1].GetLeftVolume(), -6.0f);
    EXPECT_FLOAT_EQ(driver.Volume[2].GetLeftVolume(), -12.0f);
    // Shows that the fallback loads the file's data too, not just its name: the 0A biquad of
    // ALLPASS.EQ is valid in bank 3 itself.
    EXPECT_EQ(driver.Bank[3].LeftValid[0], 1);
}

TEST(DriverBase, LabelIsSixteenCharacters) {
    // The host is declared first so that it outlives both drivers; locals are destroyed in reverse
    // order.
    RecordingHost host;
    TZVA7001 longLabel(1, 0x68, "A label longer than sixteen");
    EXPECT_EQ(longLabel.LabelText(), "A label longer t");
    TZVA7002 shortLabel(1, 0x68, "Short", 1);
    EXPECT_EQ(shortLabel.LabelText(), "Short");
    EXPECT_EQ(shortLabel.IsModel4, 1);
    EXPECT_EQ(shortLabel.GetAddress(), 0x68);
    EXPECT_EQ(shortLabel.GetBank(), 0);
    // SetBank returns the bank it was given; 4 is the last of the five banks.
    EXPECT_EQ(shortLabel.SetBank(4), 4);
    EXPECT_EQ(shortLabel.GetBank(), 4);
}

// An exception while the windows of position 0 are shown closes the
// device's windows (muting the chip) and warns; the driver stays usable.
TEST_F(DriverTest, Model1ShowFailureAtCreationClosesTheWindows) {
    class FailingDriver : public TZVA7001 {
    public:
        using TZVA7001::TZVA7001;
        // Windows are shown in the order volume, mixer, tone, so the exception comes when the
        // volume window is already up. That makes the check for a hidden volume window below
        // meaningful.
        void ShowMixer() override { throw std::runtime_error("no resources"); }
    };
    // Position 0 is needed, since creation shows no windows elsewhere and the override would never
    // be called.
    FailingDriver driver(0, 0x68, "Chip");
    driver.CreateWindows();
    EXPECT_EQ(host.warnings, 1);
    EXPECT_FALSE(driver.VolumeForm->Visible());
    const Writes writes = bench.Writes();
    ASSERT_GE(writes.size(), 3u);
    // Mute must be the last thing sent: had creation gone on after the failure, tone or unmute
    // transfers would follow it.
    EXPECT_EQ(Writes(writes.end() - 3, writes.end()), (Writes{kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted}));
    bench.Clear();
    driver.ShowVolume();
    EXPECT_TRUE(driver.VolumeForm->Visible());
}

// A later short line of the same code leaves the downloaded biquad whole.
TEST_F(DriverTest, ShortRepeatOfABiquadLineDoesNotReachTheChip) {
    // The second 0A line has three data bytes instead of fifteen. It must be dropped whole;
    // copying its bytes over the first line's would send a mix of the two.
    dir.Write("REPEAT.EQ", "0A " + kPairsA + "\r\n0A 01 02 03\r\n");
    host.eqFiles = {"ALLPASS.EQ", "REPEAT.EQ"};
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    bench.Clear();
    driver.SetBank(1);
    driver.DownloadBank();
    const Writes writes = bench.Writes();
    ASSERT_GE(writes.size(), 5u);
    EXPECT_EQ(writes[3], "01 E9");
    EXPECT_EQ(writes[4], "0A " + kBytesA);
    EXPECT_EQ(writes[5], "01 69");
}

// A graphic equaliser selection makes the preset window forget its bank;
// showing that window again re-selects and downloads the current bank.
TEST_F(DriverTest, EQSelectActivationRedownloadsAfterAGraphicEQSelection) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    driver.ShowEQSelect();
    bench.Clear();
    driver.ShowEQSelect();  // shown with its bank checked: nothing to send
    EXPECT_TRUE(bench.Writes().empty());

    driver.UpdateAfterGraphicEQSelected();
    // No bank may look selected now, because the chip's biquads no longer come from a preset. The
    // current bank number itself is kept, which is how the window later finds the bank to select
    // again.
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(driver.EQSelectForm->BankRadio(k)->Checked());
    driver.ShowVolume();      // another window takes the focus (and re-sends its bank)
    bench.Clear();
    driver.ShowEQSelect();
    const Writes writes = bench.Writes();
    ASSERT_GE(writes.size(), 6u);
    // Entries 0 to 2 are the three mute transfers, so the download's fast-load write stands at
    // index 3 and the first biquad of bank A at index 4.
    EXPECT_EQ(writes[3], "01 E9");
    EXPECT_EQ(writes[4], "0A " + kBytesA);
    EXPECT_TRUE(driver.EQSelectForm->EQRadioButtonA->Checked());
    driver.CloseWindows();
}
