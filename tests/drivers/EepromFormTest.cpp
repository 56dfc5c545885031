// The EEPROM window: its first activation, Create Files with the save
// dialogs, EEPROM Write through "temp.txt" into a simulated EEPROM with both
// addressing loops, the write-cycle waits on the fake clock and the reports.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "EepromFixture.h"
#include "app/DeviceTable.h"
#include "bus/I2CForm.h"
#include "drivers/EPROMUnit.h"
#include "drivers/ZVA7002.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"
#include "support/SimEeprom.h"
#include "support/WriteFailures.h"

using namespace qvn::test;
using qvn::testing::Click;
using qvn::testing::ClickItem;
using qvn::testing::ShownFileDialogs;
using qvn::testing::ShownMessages;
namespace fs = std::filesystem;

namespace {

using Frames = std::vector<Bytes>;

// True when the display (the offscreen platform's picture of the window)
// shows the form as it draws itself now, that is, nothing waits to be painted.
bool DisplayShowsCurrentLook(TForm* form) {
    // Both pictures are taken of the top-level window, so they have the same extent even if the
    // form's widget sits inside another one.
    QWidget* window = form->QtWidget()->window();
    // The screen holds what was last painted, while grab() below renders the widgets anew, so a
    // caption that was changed but not yet painted makes the two differ.
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // Both go to the same pixel format, so the comparison is of colours and not of how each source
    // stores them.
    const QImage now = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A failed screen grab gives a null image and counts as not painted.
    return !shown.isNull() && shown == now;
}

// Sees what the window shows while a byte is being written.
class WindowSpy final : public SimSlave {
public:
    // Null until Open() sets it; until then OnStart() records nothing.
    TEPROMForm* form = nullptr;
    std::vector<std::string> buttonCaptions;
    std::vector<bool> buttonEnabled;
    bool paintedAtFirstByte = false;
    void OnStart() override {
        if (!form) return;
        // The list is still empty only at the first transfer, so the picture is compared once. A
        // test that clears buttonCaptions arms this check again for its next run.
        if (buttonCaptions.empty()) paintedAtFirstByte = DisplayShowsCurrentLook(form);
        buttonCaptions.push_back(form->WriteToEEPROM->Caption());
        buttonEnabled.push_back(form->WriteToEEPROM->Enabled());
    }
    // The spy claims no address. If it acknowledged one, a write to a missing EEPROM would look
    // successful.
    bool OnAddress(uint8_t) override { return false; }
};

// Each test gets a working folder, a recording host, a simulated bus and a driver with known
// biquads in all five banks. Open() makes the window, and AddEeprom() puts a chip on the bus.
// Tests of the window without an EEPROM leave the second step out.
class EepromFormTest : public ::testing::Test {
protected:
    ScratchDir dir;
    RecordingHost host;
    SimBus bus;
    WindowSpy spy;
    SimEeprom* eeprom = nullptr;
    TZVA7002 driver{0, 0x68, "ZVA7002 EVM", 0};
    std::unique_ptr<TEPROMForm> form;

    void SetUp() override {
        qvn::testing::ResetSeams();
        // A write-cycle wait takes 2000 clock readings instead of 80000.
        bus.board.Clock().readCostUs = 2.0;
        bus.board.AddSlave(&spy);
        // MainDevice and ProgramDirectory are globals, so TearDown() has to put them back for the
        // tests that follow.
        savedProgramDirectory_ = ProgramDirectory;
        ProgramDirectory = qvn::sys::CurrentDirectory();
        for (int b = 0; b < 5; ++b) FillBank(driver.Bank[b], 2, b);
        // Bank 1 rather than bank 0, so a one-bank image made from the first bank instead of the
        // current one does not match kOneBank.
        driver.CurrentBank = 1;
        MainDevice = &driver;
    }
    void TearDown() override {
        // The form goes first, while the driver it took as image source and the globals are still
        // in place.
        form.reset();
        MainDevice = nullptr;
        ProgramDirectory = savedProgramDirectory_;
        qvn::testing::ResetSeams();
    }

    // The board keeps its slaves, so an EEPROM that a test replaces is only
    // taken off the bus.
    SimEeprom& AddEeprom(SimEeprom::Kind kind) {
        RemoveEeprom();
        eeproms_.push_back(std::make_unique<SimEeprom>(kind, &bus.board.Clock()));
        eeprom = eeproms_.back().get();
        bus.board.AddSlave(eeprom);
        return *eeprom;
    }
    // Leaves eeprom null, so Memory() must not be called until AddEeprom() has put in another one.
    void RemoveEeprom() {
        if (eeprom) eeprom->present = false;
        eeprom = nullptr;
    }
    // The window takes its image source on its first activation, so MainDevice and whatever else
    // that step reads must be set before this call. A second call replaces the form and points the
    // spy at the new one.
    TEPROMForm& Open() {
        form = std::make_unique<TEPROMForm>();
        spy.form = form.get();
        form->Show();
        return *form;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : ShownMessages()) texts.push_back(m.text);
        return texts;
    }
    // Finds the text at any position; tests that care about the order look at host.status itself.
    bool HasStatus(const std::string& text) const {
        return std::find(host.status.begin(), host.status.end(), text) != host.status.end();
    }
    // A temp.txt of the given lines, CR LF.
    void WriteTemp(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        dir.Write("temp.txt", text);
    }
    // The first n bytes of the EEPROM now on the bus. There must be one, and n must not exceed its
    // size.
    Bytes Memory(std::size_t n) const { return Bytes(eeprom->Memory().begin(), eeprom->Memory().begin() + n); }

    // Bank 1 matches the CurrentBank set in SetUp(). The size is 2 + 33 + 14 + 105 + 236 + 105 + 1
    // = 496 bytes, which is the count the failure report below gives.
    const Bytes kOneBank = ImageOneBank(Zeros(33), 1);
    // The size is 512 bytes up to the end of the padding, then nine biquad blocks of 105, together
    // 1457 bytes.
    const Bytes kFiveBanks = ImageFiveBanks(Zeros(33));

private:
    std::string savedProgramDirectory_;
    // Owns each simulated EEPROM until the fixture is destroyed, because the board was handed
    // plain pointers and keeps them after RemoveEeprom().
    std::vector<std::unique_ptr<SimEeprom>> eeproms_;
};

// Compares the folders on disk and not their spelling, so a path through a link still matches.
bool SameFolder(const fs::path& a, const fs::path& b) { return fs::equivalent(a, b); }

// ------------------------------------------------------------ first activation

TEST_F(EepromFormTest, FirstActivationTakesTheImageSourceAndOffersTwoSizes) {
    TEPROMForm& f = Open();
    EXPECT_EQ(f.ImageDriver, &driver);
    EXPECT_EQ(f.EPROMLabel->Caption(), "ZVA7002 EVM");
    ASSERT_EQ(f.EPROMRadioGroup->Items()->Count(), 2);
    EXPECT_EQ(f.EPROMRadioGroup->Items()->Strings(0), "2.0     512");
    EXPECT_EQ(f.EPROMRadioGroup->Items()->Strings(1), "2.0     2048");
    EXPECT_EQ(f.EPROMRadioGroup->ItemIndex(), 0);
    EXPECT_TRUE(f.FileGroupBox->Visible());
    EXPECT_TRUE(f.CreateFilesButton->Enabled());
    EXPECT_EQ(f.EEPROMStatusLabel->Caption(), "Select  a Button");

    // Later activations keep the source.
    TZVA7002 other(1, 0x6A, "OTHER", 0);
    MainDevice = &other;
    f.Hide();
    f.Show();
    EXPECT_EQ(f.ImageDriver, &driver);
    EXPECT_EQ(f.EPROMLabel->Caption(), "ZVA7002 EVM");
    // Put back before `other` goes out of scope, so the global does not point at a dead driver
    // while TearDown() destroys the form.
    MainDevice = &driver;
}

TEST_F(EepromFormTest, WithoutAnImageSourceTheWindowOffersNothingAndDoesNothing) {
    // Has to come before Open(), since the first activation decides whether there is an image
    // source.
    MainDevice = nullptr;
    // A working EEPROM is on the bus, so a write sent by mistake would be accepted and show up in
    // e.writes.
    SimEeprom& e = AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    EXPECT_EQ(f.EPROMLabel->Caption(), "No EPROM Device ");
    EXPECT_FALSE(f.EPROMRadioGroup->Visible());
    EXPECT_FALSE(f.FileGroupBox->Visible());
    EXPECT_FALSE(f.CreateFilesButton->Enabled());
    // The button is disabled, so the simulated click is refused; that is why the handler is called
    // directly further down.
    EXPECT_FALSE(Click(f.CreateFilesButton));

    ASSERT_TRUE(Click(f.WriteToEEPROM));
    f.CreateFilesButtonClick();  // also when reached from code
    EXPECT_TRUE(bus.board.WriteFrames().empty());
    EXPECT_TRUE(e.writes.empty());
    EXPECT_FALSE(dir.Exists("temp.txt"));
    EXPECT_TRUE(ShownFileDialogs().empty());
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(f.EEPROMStatusLabel->Caption(), "No EPROM Device ");
    EXPECT_EQ(host.status, (std::vector<std::string>{"No EPROM Device ", "No EPROM Device "}));
    EXPECT_TRUE(f.WriteToEEPROM->Enabled());
}

// ------------------------------------------------------------ programming loops

TEST_F(EepromFormTest, ByteAddressedRunWritesEachLineAfterAWriteCycleWait) {
    SimEeprom& e = AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    WriteTemp({"2a", "0", "ff"});
    f.TextFileName = "temp.txt";
    // Read before the run, so the first write too has to come 4000 us later: the wait stands
    // before each write and not just between two of them.
    const double t0 = bus.board.Clock().NowUs();
    const TEPROMForm::TProgramResult r = f.ProgramEepromByteAddressed();

    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.writes, 3);
    EXPECT_EQ(r.failures, 0);
    // Each frame is the device address, the offset within the block and the data byte; the offset
    // is the line's index in temp.txt.
    const Frames expected = {{0xA0, 0x00, 0x2A}, {0xA0, 0x01, 0x00}, {0xA0, 0x02, 0xFF}};
    EXPECT_EQ(bus.board.WriteFrames(), expected);  // nothing else on the bus
    EXPECT_EQ(e.writes, expected);
    ASSERT_EQ(e.writeTimes.size(), 3u);
    EXPECT_GE(e.writeTimes[0] - t0, 4000.0);
    EXPECT_GE(e.writeTimes[1] - e.writeTimes[0], 4000.0);
    EXPECT_GE(e.writeTimes[2] - e.writeTimes[1], 4000.0);
    EXPECT_EQ(e.busyRefusals, 0);
    EXPECT_EQ(Memory(3), (Bytes{0x2A, 0x00, 0xFF}));
}

TEST_F(EepromFormTest, ALineWithoutANumberRepeatsThePreviousValue) {
    AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    // Lines without a hex number still use up an address. The value starts at 0, so the five lines
    // give 00, 2A, 2A, 2A and 07 at offsets 0 to 4.
    WriteTemp({"", "2a", "", "zz", "7"});
    f.TextFileName = "temp.txt";
    f.ProgramEepromByteAddressed();
    EXPECT_EQ(eeprom->writes, (Frames{{0xA0, 0, 0x00}, {0xA0, 1, 0x2A}, {0xA0, 2, 0x2A}, {0xA0, 3, 0x2A},
                                      {0xA0, 4, 0x07}}));
}

TEST_F(EepromFormTest, Line256GoesToTheNextBlockAddress) {
    SimEeprom& e = AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    std::vector<std::string> lines;
    // 258 lines pass the end of the first 256-byte block by two, so both the change of device
    // address and the counting after it are seen.
    for (int k = 0; k < 258; ++k) {
        std::ostringstream s;
        // Bare hex digits without a prefix or leading zero, as the tool writes them. The factor 7
        // gives neighbouring lines different values, so a shift by one line shows.
        s << std::hex << ((k * 7) & 0xFF);
        lines.push_back(s.str());
    }
    WriteTemp(lines);
    f.TextFileName = "temp.txt";
    f.ProgramEepromByteAddressed();
    ASSERT_EQ(e.writes.size(), 258u);
    EXPECT_EQ(e.writes[255], (Bytes{0xA0, 0xFF, std::uint8_t(255 * 7)}));
    EXPECT_EQ(e.writes[256], (Bytes{0xA2, 0x00, std::uint8_t(256 * 7)}));
    EXPECT_EQ(e.writes[257], (Bytes{0xA2, 0x01, std::uint8_t(257 * 7)}));
    EXPECT_EQ(e.Memory()[256], std::uint8_t(256 * 7));
}

TEST_F(EepromFormTest, WordAddressedRunSendsTwoAddressBytesToA0) {
    SimEeprom& e = AddEeprom(SimEeprom::Kind::TwoByteAddress);
    TEPROMForm& f = Open();
    // 0x124 lines make the last index 0x123, which needs a high address byte of 01 and a low one
    // of 23. Its value c3 differs from the 5 of the others, so the frame can be told apart.
    std::vector<std::string> lines(0x124, "5");
    lines[0x123] = "c3";
    WriteTemp(lines);
    f.TextFileName = "temp.txt";
    const TEPROMForm::TProgramResult r = f.ProgramEepromWordAddressed();
    EXPECT_EQ(r.writes, 0x124);
    ASSERT_EQ(e.writes.size(), 0x124u);
    EXPECT_EQ(e.writes[0], (Bytes{0xA0, 0x00, 0x00, 0x05}));
    EXPECT_EQ(e.writes[0x123], (Bytes{0xA0, 0x01, 0x23, 0xC3}));
    // Past 256 bytes the byte-addressed loop would move on to A2; here the block number travels in
    // the first address byte and the device stays A0.
    for (const Bytes& w : bus.board.WriteFrames()) EXPECT_EQ(w[0], 0xA0);
}

// A temp.txt longer than the image (not the one the tool just wrote) is
// programmed up to the image size only; the device address never leaves the
// EEPROM's 0xA0 to 0xAE, so nothing reaches the general call address or the
// chips at 0x68 and 0x6A.
TEST_F(EepromFormTest, ProgrammingStopsAtTheImageSizeAndKeepsToTheEeprom) {
    // The last device address follows from the last index: 511 is 0x1FF, block 1, so A0 + 2 = A2;
    // 2047 is 0x7FF, block 7, so A0 + 14 = AE. With two address bytes the limit is 0x2000 bytes,
    // and the device address does not move.
    const struct {
        const char* name;
        SimEeprom::Kind kind;
        int size;  // item of "Select Data Size", -1: two address bytes
        int writes;
        std::uint8_t lastDevice;
    } cases[] = {
        {"512 on a 24C04", SimEeprom::Kind::C24C04, 0, 512, 0xA2},
        {"2048 on a 24C16", SimEeprom::Kind::C24C16, 1, 2048, 0xAE},
        {"two address bytes", SimEeprom::Kind::TwoByteAddress, -1, 0x2000, 0xA0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bus.board.Clear();
        SimEeprom& e = AddEeprom(c.kind);
        TEPROMForm& f = Open();
        // The word-addressed case leaves the size at its first item, 512, and still expects 0x2000
        // writes: that loop does not take its limit from the selection.
        if (c.size >= 0) {
            ASSERT_TRUE(ClickItem(f.EPROMRadioGroup, c.size));
        }
        // 8492 lines, more than the largest of the three limits.
        WriteTemp(std::vector<std::string>(0x2000 + 300, "5a"));
        f.TextFileName = "temp.txt";
        const TEPROMForm::TProgramResult r =
            c.size >= 0 ? f.ProgramEepromByteAddressed() : f.ProgramEepromWordAddressed();
        EXPECT_EQ(r.writes, c.writes);
        ASSERT_EQ(e.writes.size(), static_cast<std::size_t>(c.writes));
        // ASSERT ends the test at the first bad frame, where EXPECT could report thousands of
        // them.
        for (const Bytes& w : bus.board.WriteFrames()) {
            ASSERT_GE(w[0], 0xA0);
            ASSERT_LE(w[0], c.lastDevice);
        }
        EXPECT_EQ(e.writes.back()[0], c.lastDevice);
        if (c.size < 0) {
            EXPECT_EQ(e.writes.back(), (Bytes{0xA0, 0x1F, 0xFF, 0x5A}));
        }
    }
}

TEST_F(EepromFormTest, SplitEepromAddress) {
    struct Case {
        int n;
        std::uint8_t high, low;
    };
    // The high byte keeps five bits. 0x1FFF is the largest number that comes through whole, while
    // 0x2345 has the high byte 0x23, which is cut to 0x03.
    for (const Case& c : {Case{0, 0, 0}, Case{0x123, 0x01, 0x23}, Case{0x1FFF, 0x1F, 0xFF}, Case{0x2345, 0x03, 0x45},
                          Case{0xFF, 0x00, 0xFF}}) {
        // Filled with a value that no case expects, so an output that the function leaves unset
        // fails.
        std::uint8_t high = 0xAA, low = 0xAA;
        TEPROMForm::SplitEepromAddress(c.n, high, low);
        EXPECT_EQ(high, c.high) << c.n;
        EXPECT_EQ(low, c.low) << c.n;
    }
}

TEST_F(EepromFormTest, WriteCycleWaitIsFourMillisecondsOnTheClock) {
    const double t0 = bus.board.Clock().NowUs();
    EXPECT_EQ(WaitEepromWriteCycle(), 1);
    EXPECT_GE(bus.board.Clock().NowUs() - t0, 4000.0);
    // The upper bound catches a wait that runs much too long, such as one made twice, which would
    // take 8000 us.
    EXPECT_LT(bus.board.Clock().NowUs() - t0, 4100.0);
}

TEST_F(EepromFormTest, MissingTempFileEndsTheRunWithoutADoneReport) {
    TEPROMForm& f = Open();
    // No temp.txt has been written in this test's fresh folder, so opening it fails and the loop
    // has to end before its first transfer.
    f.TextFileName = "temp.txt";
    const TEPROMForm::TProgramResult r = f.ProgramEepromByteAddressed();
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Failure to open text file"}));
    EXPECT_TRUE(bus.board.WriteFrames().empty());
}

// ------------------------------------------------------------ EEPROM Write

TEST_F(EepromFormTest, EepromWriteProgramsTheImageByteForByte) {
    struct Case {
        const char* name;
        SimEeprom::Kind kind;
        int size;          // item of "Select Data Size"
        int type;          // item of "Select EPROM ", -1: group hidden (second family)
        const Bytes* image;
        std::uint8_t lastDevice;
    };
    // The one-bank image ends at index 495, 0x1EF, in block 1, so its last device address is A2.
    // The five-bank image has 1457 bytes, fewer than the 2048 of its item, and ends at 0x5B0 in
    // block 5, hence AA. With two address bytes the same 496 bytes end at A0.
    const std::vector<Case> cases = {
        {"512 on a 24C04", SimEeprom::Kind::C24C04, 0, 0, &kOneBank, 0xA2},
        {"2048 on a 24C16", SimEeprom::Kind::C24C16, 1, 1, &kFiveBanks, 0xAA},
        {"512 with two address bytes", SimEeprom::Kind::TwoByteAddress, 0, -1, &kOneBank, 0xA0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the messages of the case before; the check for exactly one message below depends
        // on it.
        qvn::testing::ResetSeams();
        host.status.clear();
        bus.board.Clear();
        // Besides dropping old captions, this makes the spy compare the painted window again at
        // the next first byte.
        spy.buttonCaptions.clear();
        spy.buttonEnabled.clear();
        SimEeprom& e = AddEeprom(c.kind);
        TEPROMForm& f = Open();
        ASSERT_TRUE(ClickItem(f.EPROMRadioGroup, c.size));
        // Hiding both groups stands for the second family and makes the button use two address
        // bytes; the last device address, A0 instead of A2, shows which loop ran.
        if (c.type < 0) {
            f.EPROMRadioGroup->Hide();
            f.TypeEEPROMRadioGroup->Hide();
        } else {
            ASSERT_TRUE(ClickItem(f.TypeEEPROMRadioGroup, c.type));
        }
        ASSERT_TRUE(Click(f.WriteToEEPROM));

        // temp.txt holds the image as hex lines.
        EXPECT_EQ(ParseHexLines(dir.Read("temp.txt")), *c.image);
        // One write per image byte, so a byte sent twice fails here even though the memory would
        // look right.
        ASSERT_EQ(e.writes.size(), c.image->size());
        EXPECT_EQ(Memory(c.image->size()), *c.image);
        EXPECT_EQ(e.writes.back()[0], c.lastDevice);
        EXPECT_EQ(e.busyRefusals, 0);
        // The window shows that it works while the bytes go out.
        ASSERT_FALSE(spy.buttonCaptions.empty());
        EXPECT_EQ(spy.buttonCaptions.front(), "WORKING");
        EXPECT_FALSE(spy.buttonEnabled.front());
        // ... and the user sees it before the first byte goes out.
        EXPECT_TRUE(spy.paintedAtFirstByte);

        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_EQ(ShownMessages()[0].text, "EEPROM Done");
        EXPECT_EQ(ShownMessages()[0].caption, "Success");
        // Needed before the index below, since size() - 2 would wrap round with fewer than two
        // entries.
        ASSERT_GE(host.status.size(), 2u);
        EXPECT_EQ(host.status[host.status.size() - 2], "EEPROM Done   ");
        EXPECT_EQ(host.status.back(), "Ready         ");
        EXPECT_EQ(f.EEPROMStatusLabel->Caption(), "Make a Selection");
        EXPECT_EQ(f.WriteToEEPROM->Caption(), "EEPROM Write");
        EXPECT_TRUE(f.WriteToEEPROM->Enabled());
        form.reset();
        // The spy has a plain pointer to the form just destroyed; Open() sets it again in the next
        // case.
        spy.form = nullptr;
    }
}

TEST_F(EepromFormTest, Size2048IsNotWrittenToA24C04) {
    SimEeprom& e = AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    // Item 1 asks for 2048, while the EEPROM type is left at its default, the 24C04. The conflict
    // must be found before anything goes on the bus, and the button must be usable again
    // afterwards.
    ASSERT_TRUE(ClickItem(f.EPROMRadioGroup, 1));
    ASSERT_TRUE(Click(f.WriteToEEPROM));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"cannot write 2048 to a 24C04"}));
    EXPECT_TRUE(bus.board.WriteFrames().empty());
    EXPECT_TRUE(e.writes.empty());
    EXPECT_EQ(f.EEPROMStatusLabel->Caption(), "Make a Selection");
    EXPECT_EQ(f.WriteToEEPROM->Caption(), "EEPROM Write");
    EXPECT_TRUE(f.WriteToEEPROM->Enabled());
}

TEST_F(EepromFormTest, NoSizeSelectedCreatesNothing) {
    AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    // Set from code: -1 means no item is selected, so there is no size to choose an image by.
    f.EPROMRadioGroup->SetItemIndex(-1);
    ASSERT_TRUE(Click(f.WriteToEEPROM));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"EEPROM NOT Created"}));
    EXPECT_TRUE(HasStatus("EEPROM NOT Created"));
    EXPECT_TRUE(bus.board.WriteFrames().empty());
    EXPECT_TRUE(f.WriteToEEPROM->Enabled());
}

TEST_F(EepromFormTest, UnacknowledgedWritesAreReportedAndNeverAsSuccess) {
    struct Case {
        const char* name;
        bool eepromPresent;
    };
    for (const Case& c : {Case{"write-protected EEPROM", true}, Case{"no EEPROM", false}}) {
        SCOPED_TRACE(c.name);
        qvn::testing::ResetSeams();
        host.status.clear();
        // In the second case this takes away the chip of the first; AddEeprom() does the same by
        // itself when a new one is put in.
        RemoveEeprom();
        if (c.eepromPresent) AddEeprom(SimEeprom::Kind::C24C04).writeProtected = true;
        TEPROMForm& f = Open();
        ASSERT_TRUE(Click(f.WriteToEEPROM));
        // The run goes on after a failed write and counts each one, so all 496 bytes of the
        // one-bank image are tried and reported in a single message.
        const std::string failure = "EEPROM Write failed: 496 of 496 bytes not acknowledged";
        EXPECT_EQ(Messages(), (std::vector<std::string>{failure}));
        for (const auto& m : ShownMessages()) EXPECT_NE(m.caption, "Success");
        EXPECT_EQ(host.status.back(), failure);
        EXPECT_FALSE(HasStatus("EEPROM Done   "));
        EXPECT_EQ(host.background, TStatusColour::Red);
        EXPECT_TRUE(f.WriteToEEPROM->Enabled());
        form.reset();
        spy.form = nullptr;
        // The sticky bus error of this run must not reach the next one.
        bus.Master().AckWaitCount = 64;
        bus.Master().StretchWaitCount = 64;
    }
}

// ------------------------------------------------------------ Create Files

TEST_F(EepromFormTest, CreateFilesWritesTheBinaryImageAndItsListing) {
    TEPROMForm& f = Open();
    // The answers are queued before the click, because the dialogs run inside it. They are used in
    // order: the text file's dialog comes first, then the binary file's.
    qvn::testing::ChooseNextFile("image.txt");
    qvn::testing::ChooseNextFile("image.bin");
    ASSERT_TRUE(Click(f.CreateFilesButton));

    ASSERT_EQ(ShownFileDialogs().size(), 2u);
    const auto& text = ShownFileDialogs()[0];
    const auto& binary = ShownFileDialogs()[1];
    EXPECT_TRUE(text.save);
    EXPECT_EQ(text.title, "Save to Text File");
    EXPECT_EQ(text.defaultExt, "txt");
    EXPECT_EQ(text.fileName, "");
    // Filter entries count from 1, so 3 is "Text Files" and the 1 of the other dialog is "Binary
    // Files".
    EXPECT_EQ(text.filterIndex, 3);
    EXPECT_EQ(text.filter, "Binary Files|*.bin|Hex Files|*.hex|Text Files|*.txt|All Files|*.*");
    EXPECT_EQ(binary.title, "Save to Binary File");
    EXPECT_EQ(binary.defaultExt, "bin");
    EXPECT_EQ(binary.fileName, "");
    EXPECT_EQ(binary.filterIndex, 1);

    EXPECT_EQ(AsBytes(dir.Read("image.bin")), kOneBank);
    std::ostringstream b, listing;
    // The listing is compared with what the driver itself writes, while the binary image is
    // compared with kOneBank, which is built without the driver.
    driver.WriteBinaryImage512(b, listing);
    EXPECT_EQ(dir.Read("image.txt"), listing.str());
    EXPECT_EQ(dir.Read("image.txt").substr(0, 28), "signature\r\n2a\r\nID Byte\r\n0\r\nM");
    EXPECT_TRUE(fs::equivalent(f.TextFileName, dir.Path() / "image.txt"));
    EXPECT_TRUE(fs::equivalent(f.BinaryFileName, dir.Path() / "image.bin"));
    EXPECT_EQ(host.status, (std::vector<std::string>{"EPROM Files Created"}));
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(EepromFormTest, CreateFilesOfTheFiveBankImage) {
    TEPROMForm& f = Open();
    ASSERT_TRUE(ClickItem(f.EPROMRadioGroup, 1));
    // With the text file switched off there is one dialog, so one queued answer is enough.
    f.TextFileCheckBox->SetChecked(false);
    qvn::testing::ChooseNextFile("five.bin");
    ASSERT_TRUE(Click(f.CreateFilesButton));
    ASSERT_EQ(ShownFileDialogs().size(), 1u);
    EXPECT_EQ(AsBytes(dir.Read("five.bin")), kFiveBanks);
    EXPECT_TRUE(HasStatus("EPROM Files Created"));
}

TEST_F(EepromFormTest, WithBothCheckBoxesClearedCreateFilesWritesNothing) {
    TEPROMForm& f = Open();
    // Both boxes start checked, so one click each clears them.
    ASSERT_TRUE(Click(f.TextFileCheckBox));
    ASSERT_TRUE(Click(f.BinaryFileCheckBox));
    ASSERT_TRUE(Click(f.CreateFilesButton));
    EXPECT_TRUE(ShownFileDialogs().empty());
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    EXPECT_FALSE(HasStatus("EPROM Files Created"));
}

TEST_F(EepromFormTest, AFileThatCannotBeCreatedDoesNotStopTheOther) {
    TEPROMForm& f = Open();
    qvn::testing::ChooseNextFile("no-such-folder/image.txt");
    qvn::testing::ChooseNextFile("image.bin");
    ASSERT_TRUE(Click(f.CreateFilesButton));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Failure to create text file"}));
    EXPECT_EQ(AsBytes(dir.Read("image.bin")), kOneBank);
    // One file written is enough for this status; the failed one has its own message.
    EXPECT_TRUE(HasStatus("EPROM Files Created"));

    // Both cancelled: no file, no report.
    host.status.clear();
    // One cancel for each of the two dialogs.
    qvn::testing::CancelNextFileDialog();
    qvn::testing::CancelNextFileDialog();
    ASSERT_TRUE(Click(f.CreateFilesButton));
    EXPECT_FALSE(HasStatus("EPROM Files Created"));
}

// Image files replace older ones only when written whole: a file that
// cannot be (a full disk) keeps its old bytes and is reported as one that
// could not be created; the other file is written all the same.
TEST_F(EepromFormTest, AnImageFileThatCannotBeWrittenKeepsTheOldOne) {
    const std::string oldText = "an older listing\r\n", oldBinary = "an older image";
    const struct {
        const char* failing;  // end of the names whose writes fail
        std::vector<std::string> messages;
        bool created;
    } cases[] = {
        {"image.txt", {"Failure to create text file"}, true},
        {"image.bin", {"Failure to create binary file"}, true},
        {"", {"Failure to create text file", "Failure to create binary file"}, false},
    };
    // What the window says but for the save dialogs' questions to replace.
    auto reports = [&] {
        // The old files exist, so the save dialogs ask whether to replace them. Those questions
        // land among the shown messages and are left out here.
        std::vector<std::string> texts;
        for (const std::string& m : Messages())
            if (m.find("Do you want to replace it?") == std::string::npos) texts.push_back(m);
        return texts;
    };
    TEPROMForm& f = Open();
    for (const auto& step : FailingWriteSteps())
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(step.name) + " of '" + c.failing + "'");
            qvn::testing::ResetSeams();
            host.status.clear();
            dir.Write("image.txt", oldText);
            dir.Write("image.bin", oldBinary);
            // Listed after the old files are in place and compared at the end of the step, so a
            // partly written helper file left behind would be noticed.
            const auto entries = FolderEntries(dir.Path());
            FailingWrites fail(step.step, c.failing);
            qvn::testing::ChooseNextFile("image.txt");
            qvn::testing::ChooseNextFile("image.bin");
            ASSERT_TRUE(Click(f.CreateFilesButton));
            EXPECT_EQ(reports(), c.messages);
            EXPECT_EQ(HasStatus("EPROM Files Created"), c.created);
            // With the empty text both flags are true; with one file named, only that file's flag
            // is.
            const bool textFails = std::string(c.failing) != "image.bin";
            const bool binaryFails = std::string(c.failing) != "image.txt";
            if (textFails) {
                EXPECT_EQ(dir.Read("image.txt"), oldText);
            } else {
                EXPECT_EQ(dir.Read("image.txt").substr(0, 11), "signature\r\n");
            }
            if (binaryFails) {
                EXPECT_EQ(dir.Read("image.bin"), oldBinary);
            } else {
                EXPECT_EQ(AsBytes(dir.Read("image.bin")), kOneBank);
            }
            EXPECT_EQ(FolderEntries(dir.Path()), entries);
        }

    FullDisk disk(dir);
    // Where no small disk can be mounted the rest is skipped; the steps above have been checked by
    // then.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    dir.Write("full/image.txt", oldText);
    dir.Write("full/image.bin", oldBinary);
    // The old files have to be there before the disk is filled, as there is no room for them
    // afterwards.
    disk.Fill();
    qvn::testing::ResetSeams();
    host.status.clear();
    qvn::testing::ChooseNextFile((disk.Path() / "image.txt").string());
    qvn::testing::ChooseNextFile((disk.Path() / "image.bin").string());
    ASSERT_TRUE(Click(f.CreateFilesButton));
    EXPECT_EQ(reports(), (std::vector<std::string>{"Failure to create text file", "Failure to create binary file"}));
    EXPECT_FALSE(HasStatus("EPROM Files Created"));
    EXPECT_EQ(dir.Read("full/image.txt"), oldText);
    EXPECT_EQ(dir.Read("full/image.bin"), oldBinary);
    // Apart from the two old files, only the file that fills the disk may be there, so nothing
    // half written remains.
    EXPECT_EQ(FolderEntries(disk.Path()), (std::set<std::string>{"image.txt", "image.bin", "filler"}));
}

// Programming reads back the temp.txt just written; one that could not be
// written whole programs nothing and keeps the one before.
TEST_F(EepromFormTest, ATempFileThatCannotBeWrittenProgramsNothing) {
    SimEeprom& e = AddEeprom(SimEeprom::Kind::C24C04);
    TEPROMForm& f = Open();
    // Checks one failed run. `temp` names the file that has to keep the content `old`; messages
    // and bus frames must have been cleared before the click.
    auto programsNothing = [&](const std::string& temp, const std::string& old) {
        EXPECT_EQ(Messages(), (std::vector<std::string>{"Failure to create text file"}));
        EXPECT_TRUE(bus.board.WriteFrames().empty());
        EXPECT_TRUE(e.writes.empty());
        EXPECT_EQ(dir.Read(temp), old);
        EXPECT_EQ(f.EEPROMStatusLabel->Caption(), "Make a Selection");
        EXPECT_EQ(f.WriteToEEPROM->Caption(), "EEPROM Write");
        EXPECT_TRUE(f.WriteToEEPROM->Enabled());
    };
    for (const auto& step : FailingWriteSteps()) {
        SCOPED_TRACE(step.name);
        qvn::testing::ResetSeams();
        bus.board.Clear();
        // A valid older file with three bytes: if the window went on to program it after the
        // failed write, 2A, 00 and FF would appear on the bus.
        WriteTemp({"2a", "0", "ff"});
        const std::string old = dir.Read("temp.txt");
        FailingWrites fail(step.step);
        ASSERT_TRUE(Click(f.WriteToEEPROM));
        programsNothing("temp.txt", old);
    }

    // On a full disk, temp.txt of the working folder being a link to it.
    FullDisk disk(dir);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    dir.Write("full/temp.txt", "2a\r\n0\r\nff\r\n");
    // A link cannot be created over an existing name. Its relative target is resolved from the
    // link's own folder, so it leads to the file on the full disk.
    fs::remove(dir.Path() / "temp.txt");
    fs::create_symlink("full/temp.txt", dir.Path() / "temp.txt");
    disk.Fill();
    qvn::testing::ResetSeams();
    bus.board.Clear();
    ASSERT_TRUE(Click(f.WriteToEEPROM));
    programsNothing("full/temp.txt", "2a\r\n0\r\nff\r\n");
    // Replacing temp.txt itself, instead of the file it leads to, would turn the link into a plain
    // file.
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "temp.txt"));
}

TEST_F(EepromFormTest, DialogsKeepTheirFolderAndTheWorkingFolderStaysCurrent) {
    fs::create_directory(dir.Path() / "images");
    TEPROMForm& f = Open();
    // Leaves one dialog per click, so each queued name belongs to the text file.
    f.BinaryFileCheckBox->SetChecked(false);
    qvn::testing::ChooseNextFile("images/first.txt");
    ASSERT_TRUE(Click(f.CreateFilesButton));
    EXPECT_TRUE(SameFolder(qvn::sys::CurrentDirectory(), dir.Path()));
    // The folder chosen in the dialog is kept in DialogDirectory, while the process's current
    // folder, checked just before, does not move.
    EXPECT_TRUE(SameFolder(f.DialogDirectory, dir.Path() / "images"));

    // The next dialog opens where the user went last.
    qvn::testing::ChooseNextFile("second.txt");
    // The bare name is taken relative to the folder of the last dialog, so the file lands in
    // images.
    ASSERT_TRUE(Click(f.CreateFilesButton));
    EXPECT_TRUE(dir.Exists("images/second.txt"));
    EXPECT_TRUE(SameFolder(qvn::sys::CurrentDirectory(), dir.Path()));

    // And programming uses temp.txt of the working folder.
    AddEeprom(SimEeprom::Kind::C24C04);
    ASSERT_TRUE(Click(f.WriteToEEPROM));
    EXPECT_TRUE(dir.Exists("temp.txt"));
    // temp.txt is opened by its bare name, so it would turn up here if the dialog had changed the
    // current folder.
    EXPECT_FALSE(dir.Exists("images/temp.txt"));
}

}  // namespace
