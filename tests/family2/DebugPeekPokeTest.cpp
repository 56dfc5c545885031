// The debug window's memory group against a chip that keeps memories behind
// its command (0xEC) and data (0xED) registers: exact transfers, the peek
// file's bytes, poke files, and that nothing runs without a login.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "family2/DebugFormUnit.h"
#include "platform/components/Conversions.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "support/StatusCapture.h"
#include "support/WriteFailures.h"

using Bytes = std::vector<std::uint8_t>;
using qvn::testing::Click;

namespace {

// Address byte of the write frames. Read frames start with kChip + 1, here 0x6B.
constexpr std::uint8_t kChip = 0x6A;

// One chip whose memories answer the command and data registers as the
// window uses them: 0xEC names kind and address, 0xED with eight bytes
// writes the location, 0xED alone and a read returns it.
class MemoryBench {
public:
    MemoryBench() : chip(bus.board.AddChip(kChip)) {
        // The device table and the test seams are global state, so both are reset before device 0
        // is filled in, and again in the destructor.
        qvn::testing::ResetSeams();
        ClearDeviceTable();
        std::snprintf(DeviceType[0], sizeof DeviceType[0], "%s", "ZVA7100");
        DeviceAddress[0] = kChip;
        Index7100[0] = 0;
        ConfigDataForms[0] = new TConfigData7100Form(kChip);
        DeviceCount = 1;
        // The chip calls this for a byte it returns. Apply runs first, so that key already points
        // at the location named by the latest command.
        chip.readSource = [this](int index) {
            Apply();
            // The index counts from 1 and wraps after eight: index 1 and index 9 both give byte 0.
            // Looking up a location nobody filled inserts eight zero bytes, which is why unset
            // addresses read as zeros.
            return memory[key][std::size_t(index - 1) % 8];
        };
        form = std::make_unique<TDebugForm>();
        form->Show();
        form->SetLoginAccepted(true);
        // Drops whatever was sent during set-up, so a test counts just the transfers of its own
        // actions.
        bus.board.Clear();
    }
    // The form goes first, while the device table and its config form still exist. The bench owns
    // the config form through a raw pointer, which is nulled after the delete so that the table is
    // not cleared with a dangling pointer in it.
    ~MemoryBench() {
        form.reset();
        delete ConfigDataForms[0];
        ConfigDataForms[0] = nullptr;
        ClearDeviceTable();
        qvn::testing::ResetSeams();
    }
    // The readSource callback holds this and chip refers into the bench's own bus, so a copy would
    // work on the wrong object.
    MemoryBench(const MemoryBench&) = delete;
    MemoryBench& operator=(const MemoryBench&) = delete;

    // Runs the chip's unprocessed writes.
    void Apply() {
        // The position is kept between calls, so a write runs once and in the order sent, however
        // often Apply is called.
        for (; applied < chip.writes.size(); ++applied) {
            const Bytes& w = chip.writes[applied];
            // The frames kept by the chip lack the address byte, hence 5 bytes and not 6. The
            // frame {0xEC, 0x55, 0x03, 0x01, 0xA0} gives key 0x301A0; byte 1 plays no part.
            if (w.size() == 5 && w[0] == 0xEC) key = (unsigned(w[2]) << 16) | (unsigned(w[3]) << 8) | w[4];
            // Data goes to the location of the last command and the key does not advance. A lone
            // 0xED, as sent before a read, has size 1 and changes nothing.
            if (w.size() == 9 && w[0] == 0xED) std::copy(w.begin() + 1, w.end(), memory[key].begin());
        }
    }
    std::vector<Bytes> Writes() const { return bus.board.WriteFrames(); }
    const std::vector<qvn::test::SimTransfer>& Transfers() const { return bus.board.Transfers(); }
    // The addresses of the memory commands sent, in order.
    std::vector<unsigned> CommandAddresses() const {
        std::vector<unsigned> a;
        // These frames do carry the chip address in front, so the register number is at index 1
        // and the address at 4 and 5. The kind in byte 3 is left out of the result.
        for (const Bytes& f : Writes())
            if (f.size() == 6 && f[1] == 0xEC) a.push_back((unsigned(f[4]) << 8) | f[5]);
        return a;
    }

    // Must be declared before chip, which is bound to an object from bus.board during
    // initialisation.
    qvn::test::SimBus bus;
    qvn::test::SimChip& chip;
    qvn::test::StatusCapture status;
    qvn::test::ScratchDir dir;
    std::map<unsigned, std::array<std::uint8_t, 8>> memory;  // key: kind << 16 | address
    unsigned key = 0;
    // Number of entries of chip.writes that Apply has already run.
    std::size_t applied = 0;
    std::unique_ptr<TDebugForm> form;
};

// Binary mode keeps "\r\n" visible to the comparison. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces existing content. The temporary stream closes at the end of the statement, so the bytes
// are in the file before the caller goes on.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace

TEST(DebugPeekPoke, PeekSendsTheCommandThenReadsTheDataRegister) {
    MemoryBench b;
    b.memory[(3u << 16) | 0x01A0] = {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE};
    ConfigDataForms[0]->EntryAddress(0xEC)[1] = 0x55;  // byte 1 is the map's
    b.form->DataBlockComboBox->SetItemIndex(2);        // "Delay RAM"
    b.form->PeekStartAddrEdit->SetText("01a0");
    // Set to the opposite mode first, so the radio button checks at the end show that the click
    // itself switched to peek.
    b.form->PokeRadioButton->SetChecked(true);
    ASSERT_TRUE(Click(b.form->PeekGoBitBtn));
    // One peek is three transfers: the command, a write of the bare register number 0xED, and the
    // read of eight bytes.
    ASSERT_EQ(b.Transfers().size(), 3u);
    EXPECT_EQ(b.Transfers()[0].Frame(), (Bytes{kChip, 0xEC, 0x55, 0x03, 0x01, 0xA0}));
    EXPECT_EQ(b.Transfers()[1].Frame(), (Bytes{kChip, 0xED}));
    EXPECT_EQ(b.Transfers()[2].Frame(), (Bytes{kChip + 1, 0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}));
    std::vector<std::string> shown;
    for (TEdit* e : b.form->PeekEdit) shown.push_back(e->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"00", "12", "34", "56", "78", "9a", "bc", "de"}));
    EXPECT_TRUE(b.form->PeekRadioButton->Checked());
    EXPECT_FALSE(b.form->PokeRadioButton->Checked());
}

// The user picks each memory by the name the list shows; its code goes into
// data byte 2 of the command, for a peek and for a poke alike.
TEST(DebugPeekPoke, EachMemoryChosenByNameSendsItsCode) {
    struct Case {
        const char* memory;
        std::uint8_t code;
    };
    const Case cases[] = {
        {"DSP Coeff RAM", 1},    {"DSP Data RAM", 2},     {"Delay RAM", 3},
        {"CPU Internal RAM", 4}, {"MCU External RAM", 5}, {"ESFR Registers", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        MemoryBench b;
        TComboBox* list = b.form->DataBlockComboBox;
        ASSERT_TRUE(qvn::testing::Pick(list, list->Items()->IndexOf(c.memory)));
        EXPECT_EQ(list->Text(), c.memory);
        b.form->PeekStartAddrEdit->SetText("01a0");
        b.form->PokeStartAddrEdit->SetText("0203");
        ASSERT_TRUE(Click(b.form->PeekGoBitBtn));
        ASSERT_TRUE(Click(b.form->PokeGoBitBtn));
        const std::vector<Bytes> writes = b.Writes();
        // The peek contributes its command and the bare 0xED, the poke its command and its data
        // frame, so the two commands are at 0 and 2.
        ASSERT_EQ(writes.size(), 4u);
        EXPECT_EQ(writes[0], (Bytes{kChip, 0xEC, 0x00, c.code, 0x01, 0xA0}));
        EXPECT_EQ(writes[2], (Bytes{kChip, 0xEC, 0x00, c.code, 0x02, 0x03}));
    }
}

TEST(DebugPeekPoke, PokeSendsTheCommandThenTheEightBytes) {
    struct Case {
        const char* kind;  // typed, not chosen: kind 1
        int item;
        const char* address;
        Bytes command;
    };
    // The address text is taken by position, two characters a byte: "12" fills the high byte and
    // leaves the low one 0, giving 0x1200. In "zz3f9" the pair "zz" counts as 0, "3f" is the low
    // byte and the fifth character is ignored, giving 0x003F.
    const Case cases[] = {
        {"DSP Coeff RAM", -1, "12", {kChip, 0xEC, 0x00, 0x01, 0x12, 0x00}},
        {"ESFR Registers", 5, "0012", {kChip, 0xEC, 0x00, 0x06, 0x00, 0x12}},
        {"x", -1, "zz3f9", {kChip, 0xEC, 0x00, 0x01, 0x00, 0x3F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        MemoryBench b;
        b.form->DataBlockComboBox->SetText(c.kind);
        // The chosen item decides the kind, as index plus one: item 5 sends 0x06. Typed text such
        // as "x" leaves it at 1.
        if (c.item >= 0) b.form->DataBlockComboBox->SetItemIndex(c.item);
        b.form->PokeStartAddrEdit->SetText(c.address);
        for (int i = 0; i < 8; ++i) b.form->PokeEdit[i]->SetText(TDebugForm::ByteText(std::uint8_t(0xA0 + i)));
        ASSERT_TRUE(Click(b.form->PokeGoBitBtn));
        EXPECT_EQ(b.Writes(), (std::vector<Bytes>{c.command, {kChip, 0xED, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
                                                               0xA7}}));
        EXPECT_TRUE(b.form->PokeRadioButton->Checked());
        EXPECT_FALSE(b.form->PeekRadioButton->Checked());
    }
}

TEST(DebugPeekPoke, OnePeekIntoAFileLineAndOnePokeFromACheckedLine) {
    MemoryBench b;
    b.memory[(4u << 16) | 0x0102] = {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE};
    b.form->DataBlockComboBox->SetItemIndex(3);  // "CPU Internal RAM"
    b.form->PokeRadioButton->SetChecked(true);
    std::ostringstream out;
    // The address comes from the argument, not from the edit box. The eight bytes are written as
    // four words of lower-case hex, so 0x00 and 0x12 become "0012".
    b.form->PeekToFile(0x0102, out);
    EXPECT_EQ(out.str(), "0012 3456 789a bcde\r\n");
    EXPECT_EQ(b.Writes(), (std::vector<Bytes>{{kChip, 0xEC, 0x00, 0x04, 0x01, 0x02}, {kChip, 0xED}}));
    EXPECT_TRUE(b.form->PeekRadioButton->Checked());
    // A peek into a file leaves the eight result boxes as they were.
    for (TEdit* e : b.form->PeekEdit) EXPECT_EQ(e->Text(), "00");

    b.bus.board.Clear();
    b.form->PokeFromLine(0xFFFF, {1, 2, 3, 4, 5, 6, 7, 0xF8});
    EXPECT_EQ(b.Writes(), (std::vector<Bytes>{{kChip, 0xEC, 0x00, 0x04, 0xFF, 0xFF},
                                              {kChip, 0xED, 1, 2, 3, 4, 5, 6, 7, 0xF8}}));
    EXPECT_TRUE(b.form->PokeRadioButton->Checked());
    EXPECT_FALSE(b.form->PeekRadioButton->Checked());
}

TEST(DebugPeekPoke, PeekFileHoldsOneLinePerAddress) {
    struct Case {
        const char *start, *count;
        std::vector<unsigned> addresses;
    };
    // Starts are hex and counts decimal. The first case carries from 00FF to 0100; in the second
    // the address stays at FFFF instead of wrapping to 0000, so the last location is read twice; a
    // count of zero still creates the file, empty.
    const Case cases[] = {
        {"00FE", "4", {0x00FE, 0x00FF, 0x0100, 0x0101}},
        {"FFFE", "3", {0xFFFE, 0xFFFF, 0xFFFF}},
        {"0000", "0000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        MemoryBench b;
        // No item chosen: kind 1.
        b.memory[(1u << 16) | 0x00FE] = {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE};
        b.memory[(1u << 16) | 0xFFFF] = {0xFF, 0x0E, 0, 0, 0, 0, 0, 1};
        b.form->PeekStartAddrEdit->SetText(c.start);
        b.form->PeekSizeEdit->SetText(c.count);
        const auto file = b.dir.Path() / "out.peek";
        qvn::testing::ChooseNextFile(file.string());
        ASSERT_TRUE(Click(b.form->PeekDataBitBtn));
        EXPECT_EQ(b.CommandAddresses(), c.addresses);
        std::string expected;
        for (unsigned a : c.addresses) {
            if (a == 0x00FE) expected += "0012 3456 789a bcde\r\n";
            else if (a == 0xFFFF) expected += "ff0e 0000 0000 0001\r\n";
            else expected += "0000 0000 0000 0000\r\n";
        }
        EXPECT_EQ(FileBytes(file), expected);
        ASSERT_EQ(qvn::testing::ShownFileDialogs().size(), 1u);
        EXPECT_TRUE(qvn::testing::ShownFileDialogs()[0].save);
        EXPECT_EQ(qvn::testing::ShownFileDialogs()[0].defaultExt, "peek");
        EXPECT_EQ(qvn::testing::ShownFileDialogs()[0].fileName, "*.peek");
        for (TEdit* e : b.form->PeekEdit) EXPECT_EQ(e->Text(), "00");
    }
}

TEST(DebugPeekPoke, APeekFilePokedBackRestoresTheMemory) {
    MemoryBench b;
    // First and last bytes depend on the address (0x20 gives 0x20 and 0xDF), so lines restored in
    // the wrong order would be noticed.
    for (unsigned a = 0x20; a < 0x24; ++a)
        b.memory[(2u << 16) | a] = {std::uint8_t(a), 0xAB, 0xcd, 1, 2, 3, 4, std::uint8_t(~a)};
    const auto before = b.memory;
    b.form->DataBlockComboBox->SetItemIndex(1);
    b.form->PeekStartAddrEdit->SetText("0020");
    b.form->PeekSizeEdit->SetText("4");
    const auto file = b.dir.Path() / "copy.peek";
    qvn::testing::ChooseNextFile(file.string());
    ASSERT_TRUE(Click(b.form->PeekDataBitBtn));
    b.Apply();
    // Zeroes the contents but keeps the keys. The final comparison therefore also fails if the
    // poke touches a location outside the four.
    for (auto& [key, bytes] : b.memory) bytes.fill(0);
    b.form->PokeStartAddrEdit->SetText("0020");
    b.form->PokeSizeEdit->SetText("4");
    qvn::testing::ChooseNextFile(file.string());
    ASSERT_TRUE(Click(b.form->PokeDataBitBtn));
    // Pokes are not followed by a read that would run them, so the bench has to do it before the
    // memory is compared.
    b.Apply();
    EXPECT_EQ(b.memory, before);
}

TEST(DebugPeekPoke, PokeFiles) {
    struct Case {
        const char* name;
        std::string file;
        const char *start, *count;
        std::vector<unsigned> poked;
        std::vector<std::string> status;
    };
    // Mixes upper and lower case digits and both line endings; the poke accepts all of these.
    const std::string two = "0012 3456 789A BCDE\r\n0000 0000 0000 00ff\n";
    // The count limits how many lines are used, and those lines are checked before the first one
    // is sent: a bad third line with count 3 stops the whole poke, while with count 2 it is never
    // reached. Running out of lines early is no error.
    const Case cases[] = {
        {"fewer lines than the count", two, "0100", "5", {0x0100, 0x0101}, {}},
        {"more lines than the count", two, "0100", "1", {0x0100}, {}},
        {"a bad line pokes nothing", two + "0000 0000 00000000\n", "0100", "3", {}, {"line 3"}},
        {"a bad line beyond the count", two + "junk\n", "0100", "2", {0x0100, 0x0101}, {}},
        // Read whole and refused, not split into pieces that could pass.
        {"a line of a million digits", two + std::string(1'000'000, '0') + "\n", "0100", "3", {}, {"line 3"}},
        {"a line one character too long", two + "0012 3456 789A BCDE0\n", "0100", "3", {}, {"line 3"}},
        {"stops after ffff", two, "FFFF", "2", {0xFFFF}, {"Poke stopped after address ffff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBench b;
        const auto file = b.dir.Path() / "in.poke";
        WriteFile(file, c.file);
        b.form->PokeStartAddrEdit->SetText(c.start);
        b.form->PokeSizeEdit->SetText(c.count);
        qvn::testing::ChooseNextFile(file.string());
        ASSERT_TRUE(Click(b.form->PokeDataBitBtn));
        EXPECT_EQ(b.CommandAddresses(), c.poked);
        if (!c.poked.empty()) {
            // Index 1 is the data frame that follows the first command; in the cases that poke
            // anything it holds the file's first line.
            EXPECT_EQ(b.Writes()[1], (Bytes{kChip, 0xED, 0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}));
        }
        std::vector<std::string> status = c.status;
        if (!status.empty() && status[0] == "line 3") status[0] = "Error: " + file.string() + " line 3";
        EXPECT_EQ(b.status.texts, status);
        ASSERT_EQ(qvn::testing::ShownFileDialogs().size(), 1u);
        EXPECT_EQ(qvn::testing::ShownFileDialogs()[0].defaultExt, "poke");
    }
}

// The blocks keep one bench alive at a time, because two would share the global device table.
TEST(DebugPeekPoke, FileErrorsAndCounts) {
    {
        // A poke file that cannot be opened.
        MemoryBench b;
        const auto missing = b.dir.Path() / "missing.poke";
        qvn::testing::ChooseNextFile(missing.string());
        ASSERT_TRUE(Click(b.form->PokeDataBitBtn));
        EXPECT_EQ(b.status.texts, std::vector<std::string>{"Error: " + missing.string()});
        EXPECT_TRUE(b.Transfers().empty());
    }
    {
        // A peek file that cannot be created; a cancelled one stays silent.
        MemoryBench b;
        // The folder "no" does not exist, so the file cannot be created in it.
        const auto bad = b.dir.Path() / "no" / "such.peek";
        qvn::testing::ChooseNextFile(bad.string());
        b.form->PeekSizeEdit->SetText("2");
        ASSERT_TRUE(Click(b.form->PeekDataBitBtn));
        EXPECT_EQ(b.status.texts, std::vector<std::string>{"Error: " + bad.string()});
        qvn::testing::CancelNextFileDialog();
        ASSERT_TRUE(Click(b.form->PeekDataBitBtn));
        // Still the one message from the failed attempt before; cancelling adds none.
        EXPECT_EQ(b.status.texts.size(), 1u);
        EXPECT_TRUE(b.Transfers().empty());
    }
    {
        // A count that is no decimal number: the conversion error, the peek
        // file created and empty, nothing sent.
        MemoryBench b;
        const auto file = b.dir.Path() / "hex.peek";
        b.form->PeekSizeEdit->SetText("0x10");
        qvn::testing::ChooseNextFile(file.string());
        // The handler is called directly, and the conversion error leaves it as an exception
        // instead of becoming a status text.
        EXPECT_THROW(b.form->PeekDataBitBtnClick(), EConvertError);
        // Needed beside the content check, because FileBytes gives an empty string for a missing
        // file too.
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(FileBytes(file), "");
        // A trailing space is enough to make the count invalid. The file itself holds a good line,
        // so the count is the one thing that can fail.
        b.form->PokeSizeEdit->SetText("4 ");
        WriteFile(b.dir.Path() / "in.poke", "0000 0000 0000 0000\n");
        qvn::testing::ChooseNextFile((b.dir.Path() / "in.poke").string());
        EXPECT_THROW(b.form->PokeDataBitBtnClick(), EConvertError);
        EXPECT_TRUE(b.Transfers().empty());
    }
}

// A peek file that cannot be written whole (a full disk) is reported and
// keeps the file it was to replace, byte for byte.
TEST(DebugPeekPoke, APeekFileThatCannotBeWrittenKeepsTheOldFile) {
    const std::string old = "0012 3456 789a bcde\r\n";
    for (const auto& c : qvn::test::FailingWriteSteps()) {
        SCOPED_TRACE(c.name);
        MemoryBench b;
        const auto file = b.dir.Path() / "old.peek";
        WriteFile(file, old);
        // Listed before the attempt, so that a leftover partial or temporary file would show up as
        // a difference afterwards.
        const auto entries = qvn::test::FolderEntries(b.dir.Path());
        b.form->PeekSizeEdit->SetText("4");
        // Created after the old file is written, so the failure hits the peek and not the set-up.
        qvn::test::FailingWrites fail(c.step);
        qvn::testing::ChooseNextFile(file.string());
        ASSERT_TRUE(Click(b.form->PeekDataBitBtn));
        EXPECT_EQ(b.status.texts, std::vector<std::string>{"Error: " + file.string()});
        EXPECT_EQ(FileBytes(file), old);
        EXPECT_EQ(qvn::test::FolderEntries(b.dir.Path()), entries);
    }

    // 20,000 locations on a full disk: the run stops when the file takes no
    // more, and says so.
    MemoryBench b;
    qvn::test::FullDisk disk(b.dir);
    // Ends the test as skipped when no such disk can be set up; the simulated failures above have
    // run by then.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const auto file = disk.Path() / "old.peek";
    // The old file has to be in place before Fill takes the remaining space.
    WriteFile(file, old);
    disk.Fill();
    // A line takes 21 bytes with its "\r\n", so the whole run would need 420,000 bytes.
    b.form->PeekSizeEdit->SetText("20000");
    qvn::testing::ChooseNextFile(file.string());
    ASSERT_TRUE(Click(b.form->PeekDataBitBtn));
    EXPECT_EQ(b.status.texts, std::vector<std::string>{"Error: " + file.string()});
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(qvn::test::FolderEntries(disk.Path()), (std::set<std::string>{"old.peek", "filler"}));
    EXPECT_LT(b.CommandAddresses().size(), 20000u);
}

TEST(DebugPeekPoke, WithoutAnAcceptedLoginEveryOperationIsInert) {
    MemoryBench b;
    b.form->SetLoginAccepted(false);
    EXPECT_FALSE(b.form->PeekPokeGroupBox->Visible());
    EXPECT_TRUE(b.form->BlankPanel->Visible());
    // Counts above zero, so that the silence below comes from the missing login and not from an
    // empty run.
    b.form->PeekSizeEdit->SetText("3");
    b.form->PokeSizeEdit->SetText("3");
    // The operations are called directly because their group box is hidden; the login check has to
    // hold in the methods themselves.
    b.form->PeekAddress();
    b.form->PokeAddress();
    b.form->PeekDataBitBtnClick();
    b.form->PokeDataBitBtnClick();
    std::ostringstream out;
    b.form->PeekToFile(0, out);
    b.form->PokeFromLine(0, {});
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(b.Transfers().empty());
    // The login is checked before a file is asked for, so no dialog appears.
    EXPECT_TRUE(qvn::testing::ShownFileDialogs().empty());
    EXPECT_TRUE(b.status.texts.empty());

    b.form->SetLoginAccepted(true);
    EXPECT_TRUE(b.form->PeekPokeGroupBox->Visible());
    EXPECT_FALSE(b.form->BlankPanel->Visible());
    // The same form works again once the login is accepted: command, register number and read make
    // the three transfers.
    b.form->PeekAddress();
    EXPECT_EQ(b.Transfers().size(), 3u);
}
