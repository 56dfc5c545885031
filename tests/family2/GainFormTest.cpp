// The gain-node editor on a chip of the simulated board: what it shows, what
// OK and Apply send, and how it recolours the node buttons of both pages.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "bus/I2CForm.h"
#include "family2/GainFormUnit.h"
#include "family2/GainNodePages.h"
#include "family2/GainNodeTable.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "family2/ZOPPageFixture.h"

using qvn::family2::FindGainNode;
using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The simulated chip answers at kChip, so expected frames begin with that byte. kPosition is a
// table index instead: the slot of the map in ConfigDataForms and the device number the button
// finder accepts.
constexpr std::uint8_t kChip = 0x6A;
constexpr int kPosition = 1;

// A 24-bit Windows bitmap of size x size pixels. The fixture's glyphs differ
// in size, so a button's glyph tells which file it came from.
std::string Bitmap(int size) {
    // Bitmap rows are padded to a multiple of four bytes. With size 10, 30 bytes of pixels become
    // (30 + 3) / 4 * 4 = 32, and the pixel block is 320 bytes.
    const int rowBytes = (size * 3 + 3) / 4 * 4;
    const int pixels = rowBytes * size;
    // Appends the low n bytes of v, lowest first, the byte order a bitmap header uses. The
    // unsigned parameter keeps the shifts free of sign extension.
    auto le = [](std::string& s, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string s = "BM";
    // Pixel data starts at 54, behind the 14-byte file header and the 40-byte info header, so the
    // file size is 54 plus the pixel block.
    le(s, 54 + pixels, 4), le(s, 0, 4), le(s, 54, 4);
    le(s, 40, 4), le(s, size, 4), le(s, size, 4), le(s, 1, 2), le(s, 24, 2);
    le(s, 0, 4), le(s, pixels, 4), le(s, 2835, 4), le(s, 2835, 4), le(s, 0, 4), le(s, 0, 4);
    s += std::string(pixels, '\x40');
    return s;
}
// Sizes other than the pages' own 13 x 13 design glyph.
constexpr int kGreen = 10, kRed = 9, kBlue = 8, kNone = 0, kDesign = 13;

// The two block pages of the chip as far as the editor sees them: one
// speed button per node of the page.
class FakePage : public TForm {
public:
    explicit FakePage(int page) {
        // A button sits at its table row, not at a running number, so one row number finds it on
        // either page. Rows of the other page keep the null pointer from the array's initialiser.
        for (int row = 0; row < kGainNodeCount; ++row)
            if (kGainNodeTable[row].Page == page) buttons[row] = new TSpeedButton(this);
    }
    std::array<TSpeedButton*, kGainNodeCount> buttons{};
};

// Sets up one chip with its map, both fake pages and an editor for them. The editor reaches map,
// glyph folder and buttons through globals and a callback, so the constructor points these at the
// fixture's members and the destructor takes them back before the members go.
class GainEditor : public ::testing::Test {
protected:
    GainEditor() {
        // Comes first so that messages and other state recorded by an earlier test do not count in
        // this one; several tests compare the exact number of shown messages.
        qvn::testing::ResetSeams();
        bus.board.AddChip(kChip);
        bus.board.SetTracing(false);
        ConfigDataForms[kPosition] = &map;
        // ProgramDirectory is where the editor looks for the glyph files. The old value is kept
        // because the global outlives the fixture.
        savedFolder = ProgramDirectory;
        ProgramDirectory = scratch.Path().string();
        scratch.Write("GreenMultiply.BMP", Bitmap(kGreen));
        scratch.Write("RedMultiply.BMP", Bitmap(kRed));
        scratch.Write("BlueMultiply.BMP", Bitmap(kBlue));
        // The pages are looked up again at each call, so a test can drop one with reset() and the
        // finder then answers nullptr for its rows. Another device number gets nullptr as well.
        qvn::family2::SetNodeButtonFinder([this](int device, int row) -> TSpeedButton* {
            FakePage* page = kGainNodeTable[row].Page == 1 ? page1.get() : page2.get();
            return device == kPosition && page ? page->buttons[row] : nullptr;
        });
        editor = std::make_unique<TGainForm>(kPosition, "2nd 7100 Page 1", 20);
        // Cleared last, after the editor exists, so a changed flag of 1 seen in a test comes from
        // what that test did.
        map.SetChanged(0);
    }
    ~GainEditor() override {
        // The editor goes while the finder and the map are still in place. The finder captures
        // this fixture and ConfigDataForms points into it, so both must be cleared before the
        // members are destroyed.
        editor.reset();
        qvn::family2::SetNodeButtonFinder(nullptr);
        ConfigDataForms[kPosition] = nullptr;
        ProgramDirectory = savedFolder;
    }

    int RowOf(const char* source, const char* destination) {
        // FindGainNode gives a negative row for a pair it does not know; the message then names
        // the pair, since a bare number would not tell which lookup failed.
        const int row = FindGainNode(source, destination);
        EXPECT_GE(row, 0) << source << " to " << destination;
        return row;
    }
    TSpeedButton* Button(int row) {
        // Needs the page of the row to be present. After page2.reset() a test may ask for page 1
        // rows only.
        return (kGainNodeTable[row].Page == 1 ? page1 : page2)->buttons[row];
    }
    // The width stands for the colour, as each test bitmap has a size of its own: 10 is green, 9
    // red, 8 blue and 0 no glyph at all.
    int Glyph(int row) { return Button(row)->Glyph()->Width(); }
    // Puts a gain word straight into the map, past the editor, so nothing is sent and no flag is
    // set by this path.
    void SetWord(int row, Bytes word) {
        const auto& r = kGainNodeTable[row];
        // Byte 0 of an entry is not part of the word, hence the + 1. In a two-word register, Word
        // 1 starts four bytes later, at offset 5; in a one-word register the Word column is not
        // consulted.
        std::copy(word.begin(), word.end(), map.EntryAt(r.Position) + 1 + 4 * (r.TwoWord() ? r.Word : 0));
    }
    std::string ByteEdits() const {
        return editor->Byte1Edit->Text() + " " + editor->Byte2Edit->Text() + " " + editor->Byte3Edit->Text() +
               " " + editor->Byte4Edit->Text();
    }
    std::vector<Bytes> Sent() const { return bus.board.WriteFrames(); }

    // Members are built in this order and destroyed in reverse. The map, the folder and the pages
    // precede the editor, which the constructor body creates once the globals are set.
    qvn::test::SimBus bus;
    qvn::test::ScratchDir scratch;
    TConfigData7100Form map{kChip};
    std::string savedFolder;
    std::unique_ptr<FakePage> page1 = std::make_unique<FakePage>(1);
    std::unique_ptr<FakePage> page2 = std::make_unique<FakePage>(2);
    std::unique_ptr<TGainForm> editor;
};

TEST_F(GainEditor, LayoutAsBuiltAndMovedByTheOffset) {
    EXPECT_EQ(editor->Caption(), "2nd 7100 Page 1");
    // The editor was made with 20 as its third argument. The first 7100's page 1 editor, tested
    // further down, expects a top of 27, which is 20 less, and the left edge stays at 44 on both
    // chips.
    EXPECT_EQ(editor->Left(), 44);
    EXPECT_EQ(editor->Top(), 47);
    EXPECT_EQ(editor->ClientWidth(), 275);
    EXPECT_EQ(editor->ClientHeight(), 235);
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(editor->Source->Text(), "i");
    EXPECT_EQ(editor->Destination->Text(), "j");
    EXPECT_EQ(editor->Address->Text(), "na");
    EXPECT_EQ(editor->FloatEdit->Text(), "0.0");
    EXPECT_EQ(ByteEdits(), "00 00 00 00");
    EXPECT_EQ(editor->dBEdit->Text(), "0.0");
    for (TControl* c : {static_cast<TControl*>(editor->Source), static_cast<TControl*>(editor->Destination),
                        static_cast<TControl*>(editor->Address), static_cast<TControl*>(editor->dBEdit)})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_FALSE(editor->dBBitBtn->Visible());
    editor->Show();
    EXPECT_EQ(editor->DefaultButton(), editor->ApplyBitBtn);
    EXPECT_EQ(editor->CancelButton(), editor->CancelBitBtn);
    EXPECT_EQ(editor->CancelBitBtn->Caption(), "&Cancel");
    // Neither creating nor showing the window may put anything on the bus.
    EXPECT_TRUE(Sent().empty());
}

// Words are signed with 23 fraction bits, so 1.0 is 00 80 00 00 and 0.5 is 00 40 00 00. Input out
// of range is held at the nearest end: 20 gives 07 ff ff ff and -20 gives f8 00 00 00, which is
// -16. Text that is no number counts as 0.
TEST_F(GainEditor, TypedGainIsShownStoredSentAndColoured) {
    const struct {
        const char* typed;
        const char* bytes;
        const char* db;  // the readout's beginning
        // The colour follows the gain and not its level: 1 and -1 both read 0 dB, yet only 1 is
        // green. Extra digits are cut, not rounded: 0.1 times 2^23 is 838860.8, stored as 838860,
        // or 00 0c cc cc.
        int glyph;
    } cases[] = {
        {"0.5", "00 40 00 00", "-6.0205999", kBlue},
        {"1", "00 80 00 00", "0.00000000000000000000", kGreen},
        {"0", "00 00 00 00", "Negative Infinity", kRed},
        {"-1", "ff 80 00 00", "0.00000000000000000000", kBlue},
        {"20", "07 ff ff ff", "24.082", kBlue},
        {"-20", "f8 00 00 00", "24.082", kBlue},
        {"0.1", "00 0c cc cc", "-20.0000", kBlue},
        {"abc", "00 00 00 00", "Negative Infinity", kRed},
    };
    const int row = RowOf("C", "e");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Frames and flag are cleared for each case, so the single frame and the flag of 1
        // expected below belong to this case's OK.
        bus.board.Clear();
        map.SetChanged(0);
        editor->OpenNode(row);
        ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, c.typed));
        EXPECT_EQ(ByteEdits(), c.bytes);
        // rfind with start 0 matches only at the front, which makes this a prefix test. The last
        // digits of the logarithm are left open.
        EXPECT_EQ(editor->dBEdit->Text().rfind(c.db, 0), 0u) << editor->dBEdit->Text();
        ASSERT_TRUE(qvn::testing::Click(editor->AOKBitBtn));
        EXPECT_FALSE(editor->Visible());
        EXPECT_EQ(map.Changed(), 1);
        EXPECT_EQ(Glyph(row), c.glyph);
        Bytes frame = {kChip, 0x11};
        // Each byte takes three characters, two digits and a space. For "00 40 00 00" and i = 1
        // the digits start at offset 3 and read 0x40.
        for (int i = 0; i < 4; ++i) frame.push_back(std::uint8_t(std::stoi(std::string(c.bytes + 3 * i, 2), nullptr, 16)));
        EXPECT_EQ(Sent(), std::vector<Bytes>{frame});
    }
}

// OK without an edit still sends, and must return the word bit for bit. The word 01 00 00 01 is
// 2^24 + 1 steps of 2^-23 and needs 25 significant bits, one more than single precision holds, so
// a conversion through float would lose its last bit.
TEST_F(GainEditor, OpeningShowsTheRegistersWordAndOkWritesItBack) {
    const struct {
        Bytes word;
        // With 23 decimals the text is exact, as one step of 2^-23 ends at the 23rd decimal place.
        const char* text;
    } cases[] = {
        {{0x00, 0x00, 0x00, 0x01}, "0.00000011920928955078125"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "-0.00000011920928955078125"},
        {{0x01, 0x00, 0x00, 0x01}, "2.00000011920928955078125"},
        {{0x07, 0xFF, 0xFF, 0xFF}, "15.99999988079071044921875"},
        {{0xF8, 0x00, 0x00, 0x00}, "-16.00000000000000000000000"},
        {{0x00, 0x0C, 0xCC, 0xCD}, "0.10000002384185791015625"},
    };
    const int row = RowOf("r", "s & t");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bus.board.Clear();
        SetWord(row, c.word);
        editor->OpenNode(row);
        EXPECT_TRUE(editor->Visible());
        EXPECT_EQ(editor->Source->Text(), "r");
        EXPECT_EQ(editor->Destination->Text(), "s & t");
        EXPECT_EQ(editor->Address->Text(), "89");
        EXPECT_EQ(editor->FloatEdit->Text(), c.text);
        // Opening puts the focus in the decimal edit with its whole text selected, so typing
        // replaces the old value instead of adding to it.
        EXPECT_EQ(editor->ActiveControl(), editor->FloatEdit);
        EXPECT_EQ(editor->FloatEdit->SelText(), c.text);
        ASSERT_TRUE(qvn::testing::Click(editor->AOKBitBtn));
        Bytes frame = {kChip, 0x89};
        frame.insert(frame.end(), c.word.begin(), c.word.end());
        EXPECT_EQ(Sent(), std::vector<Bytes>{frame});
    }
}

// Reopened on a node, the decimal and dB fields show their whole texts,
// sign and integer part first, the longest ones included.
TEST_F(GainEditor, OpeningShowsTheWholeDecimalAndDbTexts) {
    // The order matters for the check after the loop: the smallest step comes last, and its level,
    // 20 * log10(2^-23) = -138.47, is what the dB edit must still show.
    const Bytes words[] = {{0x00, 0x80, 0x00, 0x00},   // 1.0
                           {0xFF, 0x40, 0x00, 0x00},   // -1.5
                           {0xF8, 0x00, 0x00, 0x00},   // -16, the longest decimal text
                           {0x00, 0x00, 0x00, 0x01}};  // -138.47 dB, the longest dB text
    const int row = RowOf("r", "s & t");
    for (const Bytes& word : words) {
        SetWord(row, word);
        editor->OpenNode(row);
        for (TEdit* field : {editor->FloatEdit, editor->dBEdit}) {
            SCOPED_TRACE(field->Name() + " " + field->Text());
            // A first shown character of 0 means the edit has not scrolled away from the sign. The
            // last one is an exclusive end, so a text that fits reports its full length.
            EXPECT_EQ(qvn::testing::FirstShownCharacter(field), 0);
            EXPECT_EQ(qvn::testing::LastShownCharacter(field), int(field->Text().size()));
        }
    }
    EXPECT_EQ(editor->dBEdit->Text().substr(0, 8), "-138.473");
}

TEST_F(GainEditor, SetGainKeepsEnoughDigitsForTheWordToComeBack) {
    const struct {
        // A double, because 2.00000011920928955078125 needs 25 significant bits and would already
        // be rounded to 2 as a float.
        double gain;
        const char* text;
        const char* bytes;
    } cases[] = {
        {0.00000011920928955078125, "0.00000011920928955078125", "00 00 00 01"},
        {-0.00000011920928955078125, "-0.00000011920928955078125", "ff ff ff ff"},
        {2.00000011920928955078125, "2.00000011920928955078125", "01 00 00 01"},
        {0.5, "0.50000000000000000000000", "00 40 00 00"},
        {-16.0, "-16.00000000000000000000000", "f8 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor->SetGain(c.gain);
        EXPECT_EQ(editor->FloatEdit->Text(), c.text);
        EXPECT_EQ(ByteEdits(), c.bytes);
        // Text and bytes agree at this point, so converting in both directions must leave each of
        // them as it was. A lost bit in either direction would show in one of the two checks.
        editor->EnterFloat();
        editor->EnterHex();
        EXPECT_EQ(editor->FloatEdit->Text(), c.text);
        EXPECT_EQ(ByteEdits(), c.bytes);
        std::uint8_t image[5] = {};
        // The longest text, -16 with 23 decimals, is 3 + 1 + 23 = 27 characters; the 28th place is
        // for the terminating zero.
        char text[28];
        editor->HexEditsToFloat(image, text);
        EXPECT_STREQ(text, c.text);
    }
}

// Converting from the byte edits also rewrites them. The top nibble is replaced by the sign of the
// 28-bit word, so 12 34 56 78 returns as 02 34 56 78. A lone digit counts as the high one, 5
// becoming 50, a character that is no hex digit counts as 0, g1 becoming 01, and an empty edit
// becomes 00.
TEST_F(GainEditor, ByteEditsComeBackInCanonicalForm) {
    const struct {
        std::array<const char*, 4> typed;
        const char* text;
        const char* bytes;
    } cases[] = {
        {{"12", "34", "56", "78"}, "4.40888881683349609375000", "02 34 56 78"},
        {{"01", "00", "00", "01"}, "2.00000011920928955078125", "01 00 00 01"},
        {{"", "5", "g1", "7F"}, "0.62504565715789794921875", "00 50 01 7f"},
    };
    editor->OpenNode(RowOf("A", "a"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TEdit* edits[4] = {editor->Byte1Edit, editor->Byte2Edit, editor->Byte3Edit, editor->Byte4Edit};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(qvn::testing::Type(edits[i], c.typed[i]));
            // An empty text has no character that could replace the old content, so Backspace is
            // what leaves the edit empty for this case.
            if (!*c.typed[i]) {
                ASSERT_TRUE(qvn::testing::PressKey(editor.get(), qvn::testing::Key::Backspace));
            }
        }
        ASSERT_TRUE(qvn::testing::Click(editor->HexEnterBitBtn));
        EXPECT_EQ(editor->FloatEdit->Text(), c.text);
        EXPECT_EQ(ByteEdits(), c.bytes);
    }
    bus.board.Clear();
    // Apply sends the word of the last case, 00 50 01 7f, which shows that the rewritten decimal
    // text leads back to the same bytes.
    ASSERT_TRUE(qvn::testing::Click(editor->ApplyBitBtn));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{kChip, 0x01, 0x00, 0x50, 0x01, 0x7F}}));
}

// A two-word register goes out whole, eight data bytes, though the node owns just one of the
// words. The test checks that the node's word lands in its half and that the other half leaves as
// the map holds it.
TEST_F(GainEditor, CommitSendsTheRegisterTheRowNames) {
    // The two words differ from each other and from 0.5, so a value written to the wrong half, or
    // a neighbour not taken from the map, shows in the frame.
    const std::uint8_t fill[8] = {0x00, 0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66};
    for (int p : {0x4C, 0x7C, 0x73}) std::copy(std::begin(fill), std::end(fill), map.EntryAt(p) + 1);
    // The order of the cases counts for register 4c. "ab bypass" writes 0.5 into its first word,
    // and the map keeps it, so the following "ab" case expects 00 40 00 00 in both halves.
    const struct {
        const char* source;
        const char* destination;
        const char* address;
        Bytes frame;
    } cases[] = {
        {"G", "f", "cb", {kChip, 0xCB, 0x00, 0x40, 0x00, 0x00}},
        {"G", "g", "ca", {kChip, 0xCA, 0x00, 0x40, 0x00, 0x00}},
        {"a", "ab bypass", "4c", {kChip, 0x4C, 0x00, 0x40, 0x00, 0x00, 0x00, 0x44, 0x55, 0x66}},
        {"a", "ab", "4c", {kChip, 0x4C, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}},
        {"j", "DRCBypass1", "7c", {kChip, 0x7C, 0x00, 0x11, 0x22, 0x33, 0x00, 0x40, 0x00, 0x00}},
        {"BT1", "u", "73", {kChip, 0x73, 0x00, 0x11, 0x22, 0x33, 0x00, 0x40, 0x00, 0x00}},
        {"Delay3", "p", "83", {kChip, 0x83, 0x00, 0x40, 0x00, 0x00}},
        {"f", "h,g", "33", {kChip, 0x33, 0x00, 0x40, 0x00, 0x00}},
        {"B", "a", "07", {kChip, 0x07, 0x00, 0x40, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " to " + c.destination);
        bus.board.Clear();
        const int row = RowOf(c.source, c.destination);
        editor->OpenNode(row);
        EXPECT_EQ(editor->Address->Text(), c.address);
        ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, "0.5"));
        ASSERT_TRUE(qvn::testing::Click(editor->ApplyBitBtn));
        // Apply leaves the window open, whereas OK closes it.
        EXPECT_TRUE(editor->Visible());
        EXPECT_EQ(Sent(), std::vector<Bytes>{c.frame});
        EXPECT_EQ(Glyph(row), kBlue);
    }
}

// The Enter key reaches Apply and Escape reaches Cancel while the focus is in the decimal edit,
// without a click on either button.
TEST_F(GainEditor, EnterAppliesEscapeCancels) {
    const int row = RowOf("x", "o");
    editor->OpenNode(row);
    ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, "1"));
    ASSERT_TRUE(qvn::testing::PressKey(editor.get(), qvn::testing::Key::Enter));
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(map.Changed(), 1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{kChip, 0x82, 0x00, 0x80, 0x00, 0x00}}));
    EXPECT_EQ(Glyph(row), kGreen);

    // Without this the frame sent by Enter would still be listed, and the empty list expected
    // after Escape would prove nothing.
    bus.board.Clear();
    ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, "0.25"));
    ASSERT_TRUE(qvn::testing::PressKey(editor.get(), qvn::testing::Key::Escape));
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(Sent().empty());
    // The map still holds 1.0 from the earlier Apply, whose word 00 80 00 00 has its 80 at entry
    // offset 2. The cancelled 0.25 would have put 20 there.
    EXPECT_EQ(map.EntryAt(0x82)[2], 0x80);
}

// A commit reads the decimal text, and byte edits count once they have been converted into it.
// Here the bytes would mean 1.0, but the text still says 0.5, so 00 40 00 00 goes out.
TEST_F(GainEditor, ByteEditsNotYetConvertedLeaveTheDecimalTextToCommit) {
    editor->OpenNode(RowOf("z", "U"));
    ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, "0.5"));
    ASSERT_TRUE(qvn::testing::Type(editor->Byte2Edit, "80"));
    // Enter presses Apply while the byte edit still has the focus.
    ASSERT_TRUE(qvn::testing::PressKey(editor.get(), qvn::testing::Key::Enter));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{kChip, 0x8F, 0x00, 0x40, 0x00, 0x00}}));
}

TEST_F(GainEditor, TextsOfNoNodeCommitNothing) {
    editor->OpenNode(RowOf("x", "o"));
    // Source and destination are what a commit looks up, so changing them after OpenNode is enough
    // to leave the editor on a pair that the table does not have.
    editor->SetSource("x");
    editor->SetDestination("p");
    ASSERT_TRUE(qvn::testing::Click(editor->ApplyBitBtn));
    // OK closes the window even though there is nothing to commit; map, flag and bus stay as they
    // were.
    ASSERT_TRUE(qvn::testing::Click(editor->AOKBitBtn));
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(map.Changed(), 0);
}

TEST_F(GainEditor, MissingGlyphIsReportedAndTheValueStillGoesOut) {
    // Blue is the glyph that 0.5 asks for, so this is the one file whose absence the commit can
    // notice.
    std::filesystem::remove(scratch.Path() / "BlueMultiply.BMP");
    const int row = RowOf("H", "Z");
    editor->OpenNode(row);
    ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, "0.5"));
    ASSERT_TRUE(qvn::testing::Click(editor->AOKBitBtn));
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_NE(qvn::testing::ShownMessages()[0].text.find("BlueMultiply.BMP"), std::string::npos);
    // The failed recolouring costs one message that names the file. Storing, flagging, sending and
    // closing all take place regardless.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{kChip, 0xCF, 0x00, 0x40, 0x00, 0x00}}));
    EXPECT_EQ(map.Changed(), 1);
    EXPECT_FALSE(editor->Visible());
}

// Nodes not set here have zero words in a fresh map and must turn red. The set ones cover the
// edges: one step of 2^-23 is already blue, not red, and -1.0 is blue, not green.
TEST_F(GainEditor, RefreshColoursEveryNodeByItsOwnWord) {
    SetWord(RowOf("A", "a"), {0x00, 0x80, 0x00, 0x00});
    SetWord(RowOf("j", "o"), {0x00, 0x80, 0x00, 0x00});
    SetWord(RowOf("j", "DRCBypass1"), {0x00, 0x40, 0x00, 0x00});
    SetWord(RowOf("G", "f"), {0xF0, 0x80, 0x00, 0x00});  // top nibble ignored: 1.0
    SetWord(RowOf("G", "g"), {0x00, 0x00, 0x00, 0x01});
    SetWord(RowOf("r", "U"), {0xFF, 0x80, 0x00, 0x00});
    // A refresh reads the map and changes buttons; the checks after the loop make sure that it
    // neither sends nor reports anything when the glyph files are present.
    editor->RefreshNodeGlyphs();
    for (int row = 0; row < kGainNodeCount; ++row) {
        const auto& r = kGainNodeTable[row];
        const std::string pair = std::string(r.Source) + " to " + r.Destination;
        const int expected = pair == "A to a" || pair == "j to o" || pair == "G to f" ? kGreen
                             : pair == "j to DRCBypass1" || pair == "G to g" || pair == "r to U" ? kBlue
                                                                                               : kRed;
        EXPECT_EQ(Glyph(row), expected) << pair;
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(qvn::testing::ShownMessages().empty());
}

// Many nodes ask for the missing red glyph, yet one message is expected for the whole pass. Nodes
// with other colours are still drawn, and a node that needed red keeps its empty glyph, width 0.
TEST_F(GainEditor, RefreshReportsAMissingGlyphOnceAndGoesOn) {
    std::filesystem::remove(scratch.Path() / "RedMultiply.BMP");
    SetWord(RowOf("A", "a"), {0x00, 0x80, 0x00, 0x00});
    SetWord(RowOf("r", "U"), {0x00, 0x40, 0x00, 0x00});
    editor->RefreshNodeGlyphs();
    EXPECT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_EQ(Glyph(RowOf("A", "a")), kGreen);
    EXPECT_EQ(Glyph(RowOf("r", "U")), kBlue);
    EXPECT_EQ(Glyph(RowOf("A", "b")), kNone);
}

TEST_F(GainEditor, AbsentPagesAreSkipped) {
    // From here the finder answers nullptr for page 2 rows, which the refresh has to pass over in
    // silence.
    page2.reset();
    SetWord(RowOf("A", "a"), {0x00, 0x80, 0x00, 0x00});
    editor->RefreshNodeGlyphs();
    EXPECT_EQ(Glyph(RowOf("A", "a")), kGreen);
    EXPECT_TRUE(qvn::testing::ShownMessages().empty());
    // A node of the absent page is still stored and sent.
    editor->OpenNode(RowOf("y", "Z"));
    ASSERT_TRUE(qvn::testing::Type(editor->FloatEdit, "1"));
    ASSERT_TRUE(qvn::testing::Click(editor->ApplyBitBtn));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{kChip, 0x90, 0x00, 0x80, 0x00, 0x00}}));
}

TEST_F(GainEditor, ChipWithoutMapDoesNothing) {
    // The fixture fills slot kPosition of ConfigDataForms and no other, so an editor for position
    // 2 finds no map there.
    TGainForm other(2, "3rd 7100 Page 2", 40);
    other.OpenNode(0);
    EXPECT_FALSE(other.Visible());
    // The pair A to a does exist in the table. What keeps Apply from sending is therefore the
    // absent map and not an unknown node.
    other.SetSource("A");
    other.SetDestination("a");
    other.ApplyBitBtnClick();
    other.RefreshNodeGlyphs();
    EXPECT_TRUE(Sent().empty());
}

// Glyph choice is an exact comparison without tolerance: 1.0000001 is blue already. Negative zero
// equals zero and is red.
TEST(NodeGlyphFiles, SampleFolderHoldsThreeSmallBitmaps) {
    for (const char* name : {"GreenMultiply.BMP", "RedMultiply.BMP", "BlueMultiply.BMP"}) {
        SCOPED_TRACE(name);
        TBitmap b;
        b.LoadFromFile((qvn::test::SampleDataDir() / name).string());
        EXPECT_EQ(b.Width(), 13);
        EXPECT_EQ(b.Height(), 13);
    }
    const std::string saved = ProgramDirectory;
    // A folder that need not exist, since the checks below compare the built paths and open no
    // file. They use EXPECT, which carries on after a failure, so the old folder is put back at
    // the end.
    ProgramDirectory = "/work/folder";
    EXPECT_EQ(TGainForm::NodeGlyphFile(1.0), "/work/folder/GreenMultiply.BMP");
    EXPECT_EQ(TGainForm::NodeGlyphFile(0.0), "/work/folder/RedMultiply.BMP");
    EXPECT_EQ(TGainForm::NodeGlyphFile(-0.0), "/work/folder/RedMultiply.BMP");
    EXPECT_EQ(TGainForm::NodeGlyphFile(1.0000001), "/work/folder/BlueMultiply.BMP");
    EXPECT_EQ(TGainForm::NodeGlyphFile(-1.0), "/work/folder/BlueMultiply.BMP");
    ProgramDirectory = saved;
}

// The editor on the block pages the device set-up makes.
class EditorOnPages : public ::testing::Test {
protected:
    // The bench, pages included, is built before this body runs and before the glyph files are
    // replaced. Buttons therefore keep their 13-pixel design glyph until a commit or refresh
    // recolours them, which the tests use to tell touched from untouched.
    EditorOnPages() {
        savedFolder = ProgramDirectory;
        ProgramDirectory = bench.dir.Path().string();
        bench.dir.Write("GreenMultiply.BMP", Bitmap(kGreen));
        bench.dir.Write("RedMultiply.BMP", Bitmap(kRed));
        bench.dir.Write("BlueMultiply.BMP", Bitmap(kBlue));
        bench.board().SetTracing(false);
    }
    ~EditorOnPages() override { ProgramDirectory = savedFolder; }

    TSpeedButton* Button(int position, int row) {
        // The two page arrays hold different classes, and the conditional operator needs one
        // common type, hence the casts to the shared base.
        TZOPPage* page = kGainNodeTable[row].Page == 1 ? static_cast<TZOPPage*>(ZOPPage1[position])
                                                       : static_cast<TZOPPage*>(ZOPPage2[position]);
        return page->NodeButton(row);
    }

    // The list order gives the positions used in the tests: 0 is the ZVA7001, 1 the first 7100 and
    // 2 the second one at 0x6A.
    qvn::test::PageBench bench{{{"ZVA7001", 0x60}, {"ZVA7100", 0x68}, {"ZVA7100", 0x6A}}};
    std::string savedFolder;
};

TEST_F(EditorOnPages, EachPageHasItsOwnEditorForItsChip) {
    ASSERT_NE(ZOPPage1[2]->GainEditor, nullptr);
    // The two pages of one chip do not share an editor, so each page can open and close its own.
    ASSERT_NE(ZOPPage2[2]->GainEditor, ZOPPage1[2]->GainEditor);
    EXPECT_EQ(ZOPPage1[2]->GainEditor->DeviceIndex, 2);
    EXPECT_EQ(ZOPPage2[2]->GainEditor->Caption(), "2nd 7100 Page 2");
    EXPECT_EQ(ZOPPage2[2]->GainEditor->Left(), 44);
    EXPECT_EQ(ZOPPage1[1]->GainEditor->Top(), 27);
}

TEST_F(EditorOnPages, NodePressOpensOnTheRegistersWordAndOkSendsItToThatChip) {
    const int row = FindGainNode("j", "DRCBypass1");
    std::uint8_t* entry = ConfigDataForms[2]->EntryAt(0x7C);
    // The first word is 1.0 and the second 2 + 2^-23. The node uses the second, so the text shown
    // tells which half was read, and the first must come back unchanged in the frame.
    const std::uint8_t word[8] = {0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01};
    std::copy(std::begin(word), std::end(word), entry + 1);
    ZOPPage2[2]->Show();
    ASSERT_TRUE(qvn::testing::Click(Button(2, row)));
    TGainForm* editor = ZOPPage2[2]->GainEditor;
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(editor->Destination->Text(), "DRCBypass1");
    EXPECT_EQ(editor->Address->Text(), "7c");
    EXPECT_EQ(editor->FloatEdit->Text(), "2.00000011920928955078125");
    bench.ClearWrites();
    ASSERT_TRUE(qvn::testing::Click(editor->AOKBitBtn));
    EXPECT_EQ(bench.Writes(), (std::vector<Bytes>{{0x6A, 0x7C, 0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01}}));
    EXPECT_EQ(Button(2, row)->Glyph()->Width(), kBlue);
    // The same node on the first chip still has its design glyph, so the commit recoloured the
    // buttons of its own chip.
    EXPECT_EQ(Button(1, row)->Glyph()->Width(), kDesign);

    // Closing the page also hides the editor that was left open by a second look at it or, as
    // here, already closed by OK.
    ZOPPage2[2]->CloseBitBtnClick();
    EXPECT_FALSE(editor->Visible());
}

TEST_F(EditorOnPages, RefreshThroughEitherPageRecoloursBothPagesOfItsChipOnly) {
    // Offset 2 is the second data byte, so 80 there makes the word 1.0 and 40 makes it 0.5.
    ConfigDataForms[1]->EntryAt(0x01)[2] = 0x80;  // A to a = 1
    ConfigDataForms[1]->EntryAt(0xA1)[2] = 0x40;  // r to U = 0.5
    ZOPPage2[1]->RefreshNodeGlyphs();
    EXPECT_EQ(Button(1, FindGainNode("A", "a"))->Glyph()->Width(), kGreen);
    EXPECT_EQ(Button(1, FindGainNode("r", "U"))->Glyph()->Width(), kBlue);
    EXPECT_EQ(Button(1, FindGainNode("G", "f"))->Glyph()->Width(), kRed);
    for (int row = 0; row < kGainNodeCount; ++row) {
        // The test glyphs are 10, 9 and 8 wide, all below the 13 of the design glyph. One
        // comparison thus shows for any colour that the button was redrawn, and equality on chip 2
        // shows that it was not.
        EXPECT_LT(Button(1, row)->Glyph()->Width(), kDesign) << row;
        EXPECT_EQ(Button(2, row)->Glyph()->Width(), kDesign) << row;
    }
    EXPECT_TRUE(bench.Writes().empty());
}

}  // namespace
