// Rules of the original library that windows rely on: one scenario a row,
// acted on as a user would, with what ran and what was shown.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/Components.h"
#include "platform/components/Internal.h"
#include "platform/components/Testing.h"
#include "support/ScratchDir.h"

namespace t = qvn::testing;

namespace {

// Two forms to act on and a log of what ran.
struct Bench {
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    std::unique_ptr<TForm> other = std::make_unique<TForm>();
    std::vector<std::string> log;
    // The fixed client size leaves room for the controls the rows place between 10 and 100 from
    // the left and at 10 or 40 from the top.
    Bench() {
        form->SetCaption("A");
        other->SetCaption("B");
        for (TForm* f : {form.get(), other.get()}) {
            f->SetClientWidth(300);
            f->SetClientHeight(200);
        }
    }
    // The handler keeps a pointer to this Bench and a copy of the text, so the Bench has to stay
    // in place for as long as the handler can run.
    TNotifyEvent Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // Lines land in the log when this is called, not when a box came up, so where a row calls it
    // decides the order. Clearing the list afterwards lets a second call report only newer boxes.
    void NoteBoxes() {
        for (const auto& m : t::ShownMessages()) log.push_back("box " + m.text);
        t::ClearShownMessages();
    }
    template <class T>
    T* Add(TWinControl* parent, int left, int top) {
        // Nothing in the rows deletes the control; it is left to the parent it is created on.
        auto* c = new T(parent);
        c->SetLeft(left);
        c->SetTop(top);
        return c;
    }
};

// One row of the table. The log must equal expect in full and in order, so a handler that runs
// once too often fails the row just as a missing one does. The name becomes part of the test's
// name, where gtest accepts only letters, digits and underscores and no duplicates.
struct RuleCase {
    const char* name;
    std::function<void(Bench&)> act;
    std::vector<std::string> expect;
};

// Resets the seams around each row, since scripted answers and shown boxes are reached through
// free functions and are not part of the Bench.
class LibraryRule : public ::testing::TestWithParam<RuleCase> {
protected:
    void SetUp() override { t::ResetSeams(); }
    void TearDown() override { t::ResetSeams(); }
};

TEST_P(LibraryRule, Holds) {
    Bench b;
    // A failed ASSERT inside act returns only from the row's lambda. The log is therefore still
    // compared, and the report shows how far the row came.
    GetParam().act(b);
    EXPECT_EQ(b.log, GetParam().expect);
}

// An edit whose OnExit refuses text that is no number, and an Apply button.
void NumberEditAndApply(Bench& b, TEdit*& edit, TButton*& apply) {
    edit = b.Add<TEdit>(b.form.get(), 10, 10);
    // Only the raise counts, the number is dropped. "0.5" passes, while "abc" and "1,5" raise: the
    // decimal sign is a point.
    edit->OnExit = [edit] { StrToFloat(edit->Text()); };
    apply = b.Add<TButton>(b.form.get(), 10, 40);
    apply->SetCaption("&Apply");
    apply->OnClick = b.Note("apply");
    b.form->Show();
}

// Fills items 0 to 2 and logs both events. The change line reads the text when the handler runs,
// so it shows what the combo held by then. Rows that send input show the form themselves, once
// their other controls are in place.
TComboBox* FileCombo(Bench& b) {
    auto* combo = b.Add<TComboBox>(b.form.get(), 10, 10);
    combo->Items()->Add("ALLPASS.EQ");
    combo->Items()->Add("ROCK.EQ");
    combo->Items()->Add("VOCAL.EQ");
    combo->OnClick = b.Note("click");
    combo->OnChange = [&b, combo] { b.log.push_back("change " + combo->Text()); };
    return combo;
}

// Index and text are logged together because they can disagree: typed text equal to an item still
// gives "-1 VOCAL.EQ".
std::string State(TComboBox* combo) { return std::to_string(combo->ItemIndex()) + " " + combo->Text(); }

// Each row runs as a test of its own on a new Bench, so rows may come in any order; the lambda at
// the end takes the test name from the row.
INSTANTIATE_TEST_SUITE_P(
    Rows, LibraryRule,
    ::testing::Values(
        RuleCase{"AnOnExitErrorEndsTheClickThatMovedTheFocus",
                 [](Bench& b) {
                     TEdit* edit;
                     TButton* apply;
                     NumberEditAndApply(b, edit, apply);
                     ASSERT_TRUE(t::Type(edit, "abc"));
                     ASSERT_TRUE(t::Click(apply));  // the box shows, the click does not run
                     b.NoteBoxes();
                     if (edit->Focused()) b.log.push_back("focus in the edit");
                     // Type replaces the refused text here. Appended, it would read "abc0.5",
                     // raise again and keep Apply from running.
                     ASSERT_TRUE(t::Type(edit, "0.5"));
                     ASSERT_TRUE(t::Click(apply));
                     b.NoteBoxes();
                 },
                 {"box 'abc' is not a valid floating point value.", "focus in the edit", "apply"}},
        RuleCase{"AnOnExitErrorKeepsTheFocusOnTab",
                 [](Bench& b) {
                     TEdit* edit;
                     TButton* apply;
                     NumberEditAndApply(b, edit, apply);
                     ASSERT_TRUE(t::Type(edit, "1,5"));
                     // Tab moves the focus without a click, so this row shows that the refusal
                     // comes from leaving the edit and not from pressing Apply.
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Tab));
                     b.NoteBoxes();
                     if (edit->Focused()) b.log.push_back("focus in the edit");
                 },
                 {"box '1,5' is not a valid floating point value.", "focus in the edit"}},
        RuleCase{"SetFocusOnAnotherVisibleFormActivatesIt",
                 [](Bench& b) {
                     auto* login = b.Add<TEdit>(b.form.get(), 10, 10);
                     login->OnEnter = b.Note("enter login");
                     auto* go = b.Add<TButton>(b.other.get(), 10, 10);
                     // The handler runs in B but focuses an edit of A. That one call must
                     // deactivate B, activate A and then enter the edit, in this order.
                     go->OnClick = [login] { login->SetFocus(); };
                     b.form->Show();
                     b.other->Show();
                     // Set only after both Show calls, so that activations caused by showing leave
                     // no lines. B, shown last, is the active form when the click comes.
                     b.form->OnActivate = b.Note("activate A");
                     b.other->OnDeactivate = b.Note("deactivate B");
                     ASSERT_TRUE(t::Click(go));
                     if (b.form->Active() && Screen->ActiveForm() == b.form.get()) b.log.push_back("A active");
                 },
                 {"deactivate B", "activate A", "enter login", "A active"}},
        RuleCase{"ASaveDialogWithNothingPresetDoesNotPrompt",
                 [](Bench& b) {
                     qvn::test::ScratchDir scratch;
                     // ScratchDir makes its folder the current one, so the bare name chosen below
                     // means this file.
                     scratch.Write("old.cfg", "x");
                     TSaveDialog plain;
                     t::ChooseNextFile("old.cfg");
                     if (plain.Execute()) b.log.push_back("saved");
                     b.NoteBoxes();
                     TSaveDialog asking;  // the windows that ask set the option
                     asking.SetOptions(asking.Options() | ofOverwritePrompt);
                     t::ChooseNextFile("old.cfg");
                     // Queued before Execute, because the question is asked inside that call.
                     t::AnswerNextMessageBox(IDNO);
                     if (!asking.Execute()) b.log.push_back("not saved");
                     // The box was up during Execute, yet its line follows "not saved" because it
                     // is copied to the log only here.
                     b.NoteBoxes();
                 },
                 {"saved", "not saved", "box old.cfg already exists.\nDo you want to replace it?"}},
        RuleCase{"EnterInAnEditableComboWithoutDefaultButtonDoesNothing",
                 [](Bench& b) {
                     TComboBox* combo = FileCombo(b);
                     b.form->Show();
                     ASSERT_TRUE(t::Type(combo, "rock.eq"));
                     // Drops what the typing logged, so that only the effect of Enter remains.
                     b.log.clear();
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Enter));
                     // "rock.eq" differs from item 1 only in case, but Enter neither completes it
                     // nor chooses the item: the index stays -1.
                     b.log.push_back(State(combo));
                 },
                 {"-1 rock.eq"}},
        RuleCase{"EnterInAnEditableComboPressesTheDefaultButton",
                 [](Bench& b) {
                     TComboBox* combo = FileCombo(b);
                     auto* ok = b.Add<TButton>(b.form.get(), 10, 40);
                     ok->SetDefault(true);
                     // The state is read inside the click, as an OK handler would see it: the
                     // typed text with index -1, although VOCAL.EQ is item 2.
                     ok->OnClick = [&b, combo] { b.log.push_back("ok " + State(combo)); };
                     b.form->Show();
                     ASSERT_TRUE(t::Type(combo, "VOCAL.EQ"));
                     b.log.clear();
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Enter));
                 },
                 {"ok -1 VOCAL.EQ"}},
        RuleCase{"EnterInADroppedDownListPicksItsItem",
                 [](Bench& b) {
                     TComboBox* combo = FileCombo(b);
                     combo->SetStyle(csDropDownList);
                     auto* ok = b.Add<TButton>(b.form.get(), 10, 40);
                     ok->SetDefault(true);
                     ok->OnClick = b.Note("ok");
                     b.form->Show();
                     combo->SetFocus();
                     auto* q = static_cast<QComboBox*>(combo->QtWidget());
                     q->showPopup();
                     QWidget* list = QApplication::activePopupWidget();
                     ASSERT_NE(list, nullptr);
                     // Only makes row 2 the current one in the list; the item is chosen by the
                     // Return that follows.
                     q->view()->setCurrentIndex(q->model()->index(2, 0));
                     QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                     // The open list is a popup window of its own, so the key goes straight to its
                     // view and not through the form. OnClick runs before OnChange, and no "ok"
                     // appears because the list uses up the key.
                     QApplication::sendEvent(q->view(), &press);
                     b.log.push_back(State(combo));
                 },
                 {"click", "change VOCAL.EQ", "2 VOCAL.EQ"}},
        RuleCase{"AFocusedButtonTakesEnterItselfNotTheDefaultButton",
                 [](Bench& b) {
                     auto* ok = b.Add<TButton>(b.form.get(), 10, 10);
                     ok->SetCaption("OK");
                     ok->SetDefault(true);
                     ok->OnClick = b.Note("ok");
                     auto* cancel = b.Add<TButton>(b.form.get(), 100, 10);
                     cancel->SetCaption("Cancel");
                     cancel->OnClick = b.Note("cancel");
                     b.form->Show();
                     // The form has two tab stops, so the two Tabs below go round once and end on
                     // Cancel again. Enter must press the focused button both after SetFocus and
                     // after the focus was moved by keys.
                     cancel->SetFocus();
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Enter));
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Tab));  // to OK, the next stop
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Tab));  // and back to Cancel
                     ASSERT_TRUE(t::PressKey(b.form.get(), t::Key::Enter));
                 },
                 {"cancel", "cancel"}},
        RuleCase{"ReplacingComboItemsForgetsTheChoiceAndKeepsTheText",
                 [](Bench& b) {
                     TComboBox* combo = FileCombo(b);
                     // Choosing an item from code runs neither OnClick nor OnChange of a combo;
                     // either would add a line to the log.
                     combo->SetItemIndex(1);
                     // Clear drops the choice but not the text. Adding ROCK.EQ again at index 1
                     // does not choose it anew, hence "-1 ROCK.EQ".
                     combo->Items()->Clear();
                     combo->Items()->Add("A.EQ");
                     combo->Items()->Add("ROCK.EQ");
                     b.log.push_back(State(combo));
                     // Chosen again so that Assign has a choice to lose. The assigned list equals
                     // the present one, and still the index falls to -1.
                     combo->SetItemIndex(1);
                     TStringList other;
                     other.Add("A.EQ");
                     other.Add("ROCK.EQ");
                     combo->Items()->Assign(other);
                     b.log.push_back(State(combo));
                     // Puts A.EQ in the text, which then stays although the new list holds only
                     // X.EQ and Y.EQ.
                     combo->SetItemIndex(0);
                     combo->Items()->SetText("X.EQ\r\nY.EQ\r\n");
                     b.log.push_back(State(combo));
                 },
                 {"-1 ROCK.EQ", "-1 ROCK.EQ", "-1 A.EQ"}},
        RuleCase{"OtherItemChangesKeepTheChosenItemWhereItMoved",
                 [](Bench& b) {
                     TComboBox* combo = FileCombo(b);
                     combo->SetItemIndex(1);
                     // Goes behind the chosen item as index 3, so the choice stays at 1.
                     combo->Items()->Add("ZZ.EQ");
                     b.log.push_back(State(combo));
                     // Goes in front of the chosen item, which moves from 1 to 2 with its text
                     // unchanged.
                     combo->Items()->Insert(0, "AA.EQ");
                     b.log.push_back(State(combo));
                     combo->Items()->Delete(2);  // the chosen one
                     b.log.push_back(State(combo));
                 },
                 {"1 ROCK.EQ", "2 ROCK.EQ", "-1 ROCK.EQ"}},
        RuleCase{"TypingReplacesASelectionSetFromCode",
                 [](Bench& b) {
                     auto* edit = b.Add<TEdit>(b.form.get(), 10, 10);
                     b.form->Show();
                     edit->SetText("1.000");
                     edit->SetFocus();
                     edit->SelectAll();
                     // With false, Type does not clear the edit first, so the selection alone
                     // decides that "1.000" gives way to "0.5".
                     ASSERT_TRUE(t::Type(edit, "0.5", false));
                     b.log.push_back(edit->Text());
                     ASSERT_TRUE(t::Type(edit, "25", false));  // no selection: at the end
                     b.log.push_back(edit->Text());
                 },
                 {"0.5", "0.525"}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ file dialog
TEST(FileDialogLook, AFilterWhoseDescriptionNamesItsPatternsIsShownOnce) {
    struct Row {
        const char* filter;
        QStringList shown;
    };
    // The library separates patterns with semicolons, Qt with spaces. A description is kept as it
    // is when its brackets already hold the patterns in Qt's form, whatever their case, as with
    // (*.TXT) for *.txt. Where they are joined by a semicolon, as in the third row, the spaced
    // list is added behind it.
    const Row rows[] = {
        {"Configuration Files (*.dat)|*.dat", {"Configuration Files (*.dat)"}},
        {"Register files|*.cfg", {"Register files (*.cfg)"}},
        {"Demo (*.demo;*.DEMO)|*.demo;*.DEMO|All|*.*", {"Demo (*.demo;*.DEMO) (*.demo *.DEMO)", "All (*.*)"}},
        {"Demo (*.demo *.DEMO)|*.demo;*.DEMO", {"Demo (*.demo *.DEMO)"}},
        {"Text (*.TXT)|*.txt", {"Text (*.TXT)"}},
    };
    for (const Row& r : rows) {
        TOpenDialog d;
        d.SetFilter(r.filter);
        QFileDialog dlg;
        qvn::ui::SetUpFileDialog(dlg, d);
        EXPECT_EQ(dlg.nameFilters(), r.shown) << r.filter;
    }
}

TEST(FileDialogLook, OpensWideEnoughForEveryColumnOfTheDetailsView) {
    TOpenDialog d;
    d.SetFilter("Configuration Files (*.dat)|*.dat");
    QFileDialog dlg;
    qvn::ui::SetUpFileDialog(dlg, d);
    EXPECT_EQ(dlg.viewMode(), QFileDialog::Detail);
    // Shown without running a modal loop, which would block the test; the events processed next
    // let the layout settle before columns are measured.
    dlg.show();
    QApplication::processEvents();
    // "treeView" is the name Qt gives the details view inside its own file dialog.
    auto* tree = dlg.findChild<QTreeView*>("treeView");
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isVisible());
    QHeaderView* header = tree->header();
    ASSERT_EQ(header->count(), 4);  // name, size, type, date
    // The name column is left out, but its width counts all the same, since the positions of the
    // later columns start behind it.
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(header->isSectionHidden(i)) << i;
        // The right edge of a column must lie within the visible width: one at 300 that is 80 wide
        // needs a viewport of at least 380.
        EXPECT_LE(header->sectionViewportPosition(i) + header->sectionSize(i), header->viewport()->width()) << i;
    }
    dlg.hide();
}

}  // namespace
