// The second-family drivers without the main window: constructor forms and
// answers, the register EEPROM image of the first chip, the demo panel's
// file lists, the Detail GUI page rules and the globals put back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EepromFixture.h"
#include "app/DeviceTable.h"
#include "drivers/ZVA7100.h"
#include "drivers/ZVA7116.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"
#include "support/RecordingHost.h"
#include "support/ScratchDir.h"

namespace qvn::test {
namespace {

// ------------------------------------------------------- constructor forms

TEST(SecondFamilyDrivers, ConstructorFormsKeepChipsInOrder) {
    // The driver is held through its base class so that both models fit in one table. In the calls
    // below all positions come first and the addresses follow in the same order.
    struct Case {
        std::unique_ptr<TSecondFamilyDriver> driver;
        int count;
        std::vector<int> positions;
        std::vector<std::uint8_t> addresses;
    };
    Case cases[] = {
        {std::make_unique<TZVA7100>(1, 0x68, "ZVA7103 Control", 1), 1, {1}, {0x68}},
        {std::make_unique<TZVA7100>(1, 3, 0x68, 0x6A, "ZVA7103 Control", 1), 2, {1, 3}, {0x68, 0x6A}},
        {std::make_unique<TZVA7116>(0, 1, 3, 0x40, 0x42, 0x44, "ZVA7116 Control", 1), 3, {0, 1, 3},
         {0x40, 0x42, 0x44}},
        {std::make_unique<TZVA7116>(0, 1, 2, 3, 0x40, 0x42, 0x44, 0x46, "ZVA7116 Control", 1), 4, {0, 1, 2, 3},
         {0x40, 0x42, 0x44, 0x46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.driver->ChipCount, c.count);
        EXPECT_EQ(c.driver->CurrentBank, 0);
        // The index k is the chip's place within the driver, while the position is its place among
        // all devices. The two can differ: in the second row chip 1 sits at position 3.
        for (int k = 0; k < c.count; ++k) {
            EXPECT_EQ(c.driver->DeviceIndex[k], c.positions[k]);
            EXPECT_EQ(c.driver->Address[k], c.addresses[k]);
        }
    }
    // The label is cut at 16 characters.
    TZVA7100 longLabel(0, 0x68, "ZVA7103 Control and more", 1);
    EXPECT_EQ(longLabel.LabelText(), "ZVA7103 Control ");
}

// The two models answer the same calls differently, so code that holds only the base class cannot
// take the result of GetAddress as an address or rely on a bank being kept.
TEST(SecondFamilyDrivers, AnswersOfTheTwoModels) {
    TZVA7100 d7100(2, 0x6A, "ZVA7103 Control", 1);
    TZVA7116 d7116(0, 0x40, "ZVA7116 Control", 1);
    // The zeroed buffer is passed to both models in turn, so the last check of its first byte
    // covers both calls. Storing the parsed 0A there would have left 0x0A.
    std::uint8_t buffer[8] = {};
    // Model 7100: the first chip's address and the bank it keeps.
    EXPECT_EQ(d7100.GetAddress(), 0x6A);
    EXPECT_EQ(d7100.SetBank(3), 3);
    EXPECT_EQ(d7100.CurrentBank, 3);
    EXPECT_EQ(d7100.GetBank(), 3);
    EXPECT_EQ(d7100.LoadEqFile(0, "missing.eq"), 1);
    EXPECT_EQ(d7100.ParseHexText("0A 10", buffer), 0);
    // The six-channel model answers 1 and keeps no bank.
    EXPECT_EQ(d7116.GetAddress(), 1);
    EXPECT_EQ(d7116.GetBank(), 1);
    d7116.SetBank(3);
    EXPECT_EQ(d7116.CurrentBank, 0);
    EXPECT_EQ(d7116.LoadEqFile(0, "missing.eq"), 1);
    EXPECT_EQ(d7116.ParseHexText("0A 10", buffer), 1);
    EXPECT_EQ(buffer[0], 0);  // nothing parsed
}

// ----------------------------------------------------------- register image

// A recognisable, never-zero data byte for every entry of the map.
std::uint8_t Marker(int position, int i) { return static_cast<std::uint8_t>((position * 7 + i * 13) % 255 + 1); }

// Data start at index 1, and SizeAt counts the byte in front of them, so an entry with four data
// bytes is filled at 1 to 4. Byte 0 keeps what the form put there. As Marker gives no zero, a zero
// in the image cannot have come from these data.
void FillMap(TConfigData7100Form& map) {
    for (int p = 0; p < 256; ++p) {
        TRegisterEntry* e = map.EntryAt(p);
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i) e[i] = Marker(p, i);
    }
}

// The image as the EEPROM loader reads it: groups of subaddresses at fixed
// offsets, each subaddress giving the data of the entry that stores it
// (0xCA and 0xCB are stored crossed, at positions 0xCB and 0xCA).
Bytes ExpectedImage() {
    // A negative first marks a run of zeros whose length is the single size. Otherwise the sizes
    // repeat in turn: 0xA2 to 0xB0 are 15 subaddresses, three rounds of 4 + 8 + 4 + 8 + 20 = 44
    // bytes, which fills the 132 bytes from 1644 to 1776.
    struct Group {
        int offset;
        int first;
        std::vector<int> sizes;  // per subaddress from `first` on, repeated to `last`
        int last;
    };
    const std::vector<Group> groups = {
        {0, 0x00, {4}, 0x33},
        {208, 0x34, {20}, 0x4B},
        {688, 0x4C, {8}, 0x4E},
        {712, 0x4F, {20}, 0x72},
        {1432, 0x73, {8}, 0x75},
        {1456, 0x76, {4}, 0x7B},
        {1480, 0x7C, {8}, 0x7E},
        {1504, 0x7F, {4}, 0xA1},
        {1644, 0xA2, {4, 8, 4, 8, 20}, 0xB0},
        {1776, 0xB1, {8, 16, 12, 16, 16}, 0xBA},
        {1912, 0xBB, {8}, 0xBB},
        {1920, 0xBC, {20}, 0xC5},
        {2120, 0xC6, {8}, 0xC6},
        {2128, 0xC7, {4}, 0xC7},
        {2132, -1, {12}, -1},
        {2144, 0xCA, {4}, 0xD1},
        {2176, -1, {100}, -1},
        {2276, 0xEB, {4}, 0xEB},
        {2280, -1, {8}, -1},
        {2288, 0xEE, {4}, 0xF9},
        {2336, 0xFA, {12}, 0xFA},
        {2348, 0xFB, {4}, 0xFC},
        {2356, -1, {12}, -1},
    };
    Bytes image;
    for (const Group& g : groups) {
        // The offset could be worked out from the groups before it and is given as a cross-check.
        // The 52 subaddresses of the first group take 4 bytes apiece, so the second has to start
        // at 208.
        EXPECT_EQ(static_cast<int>(image.size()), g.offset);
        if (g.first < 0) {
            image = image + Zeros(g.sizes[0]);
            continue;
        }
        for (int s = g.first, k = 0; s <= g.last; ++s, ++k) {
            // Both crossed entries have four bytes, so a mix-up would not change the length of the
            // image. Only the data tell them apart: Marker gives 160 as the first byte for 0xCB
            // and 153 for 0xCA.
            const int position = s == 0xCA ? 0xCB : s == 0xCB ? 0xCA : s;
            const int size = g.sizes[k % g.sizes.size()];
            for (int i = 1; i <= size; ++i) image.push_back(Marker(position, i));
        }
    }
    return image;
}

// The device table is global and holds plain pointers to the two forms of this fixture. SetUp runs
// once the members exist, and TearDown clears the table before they are destroyed, so no pointer
// outlives its form.
class RegisterImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearDeviceTable();
        // These indexes name the positions of the two chips and have to agree with the forms
        // entered below and with the driver's constructor arguments. Position 0 stays without a
        // form, and a count of 3 covers positions 0 to 2.
        Index7100[0] = 1;  // the first chip at position 1
        Index7100[1] = 2;
        DeviceCount = 3;
        ConfigDataForms[1] = &first;
        ConfigDataForms[2] = &second;
        FillMap(first);
    }
    void TearDown() override { ClearDeviceTable(); }

    TConfigData7100Form first{0x68};
    TConfigData7100Form second{0x6A};  // all zero: never part of the image
    TZVA7100 driver{1, 2, 0x68, 0x6A, "ZVA7103 Control", 1};
};

// Calls the image function directly, without a driver or stream, so a failure here points to the
// layout and not to the output formats. The last group starts at 2356 and has 12 bytes, hence
// 2368.
TEST_F(RegisterImageTest, BytesOfTheFirstChipBySubaddress) {
    const Bytes image = RegisterImage(first);
    ASSERT_EQ(image.size(), 2368u);
    EXPECT_EQ(image, ExpectedImage());
    // Position 0xCB stores subaddress 0xCA, so its data come first.
    EXPECT_EQ(Bytes(image.begin() + 2144, image.begin() + 2148),
              (Bytes{Marker(0xCB, 1), Marker(0xCB, 2), Marker(0xCB, 3), Marker(0xCB, 4)}));
    EXPECT_EQ(Bytes(image.begin() + 2148, image.begin() + 2152),
              (Bytes{Marker(0xCA, 1), Marker(0xCA, 2), Marker(0xCA, 3), Marker(0xCA, 4)}));
    // The runs that stand for left-out registers are zero although those
    // registers hold data.
    for (auto [from, to] : {std::pair{2132, 2144}, {2176, 2276}, {2280, 2288}, {2356, 2368}})
        EXPECT_EQ(Bytes(image.begin() + from, image.begin() + to), Zeros(to - from)) << from;
}

TEST_F(RegisterImageTest, EverySizeWritesTheSameImageAndSubDeviceVariantsNothing) {
    const Bytes expected = ExpectedImage();
    std::string hexLines;
    // The text form has one byte per line in lower case without a leading zero, so 10 is "a" and 0
    // is "0", ended by CR and LF. The cast is needed because a stream would print a std::uint8_t
    // as a character.
    for (std::uint8_t b : expected) {
        std::ostringstream line;
        line << std::hex << static_cast<unsigned>(b) << "\r\n";
        hexLines += line.str();
    }

    std::ostringstream hex512, hex2048;
    driver.WriteHexImage512(hex512);
    driver.WriteHexImage2048(hex2048);
    EXPECT_EQ(hex2048.str(), hexLines);
    EXPECT_EQ(hex512.str(), hexLines);

    // The binary writers fill two streams at once, the raw bytes and a listing equal to the
    // hexadecimal image. Both are compared, as either could go wrong alone.
    std::ostringstream bin512, list512, bin2048, list2048;
    driver.WriteBinaryImage512(bin512, list512);
    driver.WriteBinaryImage2048(bin2048, list2048);
    EXPECT_EQ(AsBytes(bin2048.str()), expected);
    EXPECT_EQ(AsBytes(bin512.str()), expected);
    // The listing has no captions.
    EXPECT_EQ(list2048.str(), hexLines);
    EXPECT_EQ(list512.str(), hexLines);

    // The sub-device calls share three streams. One comparison of the joined texts is enough,
    // since a single character from any call would make it fail.
    std::ostringstream h, b, l;
    driver.WriteHexImage512SubDevice(h, &driver);
    driver.WriteHexImage2048SubDevice(h, &driver);
    driver.WriteBinaryImage512SubDevice(b, l, &driver);
    driver.WriteBinaryImage2048SubDevice(b, l, &driver);
    EXPECT_EQ(h.str() + b.str() + l.str(), "");

    // A failed binary stream does not stop the listing.
    std::ostringstream failed, listing;
    // The stream has to fail before the call. Its own output is then lost, and the full listing
    // shows that the writer goes on after the failed binary output.
    failed.setstate(std::ios::failbit);
    driver.WriteBinaryImage2048(failed, listing);
    EXPECT_EQ(listing.str(), hexLines);
}

// Runs in the same fixture, with the device table filled and register data present, so the empty
// streams come from the driver model and not from a lack of data.
TEST_F(RegisterImageTest, SixChannelDriverWritesNoImage) {
    TZVA7116 sixChannel(0, 0x40, "ZVA7116 Control", 1);
    std::ostringstream hex, bin, list;
    sixChannel.WriteHexImage512(hex);
    sixChannel.WriteHexImage2048(hex);
    sixChannel.WriteBinaryImage512(bin, list);
    sixChannel.WriteBinaryImage2048(bin, list);
    EXPECT_EQ(hex.str() + bin.str() + list.str(), "");
}

// ------------------------------------------------------- demo panel lists

// The controls of the demo panel that the driver fills, on a plain window.
class DemoListsTest : public ::testing::Test {
protected:
    // The order matters. ProgramDirectory takes the current folder before the test moves into the
    // subfolder, and the controls are in place before a test lets the driver fill them. The two
    // name lists are global, so they are emptied here as well as afterwards.
    void SetUp() override {
        qvn::testing::ResetSeams();
        savedDirectory_ = ProgramDirectory;
        ProgramDirectory = qvn::sys::CurrentDirectory();
        DemoEQFileList.clear();
        DemoEffectsFileList.clear();
        TDemoPanelLists& l = driver.DemoLists;
        l.DRCoffRadioButton = new TRadioButton(&panel);
        l.DRC2ndRadioButton = new TRadioButton(&panel);
        l.DRC3rdRadioButton = new TRadioButton(&panel);
        for (auto& r : l.EQSelectRadioButton) r = Radio();
        for (auto& c : l.EQSelectComboBox) c = Combo();
        for (auto& r : l.EffectsLoadRadioButton) r = Radio();
        for (auto& c : l.EffectsLoadComboBox) c = Combo();
        // Somewhere else than the working folder.
        std::filesystem::create_directory(dir.Path() / "elsewhere");
        // From this folder the list files are not found by their bare names, so the driver has to
        // change to ProgramDirectory itself before it searches.
        qvn::sys::SetCurrentDirectory((dir.Path() / "elsewhere").string());
    }
    void TearDown() override {
        // Runs while dir still exists, so the process does not stay in the scratch subfolder. The
        // saved ProgramDirectory is put back too, as it is global and other tests may read it.
        qvn::sys::SetCurrentDirectory(dir.Path().string());
        ProgramDirectory = savedDirectory_;
        DemoEQFileList.clear();
        DemoEffectsFileList.clear();
        qvn::testing::ResetSeams();
    }
    // Hidden and disabled at first, so that every change shows.
    TRadioButton* Radio() {
        TRadioButton* r = new TRadioButton(&panel);
        r->SetVisible(false);
        r->SetEnabled(false);
        return r;
    }
    // Unlike the radio buttons, the combo boxes start visible. The driver hides some of them, and
    // that would not show on a box that was hidden from the start.
    TComboBox* Combo() {
        TComboBox* c = new TComboBox(&panel);
        c->SetEnabled(false);
        return c;
    }
    // The files are empty because the lists are built from names alone.
    void Files(std::initializer_list<const char*> names) {
        for (const char* n : names) dir.Write(n, "");
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : qvn::testing::ShownMessages()) texts.push_back(m.text);
        return texts;
    }

    // Members are destroyed in reverse order, so the driver goes first, then the panel whose
    // controls it points to, and the folder last. Moving the driver above the panel would leave it
    // with pointers to controls already gone.
    ScratchDir dir;
    RecordingHost host;
    TForm panel;
    TZVA7100 driver{0, 0x68, "ZVA7103 Control", 1};

private:
    std::string savedDirectory_;
};

TEST_F(DemoListsTest, DrcButtonsFollowTheListFilesOfTheWorkingFolder) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        bool off, second, third;
    };
    // The file numbers are one behind the buttons: DRC1.DR71 enables the second button and
    // DRC2.DR71 the third. The buttons are independent of each other, as the third row has the off
    // and third choices without the second.
    const Case cases[] = {
        {"none", {}, false, false, false},
        {"all three in any case", {"drcoff.dr71", "DRC1.Dr71", "DRC2.DR71"}, true, true, true},
        {"off and the second only", {"DRCOFF.DR71", "DRC2.DR71", "OTHER.DR71"}, true, false, true},
        {"others only", {"DRC3.DR71"}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the files of the row before, or they would enable buttons in this one. Only
        // regular files go, so the subfolder the test started in stays.
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            if (e.is_regular_file()) std::filesystem::remove(e.path());
        for (const char* f : c.files) dir.Write(f, "");
        TDemoPanelLists& l = driver.DemoLists;
        // The opposite of what must come out, so that every change shows.
        l.DRCoffRadioButton->SetEnabled(!c.off);
        l.DRC2ndRadioButton->SetEnabled(!c.second);
        l.DRC3rdRadioButton->SetEnabled(!c.third);
        driver.CheckDRCFiles();
        EXPECT_EQ(l.DRCoffRadioButton->Enabled(), c.off);
        EXPECT_EQ(l.DRC2ndRadioButton->Enabled(), c.second);
        EXPECT_EQ(l.DRC3rdRadioButton->Enabled(), c.third);
    }
    EXPECT_TRUE(Messages().empty());  // missing DRC files are not reported
    // The search leaves the program's folder as the current one and does not return to the folder
    // it was called from.
    EXPECT_EQ(qvn::sys::CurrentDirectory(), ProgramDirectory);
}

TEST_F(DemoListsTest, WithoutListFilesTheChoicesSayNoFilesExist) {
    driver.FillDemoEQLists();
    driver.FillDemoEffectsLists();
    // One message appears per list and not per control, in the order of the two calls.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No EQ71 Files Exist", "No FX71 Files Exist"}));
    const TDemoPanelLists& l = driver.DemoLists;
    for (TRadioButton* r : l.EQSelectRadioButton) {
        EXPECT_EQ(r->Caption(), "No Files Exist");
        EXPECT_FALSE(r->Enabled());
    }
    for (TRadioButton* r : l.EffectsLoadRadioButton) {
        EXPECT_EQ(r->Caption(), "No Files Exist");
        EXPECT_FALSE(r->Enabled());
    }
    // A choice without files keeps its button as a disabled notice and hides its combo box, so no
    // empty list can be opened.
    for (TComboBox* c : l.EQSelectComboBox) EXPECT_FALSE(c->Visible());
    for (TComboBox* c : l.EffectsLoadComboBox) EXPECT_FALSE(c->Visible());
}

TEST_F(DemoListsTest, EqualiserChoicesSelectTheFirstAndSecondName) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<std::string> list;
        std::string first, second;
    };
    // The rows build on each other, as files are not removed between them. Names come out in upper
    // case and sorted, so ROCK.EQ71 moves from first to third place. With one file both choices
    // fall back to the same name.
    const Case cases[] = {
        {"one file", {"rock.eq71"}, {"ROCK.EQ71"}, "ROCK.EQ71", "ROCK.EQ71"},
        // With the file of the case before.
        {"three files", {"jazz.eq71", "POP.EQ71"}, {"JAZZ.EQ71", "POP.EQ71", "ROCK.EQ71"},
         "JAZZ.EQ71", "POP.EQ71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : c.files) dir.Write(f, "");
        // The lists are filled again on the same controls, so the old items have to be replaced.
        // If they were added to, the second row would show four names instead of three.
        driver.FillDemoEQLists();
        EXPECT_EQ(DemoEQFileList, c.list);
        const TDemoPanelLists& l = driver.DemoLists;
        for (int k = 0; k < 2; ++k) {
            std::vector<std::string> items(l.EQSelectComboBox[k]->Items()->begin(),
                                           l.EQSelectComboBox[k]->Items()->end());
            EXPECT_EQ(items, c.list);
            EXPECT_TRUE(l.EQSelectComboBox[k]->Enabled());
            EXPECT_TRUE(l.EQSelectRadioButton[k]->Enabled());
            EXPECT_TRUE(l.EQSelectRadioButton[k]->Visible());
        }
        EXPECT_EQ(l.EQSelectComboBox[0]->Text(), c.first);
        EXPECT_EQ(l.EQSelectComboBox[1]->Text(), c.second);
        EXPECT_EQ(l.EQSelectRadioButton[0]->Caption(), c.first);
        EXPECT_EQ(l.EQSelectRadioButton[1]->Caption(), c.second);
        // The first choice is shown by its button alone, yet its hidden box holds the same items
        // and text as if it were visible. Only the second choice offers a list to pick from.
        EXPECT_FALSE(l.EQSelectComboBox[0]->Visible());
        EXPECT_TRUE(l.EQSelectComboBox[1]->Visible());
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DemoListsTest, EffectsChoiceKTakesNameKOrTheFirst) {
    Files({"hall.fx71", "ROOM.FX71", "Echo.Fx71"});
    driver.FillDemoEffectsLists();
    const std::vector<std::string> list = {"ECHO.FX71", "HALL.FX71", "ROOM.FX71"};
    EXPECT_EQ(DemoEffectsFileList, list);
    const TDemoPanelLists& l = driver.DemoLists;
    // There are four choices but three names: choices 0 to 2 take the name of the same index, and
    // choice 3 is beyond the list and falls back to the first. The order is that of the sorted
    // upper-case names, not that of the files above.
    const char* const expected[4] = {"ECHO.FX71", "HALL.FX71", "ROOM.FX71", "ECHO.FX71"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(l.EffectsLoadComboBox[k]->Items()->Count(), 3);
        EXPECT_EQ(l.EffectsLoadComboBox[k]->Text(), expected[k]);
        EXPECT_EQ(l.EffectsLoadRadioButton[k]->Caption(), expected[k]);
        EXPECT_TRUE(l.EffectsLoadRadioButton[k]->Enabled());
        EXPECT_EQ(l.EffectsLoadComboBox[k]->Visible(), k != 0);
    }
}

TEST_F(DemoListsTest, ThePanelsOwnSearchIsUsedWhenItHasOne) {
    // This file would appear as ROCK.EQ71 if the driver still searched the folder, so the names
    // set by the callback prove which search was used.
    Files({"rock.eq71"});
    int searches = 0;
    driver.DemoLists.FindEqFiles = [&searches] {
        ++searches;
        // The callback returns nothing. It hands over its result through the global list, which
        // the driver reads afterwards to fill the choices.
        DemoEQFileList = {"A.EQ71", "B.EQ71"};
    };
    driver.FillDemoEQLists();
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(driver.DemoLists.EQSelectRadioButton[1]->Caption(), "B.EQ71");
}

// ------------------------------------------------------- Detail GUI pages

// A page as the Detail GUI rules see it.
struct StandInPage {
    // Both pages write to the same log, so it records the order of calls across the two and not
    // just within one. The page does not own the log, which has to outlive it.
    std::vector<std::string>* log;
    const char* name;
    bool visible = false;
    void RefreshNodeGlyphs() { log->push_back(std::string(name) + " glyphs"); }
    bool Visible() const { return visible; }
    void Show() {
        log->push_back(std::string(name) + " show");
        // Visible answers true from here on. A rule that asked again after Show would find page 1
        // visible and log a further "1 front", which the first row would catch.
        visible = true;
    }
    void BringToFront() { log->push_back(std::string(name) + " front"); }
};

TEST(DetailPages, GlyphsThenTheShowRule) {
    struct Case {
        const char* name;
        bool visible1, visible2;
        std::vector<std::string> last;  // after both glyph refreshes
    };
    // With exactly one page open, that page comes to the front; with none, page 1 is opened. When
    // both are open nothing is raised, so the order of the windows stays as the user left it.
    const Case cases[] = {
        {"neither visible: page 1 shown", false, false, {"1 show"}},
        {"page 1 visible: to the front", true, false, {"1 front"}},
        {"page 2 visible: to the front", false, true, {"2 front"}},
        {"both visible: nothing", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        StandInPage page1{&log, "1", c.visible1};
        StandInPage page2{&log, "2", c.visible2};
        ShowDetailPages(&page1, &page2);
        // The glyphs of both pages are refreshed in every row, also on a page that is not visible,
        // and before any page is shown or raised.
        std::vector<std::string> expected = {"1 glyphs", "2 glyphs"};
        expected.insert(expected.end(), c.last.begin(), c.last.end());
        EXPECT_EQ(log, expected);
    }
}

// ------------------------------------------------------ re-pointed globals

TEST(SecondFamilyDrivers, RepointedGlobalsArePutBackWhenTheDriverGoes) {
    // These stand for the windows the globals point to at first. They are declared outside the
    // inner block because the globals point to them again after the driver is gone.
    TForm startUpWindow;
    TForm startUpOther;
    TForm* global = &startUpWindow;
    TForm* other = &startUpOther;
    {
        // The windows are declared before the driver and so destroyed after it. The globals are
        // already back on the start-up windows when these go, and at no time do they point to a
        // destroyed one.
        TForm own1, own2, own3;
        TZVA7100 driver(0, 0x68, "ZVA7103 Control", 1);
        driver.RepointGlobal(global, &own1);
        driver.RepointGlobal(other, &own2);
        // The global has now gone from the start-up window to own1 and then to own3. Putting it
        // back has to skip own1, which is why the value from before the first change is the one
        // that counts.
        driver.RepointGlobal(global, &own3);  // a second time: back to the first
        EXPECT_EQ(global, &own3);
        EXPECT_EQ(other, &own2);
    }
    EXPECT_EQ(global, &startUpWindow);
    EXPECT_EQ(other, &startUpOther);
}

}  // namespace
}  // namespace qvn::test
