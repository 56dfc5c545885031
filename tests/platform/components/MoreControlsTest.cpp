// Radio groups, dialogs, glyphs, progress bars, timers, string lists, fonts
// and colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/Components.h"
#include "platform/components/Internal.h"
#include "platform/components/Testing.h"
#include "support/ScratchDir.h"

namespace t = qvn::testing;
namespace fs = std::filesystem;

namespace {

// Drives the controls through the library's calls and, where it matters, compares the Qt widget
// behind them. Tests that need a window share the fixture's form and log; the others build their
// own objects. File dialogs and message boxes are scripted: a test queues the answer, calls
// Execute or clicks, then reads what was shown. That state outlives a test, so the fixture resets
// it before and after each one.
struct MoreControls : ::testing::Test {
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    std::vector<std::string> log;
    void SetUp() override {
        t::ResetSeams();
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        form->Show();
    }
    void TearDown() override { t::ResetSeams(); }
};

// ------------------------------------------------------------ radio group
TEST_F(MoreControls, RadioGroupItemsChangeAtRunTimeAndSelectionRunsOnClick) {
    auto* group = new TRadioGroup(form.get());
    group->SetCaption("Select Data Size");
    group->SetBounds(10, 10, 150, 120);
    group->OnClick = [&] { log.push_back("click " + std::to_string(group->ItemIndex())); };
    EXPECT_EQ(group->ItemIndex(), -1);
    group->Items()->Add("512");
    group->Items()->Add("2048");
    group->Items()->Add("4096");
    EXPECT_EQ(group->ItemIndex(), -1);  // adding items selects nothing
    group->SetItemIndex(1);             // from code: runs
    group->SetItemIndex(1);             // no change
    ASSERT_TRUE(t::ClickItem(group, 1));  // on the selected item: nothing
    ASSERT_TRUE(t::ClickItem(group, 0));
    // Four actions but two lines: setting or clicking the item that is already selected runs
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "click 0"}));
    group->SetItemIndex(2);
    group->Items()->Delete(2);  // the selection moves to the last item left
    EXPECT_EQ(group->ItemIndex(), 1);
    group->SetItemIndex(-1);  // nothing selected: no button became checked
    EXPECT_EQ(group->ItemIndex(), -1);
    // The third line comes from SetItemIndex(2). Neither the move from 2 to 1 on Delete nor the
    // clearing with -1 ran OnClick.
    EXPECT_EQ(log.size(), 3u);
    group->Items()->Clear();
    EXPECT_EQ(group->ItemIndex(), -1);
    // The helper reports false when there is no such item to click.
    EXPECT_FALSE(t::ClickItem(group, 0));
}

// ---------------------------------------------------------- file dialogs
TEST_F(MoreControls, OpenDialogOkMakesTheFilesFolderCurrent) {
    qvn::test::ScratchDir scratch;
    fs::create_directories(scratch.Path() / "configs");
    scratch.Write("configs/QV_MAIN.dat", "x");
    TOpenDialog dlg;
    dlg.SetInitialDir((scratch.Path() / "configs").string());
    dlg.SetFileName("*.dat");
    dlg.SetFilter("Config files|*.dat;*.cfg|All files|*.*");
    dlg.SetFilterIndex(2);
    dlg.SetTitle("Select Configuration File");
    // A bare name is looked up in the initial folder, so this becomes configs/QV_MAIN.dat under
    // the scratch folder.
    t::ChooseNextFile("QV_MAIN.dat");
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(fs::path(dlg.FileName()), scratch.Path() / "configs" / "QV_MAIN.dat");
    EXPECT_EQ(fs::current_path(), scratch.Path() / "configs");
    ASSERT_EQ(t::ShownFileDialogs().size(), 1u);
    const auto& shown = t::ShownFileDialogs()[0];
    EXPECT_FALSE(shown.save);
    EXPECT_EQ(shown.title, "Select Configuration File");
    // The record keeps what the dialog was opened with: still "*.dat", although FileName() holds
    // the full path by now.
    EXPECT_EQ(shown.fileName, "*.dat");
    EXPECT_EQ(shown.filter, "Config files|*.dat;*.cfg|All files|*.*");
    EXPECT_EQ(shown.filterIndex, 2);
}

TEST_F(MoreControls, FileDialogCancelReturnsFalseAndLeavesEverything) {
    qvn::test::ScratchDir scratch;
    TOpenDialog dlg;
    dlg.SetFileName("*.cfg");
    t::CancelNextFileDialog();
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.FileName(), "*.cfg");
    // ScratchDir made its folder current, and a cancelled dialog does not change that.
    EXPECT_EQ(fs::current_path(), scratch.Path());
    EXPECT_FALSE(dlg.Execute());  // nothing scripted: cancelled too
    // A cancelled dialog is recorded as well, so both calls count.
    EXPECT_EQ(t::ShownFileDialogs().size(), 2u);
}

TEST_F(MoreControls, SaveDialogAddsTheDefaultExtensionAndPromptsBeforeOverwriting) {
    qvn::test::ScratchDir scratch;
    scratch.Write("old.cfg", "x");
    TSaveDialog dlg;
    dlg.SetOptions(dlg.Options() | ofOverwritePrompt);  // not the default
    dlg.SetDefaultExt("cfg");
    // Becomes new.cfg, which does not exist, so nothing is asked even with the prompt option set.
    t::ChooseNextFile("new");
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(fs::path(dlg.FileName()).filename(), "new.cfg");
    EXPECT_TRUE(t::ShownMessages().empty());

    // The extension is added before the check for an existing file. Checked as plain "old", the
    // name would match nothing and old.cfg would be replaced without a question.
    t::ChooseNextFile("old");
    t::AnswerNextMessageBox(IDNO);
    EXPECT_FALSE(dlg.Execute());
    ASSERT_EQ(t::ShownMessages().size(), 1u);
    EXPECT_EQ(t::ShownMessages()[0].text, "old.cfg already exists.\nDo you want to replace it?");
    t::ChooseNextFile("old.cfg");
    EXPECT_TRUE(dlg.Execute());  // answered with the default: Yes
}

// ----------------------------------------------------------- speed button
TEST_F(MoreControls, SpeedButtonGlyphLoadsABitmapAndRaisesOnMissingOrBadFiles) {
    qvn::test::ScratchDir scratch;
    // The sides differ so that a mix-up of width and height would show.
    QImage img(13, 11, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save("GreenMultiply.BMP", "BMP"));
    // A sound picture in another format: the glyph accepts bitmaps only.
    ASSERT_TRUE(img.save("picture.png", "PNG"));
    // The extension is right but the content is not, so judging by the name alone would not catch
    // it.
    scratch.Write("text.BMP", "not a bitmap");

    auto* node = new TSpeedButton(form.get());
    node->Glyph()->LoadFromFile("GreenMultiply.BMP");
    EXPECT_EQ(node->Glyph()->Width(), 13);
    EXPECT_EQ(node->Glyph()->Height(), 11);
    EXPECT_EQ(static_cast<QToolButton*>(node->QtWidget())->icon().isNull(), false);
    // A missing file and an unreadable one raise different types, which lets callers tell them
    // apart.
    EXPECT_THROW(node->Glyph()->LoadFromFile("RedMultiply.BMP"), EFOpenError);
    EXPECT_THROW(node->Glyph()->LoadFromFile("text.BMP"), EInvalidGraphic);
    EXPECT_THROW(node->Glyph()->LoadFromFile("picture.png"), EInvalidGraphic);
    EXPECT_EQ(node->Glyph()->Width(), 13);  // a failed load keeps the glyph

    // Raised in a click handler, the error is shown and the loop goes on.
    node->OnClick = [node] { node->Glyph()->LoadFromFile("BlueMultiply.BMP"); };
    ASSERT_TRUE(t::Click(node));
    ASSERT_EQ(t::ShownMessages().size(), 1u);
    // Looks only for the file name, so the wording of the message may change.
    EXPECT_NE(t::ShownMessages()[0].text.find("BlueMultiply.BMP"), std::string::npos);
}

TEST_F(MoreControls, SpeedButtonIsFlatTakesNoFocusAndShowsItsHint) {
    auto* edit = new TEdit(form.get());
    auto* node = new TSpeedButton(form.get());
    node->SetBounds(200, 10, 17, 17);
    node->SetHint("A2a");
    node->SetShowHint(true);
    // Would add "exit" to the log if the click took the focus away from the edit.
    edit->OnExit = [&] { log.push_back("exit"); };
    node->OnClick = [&] { log.push_back("node"); };
    edit->SetFocus();
    ASSERT_TRUE(t::Click(node));
    EXPECT_EQ(log, (std::vector<std::string>{"node"}));
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_TRUE(node->Flat());
    EXPECT_EQ(node->QtWidget()->toolTip().toStdString(), "A2a");
}

// ----------------------------------------------------------- progress bar
TEST_F(MoreControls, ProgressBarHasNoTextSurvivesAnEmptyRangeAndReportsMouseUp) {
    auto* bar = new TProgressBar(form.get());
    bar->SetOrientation(pbVertical);
    bar->SetBounds(14, 42, 20, 148);
    bar->SetMax(48);
    bar->SetPosition(24);
    bar->SetEnabled(false);
    auto* q = static_cast<QProgressBar*>(bar->QtWidget());
    EXPECT_FALSE(q->isTextVisible());
    EXPECT_EQ(q->value(), 24);
    // Beyond the maximum of 48, so the position is cut to 48.
    bar->SetPosition(99);
    EXPECT_EQ(bar->Position(), 48);
    // -1 stands for a handler that has not run, since the positions sent below are positive.
    int x = -1, y = -1;
    bar->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int mx, int my) {
        x = mx;
        y = my;
    };
    t::MouseUp(bar, 5, 37);  // a disabled bar takes no mouse input
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    bar->SetEnabled(true);
    ASSERT_TRUE(t::MouseUp(bar, 5, 37));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 37);

    auto* empty = new TProgressBar(form.get());
    empty->SetMax(0);  // Min = Max = 0: an empty bar, no busy animation
    // Qt shows its busy animation when both ends of the range are 0. The widget therefore needs a
    // range of its own, while Position still reads 0.
    EXPECT_LT(static_cast<QProgressBar*>(empty->QtWidget())->minimum(),
              static_cast<QProgressBar*>(empty->QtWidget())->maximum());
    EXPECT_EQ(empty->Position(), 0);
}

// ------------------------------------------------------------------ timer
TEST(Timer, RunsWhileEnabledAndStopsWhenDisabled) {
    TTimer timer;
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(5);  // restarts at the new interval
    // Waits for two ticks but gives up after 5000 ms, so a timer that never runs fails the check
    // below and does not hang the test.
    QElapsedTimer clock;
    clock.start();
    while (ticks < 2 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(ticks, 2);
    timer.SetEnabled(false);
    // More than two ticks may have run by now, so the later checks compare with this count and not
    // with 2.
    int stopped = ticks;
    // 30 ms is room for six ticks at the 5 ms interval, enough for a timer still running to give
    // itself away.
    clock.restart();
    while (clock.elapsed() < 30) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ticks, stopped);
    t::FireTimer(&timer);  // the helper runs one tick directly
    // The direct tick runs OnTimer although the timer is disabled.
    EXPECT_EQ(ticks, stopped + 1);
}

// ------------------------------------------------------------ string list
TEST(StringList, KeepsLinesFindsIgnoringCaseAndSorts) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add("ROCK.EQ");
    list.Add("allpass.eq");
    // Moves ROCK.EQ to 1 and allpass.eq to 2, which is the index IndexOf finds below.
    list.Insert(0, "Jazz.EQ");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], "Jazz.EQ");
    EXPECT_EQ(list.IndexOf("ALLPASS.EQ"), 2);
    EXPECT_EQ(list.IndexOf("none"), -1);
    // Every line ends in CR LF, the last one too, and keeps the case it was added with.
    EXPECT_EQ(list.Text(), "Jazz.EQ\r\nROCK.EQ\r\nallpass.eq\r\n");
    // Sorts the lines already there, ignoring case. By character code the lower-case "allpass.eq"
    // would come last.
    list.SetSorted(true);
    EXPECT_EQ(list[0], "allpass.eq");
    // A sorted list chooses the place itself: between allpass.eq and Jazz.EQ, so Add returns 1 and
    // not the end of the list.
    EXPECT_EQ(list.Add("Blues.EQ"), 1);
    list.Delete(0);
    EXPECT_EQ(list[0], "Blues.EQ");
    EXPECT_THROW(list.Delete(7), EStringListError);
    EXPECT_THROW((void)list[-1], EStringListError);
    // CR LF and a plain LF both end a line, an empty line counts, and the last line needs no end:
    // a, b, the empty one and c make four.
    list.SetText("a\r\nb\n\nc");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[3], "c");
    // Only that OnChange ran is fixed here, not how often.
    EXPECT_GT(changes, 0);
}

// ---------------------------------------------------- fonts and colours
TEST(Fonts, LibraryNamesMapToInstalledMetricCompatibleFonts) {
    struct Row {
        const char* name;
        const char* family;
    } rows[] = {{"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
                {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}};
    for (const Row& r : rows) {
        TFont f;
        f.SetName(r.name);
        f.SetPixelSize(16);
        f.SetStyle(fsBold);
        EXPECT_EQ(f.InstalledFamily(), r.family) << r.name;
        // QFontInfo tells which font Qt really found. The QFont alone would only repeat the name
        // asked for, even where that font is not installed.
        QLabel probe;
        probe.setFont(qvn::ui::ToQFont(f));
        QFontInfo info(probe.font());
        EXPECT_EQ(info.family().toStdString(), r.family) << r.name;
        EXPECT_EQ(info.pixelSize(), 16);
        EXPECT_TRUE(info.bold());
    }
    TFont f;
    f.SetSize(8);
    // 8 points at 96 dots to the inch are 8 * 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(f.PixelSize(), 11);
    // A negative height is the pixel size with its sign turned, so -13 gives 13 pixels.
    f.SetHeight(-13);
    EXPECT_EQ(f.PixelSize(), 13);
    EXPECT_EQ(f.Height(), -13);
}

TEST(Colors, LibraryValuesAndSystemColours) {
    // Red is in the lowest byte and blue in the highest, the reverse of the usual RRGGBB order.
    EXPECT_EQ(clRed, 0x0000FFu);
    EXPECT_EQ(clNavy, 0x800000u);
    // System colours are looked up first: clBtnFace stands for silver and clWindowText for black.
    EXPECT_EQ(ColorToRGB(clBtnFace), clSilver);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    QColor c = qvn::ui::ToQColor(clPurple);
    EXPECT_EQ(c, QColor(128, 0, 128));
    EXPECT_EQ(qvn::ui::ToQColor(clLime), QColor(0, 255, 0));
}

TEST_F(MoreControls, LabelColourFontAlignmentAndAutoSize) {
    auto* readout = new TLabel(form.get());
    // Turned off so that the caption set later does not change the width of 70.
    readout->SetAutoSize(false);
    readout->SetBounds(20, 250, 70, 20);
    readout->SetColor(clYellow);
    readout->Font()->SetName("Arial");
    readout->Font()->SetColor(clRed);
    readout->Font()->SetStyle(fsBold);
    readout->SetAlignment(taCenter);
    readout->SetCaption("MUTE");
    auto* q = static_cast<QLabel*>(readout->QtWidget());
    // Without this a QLabel does not paint its Window colour, and the yellow would not be seen.
    EXPECT_TRUE(q->autoFillBackground());
    EXPECT_EQ(q->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(q->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(q->font().bold());
    EXPECT_TRUE(q->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(readout->Width(), 70);  // fixed size

    auto* scale = new TLabel(form.get());
    scale->SetAlignment(taRightJustify);
    scale->SetBounds(100, 10, 40, 13);
    // In a caption a single & marks the shortcut key, so a literal one is written twice.
    scale->SetCaption("-70.0 && more");
    EXPECT_EQ(q->text().toStdString(), "MUTE");
    EXPECT_EQ(static_cast<QLabel*>(scale->QtWidget())->text().toStdString(), "-70.0 & more");
    // The label starts at 100 with a width of 40. When the text makes it wider, the left edge
    // moves instead: a width of 60 would put it at 80.
    EXPECT_EQ(scale->Left() + scale->Width(), 140);  // right edge kept
    EXPECT_GT(scale->Width(), 40);
}

TEST_F(MoreControls, ParentFontFollowsUntilTheControlSetsItsOwn) {
    auto* panel = new TPanel(form.get());
    auto* inherits = new TLabel(panel);
    auto* own = new TLabel(panel);
    // Setting just the colour detaches the whole font from the parent, so the name stays MS Sans
    // Serif as well.
    own->Font()->SetColor(clLime);
    panel->Font()->SetName("Times New Roman");
    panel->Font()->SetPixelSize(20);
    EXPECT_EQ(inherits->Font()->Name(), "Times New Roman");
    EXPECT_EQ(inherits->Font()->PixelSize(), 20);
    EXPECT_EQ(own->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(own->Font()->Color(), clLime);
}

TEST_F(MoreControls, ButtonsAndGroupBoxesAreCreatedAndDeletedAtRunTime) {
    auto* box = new TGroupBox(form.get());
    box->SetCaption("ZVA7001 A");
    box->SetBounds(115, 5, 90, 320);
    std::vector<TButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* b = new TButton(box);
        b->SetBounds(5, 20 + 30 * i, 80, 25);
        b->SetCaption("Volume");
        // i is captured by value, because the loop variable is gone by the time a click runs the
        // handler.
        b->OnClick = [this, i](TObject* sender) {
            log.push_back(std::to_string(i));
            EXPECT_NE(sender, nullptr);
        };
        buttons.push_back(b);
    }
    EXPECT_EQ(box->ControlCount(), 3);
    ASSERT_TRUE(t::Click(buttons[2]));
    // Deleting a control takes it out of its parent. buttons[1] dangles from here on and is not
    // used again.
    delete buttons[1];
    EXPECT_EQ(box->ControlCount(), 2);
    ASSERT_TRUE(t::Click(buttons[0]));
    EXPECT_EQ(log, (std::vector<std::string>{"2", "0"}));
    // The Qt side must agree: the deleted button's QPushButton has to be gone as well, not just
    // its entry in the box.
    EXPECT_EQ(box->QtWidget()->findChildren<QPushButton*>().size(), 2);
    int before = form->ControlCount();
    delete box;
    EXPECT_EQ(form->ControlCount(), before - 1);
}

// ------------------------------------------------------------ application
TEST(ApplicationObject, TitleMainFormAndScreen) {
    EXPECT_EQ(Application->Title(), "QVN");
    TForm* before = Application->MainForm();
    // CreateForm makes its form the main form only while there is none, so the present one is set
    // aside here and put back below.
    Application->SetMainForm(nullptr);
    TForm* first = Application->CreateForm<TForm>();
    TForm* second = Application->CreateForm<TForm>();
    EXPECT_EQ(Application->MainForm(), first);
    delete second;
    // Deleting the main form sets MainForm back to null, so it does not point at a dead form.
    delete first;
    EXPECT_EQ(Application->MainForm(), nullptr);
    Application->SetMainForm(before);
    EXPECT_EQ(Screen->Width(), 800);  // the offscreen screen
    Application->ProcessMessages();
}

}  // namespace


namespace {

TEST(FileDialogSetUp, QtsOwnDialogGetsTheLibrarysFiltersAndWildcardName) {
    TSaveDialog d;
    d.SetOptions(d.Options() | ofOverwritePrompt);
    d.SetTitle("Save Register File");
    d.SetFilter("Register files|*.cfg|All files|*.*");
    d.SetFileName("*.cfg");
    d.SetDefaultExt("CFG");
    QFileDialog dlg;
    qvn::ui::SetUpFileDialog(dlg, d);
    EXPECT_TRUE(dlg.testOption(QFileDialog::DontUseNativeDialog));
    // Qt names the option the other way round: asking before an overwrite means that
    // DontConfirmOverwrite is off.
    EXPECT_FALSE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptSave);
    // The wildcard preset as the file name becomes a filter of its own, placed in front of the
    // others and selected.
    EXPECT_EQ(dlg.nameFilters(),
              (QStringList{"*.cfg (*.cfg)", "Register files (*.cfg)", "All files (*.*)"}));
    EXPECT_EQ(dlg.selectedNameFilter(), "*.cfg (*.cfg)");
    EXPECT_EQ(dlg.defaultSuffix(), "CFG");
    EXPECT_EQ(dlg.windowTitle(), "Save Register File");

    TOpenDialog o;
    o.SetFilter("Demo files|*.demo;*.DEMO|All|*.*");
    // Counts from one, so 2 selects "All".
    o.SetFilterIndex(2);
    o.SetOptions(o.Options() | ofFileMustExist);
    QFileDialog odlg;
    qvn::ui::SetUpFileDialog(odlg, o);
    EXPECT_EQ(odlg.nameFilters(), (QStringList{"Demo files (*.demo *.DEMO)", "All (*.*)"}));
    EXPECT_EQ(odlg.selectedNameFilter(), "All (*.*)");
    EXPECT_EQ(odlg.fileMode(), QFileDialog::ExistingFile);
}

TEST_F(MoreControls, FixedBorderFormsCannotBeResized) {
    TForm fixed;
    fixed.SetBorderStyle(bsSingle);
    fixed.SetBorderIcons(biSystemMenu | biMinimize);
    fixed.SetClientWidth(235);
    fixed.SetClientHeight(356);
    QWidget* w = fixed.QtWidget();
    // A fixed size is an equal minimum and maximum, taken from the client size of 235 by 356.
    EXPECT_EQ(w->minimumSize(), QSize(235, 356));
    EXPECT_EQ(w->maximumSize(), QSize(235, 356));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    fixed.Show();
    EXPECT_TRUE(fixed.Visible());
    fixed.SetBorderIcons(biSystemMenu);  // changing the flags keeps it shown
    // Qt hides a window when its flags change, so the form has to be shown again for this to hold.
    EXPECT_TRUE(fixed.Visible());
}

TEST_F(MoreControls, EditAndComboColoursAndComboTextFromCode) {
    auto* edit = new TEdit(form.get());
    edit->SetColor(clNavy);
    edit->Font()->SetColor(clYellow);
    // clNavy is 0x800000 with blue in the high byte; it has to arrive in Qt as blue 128, not as
    // red 128.
    EXPECT_EQ(edit->QtWidget()->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(edit->QtWidget()->palette().color(QPalette::Text), QColor(255, 255, 0));

    auto* combo = new TComboBox(form.get());
    combo->Items()->Add("DRCOFF.DR71");
    combo->Items()->Add("DRC1.DR71");
    combo->OnChange = [&] { log.push_back("change"); };
    combo->OnClick = [&] { log.push_back("click"); };
    combo->SetItemIndex(1);
    combo->SetText("DRCOFF.DR71");  // from code: nothing runs, no selection
    // The text equals item 0, but in an editable combo text set from code chooses no item.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "DRCOFF.DR71");
    combo->Items()->Add("DRC2.DR71");  // the text survives a change of the list
    EXPECT_EQ(combo->Text(), "DRCOFF.DR71");
    EXPECT_TRUE(log.empty());
    auto* q = static_cast<QComboBox*>(combo->QtWidget());
    // By default Qt completes typed text in an editable combo and adds it to the list on Enter.
    // With both off, the text stays as typed and the list as filled.
    EXPECT_EQ(q->completer(), nullptr);
    EXPECT_EQ(q->insertPolicy(), QComboBox::NoInsert);

    auto* list = new TComboBox(form.get());
    list->SetStyle(csDropDownList);
    list->Items()->Add("512");
    list->Items()->Add("2048");
    list->SetText("2048");
    // In the drop-down list style SetText does choose the matching item, here index 1, unlike the
    // editable combo above.
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_FALSE(t::Type(list, "5"));  // no text to type into
    ASSERT_TRUE(t::Pick(list, 0));
    EXPECT_EQ(list->Text(), "512");
    EXPECT_EQ(log, (std::vector<std::string>{}));  // its own handlers are unset
}

}  // namespace
