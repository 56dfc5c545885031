// The biquad group windows on chips of the simulated board: the file lists
// from the working folder, the block a "LOAD" writes, which register map a
// file goes into, and page 1's BQ buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bus/BusStatus.h"
#include "family2/BQ7100Unit.h"
#include "family2/ZOPPageFixture.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"

using Bytes = std::vector<std::uint8_t>;
using qvn::testing::Click;

namespace {

// The two simulated chips: kDev1 belongs to ConfigDataForms[0] and kDev2 to ConfigDataForms[1].
// Each expected block starts with one of them, which is how a test tells the chip that was
// written.
constexpr std::uint8_t kDev1 = 0x68, kDev2 = 0x6A;

// Biquad n (1-4) of the file has coefficient words 0x00nn0m0k: every data
// byte tells where it came from.
std::string NumberedFile(int biquads) {
    // One character per biquad number, so 10, 11 and 12 become QA, QB and QC. Calling with more
    // than 12 would index past the end of the string.
    static const char* digits = "0123456789ABC";
    std::string text = "/ numbered coefficients\n";
    for (int q = 1; q <= biquads; ++q) {
        text += std::string("Q") + digits[q] + "\n";
        for (int c = 1; c <= 5; ++c) {
            char line[32];
            std::snprintf(line, sizeof line, "00 %02X %02X 00 \n", q, c);
            text += line;
        }
    }
    return text;
}
// The write a load of NumberedFile must cause: chip, subaddress, then 20 data bytes per biquad.
// Four biquads make 82 bytes and twelve make 242. Biquad 2, coefficient 3 is 00 02 03 00, so a
// swapped or shifted word shows in the comparison.
Bytes NumberedBlock(std::uint8_t chip, std::uint8_t sub, int biquads) {
    Bytes out = {chip, sub};
    for (int q = 1; q <= biquads; ++q)
        for (int c = 1; c <= 5; ++c) out.insert(out.end(), {0x00, std::uint8_t(q), std::uint8_t(c), 0x00});
    return out;
}

class BiquadWindows : public ::testing::Test {
protected:
    BiquadWindows() : bench({{"ZVA7100", kDev1}, {"ZVA7100", kDev2}}) {
        savedCwd_ = qvn::sys::CurrentDirectory();
        // Only the files a test writes.
        for (const auto& e : std::filesystem::directory_iterator(bench.dir.Path()))
            if (qvn::sys::WildcardMatch("*.EQ710X", e.path().filename().string())) std::filesystem::remove(e.path());
        bq4 = std::make_unique<TBQ4_7100Form>(0, nullptr, &bank, kDev1, kDev2);
        bq12 = std::make_unique<TBQ12_7100Form>(0, nullptr, &bank, kDev1, kDev2);
        // The globals only borrow the windows, which the unique_ptrs own. The page's BQ buttons
        // are expected to bring up these same two objects.
        BQ4_7100Form = bq4.get();
        BQ12_7100Form = bq12.get();
        bq4->Show();
        bq12->Show();
        // Start-up traffic is dropped here, after both windows are shown, so a test sees only the
        // writes it causes itself.
        bench.board().SetTracing(false);
        bench.ClearWrites();
    }
    ~BiquadWindows() override {
        // The members are destroyed after this body has run, so the globals are cleared while the
        // windows still exist and never dangle.
        BQ4_7100Form = nullptr;
        BQ12_7100Form = nullptr;
        qvn::sys::SetCurrentDirectory(savedCwd_);
    }
    std::vector<Bytes> Writes() const { return bench.WritesButPolls(); }
    // Every data byte of the map, entry by entry.
    static Bytes Image(const TConfigData7100Form& map) {
        Bytes out;
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // not end. Subaddresses without an entry are skipped; the others give their first element
        // plus DataByteCount more.
        for (int s = 0; s < 256; ++s)
            if (const TRegisterEntry* e = map.EntryAddress(std::uint8_t(s)))
                out.insert(out.end(), e, e + 1 + map.DataByteCount(std::uint8_t(s), std::uint8_t(s)));
        return out;
    }
    static std::vector<std::string> Texts(const std::vector<TComboBox*>& boxes) {
        std::vector<std::string> out;
        for (TComboBox* b : boxes) out.push_back(b->Text());
        return out;
    }

    // Declared before the windows, so the bench is built first and destroyed last. The same holds
    // for bank, whose address both windows are given.
    qvn::test::PageBench bench;
    int bank = 0;
    std::unique_ptr<TBQ4_7100Form> bq4;
    std::unique_ptr<TBQ12_7100Form> bq12;

private:
    std::string savedCwd_;
};

TEST_F(BiquadWindows, GroupLoadWritesTheWholeGroupInOneBlockToTheWindowsChipOnly) {
    // One file of 12 biquads serves both windows: a four-biquad group is expected to take only Q1
    // to Q4 from it.
    bench.dir.Write("NUM.EQ710X", NumberedFile(12));
    const Bytes chip2Before = Image(*ConfigDataForms[1]);
    struct Case {
        TBiquadGroupForm* window;
        int group;
        std::uint8_t sub;
        int biquads;
    };
    // Subaddresses do not rise evenly with the group number: groups 1, 4 and 6 start at 0x34, 0x40
    // and 0x48, but group 2 starts at 0x3C (see the failing load below). Take them from the map,
    // not from a formula.
    for (const Case& c : {Case{bq4.get(), 4, 0x40, 4}, Case{bq4.get(), 1, 0x34, 4}, Case{bq4.get(), 6, 0x48, 4},
                          Case{bq12.get(), 3, 0x67, 12}}) {
        SCOPED_TRACE(c.group);
        bench.ClearWrites();
        c.window->ComboBoxes[std::size_t(c.group - 1)]->SetText("NUM.EQ710X");
        Click(c.window->LoadBitBtns[std::size_t(c.group - 1)]);
        EXPECT_EQ(Writes(), std::vector<Bytes>{NumberedBlock(kDev1, c.sub, c.biquads)});
        EXPECT_EQ(ConfigDataForms[0]->Changed(), 1);
    }
    EXPECT_EQ(Image(*ConfigDataForms[1]), chip2Before);
}

TEST_F(BiquadWindows, ListsTakeTheSortedUpperCaseNamesAndSpreadThemOverTheBoxes) {
    for (const char* n : {"c.eq710x", "A.EQ710X", "b.EQ710X"}) bench.dir.Write(n, NumberedFile(4));
    // A file with another extension must stay out of the lists.
    bench.dir.Write("OTHER.LD710X", "");
    bq4->SelectDevice(1, "2nd 7100 Page 1");
    bq12->SelectDevice(1, "2nd 7100 Page 1");
    // Box i shows name i while there are names, and the remaining boxes fall back to the first.
    // With three files, boxes 4 to 6 therefore all show A.EQ710X.
    EXPECT_EQ(Texts(bq4->ComboBoxes),
              (std::vector<std::string>{"A.EQ710X", "B.EQ710X", "C.EQ710X", "A.EQ710X", "A.EQ710X", "A.EQ710X"}));
    EXPECT_EQ(Texts(bq12->ComboBoxes), (std::vector<std::string>{"A.EQ710X", "B.EQ710X", "C.EQ710X"}));
    EXPECT_EQ(bq4->ComboBoxes[5]->Items()->Count(), 3);
    EXPECT_EQ(bq4->Caption(), "2nd 7100 Page 1");
    EXPECT_TRUE(qvn::testing::ShownMessages().empty());
}

TEST_F(BiquadWindows, SixtyFilesListTheFirstFifty) {
    for (int i = 0; i < 60; ++i) {
        char name[16];
        // The two-digit number makes name order equal number order, so the fifty names kept are
        // F00 to F49.
        std::snprintf(name, sizeof name, "F%02d.EQ710X", i);
        bench.dir.Write(name, "");
    }
    bq12->RefreshFilterLists();
    ASSERT_EQ(bq12->FileNames().size(), 50u);
    EXPECT_EQ(bq12->FileNames().front(), "F00.EQ710X");
    EXPECT_EQ(bq12->FileNames().back(), "F49.EQ710X");
    EXPECT_EQ(bq12->ComboBoxes[0]->Items()->Count(), 50);
    EXPECT_EQ(Texts(bq12->ComboBoxes), (std::vector<std::string>{"F00.EQ710X", "F01.EQ710X", "F02.EQ710X"}));
}

TEST_F(BiquadWindows, WithoutFilesTheBoxesKeepTheirTextAndLoadWritesTheMapUnchanged) {
    bq4->SelectDevice(0, "1st 7100 Page 1");
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].text, "No EQ710X Files Exist");
    EXPECT_EQ(bq4->ComboBoxes[0]->Text(), "Filter Set 1");

    const Bytes before = Image(*ConfigDataForms[0]);
    // The box text is used as the file name. No file is called "Filter Set 1", so the status line
    // reports it and group 1 still goes out from the map: 2 + 4 * 5 * 4 = 82 bytes.
    Click(bq4->LoadBitBtns[0]);
    EXPECT_EQ(bench.status.texts.back(), "Error: Filter Set 1");
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].size(), 2u + 80u);
    EXPECT_EQ(Writes()[0][1], 0x34);
    EXPECT_EQ(Image(*ConfigDataForms[0]), before);
}

// A failure inside the load (here the status line cannot take the report of
// a missing file) hides the window and shows the low-resources warning; the
// group still goes out from the map as it is.
TEST_F(BiquadWindows, AFailingLoadHidesTheWindowAndWarns) {
    for (TBiquadGroupForm* window : {static_cast<TBiquadGroupForm*>(bq4.get()),
                                     static_cast<TBiquadGroupForm*>(bq12.get())}) {
        SCOPED_TRACE(window->Caption());
        window->Show();
        bench.ClearWrites();
        const int warnings = bench.host.warnings;
        const Bytes before = Image(*ConfigDataForms[0]);
        window->ComboBoxes[1]->SetText("MISSING.EQ710X");
        const qvn::bus::StatusSink previous =
            qvn::bus::SetStatusSink([](const std::string&, bool) { throw std::bad_alloc(); });
        const bool clicked = Click(window->LoadBitBtns[1]);
        // Restored before the first ASSERT, which would leave the test on failure and keep the
        // throwing sink installed for later tests.
        qvn::bus::SetStatusSink(previous);
        ASSERT_TRUE(clicked);
        EXPECT_FALSE(window->Visible());
        EXPECT_EQ(bench.host.warnings, warnings + 1);
        ASSERT_EQ(Writes().size(), 1u);
        EXPECT_EQ(Writes()[0][1], window == bq4.get() ? 0x3C : 0x5B);
        EXPECT_EQ(Image(*ConfigDataForms[0]), before);
    }
}

TEST_F(BiquadWindows, EveryBQ4ButtonOfAPageActsOnThatPagesChip) {
    bench.dir.Write("NUM.EQ710X", NumberedFile(4));
    ZOPPage1[1]->SetCaption("2nd 7100 Page 1");
    bq4->Hide();
    bq12->Hide();
    ZOPPage1[1]->Show();
    for (int n : {1, 4, 6}) {
        SCOPED_TRACE(n);
        // Sends the window back to chip 1 on each turn, so every button has to select chip 2 by
        // itself.
        bq4->SelectDevice(0, "1st 7100 Page 1");
        Click(ZOPPage1[1]->BQ4Buttons[std::size_t(n - 1)]);
        EXPECT_TRUE(bq4->Visible());
        EXPECT_EQ(bq4->DeviceIndex(), 1);
        EXPECT_EQ(bq4->Caption(), "2nd 7100 Page 1");
    }
    const Bytes chip1Before = Image(*ConfigDataForms[0]);
    bench.ClearWrites();
    // No SetText is needed: NUM.EQ710X is the only file, so selecting the device has put it in all
    // six boxes.
    Click(bq4->LoadBitBtns[3]);
    EXPECT_EQ(Writes(), std::vector<Bytes>{NumberedBlock(kDev2, 0x40, 4)});
    EXPECT_EQ(Image(*ConfigDataForms[0]), chip1Before);

    Click(ZOPPage1[1]->BQ12Buttons[2]);
    EXPECT_TRUE(bq12->Visible());
    EXPECT_EQ(bq12->DeviceIndex(), 1);
    Click(bq12->AOKBitBtn);
    EXPECT_FALSE(bq12->Visible());
}

}  // namespace
