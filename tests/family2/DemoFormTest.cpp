// The demo panel on two second-family chips (0x68 and 0x6A) of the simulated
// board, with the tool started around it: what its bars, boxes, radio
// buttons and demo files send to the chips in 2.1 and 5.1 mode, the master
// limit that the balance trims set, and the windows it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/DeviceTable.h"
#include "family2/BalanceForms.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/DemoLinks.h"
#include "family2/Device7100Form.h"
#include "family2/SAView.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/StatusCapture.h"

namespace ui = qvn::testing;
using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<Bytes>;

namespace qvn::test {
namespace {

// These bytes are also the first byte of each expected frame, and they must match the "68" and
// "6A" that SetUp passes to Start.
constexpr std::uint8_t kDev1 = 0x68, kDev2 = 0x6A;

// Builds a frame as address, register, then the word with its high byte first. Word(0x68, 0xF2,
// 0x11223344) gives 68 F2 11 22 33 44.
Bytes Word(std::uint8_t chip, std::uint8_t sub, std::uint32_t word) {
    return {chip, sub, std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8),
            std::uint8_t(word)};
}
// Mute is register 0xF0 with all four bytes 0xFF; writing four zero bytes releases it. Tests use
// this pair to show which loads are bracketed by a temporary mute.
Bytes Muted(std::uint8_t chip) { return {chip, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}; }
Bytes Unmuted(std::uint8_t chip) { return {chip, 0xF0, 0, 0, 0, 0}; }
// Register 0x00 with four bytes: what the fixtures' register files hold.
Bytes Reg00(std::uint8_t chip, std::uint32_t word) { return Word(chip, 0x00, word); }
// A register file that sets register 0x00.
std::string RegisterFile(std::uint32_t word) {
    char text[64];
    // For 0x11223344 the text is "X00 ", a line end, "11 22 33 44 " and another line end. That is
    // 20 characters, so the 64-byte buffer has ample room.
    std::snprintf(text, sizeof text, "X00 \r\n%02X %02X %02X %02X \r\n", word >> 24, (word >> 16) & 0xFF,
                  (word >> 8) & 0xFF, word & 0xFF);
    return text;
}
// Concatenates in argument order and keeps duplicates. The tests compare whole frame lists, so the
// order of the parts is part of the expectation.
Frames Join(std::initializer_list<Frames> parts) {
    Frames all;
    for (const Frames& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// Used where a handler is expected to run more than once with the same result. A count of zero
// gives an empty list.
Frames Times(int n, const Frames& f) {
    Frames all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), f.begin(), f.end());
    return all;
}
// The channel volumes of one chip, each at `dB`.
Frames Volumes(std::uint8_t chip, float db1, float db2, float db3) {
    return {Word(chip, 0xF2, TVol7100Form::DbToGain(db1)), Word(chip, 0xF3, TVol7100Form::DbToGain(db2)),
            Word(chip, 0xF4, TVol7100Form::DbToGain(db3))};
}

// Every write but the status polls of the busy waits.
Frames ChipWrites(const SimBoard& board) {
    // A poll is recognised by both its length and its second byte: the chip address followed by
    // 0xFF and nothing more. A longer frame to register 0xFF would be kept.
    Frames out;
    for (const Bytes& f : board.WriteFrames())
        if (!(f.size() == 2 && f[1] == 0xFF)) out.push_back(f);
    return out;
}

// The tool up with two second-family chips; the driver's panel of the test
// and its volume, tone and balance windows as the globals the panel uses.
class DemoPanel : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        board.AddChip(kDev1);
        board.AddChip(kDev2);
        // The tool has to start with the simulated chips already on the board, so both are added
        // before this call. It also creates the global DemoForm that the mode switches below act
        // on.
        ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + NoBypass), -1);
        ASSERT_NE(DemoForm, nullptr);
        ASSERT_EQ(Index7100[0], 0);
        ASSERT_EQ(Index7100[1], 1);
        // Keeps the windows the tool made for itself, because the globals are about to point at
        // the test's own. TearDown needs them to put the globals back.
        saved_ = {Vol7100Form, Bass7100Form, Treble7100Form, ThreeChBalanceForm, SixChBalanceForm};
        vol = std::make_unique<TVol7100Form>(0, kDev1, kDev2, volume, &bank);
        bass = std::make_unique<TBass7100Form>(0, kDev1, kDev2, bassTone, &bank);
        treble = std::make_unique<TTreble7100Form>(0, kDev1, kDev2, trebleTone, &bank);
        Vol7100Form = vol.get();
        Bass7100Form = bass.get();
        Treble7100Form = treble.get();
        // The panel comes before the two balance windows because both take a pointer to it, and
        // TearDown destroys them in the reverse order.
        panel = std::make_unique<TDemoForm>(kDev1, kDev2, volume, &bank);
        three = std::make_unique<TThreeChBalanceForm>(kDev1, volume, &bank, panel.get());
        six = std::make_unique<TSixChBalanceForm>(kDev1, kDev2, volume, &bank, panel.get());
        ThreeChBalanceForm = three.get();
        SixChBalanceForm = six.get();
        panel->Show();
        // Start-up and Show may leave frames, messages and dialogs behind. The mode is set first
        // and the logs are cleared afterwards, so each test starts in 2.1 mode and counts its own
        // traffic.
        SetMode(true);
        board.Clear();
        ui::ClearShownMessages();
        ui::ClearShownFileDialogs();
        statusCapture = std::make_unique<StatusCapture>();
    }
    void TearDown() override {
        statusCapture.reset();
        // The globals are restored before the test's windows are destroyed. In the opposite order
        // they would point at freed windows, and AppFixture::TearDown would run with them in that
        // state.
        Vol7100Form = saved_.vol;
        Bass7100Form = saved_.bass;
        Treble7100Form = saved_.treble;
        ThreeChBalanceForm = saved_.three;
        SixChBalanceForm = saved_.six;
        six.reset();
        three.reset();
        panel.reset();
        treble.reset();
        bass.reset();
        vol.reset();
        AppFixture::TearDown();
    }

    // Switches the global DemoForm, not the panel under test, since the panel takes its mode from
    // there. The two flags are kept opposite to each other.
    static void SetMode(bool threeChannel) {
        DemoForm->ThreeChannelMode = threeChannel ? 1 : 0;
        DemoForm->SixChannelMode = threeChannel ? 0 : 1;
    }
    Frames Writes() const { return ChipWrites(board); }
    // Returns the writes so far and empties the log, so consecutive checks in a test see just what
    // happened since the previous one. Use Writes() where the log must stay for a later look.
    Frames TakeWrites() {
        Frames w = Writes();
        board.Clear();
        return w;
    }
    // Whether the board's reset line was pulsed.
    bool WasReset() const {
        // Bit 0x04 of the data port is taken as the reset line. One recorded value with that bit
        // set is enough, wherever it stands in the log.
        const auto& d = board.DataWrites();
        return std::any_of(d.begin(), d.end(), [](std::uint8_t v) { return (v & 0x04) != 0; });
    }
    // Whether the trace shows the reset pulse before any clock or data line
    // moved.
    bool ResetBeforeFirstTransfer() const {
        // Walks the trace in order. A token starting with 'c' ends the search with false, while a
        // 'd' token is read as hex and ends it with true if bit 0x04 is set, as in "d04". A trace
        // with neither gives false, so tracing must be on before the action.
        std::istringstream tokens(board.Trace());
        for (std::string t; tokens >> t;) {
            if (t[0] == 'c') return false;
            if (t[0] == 'd' && (std::stoi(t.substr(1), nullptr, 16) & 0x04)) return true;
        }
        return false;
    }
    std::vector<std::string> Texts() const { return statusCapture ? statusCapture->texts : std::vector<std::string>{}; }
    // The window is shown before its bar is dragged. A failed assertion here leaves this helper
    // but not the calling test, which goes on to its own checks.
    void MoveTrim(TBalanceForm& window, TSurround channel, int position) {
        window.Show();
        ASSERT_TRUE(ui::Drag(window.Row(channel)->TrackBar, position));
    }

    // These arrays and the bank number are handed to the windows by address, so they are declared
    // ahead of them and outlive them.
    TVolume volume[5];
    TTone bassTone[5];
    TTone trebleTone[5];
    int bank = 0;
    std::unique_ptr<TVol7100Form> vol;
    std::unique_ptr<TBass7100Form> bass;
    std::unique_ptr<TTreble7100Form> treble;
    std::unique_ptr<TDemoForm> panel;
    std::unique_ptr<TThreeChBalanceForm> three;
    std::unique_ptr<TSixChBalanceForm> six;
    std::unique_ptr<StatusCapture> statusCapture;

private:
    struct {
        TVol7100Form* vol;
        TBass7100Form* bass;
        TTreble7100Form* treble;
        TThreeChBalanceForm* three;
        TSixChBalanceForm* six;
    } saved_{};
};

// ------------------------------------------------------------ master bar

TEST_F(DemoPanel, MasterBarWritesTheChannelsOfTheModeThroughTheVolumeWindow) {
    // Two bar steps make 1 dB and position 36 is 0 dB, so the level is (36 - position) / 2. The
    // ends of the bar, 0 and 176, are therefore +18 dB and -70 dB.
    ASSERT_TRUE(ui::Drag(panel->VolumeTrackBar, 36));
    EXPECT_EQ(TakeWrites(), Volumes(kDev1, 0, 0, 0));
    EXPECT_EQ(panel->VolReadout->Caption(), "0.0 dB");

    SetMode(false);
    ASSERT_TRUE(ui::Drag(panel->VolumeTrackBar, 56));  // -10.0 dB
    // The volume window writes the first chip's three channels and then the second chip's. In 2.1
    // mode the second group is absent.
    EXPECT_EQ(TakeWrites(), Join({Volumes(kDev1, -10, -10, -10), Volumes(kDev2, -10, -10, -10)}));
    EXPECT_EQ(panel->VolReadout->Caption(), "-10.0 dB");
}

// Master plus trim has to stay between -70 and +18 dB for each channel. The expected stops are in
// whole dB: a trim of +2.5 dB stops the master at +15 dB, position 6, and a trim of -11.5 dB stops
// it at -58 dB, position 152.
TEST_F(DemoPanel, MasterLimitKeepsEveryChannelWithinTheScale) {
    // Trim positions count 0.5 dB per step from 12, which is 0 dB, so 7 is +2.5 dB and 35 is -11.5
    // dB. A boost limits the top of the master bar and a cut limits its bottom.
    struct Case {
        const char* what;
        TSurround channel;
        int trimPosition;
        int top, bottom;
    } cases[] = {
        {"every trim at 0 dB", TSurround::LeftFront, 12, 0, 176},
        {"largest trim +2.5 dB", TSurround::RightFront, 7, 6, 176},
        {"largest cut -11.5 dB", TSurround::SubWoofer, 35, 0, 152},
        {"trim +6.0 dB", TSurround::LeftFront, 0, 12, 176},
        {"trim -12.0 dB", TSurround::SubWoofer, 36, 0, 152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one window, so the trims of the previous case are cleared first.
        // Otherwise an old boost or cut would also count towards the limit.
        for (TSurround ch : {TSurround::LeftFront, TSurround::RightFront, TSurround::SubWoofer})
            three->Row(ch)->TrackBar->SetPosition(12);
        MoveTrim(*three, c.channel, c.trimPosition);
        // Position 88 is -26 dB, which lies within the limits of all the cases, so the drag to the
        // top starts from a point no limit touches.
        ui::Drag(panel->VolumeTrackBar, 88);
        ui::Drag(panel->VolumeTrackBar, 0);
        EXPECT_EQ(panel->VolumeTrackBar->Position(), c.top);
        ui::Drag(panel->VolumeTrackBar, 176);
        EXPECT_EQ(panel->VolumeTrackBar->Position(), c.bottom);
    }
}

// A master of +18 dB with a +6 dB trim would ask for +24 dB on Left Front. The master drops to +12
// dB, which puts Left Front at 18 and the other two channels at 12.
TEST_F(DemoPanel, ABoostAboveTheMasterPullsTheBarDownAtOnceAndAppliesTwice) {
    ASSERT_TRUE(ui::Drag(panel->VolumeTrackBar, 0));  // +18.0 dB, no trim
    board.Clear();
    // Left Front +6.0 dB: the balance handler re-applies the master, which is
    // moved to +12.0 dB; the nested run and the outer one each write.
    MoveTrim(*three, TSurround::LeftFront, 0);
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 12);
    EXPECT_EQ(panel->VolReadout->Caption(), "12.0 dB");
    EXPECT_EQ(TakeWrites(), Times(2, Volumes(kDev1, 18, 12, 12)));

    // In 5.1 mode the six-channel window's trims count, not these.
    SetMode(false);
    // The +6 dB trim is still set in the three-channel window and would stop the bar at 12.
    // Reaching 0 shows that its trims are not consulted in this mode.
    ASSERT_TRUE(ui::Drag(panel->VolumeTrackBar, 0));
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 0);
}

// A zero button moves the bar and then calls the bar's handler itself. A real move has already run
// the handler through the change event, hence two identical sets of writes.
TEST_F(DemoPanel, ZeroButtonsRunTheirHandlerOnceMoreAfterTheMove) {
    ASSERT_TRUE(ui::Drag(panel->VolumeTrackBar, 100));
    board.Clear();
    ASSERT_TRUE(ui::Click(panel->ZeroVolBitBtn));
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 36);
    EXPECT_EQ(TakeWrites(), Times(2, Volumes(kDev1, 0, 0, 0)));
    // Already at 0 dB: no move, one run.
    ASSERT_TRUE(ui::Click(panel->ZeroVolBitBtn));
    EXPECT_EQ(TakeWrites(), Volumes(kDev1, 0, 0, 0));

    for (TTrackBar* bar : {panel->BassTrackBar, panel->TrebleTrackBar}) {
        TBitBtn* zero = bar == panel->BassTrackBar ? panel->ZeroBassBitBtn : panel->ZeroTrebleBitBtn;
        TLabel* readout = bar == panel->BassTrackBar ? panel->BassReadout : panel->TrebleReadout;
        SCOPED_TRACE(bar->Name());
        // At 0 dB already the button runs the handler once.
        ASSERT_TRUE(ui::Click(zero));
        // Records one run of the tone handler at 0 dB as the reference, which avoids spelling out
        // tone register values. The later click must produce exactly this sequence twice.
        const Frames once = TakeWrites();
        ASSERT_FALSE(once.empty());
        // The tone bars use the same half-dB step with 0 dB at 36, so position 30 reads 3.0 dB.
        // Leaving 36 gives the next click on the zero button a real move to make.
        ASSERT_TRUE(ui::Drag(bar, 30));
        EXPECT_EQ(readout->Caption(), "3.0 dB");
        board.Clear();
        ASSERT_TRUE(ui::Click(zero));
        EXPECT_EQ(TakeWrites(), Times(2, once));
        EXPECT_EQ(readout->Caption(), "0.0 dB");
    }
}

TEST_F(DemoPanel, ToneBarsWriteBothChipsInFiveOneModeOnly) {
    ASSERT_TRUE(ui::Drag(panel->BassTrackBar, 30));
    const Frames threeChannel = TakeWrites();
    ASSERT_FALSE(threeChannel.empty());
    // The first byte of a frame is the chip address, so one frame to the second chip in 2.1 mode
    // would fail here.
    for (const Bytes& f : threeChannel) EXPECT_EQ(f[0], kDev1);
    SetMode(false);
    // A position other than 30 is needed, because the bar has to move for its handler to run and
    // send the tone again.
    ASSERT_TRUE(ui::Drag(panel->BassTrackBar, 20));
    const Frames sixChannel = TakeWrites();
    EXPECT_TRUE(std::any_of(sixChannel.begin(), sixChannel.end(), [](const Bytes& f) { return f[0] == kDev2; }));
}

// ------------------------------------------------------- mute, loudness

TEST_F(DemoPanel, MuteGoesToTheChipsOfTheMode) {
    // The mode in force at the click decides which chips are addressed. The box starts unticked,
    // so the first click mutes and the second releases.
    ASSERT_TRUE(ui::Click(panel->MuteCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1)}));
    ASSERT_TRUE(ui::Click(panel->MuteCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Unmuted(kDev1)}));

    SetMode(false);
    ASSERT_TRUE(ui::Click(panel->MuteCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Muted(kDev2)}));
    // The driver sends the state again when it shows the panel.
    panel->MuteCheckBoxClick();
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Muted(kDev2)}));
}

// The mode is 2.1 here, yet the second chip is loaded too, unlike with mute and tone. The first
// chip is muted, loaded and released before the second one is touched.
TEST_F(DemoPanel, LoudnessLoadsBothChipsEachUnderItsOwnMuteInEitherMode) {
    scratch.Write("LOUDON.cfg", RegisterFile(0x11223344));
    scratch.Write("LOUDOFF.cfg", RegisterFile(0x55667788));
    ASSERT_TRUE(ui::Click(panel->LoudnessCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 0x11223344), Unmuted(kDev1), Muted(kDev2),
                                    Reg00(kDev2, 0x11223344), Unmuted(kDev2)}));
    ASSERT_TRUE(ui::Click(panel->LoudnessCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 0x55667788), Unmuted(kDev1), Muted(kDev2),
                                    Reg00(kDev2, 0x55667788), Unmuted(kDev2)}));
    EXPECT_TRUE(Texts().empty());

    // A file that is missing is reported for each chip; the mute is released.
    std::filesystem::remove(scratch.Path() / "LOUDON.cfg");
    ASSERT_TRUE(ui::Click(panel->LoudnessCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Unmuted(kDev1), Muted(kDev2), Unmuted(kDev2)}));
    // The file is tried once per chip, so one missing file gives two identical messages.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: LOUDON.cfg", "Error: LOUDON.cfg"}));
}

// The temporary mute is released only on a chip that the load itself muted. If the release were
// unconditional, loading a file would undo the user's mute while the box still showed it.
TEST_F(DemoPanel, ARegisterFileLoadLeavesAChipTheUserMutedMuted) {
    scratch.Write("LOUDON.cfg", RegisterFile(0x11223344));
    ASSERT_TRUE(ui::Click(panel->MuteCheckBox));
    board.Clear();
    ASSERT_TRUE(ui::Click(panel->LoudnessCheckBox));
    // The first chip is muted already; the second one is not in 2.1 mode.
    EXPECT_EQ(TakeWrites(), (Frames{Reg00(kDev1, 0x11223344), Muted(kDev2), Reg00(kDev2, 0x11223344),
                                    Unmuted(kDev2)}));
}

// Whatever ends a load under the temporary mute, an exception half-way
// through the sends included, the mute is released: the chip's last mute
// write and its map agree that it is not muted.
TEST_F(DemoPanel, ALoadThatThrowsHalfWayStillReleasesTheMute) {
    // Ends the transfer of one frame by throwing, as a load that runs out of
    // memory would, right after that frame went to the chip.
    class ThrowAfter final : public SimSlave {
    public:
        ThrowAfter(const SimBoard& board, Bytes frame) : board_(board), frame_(std::move(frame)) {}
        // Claims no address, so this slave never answers in place of a chip. It is on the bus just
        // to be told when a transfer stops.
        bool OnAddress(uint8_t) override { return false; }
        void OnStop() override {
            // Compares the most recent logged transfer with the chosen frame, so the exception
            // comes after the chip has received that frame and not in place of it.
            if (armed_ && board_.Transfers().back().Frame() == frame_) {
                // Disarmed before throwing, so that it fires once and the mute release that
                // follows can go through.
                armed_ = false;
                throw std::bad_alloc();
            }
        }

    private:
        const SimBoard& board_;
        Bytes frame_;
        bool armed_ = true;
    };
    ThrowAfter thrower(board, Reg00(kDev1, 0x11223344));
    board.AddSlave(&thrower);
    // The file sets two registers and the exception comes after the first. The expected writes
    // therefore hold no frame for register 0x01, which shows that the load really stopped
    // half-way.
    scratch.Write("half.cfg", RegisterFile(0x11223344) + "X01 \r\n01 02 03 04 \r\n");
    TConfigData7100Form* map = TDevice7100Form::MapOfChip(0);
    ASSERT_NE(map, nullptr);
    // The map must start unmuted, otherwise the load would not add its own mute and the release
    // would prove nothing.
    ASSERT_FALSE(map->IsMuted());

    EXPECT_THROW(panel->LoadConfigDev1("half.cfg"), std::bad_alloc);
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 0x11223344), Unmuted(kDev1)}));
    EXPECT_FALSE(map->IsMuted());
    const TRegisterEntry* mute = map->EntryAddress(0xF0);
    // The four value bytes are at offsets 1 to 4 of the entry; the end pointer mute + 5 is one
    // past the last. Checking them as well as IsMuted() catches a map whose bytes and flag
    // disagree.
    EXPECT_EQ(Bytes(mute + 1, mute + 5), (Bytes{0, 0, 0, 0}));
}

// ------------------------------------------------------ DRC and the rows

TEST_F(DemoPanel, DrcCasesLoadTheirListFiles) {
    // A list file names a chip and a register file on each line. The register files carry the
    // values 1 to 4, so each expected frame tells which file it came from.
    scratch.Write("DRCOFF.dr71", "DEV1 OFF1.cfg\r\nDEV2 OFF2.cfg\r\n");
    scratch.Write("DRC1.dr71", "DEV1 C1.cfg\r\n");
    // Extra spaces and trailing words on a line do no harm. The DEV3 line is passed over: value 3
    // from C1.cfg does not appear when this list is loaded.
    scratch.Write("DRC2.dr71", "DEV2  C2.cfg trailing\r\nDEV3 C1.cfg\r\n");
    scratch.Write("OFF1.cfg", RegisterFile(1));
    scratch.Write("OFF2.cfg", RegisterFile(2));
    scratch.Write("C1.cfg", RegisterFile(3));
    scratch.Write("C2.cfg", RegisterFile(4));

    // The button numbers are one ahead of the file numbers: the second button loads DRC1.dr71 and
    // the third DRC2.dr71. The list decides which chip is written, so DEV2 is loaded even in 2.1
    // mode.
    ASSERT_TRUE(ui::Click(panel->DRC2ndRadioButton));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 3), Unmuted(kDev1)}));
    ASSERT_TRUE(ui::Click(panel->DRC3rdRadioButton));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev2), Reg00(kDev2, 4), Unmuted(kDev2)}));
    ASSERT_TRUE(ui::Click(panel->DRCoffRadioButton));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 1), Unmuted(kDev1), Muted(kDev2),
                                    Reg00(kDev2, 2), Unmuted(kDev2)}));
    // A click on the chosen case sends nothing.
    ASSERT_TRUE(ui::Click(panel->DRCoffRadioButton));
    EXPECT_TRUE(TakeWrites().empty());
}

TEST_F(DemoPanel, ARowsRadioButtonLoadsItsListAndOffersTheOtherRows) {
    scratch.Write("A.FX71", "DEV1 A.cfg\r\n");
    scratch.Write("B.FX71", "DEV1 B.cfg\r\n");
    scratch.Write("A.cfg", RegisterFile(0xA));
    scratch.Write("B.cfg", RegisterFile(0xB));
    // Sets up the rows as they look with the first one chosen: its list is hidden and the others
    // are offered. Row 1 selects B.FX71 and the rest A.FX71, so the value sent identifies the row.
    for (std::size_t k = 0; k < 4; ++k) {
        TComboBox* c = panel->EffectsLoadComboBox[k];
        c->Items()->Add("A.FX71");
        c->Items()->Add("B.FX71");
        c->SetItemIndex(k == 1 ? 1 : 0);
        panel->EffectsLoadRadioButton[k]->SetCaption(c->Text());
        c->SetVisible(k != 0);
    }
    // The user clicks the radio's circle; its list covers the caption.
    ASSERT_TRUE(ui::ClickAt(panel->EffectsLoadRadioButton[1], 6, 10));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 0xB), Unmuted(kDev1)}));
    const std::vector<bool> shown = {panel->EffectsLoadComboBox[0]->Visible(), panel->EffectsLoadComboBox[1]->Visible(),
                                     panel->EffectsLoadComboBox[2]->Visible(), panel->EffectsLoadComboBox[3]->Visible()};
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true}));
    // Choosing in a list sends nothing; the row's radio button then does.
    ASSERT_TRUE(ui::Pick(panel->EffectsLoadComboBox[0], 1));
    EXPECT_TRUE(TakeWrites().empty());
    ASSERT_TRUE(ui::ClickAt(panel->EffectsLoadRadioButton[0], 6, 10));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 0xB), Unmuted(kDev1)}));
    EXPECT_EQ(panel->EffectsLoadRadioButton[0]->Caption(), "B.FX71");
    EXPECT_FALSE(panel->EffectsLoadComboBox[0]->Visible());
    EXPECT_TRUE(panel->EffectsLoadComboBox[1]->Visible());
}

// The rows' lists are pick-only: what the user types goes nowhere, so no
// typed name can become a row's caption or be loaded as a list file.
TEST_F(DemoPanel, ARowsListTakesNoTypedName) {
    scratch.Write("A.EQ71", "DEV1 A.cfg\r\n");
    scratch.Write("A.FX71", "DEV1 A.cfg\r\n");
    scratch.Write("A.cfg", RegisterFile(0xA));
    // A generic lambda, because the equalizer and effects rows are separate arrays that may differ
    // in length. An assertion that fails inside leaves the lambda, not the test.
    const auto check = [&](auto& radios, auto& combos, const char* listed) {
        for (std::size_t k = 0; k < combos.size(); ++k) {
            combos[k]->Items()->Add(listed);
            combos[k]->SetItemIndex(0);
            radios[k]->SetCaption(combos[k]->Text());
        }
        for (std::size_t k = 0; k < combos.size(); ++k) {
            SCOPED_TRACE(combos[k]->Name());
            // Another row chosen, so that this row offers its list.
            ASSERT_TRUE(ui::ClickAt(radios[(k + 1) % combos.size()], 6, 10));
            ASSERT_TRUE(combos[k]->Visible());
            EXPECT_FALSE(ui::Type(combos[k], "DRY.FzzX71"));
            EXPECT_EQ(combos[k]->Text(), listed);
            // Drops the writes caused by choosing the other row, so that the check below sees just
            // this row's load.
            TakeWrites();
            ASSERT_TRUE(ui::ClickAt(radios[k], 6, 10));
            EXPECT_EQ(radios[k]->Caption(), listed);
            EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Reg00(kDev1, 0xA), Unmuted(kDev1)}));
        }
    };
    check(panel->EQSelectRadioButton, panel->EQSelectComboBox, "A.EQ71");
    check(panel->EffectsLoadRadioButton, panel->EffectsLoadComboBox, "A.FX71");
    // The streamed text is evaluated only if the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Texts().empty()) << Texts().front();
}

// ------------------------------------------------------------- demo files

TEST_F(DemoPanel, LoadResetsTheBoardJustBeforeTheChosenFileIsRead) {
    // The volume line asks for -10.3 dB, which would be position 36 + 20.6 = 56.6. The bar has
    // whole steps and is expected at 56, so the chips get -10.0 dB.
    scratch.Write("show.demo", "CFG1 A.cfg\r\nCFG2 B.cfg\r\nMVol -10.3\r\n");
    scratch.Write("A.cfg", RegisterFile(0xA));
    scratch.Write("B.cfg", RegisterFile(0xB));
    // Tracing has to be on before the click, as the order of reset and first transfer is read from
    // the trace. WasReset alone would also accept a pulse that came after the registers were
    // loaded.
    board.SetTracing(true);
    ui::ChooseNextFile("show.demo");
    ASSERT_TRUE(ui::Click(panel->LoadBitBtn));
    ASSERT_EQ(ui::ShownFileDialogs().size(), 1u);
    EXPECT_EQ(ui::ShownFileDialogs()[0].fileName, "*.demo");
    EXPECT_EQ(ui::ShownFileDialogs()[0].defaultExt, "demo");
    EXPECT_TRUE(WasReset());
    EXPECT_TRUE(ResetBeforeFirstTransfer()) << board.Trace().substr(0, 200);
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 56);
    // The move and the explicit apply of "MVol" each write the volumes.
    EXPECT_EQ(Writes(), Join({{Muted(kDev1), Reg00(kDev1, 0xA), Unmuted(kDev1), Muted(kDev2), Reg00(kDev2, 0xB),
                               Unmuted(kDev2)},
                              Times(2, Volumes(kDev1, -10, -10, -10))}));
}

TEST_F(DemoPanel, ACancelledLoadChangesNothing) {
    // The answer is queued before the click because the dialog takes it as soon as it opens.
    ui::CancelNextFileDialog();
    ASSERT_TRUE(ui::Click(panel->LoadBitBtn));
    EXPECT_EQ(ui::ShownFileDialogs().size(), 1u);
    EXPECT_FALSE(WasReset());
    EXPECT_TRUE(board.Transfers().empty());
    EXPECT_TRUE(Texts().empty());
}

// The reset pulse must wait until the file has been opened. A reset before a failed open would
// leave the chips without their settings and with nothing to load in their place.
TEST_F(DemoPanel, ADemoFileThatCannotBeOpenedIsReportedAndResetsNothing) {
    ui::ChooseNextFile("gone.demo");
    ASSERT_TRUE(ui::Click(panel->LoadBitBtn));
    EXPECT_FALSE(WasReset());
    EXPECT_TRUE(board.Transfers().empty());
    ASSERT_EQ(Texts().size(), 1u);
    // The message carries the name as the dialog returned it. The second check makes sure that
    // this answer really names the file and is not just an empty string on both sides.
    EXPECT_EQ(Texts()[0], "Error: " + ui::ShownFileDialogs().back().answer);
    EXPECT_NE(Texts()[0].find("gone.demo"), std::string::npos);
}

TEST_F(DemoPanel, DemoFileTrimsMoveTheBalanceBarsOfTheMode) {
    // In 2.1 mode "1CH3" is the subwoofer and "2CH1" has no bar to move; in 5.1 mode they are
    // Center and Left Rear. "mute 100" puts the master bar at position 100, which is -32 dB.
    scratch.Write("trims.demo", "1CH3 -3\r\n2CH1 -4\r\nmute 100\r\nEQ71 flat.eq71\r\nFX71 room.fx71\r\n");
    scratch.Write("FLAT.EQ71", "");
    scratch.Write("room.fx71", "");
    for (std::size_t k = 0; k < 2; ++k) panel->EQSelectComboBox[k]->Items()->Add("FLAT.EQ71");
    // room.fx71 exists on disk but is left out of the list on purpose. A demo line selects from
    // the list, so row 0 must keep its caption.
    panel->EffectsLoadComboBox[0]->Items()->Add("OTHER.FX71");

    ui::ChooseNextFile("trims.demo");
    ASSERT_TRUE(ui::Click(panel->LoadBitBtn));
    // A trim of -3 dB is six half-dB steps below the zero position 12, so the bar stands at 18.
    // Likewise -4 dB gives 20 for the rear trim below.
    EXPECT_EQ(three->Row(TSurround::SubWoofer)->TrackBar->Position(), 18);
    EXPECT_EQ(six->Row(TSurround::LeftRear)->TrackBar->Position(), 12) << "a rear trim in 2.1 mode";
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 100);
    EXPECT_EQ(panel->VolReadout->Caption(), "-32.0 dB");
    // The demo line says flat.eq71 and the list FLAT.EQ71, so names are matched without regard to
    // case. The caption takes the list's spelling.
    EXPECT_EQ(panel->EQSelectComboBox[0]->ItemIndex(), 0);
    EXPECT_EQ(panel->EQSelectRadioButton[0]->Caption(), "FLAT.EQ71");
    EXPECT_EQ(panel->EffectsLoadRadioButton[0]->Caption(), "No Files Exist") << "not in the list";
    EXPECT_TRUE(Texts().empty());

    SetMode(false);
    ui::ChooseNextFile("trims.demo");
    ASSERT_TRUE(ui::Click(panel->LoadBitBtn));
    EXPECT_EQ(six->Row(TSurround::Center)->TrackBar->Position(), 18);
    EXPECT_EQ(six->Row(TSurround::LeftRear)->TrackBar->Position(), 20);
}

TEST_F(DemoPanel, ATrimLineInFiveOneModeRunsTheBalanceHandlerTwice) {
    SetMode(false);
    // With the master at 0 dB the expected channel levels equal the trims, so the -3 dB on Center
    // is the one value that differs.
    ASSERT_TRUE(ui::Drag(panel->VolumeTrackBar, 36));
    scratch.Write("centre.demo", "1CH3 -3\r\n");
    board.Clear();
    ui::ChooseNextFile("centre.demo");
    ASSERT_TRUE(ui::Click(panel->LoadBitBtn));
    // The bar's move runs its handler, then the reader runs it once more;
    // each re-applies the master to both chips (Center on the second chip).
    EXPECT_EQ(Writes(), Times(2, Join({Volumes(kDev1, 0, 0, 0), Volumes(kDev2, 0, 0, -3)})));
    EXPECT_EQ(six->Row(TSurround::Center)->Readout->Caption(), "-3.0 dB");
}

// ----------------------------------------------------- default demo file

TEST_F(DemoPanel, ReloadAsksFirstAndCancelReloadsNothing) {
    // With no default.demo there is nothing to confirm: the missing file is reported and the call
    // returns false before any question is asked.
    EXPECT_FALSE(panel->ReloadDefaultDemo(true));
    EXPECT_TRUE(ui::ShownMessages().empty()) << "no file, no question";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: default.demo"}));

    scratch.Write("default.demo", "CFG1 A.cfg\r\n");
    scratch.Write("A.cfg", RegisterFile(0xA));
    // An empty list file lets the click change the DRC choice without sending frames. The choice
    // can then be checked after the cancel.
    scratch.Write("DRC1.dr71", "");
    ASSERT_TRUE(ui::Click(panel->DRC2ndRadioButton));
    board.Clear();
    ui::AnswerNextMessageBox(IDCANCEL);
    EXPECT_FALSE(panel->ReloadDefaultDemo(true));
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Changes have been made within the Detail GUI.\nThe Default Demo Data will be reloaded.\n");
    EXPECT_EQ(ui::ShownMessages()[0].caption, "Warning ");
    EXPECT_EQ(ui::ShownMessages()[0].flags, MB_OKCANCEL);
    EXPECT_TRUE(board.Transfers().empty());
    EXPECT_TRUE(panel->DRC2ndRadioButton->Checked());

    ui::AnswerNextMessageBox(IDOK);
    EXPECT_TRUE(panel->ReloadDefaultDemo(true));
    // The message log keeps growing, so two entries mean that the second call asked once more.
    EXPECT_EQ(ui::ShownMessages().size(), 2u);
    EXPECT_EQ(Writes().front(), Muted(kDev1));
    EXPECT_EQ(Writes()[1], Reg00(kDev1, 0xA));
}

TEST_F(DemoPanel, ReloadPutsThePanelBackToItsFirstChoices) {
    // The default file is empty, so the writes seen below come from the controls going back and
    // not from the demo data.
    scratch.Write("default.demo", "");
    scratch.Write("DRCOFF.dr71", "DEV1 OFF.cfg\r\n");
    scratch.Write("DRC1.dr71", "");
    scratch.Write("OFF.cfg", RegisterFile(0x0F));
    scratch.Write("LOUDON.cfg", "");
    scratch.Write("LOUDOFF.cfg", RegisterFile(0x10));
    scratch.Write("SAVU.cfg", "");
    scratch.Write("SA10.cfg", RegisterFile(0x5A));
    // Marks the first chip's data as changed so the test can see the reload clear the mark, even
    // when no control has to move and nothing is written.
    ConfigDataForms[0]->SetChanged(1);

    // Already at the first choices: nothing is loaded.
    EXPECT_TRUE(panel->ReloadDefaultDemo(false));
    EXPECT_TRUE(TakeWrites().empty());
    EXPECT_EQ(ConfigDataForms[0]->Changed(), 0);

    ASSERT_TRUE(ui::Click(panel->DRC2ndRadioButton));
    ASSERT_TRUE(ui::Click(panel->VURadioButton));
    ASSERT_TRUE(ui::Click(panel->MuteCheckBox));
    ASSERT_TRUE(ui::Click(panel->LoudnessCheckBox));
    panel->EQSelectRadioButton[1]->SetEnabled(true);
    panel->EQSelectRadioButton[1]->SetChecked(true);
    // The clicks above loaded files and muted the first chip. Their writes are dropped here,
    // leaving just what the reload sends.
    board.Clear();
    EXPECT_TRUE(panel->ReloadDefaultDemo(false));
    // In order: "SA 10" (no mute), DRC "Off", the mute released, loudness off.
    EXPECT_EQ(TakeWrites(), (Frames{Reg00(kDev1, 0x5A), Reg00(kDev1, 0x0F), Unmuted(kDev1), Muted(kDev1), Reg00(kDev1, 0x10), Unmuted(kDev1), Muted(kDev2),
                                    Reg00(kDev2, 0x10), Unmuted(kDev2)}));
    EXPECT_TRUE(panel->SA10RadioButton->Checked());
    EXPECT_FALSE(panel->VURadioButton->Checked());
    EXPECT_TRUE(panel->DRCoffRadioButton->Checked());
    EXPECT_FALSE(panel->DRC2ndRadioButton->Checked());
    EXPECT_FALSE(panel->EQSelectRadioButton[1]->Checked());
    EXPECT_FALSE(panel->MuteCheckBox->Checked());
    EXPECT_FALSE(panel->LoudnessCheckBox->Checked());
}

// ---------------------------------------------------------------- views

TEST_F(DemoPanel, SpectrumChoiceLoadsItsSettingsAndViewShowsIt) {
    scratch.Write("SAVU.cfg", RegisterFile(0xF0));
    scratch.Write("SALR.cfg", RegisterFile(0xE0));
    // The timer and the three views are switched off first, so that a view or timer found on later
    // was turned on by the click under test.
    QV_MAIN->SATimer->SetEnabled(false);
    const std::vector<TForm*> views = {SA10Form, SA_LR_Form, SA_VUForm};
    for (TForm* v : views) v->Hide();

    // With no view on screen, choosing a display sends its settings but opens nothing and leaves
    // the timer stopped. These loads go out without a temporary mute.
    ASSERT_TRUE(ui::Click(panel->VURadioButton));
    EXPECT_EQ(TakeWrites(), (Frames{Reg00(kDev1, 0xF0)}));
    for (TForm* v : views) EXPECT_FALSE(v->Visible());
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());

    // The view button sends the chosen settings again before the window is used, then shows the
    // window and starts the timer.
    ASSERT_TRUE(ui::Click(panel->SpecAnalyzerBitBtn));
    EXPECT_EQ(TakeWrites(), (Frames{Reg00(kDev1, 0xF0)}));
    EXPECT_TRUE(SA_VUForm->Visible());
    EXPECT_FALSE(SA10Form->Visible());
    EXPECT_TRUE(QV_MAIN->SATimer->Enabled());

    // With a view on screen another choice replaces it; in 5.1 mode both
    // chips get the settings.
    SetMode(false);
    ASSERT_TRUE(ui::Click(panel->SA_LR_RadioButton));
    EXPECT_EQ(TakeWrites(), (Frames{Reg00(kDev1, 0xE0), Reg00(kDev2, 0xE0)}));
    EXPECT_TRUE(SA_LR_Form->Visible());
    EXPECT_FALSE(SA_VUForm->Visible());
}

// The balance windows are the test's own, reached through the replaced globals, while the delay
// windows are those the tool created at start. Opening the window of one mode has to hide that of
// the other.
TEST_F(DemoPanel, BalanceAndDelayViewShowTheWindowOfTheMode) {
    ASSERT_NE(ThreeChDelayForm, nullptr);
    ASSERT_NE(SixChDelayForm, nullptr);
    ASSERT_TRUE(ui::Click(panel->BalanceBitBtn));
    ASSERT_TRUE(ui::Click(panel->DelayBitBtn));
    EXPECT_TRUE(three->Visible());
    EXPECT_FALSE(six->Visible());
    EXPECT_TRUE(ThreeChDelayForm->Visible());
    EXPECT_FALSE(SixChDelayForm->Visible());

    SetMode(false);
    ASSERT_TRUE(ui::Click(panel->BalanceBitBtn));
    ASSERT_TRUE(ui::Click(panel->DelayBitBtn));
    EXPECT_FALSE(three->Visible());
    EXPECT_TRUE(six->Visible());
    EXPECT_FALSE(ThreeChDelayForm->Visible());
    EXPECT_TRUE(SixChDelayForm->Visible());
    // Opening any of these windows sends nothing to the chips; writes come from moving their bars.
    EXPECT_TRUE(TakeWrites().empty());

    ASSERT_TRUE(ui::Click(panel->CloseBitBtn));
    EXPECT_FALSE(panel->Visible());
}

// The balance handler works through the panel's master bar, so it has to function when the panel
// is not on screen. A trim of -2 dB at a master of -70 dB would ask for -72 dB; lifting the master
// to -68 dB, position 72 * 2 + 28 = 172, brings Center to exactly -70 dB.
TEST_F(DemoPanel, ABalanceBarWritesTheVolumesWhileThePanelIsHidden) {
    panel->Hide();
    SetMode(false);
    MoveTrim(*six, TSurround::Center, 16);  // -2.0 dB
    // The master at -70 dB is lifted to -68 dB (nested run and outer run);
    // the volume writer puts Center on the second chip's third channel.
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 172);
    EXPECT_EQ(TakeWrites(), Times(2, Join({Volumes(kDev1, -68, -68, -68), Volumes(kDev2, -68, -68, -70)})));
}

// -------------------------------------------------------------- file lists

TEST_F(DemoPanel, FileListsTakeTheFirstFiftySortedInUpperCase) {
    // Creates 60 files in descending order, so a sorted result cannot come from the order of
    // creation. Numbering from 100 keeps the names equally long, which makes text order and number
    // order agree; the first fifty are F100 to F149.
    for (int i = 59; i >= 0; --i) scratch.Write("f" + std::to_string(100 + i) + ".eq71", "");
    TDemoPanelLists lists = panel->PanelLists();
    EXPECT_EQ(lists.DRC2ndRadioButton, panel->DRC2ndRadioButton);
    EXPECT_EQ(lists.EffectsLoadComboBox[3], panel->EffectsLoadComboBox[3]);
    // The panel hands out its file search as a callable, which is checked for being set before it
    // is called. The result arrives in the global DemoEQFileList.
    ASSERT_TRUE(lists.FindEqFiles);
    lists.FindEqFiles();
    ASSERT_EQ(DemoEQFileList.size(), 50u);
    EXPECT_EQ(DemoEQFileList.front(), "F100.EQ71");
    EXPECT_EQ(DemoEQFileList.back(), "F149.EQ71");
    EXPECT_TRUE(ui::ShownMessages().empty());

    // No .fx71 file was written, so the list must end up empty and the user gets one message. The
    // equalizer search above had matches and showed none.
    panel->FindEffectsFiles();
    EXPECT_TRUE(DemoEffectsFileList.empty());
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text, "No FX71 Files Exist");
}

// -------------------------------------------------------------- main window

TEST_F(DemoPanel, ModeButtonsSetTheGlobalPanelsFlags) {
    QV_MAIN->Show();
    ASSERT_NE(Mode5_1RadioBtn[0], nullptr);
    ASSERT_TRUE(ui::Click(Mode5_1RadioBtn[0]));
    EXPECT_EQ(DemoForm->ThreeChannelMode, 0);
    EXPECT_EQ(DemoForm->SixChannelMode, 1);
    // The panel of the test follows the global flags, not its own.
    EXPECT_EQ(panel->ThreeChannelMode, 1);
    ASSERT_TRUE(ui::Click(panel->MuteCheckBox));
    EXPECT_EQ(TakeWrites(), (Frames{Muted(kDev1), Muted(kDev2)}));
    ASSERT_TRUE(ui::Click(Mode2_1RadioBtn[0]));
    EXPECT_EQ(DemoForm->ThreeChannelMode, 1);
    EXPECT_EQ(DemoForm->SixChannelMode, 0);
}

}  // namespace
}  // namespace qvn::test

namespace qvn::test {
namespace {

class DemoPanelOneChip : public AppFixture {};

// This test starts the tool with a single chip, so it cannot use the two-chip SetUp above. Neither
// a loudness load nor a DEV2 line in a list may produce a frame for the absent chip.
TEST_F(DemoPanelOneChip, OnlyTheFirstChipIsLoadedWhenThereIsNoSecond) {
    board.AddChip(kDev1);
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + NoBypass), -1);
    TDemoForm panel(kDev1, nullptr, nullptr);
    panel.Show();
    scratch.Write("LOUDON.cfg", RegisterFile(0x11));
    scratch.Write("DRC1.dr71", "DEV1 A.cfg\r\nDEV2 B.cfg\r\n");
    scratch.Write("A.cfg", RegisterFile(0xA));
    scratch.Write("B.cfg", RegisterFile(0xB));
    // Clears the log after the tool has started and the panel is shown, so the comparison covers
    // the two clicks alone.
    board.Clear();
    ASSERT_TRUE(ui::Click(panel.LoudnessCheckBox));
    ASSERT_TRUE(ui::Click(panel.DRC2ndRadioButton));
    EXPECT_EQ(ChipWrites(board), (Frames{Muted(kDev1), Reg00(kDev1, 0x11), Unmuted(kDev1), Muted(kDev1), Reg00(kDev1, 0xA),
                              Unmuted(kDev1)}));
}

}  // namespace
}  // namespace qvn::test

namespace qvn::test {
namespace {

// Runs without a board or a started tool, so these are the values the constructor alone sets.
TEST(DemoPanelLayout, StartsAtItsFirstChoicesWithTheHiddenControlsHidden) {
    TDemoForm panel;
    EXPECT_EQ(panel.ClientWidth(), 320);
    EXPECT_EQ(panel.ClientHeight(), 544);
    EXPECT_EQ(panel.ThreeChannelMode, 1);
    EXPECT_EQ(panel.SixChannelMode, 0);
    // The bar starts at its lowest end, -70 dB, while the readout still carries its initial
    // caption. The caption follows the bar once the handler has run.
    EXPECT_EQ(panel.VolumeTrackBar->Position(), 176);
    EXPECT_EQ(panel.BassTrackBar->Position(), 36);
    EXPECT_EQ(panel.TrebleTrackBar->Position(), 36);
    EXPECT_EQ(panel.VolReadout->Caption(), "0.0 dB  ");
    EXPECT_TRUE(panel.DRCoffRadioButton->Checked());
    EXPECT_TRUE(panel.SA10RadioButton->Checked());
    // In a caption a single ampersand marks the shortcut letter, so it is doubled to show one "&".
    EXPECT_EQ(panel.SA_LR_RadioButton->Caption(), "SA L&&R");
    EXPECT_EQ(panel.VURadioButton->Hint(), "High Ambient Noise");
    EXPECT_EQ(panel.DRC3rdRadioButton->Hint(), "High Ambient Noise");
    EXPECT_FALSE(panel.SaveBitBtn->Visible());
    EXPECT_FALSE(panel.DRCAdvancedBitBtn->Visible());
    EXPECT_FALSE(panel.DRCAdvancedBitBtn->Enabled());
    // The first row starts as the chosen one, so its list is hidden and its radio caption is
    // visible; the second row offers its list.
    EXPECT_FALSE(panel.EQSelectComboBox[0]->Visible());
    EXPECT_TRUE(panel.EQSelectComboBox[1]->Visible());
    EXPECT_FALSE(panel.EffectsLoadComboBox[0]->Visible());
    EXPECT_EQ(panel.EffectsLoadRadioButton[3]->Caption(), "No Files Exist");
    EXPECT_EQ(panel.EffectsLoadRadioButton[3]->Name(), "EffectsLoad4thRadioButton");
    EXPECT_FALSE(panel.ZeroVolBitBtn->Glyph()->Empty());
}

// The volume, bass and treble windows read the mode and the tone bars of
// the instance that holds the mode, and nothing once it is gone.
TEST(DemoPanelLinks, TheModeHolderFillsTheDemoLinksUntilItGoes) {
    // Created first and without arguments, this instance holds the mode. The second panel is built
    // afterwards to show that it does not take the links over.
    auto global = std::make_unique<TDemoForm>();
    TDemoForm driversPanel(kDev1, nullptr, nullptr);
    const qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
    ASSERT_TRUE(links.ThreeChannelMode && links.SixChannelMode && links.BassPosition && links.TreblePosition);
    // The values change after the links were obtained, so the calls below must read the live
    // instance and not a copy made at construction.
    global->ThreeChannelMode = 0;
    global->SixChannelMode = 1;
    global->TrebleTrackBar->SetPosition(20);
    EXPECT_FALSE(links.ThreeChannelMode());
    EXPECT_TRUE(links.SixChannelMode());
    EXPECT_EQ(links.BassPosition(), 36);
    EXPECT_EQ(links.TreblePosition(), 20);
    global.reset();
    // The four links have to be empty although the second panel still exists. A link left set
    // would call into the destroyed instance.
    EXPECT_FALSE(links.ThreeChannelMode || links.SixChannelMode || links.BassPosition || links.TreblePosition);
}

}  // namespace
}  // namespace qvn::test
