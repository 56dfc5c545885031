// The two block-diagram pages: where their parts stand, which labels a node
// press lights, and what LOAD, SAVE, the page switch and CLOSE do to the
// chip of the page that was pressed.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOPPageFixture.h"
#include "app/AppFixture.h"
#include "bus/BusStatus.h"
#include "family2/GainNodeTable.h"

using qvn::family2::FindGainNodeButton;
using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;
using qvn::test::PageBench;
using qvn::test::Node;
using qvn::test::PageOf;
using Bytes = std::vector<std::uint8_t>;
namespace ui = qvn::testing;

namespace {

// The names of the labels that are lit, in no order.
std::set<std::string> Lit(const TZOPPage& page, const TZOPPage::TPageDesign& design) {
    // A label counts as lit when its colour is clLime. Each name in the design must have a label
    // on the page, because the pointer found is used at once. Dither buttons are not labels and so
    // do not appear here.
    std::set<std::string> lit;
    for (int i = 0; i < design.LabelCount; ++i)
        if (page.FindLabel(design.Labels[i].Name)->Color() == clLime) lit.insert(design.Labels[i].Name);
    return lit;
}

// Page 1 gives the first design and any other number the second.
const TZOPPage::TPageDesign& DesignOf(int page) {
    return page == 1 ? TZOPFormPage1::Design() : TZOPFormPage2::Design();
}

// ------------------------------------------------------------- layout

TEST(ZOPPageLayout, WindowsByChipOrder) {
    // Captions and offsets follow the order of the 7100 chips, not the positions. The chip at
    // position 2 is the second 7100, so its page 1 stands 20 further right and down: 252 + 20 =
    // 272 and 106 + 20 = 126. The one at position 3 is the third and moves by 40, to 292 and 146.
    PageBench bench({{"ZVA7100", 0x68}, {"ZVA7001", 0x6A}, {"ZVA7100", 0x6C}, {"ZVA7100", 0x6E}});
    const struct {
        int page, position;
        const char* caption;
        int left, top, width, height;
    } cases[] = {
        {1, 0, "1st 7100 Page 1", 252, 106, 720, 538}, {2, 0, "1st 7100 Page 2", 322, 89, 719, 536},
        {1, 2, "2nd 7100 Page 1", 272, 126, 720, 538}, {2, 2, "2nd 7100 Page 2", 342, 109, 719, 536},
        {1, 3, "3rd 7100 Page 1", 292, 146, 720, 538}, {2, 3, "3rd 7100 Page 2", 362, 129, 719, 536},
    };
    for (const auto& c : cases) {
        const TZOPPage* p = PageOf(c.page, c.position);
        ASSERT_NE(p, nullptr) << c.caption;
        EXPECT_EQ(p->Caption(), c.caption);
        EXPECT_EQ(p->Left(), c.left) << c.caption;
        EXPECT_EQ(p->Top(), c.top) << c.caption;
        EXPECT_EQ(p->ClientWidth(), c.width) << c.caption;
        EXPECT_EQ(p->ClientHeight(), c.height) << c.caption;
        EXPECT_EQ(p->BorderStyle(), bsSingle);
        EXPECT_EQ(p->BorderIcons(), unsigned(biSystemMenu | biMinimize));
        EXPECT_FALSE(p->Visible()) << c.caption;
        // DeviceIndex is the configuration position, unlike the caption: the "3rd" pages carry 3,
        // not 2.
        EXPECT_EQ(p->DeviceIndex, c.position);
    }
    // A chip of another type leaves its slots null, so code that walks the positions has to expect
    // gaps.
    EXPECT_EQ(ZOPPage1[1], nullptr);
    EXPECT_EQ(ZOPPage2[1], nullptr);
    // The order counts from zero, so 3 gives "4th". No fourth 7100 is on this bench; the caption
    // is asked for directly.
    EXPECT_EQ(ZOPPageCaption(3, 2), "4th 7100 Page 2");
}

TEST(ZOPPageLayout, EveryNodeButtonOfTheTableOnItsOwnPage) {
    PageBench bench({{"ZVA7100", 0x68}});
    // Indexed by page number, which is why slot 0 exists and stays unused.
    int onPage[3] = {0, 0, 0};
    for (int row = 0; row < kGainNodeCount; ++row) {
        const auto& r = kGainNodeTable[row];
        TSpeedButton* b = PageOf(r.Page, 0)->NodeButton(row);
        ASSERT_NE(b, nullptr) << r.Button;
        // 3 - Page turns 1 into 2 and 2 into 1. The other page must answer null for this row, so
        // callers that go through all rows on one page have to test the pointer.
        EXPECT_EQ(PageOf(3 - r.Page, 0)->NodeButton(row), nullptr) << r.Button;
        EXPECT_EQ(b->Name(), r.Button);
        EXPECT_EQ(b->Left(), r.Left) << r.Button;
        EXPECT_EQ(b->Top(), r.Top) << r.Button;
        EXPECT_EQ(b->Width(), r.Width) << r.Button;
        EXPECT_EQ(b->Height(), r.Height) << r.Button;
        EXPECT_EQ(b->Hint(), r.Hint) << r.Button;
        EXPECT_TRUE(b->ShowHint() && b->Flat()) << r.Button;
        // RowOfButton has to undo NodeButton, so that a pressed button leads back to its own table
        // row.
        EXPECT_EQ(PageOf(r.Page, 0)->RowOfButton(b), row);
        ++onPage[r.Page];
    }
    // A row moved to the other page changes both counts, even if its button is otherwise built
    // correctly.
    EXPECT_EQ(onPage[1], 65);
    EXPECT_EQ(onPage[2], 53);
}

TEST(ZOPPageLayout, LabelsBlocksAndPanelsWhereThePagesPutThem) {
    PageBench bench({{"ZVA7100", 0x68}});
    const struct {
        int page;
        const char* name;
        const char* caption;
        int left, top, width, height;  // width 0: size not checked (labels fit their text)
    } cases[] = {
        {1, "ALabel", " A ", 101, 33, 0, 0},
        {1, "HLabel", " H ", 101, 496, 0, 0},
        {1, "aaLabel1", "aa", 622, 179, 0, 0},
        {1, "zLabel1", "Z", 636, 464, 0, 0},
        {1, "BQ4Button4", "BQ4", 476, 214, 25, 25},
        {1, "RDButton2", "RD", 500, 264, 25, 25},
        {1, "BQ12Button3", "BQ12", 674, 348, 32, 31},
        {1, "G6Button", "", 134, 454, 12, 12},
        {1, "H4Button", "", 166, 501, 12, 12},
        {1, "Panel1", "", 264, 500, 265, 36},
        {1, "Page2BitBtn", "PAGE2", 202, 5, 54, 22},
        {1, "MapPanel", "", 648, 8, 65, 54},
        {1, "Image2", "", 0, 0, 720, 538},
        {2, "ZLabel", " Z ", 606, 489, 0, 0},
        {2, "Ch3Label", " Ch3 ", 6, 416, 0, 0},
        {2, "rLabel2", " r ", 324, 129, 0, 0},
        {2, "xLabel1", " x ", 453, 282, 0, 0},
        {2, "BTButton1", "B&&T", 54, 80, 27, 25},
        {2, "VolButton3", "Vol", 146, 477, 25, 25},
        {2, "LoudButton2", "Loud", 166, 222, 29, 25},
        {2, "DRCButton1", "DRC1,2", 210, 130, 44, 33},
        {2, "DRCButton2", "DRC3", 190, 350, 44, 33},
        {2, "DelayButton2", "Delay 2", 401, 188, 39, 18},
        {2, "Dither3Button", "Dither3", 312, 453, 39, 18},
        {2, "SpectAnalBitBtn", "S.A.", 392, 136, 49, 25},
        {2, "Panel1", "", 216, 496, 265, 40},
        {2, "LoadBitBtn", "LOAD", 10, 8, 54, 22},
        {2, "Page1BitBtn", "PAGE1", 202, 8, 54, 22},
        {2, "MapPanel", "", 8, 264, 65, 54},
        {2, "Image1", "", 2, -2, 713, 537},
    };
    for (const auto& c : cases) {
        // Find looks through controls of different kinds by name; the casts below sort out which
        // kind came back.
        TControl* control = PageOf(c.page, 0)->Find(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->Left(), c.left) << c.name;
        EXPECT_EQ(control->Top(), c.top) << c.name;
        if (c.width) {
            EXPECT_EQ(control->Width(), c.width) << c.name;
            EXPECT_EQ(control->Height(), c.height) << c.name;
        }
        // Captions are compared as stored, so "B&&T" keeps the doubled ampersand that the VCL
        // draws as a single one. A control that is neither a label nor a button, such as a panel,
        // goes through without a caption check.
        if (auto* l = dynamic_cast<TLabel*>(control)) {
            EXPECT_EQ(l->Caption(), c.caption) << c.name;
        } else if (auto* b = dynamic_cast<TButton*>(control)) {
            EXPECT_EQ(b->Caption(), c.caption) << c.name;
        }
    }
    // The bit buttons of page 2 and the command panels.
    EXPECT_NE(dynamic_cast<TBitBtn*>(ZOPPage2[0]->Find("Dither1Button")), nullptr);
    // The kind matters here: these two must be bit buttons, while the delay block below must not
    // be one.
    EXPECT_NE(dynamic_cast<TBitBtn*>(ZOPPage2[0]->Find("SpectAnalBitBtn")), nullptr);
    EXPECT_EQ(dynamic_cast<TBitBtn*>(ZOPPage2[0]->Find("DelayButton1")), nullptr);
    for (int page = 1; page <= 2; ++page) {
        const TZOPPage* p = PageOf(page, 0);
        for (TBitBtn* b : {p->LoadBitBtn, p->SaveBitBtn, p->CloseBitBtn, p->SwitchBitBtn}) {
            EXPECT_EQ(b->Font()->Style(), unsigned(fsBold));
            EXPECT_EQ(b->Font()->Color(), clMaroon);
        }
        EXPECT_EQ(p->Panel1->BevelInner(), bvLowered);
        EXPECT_EQ(p->Panel1->BorderStyle(), bsSingle);
    }
    // Two labels of the same page have different fonts, so the font belongs to the label's design
    // and not to the page.
    EXPECT_EQ(ZOPPage2[0]->FindLabel("sLabel1")->Font()->Name(), "Arial");
    EXPECT_EQ(ZOPPage2[0]->FindLabel("iLabel1")->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(ZOPPage1[0]->FindLabel("YLabel1")->Font()->PixelSize(), 16);
    EXPECT_EQ(ZOPPage1[0]->FindLabel("YLabel1")->Font()->Style(), unsigned(fsBold));
}

// ---------------------------------------------------------- node labels

TEST(ZOPPageNodes, APressLightsTheEndsOfItsNodeOnly) {
    PageBench bench({{"ZVA7100", 0x68}});
    const struct {
        int page;
        const char* button;
        std::set<std::string> lit;
    } cases[] = {
        {1, "A2dButton", {"ALabel", "dLabel1"}},
        {1, "ftohgButton", {"fLabel1", "hLabel1", "gLabel1"}},
        {1, "RD1bypassButton", {"aLabel1", "abLabel1"}},
        {1, "RD1gainButton", {"aLabel1", "abLabel1"}},
        {1, "RD3bypassButton", {"fLabel1", "adLabel1"}},
        {1, "G2YButton", {"GLabel", "YLabel1"}},
        {1, "H2zButton", {"HLabel", "zLabel1"}},
        {1, "etoaaButton", {"eLabel1", "aaLabel1"}},
        {2, "ch1touButton", {"Ch1Label", "uLabel1"}},
        {2, "BT3towButton", {"BT3Label", "wLabel1"}},
        {2, "jtooButton", {"jLabel1", "oLabel1"}},
        {2, "j2oButton", {"jLabel1", "oLabel1"}},
        {2, "n2qButton", {"nLabel1", "qLabel1"}},
        {2, "xtopButton", {"xLabel1", "pLabel1"}},
        {2, "r2stButton", {"rLabel1", "rLabel2", "sLabel1", "tLabel1"}},
        {2, "otorButton", {"oLabel1", "rLabel1", "rLabel2"}},
        {2, "z2UButton", {"zLabel1", "ULabel"}},
        {2, "r2ZButton", {"rLabel1", "rLabel2", "ZLabel"}},
        {2, "Dither2topButton", {"pLabel1"}},
    };
    // The labels are not reset between cases. As the sets are compared whole, each press must also
    // put out what the previous case lit on that page.
    for (const auto& c : cases) {
        TZOPPage* page = PageOf(c.page, 0);
        page->Show();
        ASSERT_TRUE(ui::Click(Node(page, c.button))) << c.button;
        // Where a signal has several labels, all of them light: r2stButton lights both r labels
        // plus s and t, four in all. Dither2topButton lights p alone, because its source is a
        // button and not a label. The bypass and gain nodes of RD1 light the same pair.
        EXPECT_EQ(Lit(*page, DesignOf(c.page)), c.lit) << c.button;
    }
}

TEST(ZOPPageNodes, ASecondPressPutsTheFirstNodesLabelsBack) {
    PageBench bench({{"ZVA7100", 0x68}});
    TZOPFormPage1* p1 = ZOPPage1[0];
    p1->Show();
    ui::Click(Node(p1, "A2dButton"));
    ui::Click(Node(p1, "btohButton"));
    EXPECT_EQ(Lit(*p1, TZOPFormPage1::Design()), (std::set<std::string>{"bLabel1", "hLabel1"}));
    // The two labels go back to different colours, so the page must restore each label's own
    // colour and not one common to all.
    EXPECT_EQ(p1->FindLabel("ALabel")->Color(), clBtnFace);
    EXPECT_EQ(p1->FindLabel("dLabel1")->Color(), clWhite);

    // A dither node greens its Dither button's caption; the next press
    // turns it black again.
    TZOPFormPage2* p2 = ZOPPage2[0];
    p2->Show();
    // Lit cannot see this end of the node, hence the look at the button's font. The second Dither
    // button is checked as well, to show that the others stay black.
    ui::Click(Node(p2, "Dither1tooButton"));
    EXPECT_EQ(p2->DitherButtons[0]->Font()->Color(), clLime);
    EXPECT_EQ(p2->DitherButtons[1]->Font()->Color(), clBlack);
    // A node without a dither end must still clear the caption that the last one turned green.
    ui::Click(Node(p2, "u2iButton"));
    EXPECT_EQ(p2->DitherButtons[0]->Font()->Color(), clBlack);
    EXPECT_EQ(Lit(*p2, TZOPFormPage2::Design()), (std::set<std::string>{"uLabel1", "iLabel1"}));
}

TEST(ZOPPageNodes, LegendAndInertButtons) {
    PageBench bench({{"ZVA7100", 0x68}});
    TZOPFormPage1* p1 = ZOPPage1[0];
    TZOPFormPage2* p2 = ZOPPage2[0];
    p1->Show();
    p2->Show();
    // Page 1's legend glyphs are further buttons of node d to aa.
    for (TSpeedButton* b : p1->LegendButtons) {
        // All the legend buttons light the same pair. Without this reset a dead button would pass
        // on the labels left by the one before it.
        p1->ResetNodeLabels();
        ASSERT_TRUE(ui::Click(b));
        EXPECT_EQ(Lit(*p1, TZOPFormPage1::Design()), (std::set<std::string>{"dLabel1", "aaLabel1"}));
    }
    // Page 2's legend and page 1's G4 to H6 do nothing.
    ui::Click(Node(p2, "v2kButton"));
    // The v2k press first leaves v and k lit. The legend presses must leave exactly that pair, so
    // they may neither light a label nor put one out.
    for (TSpeedButton* b : p2->LegendButtons) ASSERT_TRUE(ui::Click(b));
    EXPECT_EQ(Lit(*p2, TZOPFormPage2::Design()), (std::set<std::string>{"vLabel1", "kLabel1"}));
    // Here the start is the opposite, with no label lit, so a single one lit by an inert button
    // would show.
    p1->ResetNodeLabels();
    for (TSpeedButton* b : p1->InertButtons) ASSERT_TRUE(ui::Click(b));
    EXPECT_TRUE(Lit(*p1, TZOPFormPage1::Design()).empty());
    // The count makes sure that the loop above really had buttons to press.
    EXPECT_EQ(p1->InertButtons.size(), 6u);
    EXPECT_TRUE(bench.Writes().empty());
}

// ------------------------------------------------------- command panel

TEST(ZOPPageCommands, LoadSendsTheFileToThePagesChip) {
    // A first-family chip at position 0: the pages of position 1 still work
    // on position 1.
    PageBench bench({{"ZVA7002", 0x6A}, {"ZVA7100", 0x68}});
    // A line is X with the subaddress in hex, then the data bytes. "X8a 00 80 00 00" becomes the
    // frame 68 8A 00 80 00 00: chip address, subaddress, data. The lower-case digits must be read
    // as well.
    bench.dir.Write("two.cfg", "X01 01 02 03 04\nX8a 00 80 00 00\n");
    for (int page = 1; page <= 2; ++page) {
        TZOPPage* p = PageOf(page, 1);
        p->Show();
        // The bench records over the whole test, so writes and reports are emptied on each turn;
        // otherwise page 2 would be judged with page 1's frames in the list.
        bench.ClearWrites();
        bench.status.texts.clear();
        // The answer to the dialog has to be set before the click that opens it.
        ui::ChooseNextFile("two.cfg");
        ASSERT_TRUE(ui::Click(p->LoadBitBtn));
        // The frames are compared as a whole list: the file's order, one frame a line, and the
        // address of position 1, not 6A of the chip at position 0.
        EXPECT_EQ(bench.Writes(), (std::vector<Bytes>{{0x68, 0x01, 0x01, 0x02, 0x03, 0x04},
                                                      {0x68, 0x8A, 0x00, 0x80, 0x00, 0x00}}))
            << "page " << page;
        // LOAD fills the map as well as the chip. The data begins at byte 1 of the entry, so the
        // file's second data byte, 80, is found at index 2.
        EXPECT_EQ(ConfigDataForms[1]->EntryAt(0x8A)[2], 0x80);
        const ui::ShownFileDialog& d = ui::ShownFileDialogs().back();
        EXPECT_FALSE(d.save);
        EXPECT_EQ(d.defaultExt, "CFG");
        EXPECT_EQ(d.fileName, "*.cfg");
        // A load that works says nothing on the status line.
        EXPECT_TRUE(bench.status.texts.empty());
        EXPECT_TRUE(p->Visible());
    }
}

TEST(ZOPPageCommands, LoadCancelledReportsAndSendsNothing) {
    PageBench bench({{"ZVA7100", 0x68}});
    ZOPPage1[0]->Show();
    // A mark in the map, to show that a cancelled LOAD does not clear or reload it.
    ConfigDataForms[0]->EntryAt(0x01)[2] = 0x40;
    ui::CancelNextFileDialog();
    ASSERT_TRUE(ui::Click(ZOPPage1[0]->LoadBitBtn));
    // The report has the form used for a file that fails, with no name after the colon. SAVE
    // differs: its Cancel is silent.
    EXPECT_EQ(bench.status.texts, (std::vector<std::string>{"Error: "}));
    EXPECT_TRUE(bench.Writes().empty());
    EXPECT_EQ(ConfigDataForms[0]->EntryAt(0x01)[2], 0x40);
    EXPECT_TRUE(ZOPPage1[0]->Visible());
    // Cancel is an ordinary outcome: the page stays up and no warning is raised, unlike an
    // exception in the work.
    EXPECT_EQ(bench.host.warnings, 0);
}

TEST(ZOPPageCommands, SaveWritesTheMapOfThePagesChip) {
    PageBench bench({{"ZVA7001", 0x6A}, {"ZVA7100", 0x68}, {"ZVA7100", 0x6C}});
    // The two maps get different marks in the same byte, so a file saved from the wrong chip could
    // not equal the expected one.
    ConfigDataForms[1]->EntryAt(0x01)[4] = 0x11;
    ConfigDataForms[2]->EntryAt(0x01)[4] = 0x22;
    // The expected file is written by the map itself, which leaves the file format out of this
    // test: the page need only pick the right map and name.
    ConfigDataForms[2]->SaveRegisterFile("expected.cfg");
    // Emptied so that the checks below see what the page's SAVE reports and nothing earlier.
    bench.status.texts.clear();
    ZOPPage2[2]->Show();
    ui::ChooseNextFile("saved.cfg");
    ASSERT_TRUE(ui::Click(ZOPPage2[2]->SaveBitBtn));
    EXPECT_EQ(bench.dir.Read("saved.cfg"), bench.dir.Read("expected.cfg"));
    EXPECT_TRUE(ui::ShownFileDialogs().back().save);
    EXPECT_EQ(ui::ShownFileDialogs().back().defaultExt, "CFG");
    EXPECT_EQ(ui::ShownFileDialogs().back().fileName, "*.cfg");
    EXPECT_TRUE(bench.Writes().empty());

    // Cancel writes and reports nothing; a file that cannot be made is
    // reported by its name.
    ui::CancelNextFileDialog();
    // The earlier reports were emptied and the successful save added none, so the list must still
    // be empty after Cancel.
    ASSERT_TRUE(ui::Click(ZOPPage2[2]->SaveBitBtn));
    EXPECT_TRUE(bench.status.texts.empty());
    // The folder does not exist, so the file cannot be created.
    const std::string unwritable = (bench.dir.Path() / "no-such-folder" / "x.cfg").string();
    ui::ChooseNextFile(unwritable);
    // The failing save is made from the other page and the other chip, so both page classes are
    // seen to save.
    ZOPPage1[1]->Show();
    ASSERT_TRUE(ui::Click(ZOPPage1[1]->SaveBitBtn));
    // The full path appears as it was chosen, and the list holds this one report.
    EXPECT_EQ(bench.status.texts, (std::vector<std::string>{"Error: " + unwritable}));
}

TEST(ZOPPageCommands, PageSwitchAndClose) {
    PageBench bench({{"ZVA7001", 0x6A}, {"ZVA7100", 0x68}, {"ZVA7100", 0x6C}});
    // The second 7100 is used, so a switch that always took the first chip's pages would show up
    // in the checks on position 1.
    ZOPPage1[2]->Show();
    ASSERT_TRUE(ui::Click(ZOPPage1[2]->SwitchBitBtn));
    EXPECT_FALSE(ZOPPage1[2]->Visible());
    EXPECT_TRUE(ZOPPage2[2]->Visible());
    EXPECT_FALSE(ZOPPage2[1]->Visible());
    // The way back goes through page 2's own switch button, which must lead to page 1 of the same
    // chip.
    ASSERT_TRUE(ui::Click(ZOPPage2[2]->SwitchBitBtn));
    EXPECT_TRUE(ZOPPage1[2]->Visible());
    EXPECT_FALSE(ZOPPage2[2]->Visible());
    EXPECT_FALSE(ZOPPage1[1]->Visible());
    ASSERT_TRUE(ui::Click(ZOPPage1[2]->CloseBitBtn));
    EXPECT_FALSE(ZOPPage1[2]->Visible());
    EXPECT_TRUE(bench.Writes().empty());
}

TEST(ZOPPageCommands, AFailureInTheWorkHidesBothPagesAndWarns) {
    PageBench bench({{"ZVA7100", 0x68}});
    // Both pages are shown first, since hiding both can be seen only if both were visible.
    ZOPPage1[0]->Show();
    ZOPPage2[0]->Show();
    // The status line cannot take the report of the missing file.
    auto previous = qvn::bus::SetStatusSink([](const std::string&, bool) { throw std::bad_alloc(); });
    // The missing file makes LOAD report an error, and the sink above throws on that report. The
    // exception thus starts inside the button's work and must be caught there, because the click
    // itself still has to succeed.
    ui::ChooseNextFile("missing.cfg");
    ASSERT_TRUE(ui::Click(ZOPPage2[0]->LoadBitBtn));
    // The earlier sink goes back before the checks, so that later reports no longer meet the one
    // that throws.
    qvn::bus::SetStatusSink(previous);
    EXPECT_FALSE(ZOPPage1[0]->Visible());
    EXPECT_FALSE(ZOPPage2[0]->Visible());
    // One failure gives one warning, although two pages were hidden.
    EXPECT_EQ(bench.host.warnings, 1);
}

TEST(ZOPPageCommands, ChannelRadioChecksOnlyTheChosenOne) {
    // What the Vol, Loud and DRC buttons do to their window's channel radio
    // buttons, whichever was checked before.
    struct Radios : TForm {
        TRadioButton* r[3];
        int clicks[3] = {0, 0, 0};
        Radios() {
            for (int i = 0; i < 3; ++i) {
                r[i] = new TRadioButton(this);
                // The index is captured by value, because the handler runs long after the loop
                // variable is gone.
                r[i]->OnClick = [this, i] { ++clicks[i]; };
            }
            Create();
        }
    };
    // All nine pairs of old and new choice are tried, each with a new window so that no state is
    // carried over.
    for (int before = 0; before < 3; ++before)
        for (int n = 1; n <= 3; ++n) {
            Radios w;
            w.r[before]->SetChecked(true);
            // Checking a radio button from code fires its OnClick too, so the click from the
            // set-up is taken out of the count.
            w.clicks[before] = 0;
            // The channel number starts at 1, so n picks the button at index n - 1.
            CheckChannelRadio({w.r[0], w.r[1], w.r[2]}, n);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(w.r[i]->Checked(), i == n - 1) << before << " " << n << " " << i;
                // A click is expected just where the choice changes. With before 0 and n 2, the
                // button at index 1 counts one click and the others none; with before 1 and n 2 it
                // was already checked, so none of the three counts any.
                EXPECT_EQ(w.clicks[i], i == n - 1 && i != before ? 1 : 0) << before << " " << n << " " << i;
            }
        }
}

}  // namespace

namespace qvn::test {
namespace {

// These pages come from the application's own start-up and not from PageBench, hence the other
// fixture.
class ZOPPageStartUp : public AppFixture {};

TEST_F(ZOPPageStartUp, TheStartUpInstancesServeNoChip) {
    // The fakes have to be in place before Start and stay until the end of the test.
    ScopedFakeDrivers fakes(events);
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub") + Bypass), -1);
    // These two instances are separate from the arrays by position: they exist even when the slot
    // for position 0 is null, as the last check shows.
    ASSERT_NE(ZOPFormPage1, nullptr);
    ASSERT_NE(ZOPFormPage2, nullptr);
    EXPECT_FALSE(ZOPFormPage1->Visible());
    EXPECT_FALSE(ZOPFormPage2->Visible());
    // No editor is made for them, so code that reaches the editor through a page must allow for
    // null.
    EXPECT_EQ(ZOPFormPage1->GainEditor, nullptr);
    EXPECT_EQ(ZOPFormPage2->GainEditor, nullptr);
    // They stand where the first chip's pages would, 252 across for page 1 and 89 down for page 2,
    // with no offset.
    EXPECT_EQ(ZOPFormPage1->Left(), 252);
    EXPECT_EQ(ZOPFormPage2->Top(), 89);
    EXPECT_EQ(ZOPPage1[0], nullptr);
}

}  // namespace
}  // namespace qvn::test
