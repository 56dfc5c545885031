// The debug window on chips of the simulated board: what REG ADDR shows and
// colours, the exact transfers of GO, ZERO and the block buttons, the byte
// count, the chip choice, and that nothing happens without a chip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "bus/I2CBusMaster.h"
#include "drivers/ZVA7100.h"
#include "family2/DebugFormUnit.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "support/StatusCapture.h"

using Bytes = std::vector<std::uint8_t>;
using qvn::testing::Click;
using qvn::testing::Type;

namespace {

constexpr TColor kGrey = RGB(128, 128, 128);

// Second-family chips at the given I2C addresses, one per position from 0,
// each with its register map; an address of 0 leaves a first-family chip.
class DebugBench {
public:
    // Seams and the device table are cleared before anything is filled in, so nothing an earlier
    // test left there shows in this one. The bus, a member, already exists when this body runs, so
    // chips can be added to it at once.
    explicit DebugBench(const std::vector<std::uint8_t>& chips) {
        qvn::testing::ResetSeams();
        ClearDeviceTable();
        int order = 0;
        for (std::size_t p = 0; p < chips.size(); ++p) {
            // A position with address 0 gets a type name and nothing else: no simulated chip, no
            // map and no place in Index7100. With {0x68, 0, 0x6C} the second-family chips are at
            // positions 0 and 2, so Index7100 starts 0, 2 and chip[1] is the chip at position 2.
            if (!chips[p]) {
                std::snprintf(DeviceType[p], sizeof DeviceType[p], "%s", "ZVA7001");
                continue;
            }
            std::snprintf(DeviceType[p], sizeof DeviceType[p], "%s", "ZVA7100");
            DeviceAddress[p] = chips[p];
            chip.push_back(&bus.board.AddChip(chips[p]));
            Index7100[order++] = int(p);
            // The global table holds the map by raw pointer; the destructor of the bench deletes
            // it.
            ConfigDataForms[p] = new TConfigData7100Form(chips[p]);
        }
        // Counts every position, those of the first family too: 3 for {0x68, 0, 0x6C}.
        DeviceCount = int(chips.size());
        form = std::make_unique<TDebugForm>();
        form->Show();
        // Forgets the transfers made so far, so a test sees only those its own steps cause.
        bus.board.Clear();
    }
    // The window goes first, while the maps and the device table it works on still exist; left to
    // the member destructors, it would go only after they were cleared.
    ~DebugBench() {
        form.reset();
        // Positions without a map hold null, which delete accepts. Setting each pointer back to
        // null keeps the next bench from meeting, or deleting again, a map that is gone.
        for (auto*& m : ConfigDataForms) {
            delete m;
            m = nullptr;
        }
        ClearDeviceTable();
        qvn::testing::ResetSeams();
    }
    DebugBench(const DebugBench&) = delete;
    DebugBench& operator=(const DebugBench&) = delete;

    std::vector<Bytes> Writes() const { return bus.board.WriteFrames(); }
    const std::vector<qvn::test::SimTransfer>& Transfers() const { return bus.board.Transfers(); }
    // Valid only for a position given a nonzero address; the others have no map and the pointer is
    // not checked.
    TConfigData7100Form& Map(int position) { return *ConfigDataForms[position]; }
    // Write edit n (0-based) := byte first + n.
    void FillWriteEdits(std::uint8_t first) {
        // The value counts up through the twenty edits: from 0x11 they read "11" to "24". Distinct
        // bytes make a swapped or shifted byte show in the frame a test compares.
        for (int n = 0; n < TDebugForm::kDataEdits; ++n)
            form->WriteData[n]->SetText(TDebugForm::ByteText(std::uint8_t(first + n)));
    }

    qvn::test::SimBus bus;
    std::vector<qvn::test::SimChip*> chip;  // in chip order
    qvn::test::StatusCapture status;
    std::unique_ptr<TDebugForm> form;
};

std::vector<std::string> Texts(const std::array<TEdit*, TDebugForm::kDataEdits>& edits) {
    std::vector<std::string> t;
    for (TEdit* e : edits) t.push_back(e->Text());
    return t;
}

// The colour of each edit: the register's own bytes white, the rest grey.
std::vector<TColor> Colours(const std::array<TEdit*, TDebugForm::kDataEdits>& edits) {
    std::vector<TColor> c;
    for (TEdit* e : edits) c.push_back(e->Color());
    return c;
}
// Takes the count of data bytes without the subaddress, at most kDataEdits since the index is not
// checked. For 4, edits 0 to 3 get the window colour and 4 to 19 stay grey.
std::vector<TColor> ExpectedColours(int dataBytes) {
    std::vector<TColor> c(TDebugForm::kDataEdits, kGrey);
    for (int n = 0; n < dataBytes; ++n) c[n] = clWindow;
    return c;
}

std::string FileBytes(const std::filesystem::path& p) {
    // Binary mode keeps line ends as they are on disk, so two files compare byte for byte. A file
    // that cannot be opened reads as an empty string, so a caller that needs the file to exist has
    // to check that itself.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(DebugForm, StartsWithItsLayoutChoices) {
    DebugBench b({0x6A});
    TDebugForm& f = *b.form;
    EXPECT_EQ(f.Caption(), "Debug Form");
    EXPECT_EQ(f.ClientWidth(), 358);
    EXPECT_EQ(f.ClientHeight(), 618);
    EXPECT_TRUE(f.WriteRadioButton->Checked());
    EXPECT_FALSE(f.ReadRadioButton->Checked());
    EXPECT_TRUE(f.RandomRadioButton->Checked());
    EXPECT_FALSE(f.BlockRadioButton->Checked());
    EXPECT_EQ(f.I2CAddrComboBox->Text(), "1st device");
    EXPECT_FALSE(f.PeekPokeGroupBox->Visible());
    EXPECT_TRUE(f.BlankPanel->Visible());
    EXPECT_FALSE(f.BlockBytesEdit->Enabled());
    EXPECT_EQ(f.CloseBitBtn->Caption(), "&Close");
    EXPECT_EQ(f.HiddenButton->Caption(), "Login&*");
    // In these names words count from 0 and bytes from 1: index 19 is 4 * 4 + 3, word 4 byte 4,
    // and index 4 is word 1 byte 1.
    EXPECT_EQ(f.WriteData[19]->Name(), "WriteDataWord4Byte4");
    EXPECT_EQ(f.ReadData[4]->Name(), "ReadDataWord1Byte1");
    EXPECT_EQ(Texts(f.WriteData), std::vector<std::string>(20, "00"));
    EXPECT_TRUE(b.Transfers().empty());
}

TEST(DebugForm, RegAddrShowsTheMapsCopyAndColoursWithoutATransfer) {
    DebugBench b({0x6A});
    // Element 0 is the place of the subaddress and the four data bytes follow it. The 0x80 is
    // therefore data byte 2 and is expected below in read edit 1.
    const std::uint8_t volume[5] = {0, 0x00, 0x80, 0x00, 0x00};
    b.Map(0).StoreCh1Volume(volume);
    ASSERT_TRUE(Type(b.form->RegAddrEdit, "f2"));
    EXPECT_EQ(Colours(b.form->WriteData), ExpectedColours(4));
    EXPECT_EQ(Colours(b.form->ReadData), ExpectedColours(4));
    // The edits past the register's four bytes are expected to read "00", not just to turn grey.
    std::vector<std::string> shown(20, "00");
    shown[1] = "80";
    EXPECT_EQ(Texts(b.form->ReadData), shown);
    EXPECT_TRUE(b.Transfers().empty());

    // The 20-byte register makes every edit white; "x5" addresses 0x05.
    ASSERT_TRUE(Type(b.form->RegAddrEdit, "34"));
    EXPECT_EQ(Colours(b.form->ReadData), ExpectedColours(20));
    EXPECT_EQ(b.form->RegisterAddress(), 0x34);
    ASSERT_TRUE(Type(b.form->RegAddrEdit, "x5"));
    EXPECT_EQ(b.form->RegisterAddress(), 0x05);
    EXPECT_TRUE(b.Transfers().empty());
}

TEST(DebugForm, GoWriteSendsTheRegistersBytesInOneTransfer) {
    struct Case {
        const char* reg;
        Bytes frame;
    };
    // A frame is the chip's address, the subaddress and then the data. Register 0x34 takes all
    // twenty edits, so its data runs from 0x11 to 0x24.
    Bytes all = {0x6A, 0x34};
    for (int n = 0; n < 20; ++n) all.push_back(std::uint8_t(0x11 + n));
    const Case cases[] = {
        {"34", all},
        {"ff", {0x6A, 0xFF, 0x11}},
        {"F2", {0x6A, 0xF2, 0x11, 0x12, 0x13, 0x14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reg);
        // A new bench for each case, so the map checked below holds nothing from the write before.
        DebugBench b({0x6A});
        b.form->RegAddrEdit->SetText(c.reg);
        b.FillWriteEdits(0x11);
        b.bus.board.Clear();
        ASSERT_TRUE(Click(b.form->GOBitBtn));
        EXPECT_EQ(b.Writes(), std::vector<Bytes>{c.frame});
        // The map keeps what was written.
        const std::uint8_t reg = TDebugForm::EditByte(b.form->RegAddrEdit);
        // EntryAddress points at the subaddress and EntrySize counts it, so the entry is compared
        // with the frame less its chip address. For 0xF2 that is five bytes: F2 11 12 13 14.
        EXPECT_EQ(Bytes(b.Map(0).EntryAddress(reg), b.Map(0).EntryAddress(reg) + b.Map(0).EntrySize(reg)),
                  Bytes(c.frame.begin() + 1, c.frame.end()));
        // Two bytes of the frame are no data, the chip address and the subaddress: 22 bytes leave
        // 20 white edits, 3 leave 1 and 6 leave 4.
        EXPECT_EQ(Colours(b.form->WriteData), ExpectedColours(int(c.frame.size()) - 2));
    }
}

TEST(DebugForm, GoReadShowsWhatTheChipAnswered) {
    DebugBench b({0x6A});
    b.chip[0]->readData = {0x01, 0x9A, 0xBC, 0x04};
    // Filled with a value the chip does not answer, so the "00" expected in edits 4 to 19 proves
    // that the read clears those beyond the register.
    for (TEdit* e : b.form->ReadData) e->SetText("ee");
    b.form->RegAddrEdit->SetText("f2");
    b.bus.board.Clear();
    b.form->ReadRadioButton->SetChecked(true);
    ASSERT_TRUE(Click(b.form->GOBitBtn));
    // A register read takes two transfers: a write that sends only the subaddress, then a read.
    // The read's frame starts with 0x6B, the chip address 0x6A with the I2C read bit set.
    ASSERT_EQ(b.Transfers().size(), 2u);
    EXPECT_EQ(b.Transfers()[0].Frame(), (Bytes{0x6A, 0xF2}));
    EXPECT_EQ(b.Transfers()[1].Frame(), (Bytes{0x6B, 0x01, 0x9A, 0xBC, 0x04}));
    std::vector<std::string> shown(20, "00");
    shown[0] = "01", shown[1] = "9a", shown[2] = "bc", shown[3] = "04";
    EXPECT_EQ(Texts(b.form->ReadData), shown);
    EXPECT_EQ(Colours(b.form->ReadData), ExpectedColours(4));
}

TEST(DebugForm, ZeroButtons) {
    // Under WRITE DATA: zero edits and an immediate write, even with READ chosen.
    DebugBench b({0x6A});
    b.form->RegAddrEdit->SetText("f2");
    // All twenty edits start nonzero. The button must clear every one of them, yet send only the
    // four bytes that register 0xF2 has.
    b.FillWriteEdits(0x40);
    b.form->ReadRadioButton->SetChecked(true);
    b.bus.board.Clear();
    ASSERT_TRUE(Click(b.form->ZeroWriteDataBitBtn));
    EXPECT_EQ(b.Writes(), (std::vector<Bytes>{{0x6A, 0xF2, 0x00, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Texts(b.form->WriteData), std::vector<std::string>(20, "00"));
    // Writes() leaves reads out, so the count of all transfers is what shows that the chosen READ
    // caused none.
    EXPECT_EQ(b.Transfers().size(), 1u);

    // Under READ DATA: zero edits, coloured, nothing sent.
    for (TEdit* e : b.form->ReadData) e->SetText("5a");
    b.bus.board.Clear();
    ASSERT_TRUE(Click(b.form->ZeroReadDataBitBtn));
    EXPECT_EQ(Texts(b.form->ReadData), std::vector<std::string>(20, "00"));
    EXPECT_EQ(Colours(b.form->ReadData), ExpectedColours(4));
    EXPECT_TRUE(b.Transfers().empty());
}

// Each register counts its subaddress and its data, in decimal, and the stop address is left out:
// f2 to f4 is two registers of 1 + 4 bytes, 10. A stop at or below the start still counts the
// start register, so 34 to 30 gives 21 and ff to 00 gives 2.
TEST(DebugForm, BytesCountsTheEntriesFromStartBelowStop) {
    struct Case {
        const char *start, *stop, *bytes;
    };
    const Case cases[] = {
        {"34", "38", "84"},
        {"34", "30", "21"},
        {"34", "34", "21"},
        {"ff", "00", "2"},
        {"F2", "f4", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.stop);
        DebugBench b({0x6A});
        ASSERT_TRUE(Type(b.form->BlockStartAddrEdit, c.start));
        ASSERT_TRUE(Type(b.form->BlockStopAddrEdit, c.stop));
        EXPECT_EQ(b.form->BlockBytesEdit->Text(), c.bytes);
        EXPECT_TRUE(b.Transfers().empty());
    }
}

// The text picks a chip by its order among the second-family chips: "2nd device" is the one at
// position 2, address 0x6C. A chip that is not there, another letter case, a trailing space or an
// empty text all lead to the first chip, 0x68.
TEST(DebugForm, ChipSelectionIsComparedExactlyAndFallsBackToTheFirstChip) {
    struct Case {
        const char* text;
        std::uint8_t address;
    };
    const Case cases[] = {
        {"1st device", 0x68}, {"2nd device", 0x6C}, {"3rd device", 0x68},
        {"2nd Device", 0x68}, {"2nd device ", 0x68}, {"", 0x68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A first-family chip between the two: positions, not chip numbers.
        DebugBench b({0x68, 0, 0x6C});
        // Register 0xFF has one data byte and the write edits still hold "00", so each frame is
        // three bytes and the cases differ only in the chip address.
        b.form->RegAddrEdit->SetText("ff");
        b.form->I2CAddrComboBox->SetText(c.text);
        b.bus.board.Clear();
        ASSERT_TRUE(Click(b.form->GOBitBtn));
        EXPECT_EQ(b.Writes(), (std::vector<Bytes>{{c.address, 0xFF, 0x00}}));
    }
}

TEST(DebugForm, WithoutASecondFamilyChipNothingHappens) {
    DebugBench b({0});
    TDebugForm& f = *b.form;
    const std::vector<TColor> before = Colours(f.ReadData);
    ASSERT_TRUE(Type(f.RegAddrEdit, "f2"));
    ASSERT_TRUE(Type(f.BlockStartAddrEdit, "34"));
    ASSERT_TRUE(Type(f.BlockStopAddrEdit, "38"));
    for (TBitBtn* button : {f.GOBitBtn, f.ZeroWriteDataBitBtn, f.ZeroReadDataBitBtn, f.BlockWriteBitBtn,
                            f.BlockReadBitBtn})
        ASSERT_TRUE(Click(button));
    // The loop above clicked GO with WRITE chosen, as the window starts; this second click covers
    // the READ path.
    f.ReadRadioButton->SetChecked(true);
    ASSERT_TRUE(Click(f.GOBitBtn));
    EXPECT_TRUE(b.Transfers().empty());
    EXPECT_TRUE(qvn::testing::ShownFileDialogs().empty());
    EXPECT_TRUE(b.status.texts.empty());
    EXPECT_EQ(Colours(f.ReadData), before);
    EXPECT_EQ(f.BlockBytesEdit->Text(), "00");
}

TEST(DebugForm, BlockReadReadsTheRangeThenSavesTheWholeMap) {
    qvn::test::ScratchDir dir;
    {
        DebugBench b({0x6A});
        // Eight bytes answer one sequential read of two four-byte registers: the first four belong
        // to 0xF2 and the rest to 0xF3. The stop address 0xF4 is not read.
        b.chip[0]->readData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
        b.form->BlockStartAddrEdit->SetText("f2");
        b.form->BlockStopAddrEdit->SetText("f4");
        b.form->BlockRadioButton->SetChecked(true);
        b.bus.board.Clear();
        const auto target = dir.Path() / "read.cfg";
        // The answer to the dialog has to be set before the click, because the dialog opens and
        // closes within it.
        qvn::testing::ChooseNextFile(target.string());
        ASSERT_TRUE(Click(b.form->BlockReadBitBtn));
        // SEQUENTIAL: one subaddress write and one read of both registers.
        ASSERT_EQ(b.Transfers().size(), 2u);
        EXPECT_EQ(b.Transfers()[0].Frame(), (Bytes{0x6A, 0xF2}));
        EXPECT_EQ(b.Transfers()[1].Frame(), (Bytes{0x6B, 1, 2, 3, 4, 5, 6, 7, 8}));
        ASSERT_EQ(qvn::testing::ShownFileDialogs().size(), 1u);
        const auto& d = qvn::testing::ShownFileDialogs()[0];
        EXPECT_TRUE(d.save);
        EXPECT_EQ(d.title, "Pick A File Name to Save Read Data");
        EXPECT_EQ(d.defaultExt, "CFG");
        EXPECT_EQ(d.fileName, "*.cfg");
        EXPECT_TRUE(b.form->SaveDialog1->Options() & ofOverwritePrompt);
        // The file is the whole map as the map saves it.
        const auto reference = dir.Path() / "reference.cfg";
        // Saved after the read, from the same map, so the reference holds the values just read as
        // well as the registers outside the range.
        b.Map(0).SaveRegisterFile(reference.string());
        // Needed before the comparison, as a missing file would read as an empty string.
        ASSERT_TRUE(std::filesystem::exists(target));
        EXPECT_EQ(FileBytes(target), FileBytes(reference));
    }
    {
        // RANDOM: one write and read per register; a cancelled save writes
        // nothing and says nothing.
        DebugBench b({0x6A});
        b.form->BlockStartAddrEdit->SetText("f2");
        b.form->BlockStopAddrEdit->SetText("f4");
        b.bus.board.Clear();
        qvn::testing::CancelNextFileDialog();
        ASSERT_TRUE(Click(b.form->BlockReadBitBtn));
        // The order is write, read, write, read, so the subaddresses are in transfers 0 and 2.
        ASSERT_EQ(b.Transfers().size(), 4u);
        EXPECT_EQ(b.Transfers()[0].Frame(), (Bytes{0x6A, 0xF2}));
        EXPECT_EQ(b.Transfers()[2].Frame(), (Bytes{0x6A, 0xF3}));
        EXPECT_TRUE(b.status.texts.empty());
    }
}

// Every read of the window, in bypass and then on the board: in bypass no
// chip answers, so the map stays byte for byte as it was, the window shows
// and saves what the map holds and the status line says no chip was read;
// on the board the chip's answer is stored.
TEST(DebugForm, InBypassAReadKeepsTheMapAndSaysThatNoChipWasRead) {
    struct Case {
        const char* name;
        std::function<void(DebugBench&)> read;
        // positions the chip's answer (0x11, 0x12, ... over the read) fills
        std::vector<int> answered;
        bool peek = false;  // the read edits or the peek edits show the answer
    };
    // Declared before the cases because one of their functions holds a reference to it.
    qvn::test::ScratchDir dir;
    const Case cases[] = {
        {"GO, READ of f2",
         [](DebugBench& b) {
             b.form->RegAddrEdit->SetText("f2");
             b.form->ReadRadioButton->SetChecked(true);
             Click(b.form->GOBitBtn);
         },
         {0xF2}},
        {"READ DATA FROM CHIP, SEQUENTIAL f2 to f4",
         [](DebugBench& b) {
             b.form->BlockStartAddrEdit->SetText("f2");
             b.form->BlockStopAddrEdit->SetText("f4");
             b.form->BlockRadioButton->SetChecked(true);
             qvn::testing::CancelNextFileDialog();
             Click(b.form->BlockReadBitBtn);
         },
         {0xF2, 0xF3}},
        {"READ DATA FROM CHIP, RANDOM f2 to f4",
         [](DebugBench& b) {
             b.form->BlockStartAddrEdit->SetText("f2");
             b.form->BlockStopAddrEdit->SetText("f4");
             qvn::testing::CancelNextFileDialog();
             Click(b.form->BlockReadBitBtn);
         },
         {0xF2, 0xF3}},
        {"PEEK, GO",
         [](DebugBench& b) {
             // The peek group is hidden when the window is created, so the login is accepted
             // before its button is clicked.
             b.form->SetLoginAccepted(true);
             Click(b.form->PeekGoBitBtn);
         },
         {0xED},
         true},
        {"PEEK, READ DATA FROM CHIP, one address",
         [&dir](DebugBench& b) {
             b.form->SetLoginAccepted(true);
             b.form->PeekSizeEdit->SetText("1");
             qvn::testing::ChooseNextFile((dir.Path() / "one.peek").string());
             Click(b.form->PeekDataBitBtn);
         },
         {0xED},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool bypass : {true, false}) {
            // Removes what the previous pass saved, since the checks below choose their branch by
            // whether this file exists. Removing a file that is not there is no error.
            std::filesystem::remove(dir.Path() / "one.peek");
            DebugBench b({0x6A});
            std::uint8_t next = 0x11;
            // The count runs on across transfers, so one sequential read and two random reads give
            // the same result: 0x11 to 0x14 for 0xF2 and 0x15 to 0x18 for 0xF3.
            b.chip[0]->readSource = [&next](int) { return next++; };
            std::vector<Bytes> before;
            // Gives every register a known pattern, so a store to a wrong place shows as well as a
            // missing one. Byte 0 of each entry, the subaddress, is left alone. Position 0xF2 gets
            // 0xA0 ^ 0xF2 ^ k, that is 53 50 51 56 in hex.
            for (int p = 0; p < 256; ++p) {
                TRegisterEntry* e = b.Map(0).EntryAt(p);
                for (int k = 1; k < TConfigData7100Form::SizeAt(p); ++k) e[k] = std::uint8_t(0xA0 ^ p ^ k);
                before.emplace_back(e + 1, e + TConfigData7100Form::SizeAt(p));
            }
            // Bypass is on only for the read itself; the bench is built and the results are
            // checked with it off.
            TI2CBusMaster::SetBypass(bypass);
            c.read(b);
            TI2CBusMaster::SetBypass(false);

            std::vector<Bytes> expected = before;
            // A peek's command (memory kind 1, address 0000) is the window's
            // own store, not a read.
            if (c.peek) std::copy_n(Bytes{1, 0, 0}.begin(), 3, expected[0xEC].begin() + 1);
            // Replays the chip's count over the expected registers. The positions in answered must
            // therefore stand in the order they are read. In bypass the old pattern stays the
            // expected one.
            std::uint8_t answer = 0x11;
            if (!bypass)
                for (int p : c.answered)
                    for (std::uint8_t& byte : expected[std::size_t(p)]) byte = answer++;
            // The whole map is compared, not just the registers read, and the test stops at the
            // first register that differs.
            for (int p = 0; p < 256; ++p) {
                const TRegisterEntry* e = b.Map(0).EntryAt(p);
                ASSERT_EQ(Bytes(e + 1, e + TConfigData7100Form::SizeAt(p)), expected[std::size_t(p)]) << bypass << p;
            }
            // What the window shows or writes is the map's register.
            const Bytes& held = expected[std::size_t(c.answered.front())];
            // Only the case that saves a peek file takes this branch. Its single line is built
            // from address 0xED and the eight bytes the map holds, with the window's own line
            // writer.
            if (std::filesystem::exists(dir.Path() / "one.peek")) {
                const std::uint8_t entry[9] = {0xED, held[0], held[1], held[2], held[3],
                                               held[4], held[5], held[6], held[7]};
                std::ostringstream line;
                TDebugForm::WritePeekLine(line, entry);
                EXPECT_EQ(FileBytes(dir.Path() / "one.peek"), line.str());
            } else if (c.answered.size() == 1) {
                // A peek shows eight bytes and the read of 0xF2 four. The block reads, with two
                // registers answered, are checked through the map alone.
                for (std::size_t n = 0; n < (c.peek ? 8u : 4u); ++n)
                    EXPECT_EQ((c.peek ? b.form->PeekEdit[n] : b.form->ReadData[n])->Text(),
                              TDebugForm::ByteText(held[n]));
            }
            // Exactly one line is expected in bypass, even from the random read that goes through
            // two registers.
            EXPECT_EQ(b.status.texts, bypass ? std::vector<std::string>{"No chip was read (bypass)"}
                                             : std::vector<std::string>{});
        }
    }
}

TEST(DebugForm, BlockWriteSendsTheChosenFile) {
    qvn::test::ScratchDir dir;
    const auto file = dir.Path() / "two.cfg";
    {
        // A file naming 0xF2 and 0xF3, as the map writes such records.
        DebugBench b({0x6A});
        const std::uint8_t one[5] = {0, 0x00, 0x80, 0x00, 0x00};
        const std::uint8_t two[5] = {0, 0x01, 0x02, 0x03, 0x04};
        b.Map(0).StoreCh1Volume(one);
        b.Map(0).StoreCh2Volume(two);
        // The bench ends with this block and its map with it, so the sends below start from new
        // maps and the file is the only carrier of these values.
        b.Map(0).SaveRegisterFile(file.string());
    }
    struct Case {
        bool sequential;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.sequential);
        DebugBench b({0x6A});
        b.form->BlockRadioButton->SetChecked(c.sequential);
        // Both buttons are set, so the mode does not depend on which one the window starts with.
        b.form->RandomRadioButton->SetChecked(!c.sequential);
        qvn::testing::ChooseNextFile(file.string());
        ASSERT_TRUE(Click(b.form->BlockWriteBitBtn));
        ASSERT_EQ(qvn::testing::ShownFileDialogs().size(), 1u);
        const auto& d = qvn::testing::ShownFileDialogs()[0];
        EXPECT_FALSE(d.save);
        EXPECT_EQ(d.title, "Choose Configuration Data to Send");
        EXPECT_EQ(d.defaultExt, "CFG");
        EXPECT_EQ(d.fileName, "*.cfg");
        EXPECT_FALSE(b.Writes().empty());
        if (c.sequential) {
            EXPECT_EQ(b.Writes().size(), 1u);
        }
        // Index 2 is the second data byte, after the subaddress. The 0x80 saved above can be here
        // only if the chosen file was loaded into this map.
        EXPECT_EQ(b.Map(0).EntryAddress(0xF2)[2], 0x80);
    }
    {
        // A cancelled dialog: the map reports the empty name, nothing is sent.
        DebugBench b({0x6A});
        qvn::testing::CancelNextFileDialog();
        ASSERT_TRUE(Click(b.form->BlockWriteBitBtn));
        EXPECT_TRUE(b.Transfers().empty());
        EXPECT_EQ(b.status.texts, std::vector<std::string>{"Error: "});
    }
}

TEST(DebugForm, DebugModeShowsTheWindowDebugFormRefersTo) {
    DebugBench b({0x6A});
    // The bench has already shown the window; hidden again, it can become visible only through
    // ShowDebug.
    b.form->Hide();
    TDebugForm* saved = DebugForm;
    // The global only borrows the window, which the bench still owns. The old value is put back at
    // the end, or the pointer would outlive the window it names.
    DebugForm = b.form.get();
    TZVA7100 driver(0, 0x6A, "ZVA7100", 0);
    driver.ShowDebug();
    EXPECT_TRUE(b.form->Visible());
    DebugForm = nullptr;
    driver.ShowDebug();  // none to show: nothing happens
    DebugForm = saved;
}
