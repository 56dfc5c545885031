// The whole tool on the sample working folder with two model-7100 chips
// (data/QV_7100x2.dat, in bypass), driven through the main window as a user
// would: start, the demo panel and its master bar, a node of page 1 and its
// gain, page 2 and the volume window, a register read in the debug window,
// Exit. Each step's transfers are read from the transfer log, which the
// user turns on once the tool is up.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "SecondFamilyLog.h"
#include "drivers/ZVA7100.h"
#include "family2/DebugFormUnit.h"
#include "family2/DemoFormUnit.h"
#include "family2/GainFormUnit.h"
#include "family2/GainNodeTable.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;
using qvn::testing::Drag;
using qvn::testing::Type;

constexpr int kChip1 = 0x68;
constexpr int kChip2 = 0x6A;

class SecondFamilyEndToEnd : public AppFixture {
protected:
    // The log's lines written since the last call.
    std::vector<std::string> NewTransfers() {
        const std::vector<std::string> lines = LogLines(scratch.Read("DataLog.txt"));
        std::vector<std::string> fresh(lines.begin() + static_cast<long>(std::min(seen_, lines.size())),
                                       lines.end());
        seen_ = lines.size();
        return fresh;
    }
    std::string Sample(const char* name) const { return (scratch.Path() / name).string(); }

private:
    std::size_t seen_ = 0;
};

// The three channel volumes of the first chip at one gain word.
std::vector<std::string> MasterVolume(std::vector<int> gain) {
    std::vector<std::string> lines;
    for (int sub : {0xF2, 0xF3, 0xF4}) {
        std::vector<int> bytes = {sub};
        bytes.insert(bytes.end(), gain.begin(), gain.end());
        lines.push_back(LogLine(kChip1, bytes));
    }
    return lines;
}

TEST_F(SecondFamilyEndToEnd, DemoDetailVolumeAndDebugOnTwoChips) {
    scratch.CopyFrom(SampleDataDir());
    qvn::testing::ChooseNextFile(Sample("QV_7100x2.dat"));

    // ---- start: "default.demo" into both chips, without asking.
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    auto* d = dynamic_cast<TZVA7100*>(Device[0]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ChipCount, 2);
    EXPECT_TRUE(Messages().empty());
    // The files' words are in the maps: the first chip's equaliser, the
    // master level of -20 dB and the effects of each chip.
    const auto word = [](int position, std::uint8_t subaddress) {
        const TRegisterEntry* e = ConfigDataForms[position]->EntryAddress(subaddress);
        return std::vector<int>(e + 1, e + 5);
    };
    EXPECT_EQ(word(0, 0xF2), (std::vector<int>{0x00, 0x0C, 0xCC, 0xCC}));
    EXPECT_EQ(word(0, 0x4F), (std::vector<int>{0x00, 0x80, 0x00, 0x00}));
    EXPECT_EQ(word(1, 0xFA), (std::vector<int>{0x01, 0xE0, 0x00, 0x00}));
    EXPECT_EQ(d->DemoForm->VolumeTrackBar->Position(), 76);
    EXPECT_FALSE(d->DemoForm->Visible());
    EXPECT_EQ(d->DemoForm->EQSelectRadioButton[1]->Caption(), "JAZZ.EQ71");

    QV_MAIN->Show();
    ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
    ASSERT_EQ(QV_MAIN->DataLogButton->Caption(), "DL ON ");
    EXPECT_TRUE(NewTransfers().empty());

    // ---- Demo GUI, confirmed: the whole default demo again, then the mute
    // of the 2.1 mode (first chip).
    qvn::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].caption, "Warning ");
    EXPECT_TRUE(d->DemoForm->Visible());
    const std::vector<int> minus20 = {0x00, 0x0C, 0xCC, 0xCC};
    // The master bar stands at -20 dB already: "MVol" applies it once, and
    // each of the three 2.1 trims of the file once more.
    EXPECT_EQ(NewTransfers(), RegisterFileSent(kChip1, Sample("DEMO1.cfg")) +
                                  RegisterFileSent(kChip2, Sample("DEMO2.cfg")) +
                                  RegisterFileSent(kChip1, Sample("EQ_FLAT.cfg")) +
                                  RegisterFileSent(kChip2, Sample("EQ_FLAT.cfg")) +
                                  RegisterFileSent(kChip1, Sample("FX_DRY1.cfg")) +
                                  RegisterFileSent(kChip2, Sample("FX_DRY2.cfg")) + MasterVolume(minus20) +
                                  MasterVolume(minus20) + MasterVolume(minus20) + MasterVolume(minus20) +
                                  MuteWrite(kChip1, false));

    // ---- the master bar to -12 dB: the three channels of the first chip.
    ASSERT_TRUE(Drag(d->DemoForm->VolumeTrackBar, 60));
    EXPECT_EQ(NewTransfers(), MasterVolume({0x00, 0x20, 0x00, 0x00}));

    // ---- Detail GUI A: page 1 of the first chip; nothing sent.
    ASSERT_TRUE(Click(DetailGUIButton[0]));
    TZOPFormPage1* page1 = ZOPPage1[0];
    ASSERT_TRUE(page1->Visible());
    EXPECT_EQ(page1->Caption(), "1st 7100 Page 1");
    EXPECT_TRUE(NewTransfers().empty());

    // ---- a node of page 1: its editor opens; nothing sent.
    const int row = 0;
    const auto& node = qvn::family2::kGainNodeTable[row];
    ASSERT_EQ(node.Page, 1);
    ASSERT_TRUE(Click(page1->NodeButton(row)));
    TGainForm* editor = page1->GainEditor;
    ASSERT_TRUE(editor->Visible());
    EXPECT_TRUE(NewTransfers().empty());

    // ---- a gain of 0.5 and OK: its register word to the first chip.
    ASSERT_TRUE(Type(editor->FloatEdit, "0.5"));
    ASSERT_TRUE(Click(editor->AOKBitBtn));
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(NewTransfers(), (std::vector<std::string>{LogLine(kChip1, {node.Subaddress, 0x00, 0x40, 0x00, 0x00})}));
    EXPECT_EQ(ConfigDataForms[0]->Changed(), 1);

    // ---- PAGE2: page 2 of the same chip; nothing sent.
    ASSERT_TRUE(Click(page1->SwitchBitBtn));
    TZOPFormPage2* page2 = ZOPPage2[0];
    ASSERT_TRUE(page2->Visible());
    EXPECT_TRUE(NewTransfers().empty());

    // ---- the volume window of channel 1: the driver's window, set up for
    // the first chip from its map (its bars' handlers send the volumes and,
    // under a mute, the slew rate).
    ASSERT_TRUE(Click(page2->VolButtons[0]));
    ASSERT_EQ(Vol7100Form, d->Windows.Vol);
    ASSERT_TRUE(Vol7100Form->Visible());
    EXPECT_EQ(Vol7100Form->DeviceIndex(), 0);
    EXPECT_EQ(NewTransfers(), MasterVolume({0x00, 0x20, 0x00, 0x00}) + MuteWrite(kChip1, true) +
                                  std::vector<std::string>{LogLine(kChip1, {0xF1, 0x00, 0x00, 0x00, 0x40})} +
                                  MuteWrite(kChip1, false));

    // ---- a bar of the volume window: that channel alone.
    ASSERT_TRUE(Drag(Vol7100Form->Ch1TrackBar, 40));
    EXPECT_EQ(NewTransfers(), (std::vector<std::string>{LogLine(kChip1, {0xF2, 0x00, 0xCA, 0xDD, 0xC7})}));

    // ---- Debug Mode, READ of register F2: the subaddress written, then read;
    // in bypass no chip answers, so the map keeps channel 1's volume, the
    // window shows it and the status line says that no chip was read.
    ASSERT_TRUE(Click(DebugModeButton[0]));
    ASSERT_EQ(DebugForm, d->Windows.Debug);
    ASSERT_TRUE(DebugForm->Visible());
    ASSERT_TRUE(Type(DebugForm->RegAddrEdit, "F2"));
    ASSERT_TRUE(Click(DebugForm->ReadRadioButton));
    ASSERT_TRUE(Click(DebugForm->GOBitBtn));
    EXPECT_EQ(NewTransfers(), (std::vector<std::string>{LogLine(kChip1, {0xF2})}));
    EXPECT_EQ(word(0, 0xF2), (std::vector<int>{0x00, 0xCA, 0xDD, 0xC7}));
    EXPECT_EQ(DebugForm->ReadData[1]->Text(), "ca");
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "No chip was read (bypass)");

    // ---- Exit: the log is closed first, so what the closing sends is not
    // in it; every driver, map and page is gone and the process ends.
    ASSERT_TRUE(Click(QV_MAIN->ExitButton));
    EXPECT_TRUE(NewTransfers().empty());
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_EQ(Device[0], nullptr);
    EXPECT_EQ(ConfigDataForms[1], nullptr);
    EXPECT_EQ(ZOPPage1[0], nullptr);
    // The globals are the start-up windows again.
    EXPECT_NE(Vol7100Form, nullptr);
    EXPECT_NE(Vol7100Form->Caption(), "ZVA7103 Control");
    EXPECT_FALSE(DebugForm->Visible());
    EXPECT_EQ(Messages().size(), 1u);
}

}  // namespace
}  // namespace qvn::test
