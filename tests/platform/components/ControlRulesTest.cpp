// The event rules of the controls, acted on as a user would and from code.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/Components.h"
#include "platform/components/Testing.h"

namespace t = qvn::testing;

namespace {

// A shown form to put controls on, and a log of the handlers that ran.
struct Controls : ::testing::Test {
    // Controls take this form as their constructor argument and come off it when deleted. The
    // tests leave their controls in its hands instead of deleting them.
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    std::vector<std::string> log;
    void SetUp() override {
        // Done before the form is shown and again in TearDown, so that what one test leaves in the
        // shared test state does not count in the next. The exception tests need this, since they
        // check the exact number of shown messages.
        t::ResetSeams();
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        // The user actions of the testing namespace fail on a hidden form, so the form has to be
        // shown before a test clicks or types.
        form->Show();
    }
    void TearDown() override { t::ResetSeams(); }
    // Makes a handler that only logs its own name. It copies the text but holds a pointer to the
    // fixture, so it must not run after the fixture is gone.
    TNotifyEvent Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

// ---------------------------------------------------------------- track bar
struct TrackCase {
    const char* name;
    // The position goes to start before the handler is attached, then to set with the handler in
    // place. Only the second step is counted.
    int min, max, start, set;
    bool disabled, hiddenForm;
    // The position both after the setter returns and as the handler itself reads it.
    int expectPosition;
    // 0 or 1, because one call of the setter runs the handler at most once.
    int expectChanges;
};

// Joins the form and log of the fixture with one row of the table, so every row starts with a
// fresh form and an empty log.
class TrackBarRule : public Controls, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackBarRule, SetPositionClampsAndRunsOnChangeOnlyOnAChange) {
    const TrackCase& c = GetParam();
    auto* bar = new TTrackBar(form.get());
    // The range comes before the start position, because a position is clamped to the range in
    // force when it is set.
    bar->SetRange(c.min, c.max);
    bar->SetPosition(c.start);
    bar->SetEnabled(!c.disabled);
    if (c.hiddenForm) form->Hide();
    // No row expects -1, so a handler that never ran cannot pass for one that read the right
    // position.
    int seen = -1;
    bar->OnChange = [&] {
        log.push_back("change");
        // Reading the position inside the handler shows that the new value is stored before
        // OnChange runs.
        seen = bar->Position();
    };
    bar->SetPosition(c.set);
    EXPECT_EQ(bar->Position(), c.expectPosition);
    EXPECT_EQ(int(log.size()), c.expectChanges);  // ran before the setter returned
    if (c.expectChanges) {
        EXPECT_EQ(seen, c.expectPosition);
    }
}

// The new value is clamped first and compared with the old one afterwards. From 176, setting 500
// clamps to 176, which is no change and runs nothing; from 10, setting -5 clamps to 0 and runs the
// handler once. Neither a disabled bar nor a hidden form holds back a change made from code.
INSTANTIATE_TEST_SUITE_P(
    Rows, TrackBarRule,
    ::testing::Values(TrackCase{"Inside", 0, 176, 176, 56, false, false, 56, 1},
                      TrackCase{"Same", 0, 176, 56, 56, false, false, 56, 0},
                      TrackCase{"AboveMaxClamps", 0, 176, 0, 177, false, false, 176, 1},
                      TrackCase{"BelowMinClamps", 0, 176, 10, -5, false, false, 0, 1},
                      TrackCase{"ClampedToSame", 0, 176, 176, 500, false, false, 176, 0},
                      TrackCase{"Disabled", 0, 176, 176, 36, true, false, 36, 1},
                      TrackCase{"HiddenForm", 0, 176, 176, 36, false, true, 36, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, TrackBarRangeChangeMovesPositionAndRunsOnChange) {
    auto* bar = new TTrackBar(form.get());
    bar->SetRange(0, 176);
    bar->SetPosition(176);
    bar->OnChange = Note("change");
    // The position 176 no longer fits the range 0 to 100, so it is pulled down to 100, and that
    // counts as a change like any other.
    bar->SetMax(100);
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_EQ(log.size(), 1u);
    // A maximum below the minimum of 0 is refused with an exception; unlike a position, it is not
    // clamped.
    EXPECT_THROW(bar->SetMax(-1), Exception);
}

TEST_F(Controls, TrackBarUserDragRunsOnChangeAndVerticalHasMinAtTop) {
    auto* bar = new TTrackBar(form.get());
    bar->SetOrientation(trVertical);
    bar->SetBounds(10, 10, 30, 200);
    bar->SetRange(0, 176);
    bar->SetPosition(50);
    // Logs the position at each run, so the log also shows how often the handler ran during a
    // drag.
    bar->OnChange = [&] { log.push_back("change " + std::to_string(bar->Position())); };
    ASSERT_TRUE(t::Drag(bar, 60));
    // The down arrow key moves a vertical bar towards Max: Min is at the top.
    ASSERT_TRUE(t::PressKey(form.get(), t::Key::Down));
    // The drag from 50 to 60 gives a single entry, with no steps in between, and the key adds 1.
    EXPECT_EQ(log, (std::vector<std::string>{"change 60", "change 61"}));
}

// ----------------------------------------------------------------- up-down
struct UpDownCase {
    const char* name;
    // min may be greater than max, which reverses the control, and increment may be negative. The
    // rows cover both.
    int min, max, increment, start;
    TUDBtnType arrow;
    // Checked twice: in the control after the press and in the position the handler saw.
    int expectPosition;
};

class UpDownRule : public Controls, public ::testing::WithParamInterface<UpDownCase> {};

TEST_P(UpDownRule, ArrowMovesByIncrementClampsThenRunsOnClick) {
    const UpDownCase& c = GetParam();
    auto* ud = new TUpDown(form.get());
    ud->SetMin(c.min);
    ud->SetMax(c.max);
    ud->SetIncrement(c.increment);
    // The position is set last, once both ends of the range are known, because it is clamped when
    // set.
    ud->SetPosition(c.start);
    std::vector<std::pair<int, TUDBtnType>> clicks;
    // Records the position at the time of the click, which shows that the step and the clamping
    // are done before OnClick runs.
    ud->OnClick = [&](TObject* sender, TUDBtnType b) {
        EXPECT_EQ(sender, ud);
        clicks.push_back({ud->Position(), b});
    };
    ASSERT_TRUE(t::PressArrow(ud, c.arrow));
    EXPECT_EQ(ud->Position(), c.expectPosition);
    // One click is expected even where the position cannot move: at 48 of 0 to 48 the up arrow
    // leaves 48 and still runs OnClick. This differs from the track bar, whose handler needs a
    // real change.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, c.expectPosition);
    EXPECT_EQ(clicks[0].second, c.arrow);
}

// The up arrow steps from min towards max. With min 228 and max 0 it therefore lowers the number,
// 228 to 227, and the down arrow raises it, 100 to 101. A negative increment turns the step round:
// 50 with -5 gives 45. A step past the end stops there: 90 plus 30 would be 120 and becomes 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpDownRule,
    ::testing::Values(UpDownCase{"UpNormal", 0, 48, 1, 24, btNext, 25},
                      UpDownCase{"DownNormal", 0, 48, 1, 24, btPrev, 23},
                      UpDownCase{"UpAtMaxStays", 0, 48, 1, 48, btNext, 48},
                      UpDownCase{"DownAtMinStays", 0, 48, 1, 0, btPrev, 0},
                      UpDownCase{"ReversedUpLowers", 228, 0, 1, 228, btNext, 227},
                      UpDownCase{"ReversedDownAtMinStays", 228, 0, 1, 228, btPrev, 228},
                      UpDownCase{"ReversedDownRaises", 228, 0, 1, 100, btPrev, 101},
                      UpDownCase{"ReversedUpAtMaxStays", 228, 0, 1, 0, btNext, 0},
                      UpDownCase{"NegativeIncrement", 0, 100, -5, 50, btNext, 45},
                      UpDownCase{"BigStepClamps", 0, 100, 30, 90, btNext, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, UpDownPositionFromCodeClampsAndRunsNothing) {
    auto* ud = new TUpDown(form.get());
    ud->SetOrientation(udHorizontal);
    ud->SetMin(228);
    ud->SetMax(0);
    // OnClick also takes a handler without arguments, unlike the one with sender and button in the
    // table test.
    ud->OnClick = [this] { log.push_back("click"); };
    // In a reversed range the clamping still uses the lower and the higher number: 300 becomes
    // 228, which is Min here, and -3 becomes 0, which is Max.
    ud->SetPosition(300);
    EXPECT_EQ(ud->Position(), 228);
    ud->SetPosition(-3);
    EXPECT_EQ(ud->Position(), 0);
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(t::PressArrow(ud, btPrev));  // horizontal: works the same way
    // The range is reversed, so the down arrow raises the position from 0 to 1.
    EXPECT_EQ(ud->Position(), 1);
}

// --------------------------------------------------------------- check box
TEST_F(Controls, CheckBoxOnClickRunsOnEveryChangeByUserOrCode) {
    auto* box = new TCheckBox(form.get());
    box->SetCaption("I2C BYPASS");
    // Logs the state as the handler finds it, so the log proves that the box has already changed
    // when OnClick runs.
    box->OnClick = [&] { log.push_back(box->Checked() ? "on" : "off"); };
    box->SetChecked(true);
    box->SetChecked(true);  // no change
    ASSERT_TRUE(t::Click(box));
    ASSERT_TRUE(t::Click(box));
    box->SetChecked(false);
    // Four entries for five actions: set from code, switched off by a click, on by a click, off
    // from code. The repeated SetChecked(true) leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off", "on", "off"}));
}

// ------------------------------------------------------------ radio button
TEST_F(Controls, RadioButtonsFollowTheLibraryRules) {
    auto* a = new TRadioButton(form.get());
    auto* b = new TRadioButton(form.get());
    auto* panel = new TPanel(form.get());
    // Its parent is the panel and not the form, which puts it in a group of its own.
    auto* other = new TRadioButton(panel);  // another parent: independent
    // The bounds do not overlap, so a click meant for one button cannot land on another.
    a->SetBounds(0, 0, 100, 17);
    b->SetBounds(0, 20, 100, 17);
    panel->SetBounds(0, 50, 150, 40);
    other->SetBounds(5, 5, 100, 17);
    a->OnClick = Note("a");
    b->OnClick = Note("b");
    other->OnClick = Note("other");

    a->SetChecked(true);  // unchecked -> checked: runs
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    ASSERT_TRUE(t::Click(a));  // a click on a checked button: nothing
    EXPECT_TRUE(a->Checked());
    ASSERT_TRUE(t::Click(b));  // the user checks b: a unchecks silently
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    // Checking a button inside the panel leaves b checked on the form, as the next check shows.
    other->SetChecked(true);
    EXPECT_TRUE(b->Checked());
    b->SetChecked(false);  // from code: works, runs nothing
    EXPECT_FALSE(b->Checked());
    b->SetChecked(true);
    // The two entries for b are the user's click and the last SetChecked(true). A click on the
    // checked a, the unchecking of a by b, and SetChecked(false) are all missing from the log
    // because they run no handler.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "other", "b"}));
    EXPECT_TRUE(other->Checked());
}

// --------------------------------------------------------------- combo box
TEST_F(Controls, ComboBoxCodeRunsNothingPickRunsClickThenChangeTypingRunsChange) {
    auto* combo = new TComboBox(form.get());
    combo->Items()->Add("ALLPASS.EQ");
    combo->Items()->Add("ROCK.EQ");
    combo->Items()->Add("Rock2.EQ");
    // Both handlers log the index and the text together, to show that the two already agree when a
    // handler runs.
    combo->OnClick = [&] { log.push_back("click " + std::to_string(combo->ItemIndex()) + " " + combo->Text()); };
    combo->OnChange = [&] { log.push_back("change " + std::to_string(combo->ItemIndex()) + " " + combo->Text()); };

    // Selecting an item from code changes the text but runs neither handler, unlike SetChecked on
    // a check box.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "ROCK.EQ");
    EXPECT_TRUE(log.empty());
    // A pick by the user runs OnClick first and OnChange second, and both see the new item.
    ASSERT_TRUE(t::Pick(combo, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"click 2 Rock2.EQ", "change 2 Rock2.EQ"}));
    log.clear();
    // Typing replaces the text that was there. "ro" begins two of the items if case is ignored, so
    // completion would show up as a longer text; the index falls to -1 because the typed text is
    // no item.
    ASSERT_TRUE(t::Type(combo, "ro"));  // no completion to "ROCK.EQ", no insertion
    EXPECT_EQ(log, (std::vector<std::string>{"change -1 r", "change -1 ro"}));
    EXPECT_EQ(combo->Text(), "ro");
    EXPECT_EQ(combo->Items()->Count(), 3);
    // Enter must neither add the typed text to the list nor select an item that begins with it.
    ASSERT_TRUE(t::PressKey(form.get(), t::Key::Enter));
    EXPECT_EQ(combo->Items()->Count(), 3);
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// -------------------------------------------------------------------- edit
TEST_F(Controls, EditOnChangeForTypingAndCodeButNotForTheSameText) {
    auto* edit = new TEdit(form.get());
    edit->OnChange = [&] { log.push_back(edit->Text()); };
    edit->SetText("1.0");
    edit->SetText("1.0");
    ASSERT_TRUE(t::Type(edit, "25"));
    // The second SetText("1.0") is missing because the text did not change. Typing replaces "1.0"
    // and runs the handler once for each character.
    EXPECT_EQ(log, (std::vector<std::string>{"1.0", "2", "25"}));
}

// ------------------------------------------ long texts in narrow fields
// A number too long for its field, set from code, is shown from its sign
// and integer part, whichever way the code puts it there, also in a field
// the user cannot scroll (disabled).
const std::string kLongNumber = "-138.47379207611083984375";

// One way for code to put a text into a field, with the kind of field it is done to.
struct ShownTextCase {
    const char* name;
    bool combo;
    bool disabled;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Each
    // casts the control to the class that the combo flag made, so the flag and the cast must
    // agree.
    void (*set)(TWinControl* control, const std::string& text);
};

class LongTextFromCode : public Controls, public ::testing::WithParamInterface<ShownTextCase> {};

TEST_P(LongTextFromCode, IsShownFromItsFirstCharacter) {
    const ShownTextCase& c = GetParam();
    // The cast gives both branches of the conditional a common type; TEdit* and TComboBox* do not
    // convert to each other.
    TWinControl* field = c.combo ? static_cast<TWinControl*>(new TComboBox(form.get())) : new TEdit(form.get());
    // 70 pixels are too few for the 25 characters of the long number, so the field has to choose
    // which part to show.
    field->SetBounds(10, 10, 70, 21);
    field->SetEnabled(!c.disabled);
    // A short text goes in first, so the long one replaces a text already there, as when a value
    // is updated.
    c.set(field, "0.0");
    c.set(field, kLongNumber);
    // The cursor and the scroll position are checked separately, since a field could have one
    // right and the other wrong.
    EXPECT_EQ(t::CursorPosition(field), 0);
    EXPECT_EQ(t::FirstShownCharacter(field), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LongTextFromCode,
    ::testing::Values(
        ShownTextCase{"Edit", false, false, [](TWinControl* f, const std::string& s) { static_cast<TEdit*>(f)->SetText(s); }},
        ShownTextCase{"DisabledEdit", false, true,
                      [](TWinControl* f, const std::string& s) { static_cast<TEdit*>(f)->SetText(s); }},
        ShownTextCase{"EditSelectedWhole", false, false,
                      [](TWinControl* f, const std::string& s) {
                          static_cast<TEdit*>(f)->SetText(s);
                          // Selecting the whole text must not scroll the field to its end either.
                          static_cast<TEdit*>(f)->SelectAll();
                      }},
        ShownTextCase{"ComboText", true, false,
                      [](TWinControl* f, const std::string& s) { static_cast<TComboBox*>(f)->SetText(s); }},
        ShownTextCase{"DisabledComboText", true, true,
                      [](TWinControl* f, const std::string& s) { static_cast<TComboBox*>(f)->SetText(s); }},
        ShownTextCase{"ComboItem", true, false,
                      [](TWinControl* f, const std::string& s) {
                          auto* combo = static_cast<TComboBox*>(f);
                          combo->Items()->Add(s);
                          // Looked up by text because this function runs twice on the same combo
                          // box: "0.0" gets index 0 and the long number index 1.
                          combo->SetItemIndex(combo->Items()->IndexOf(s));
                      }},
        ShownTextCase{"ComboItemsReplaced", true, false,
                      [](TWinControl* f, const std::string& s) {
                          auto* combo = static_cast<TComboBox*>(f);
                          combo->SetText(s);
                          // The item is added after the text is set, to show that a change of the
                          // list leaves the shown part of the text alone.
                          combo->Items()->Add("FLAT.EQ710X");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, TypingInALongTextIsTheUsersOwn) {
    auto* edit = new TEdit(form.get());
    edit->SetBounds(10, 10, 70, 21);
    edit->SetText(kLongNumber);
    // Clicked into at its end, the user types on at the cursor and sees
    // what he types.
    ASSERT_TRUE(t::Type(edit, "99", false));
    // With false as its last argument, Type keeps the existing text and goes on at the cursor.
    // Without it, the new text takes the place of the old.
    EXPECT_EQ(edit->Text(), kLongNumber + "99");
    EXPECT_EQ(t::CursorPosition(edit), int(kLongNumber.size()) + 2);
    // The start has scrolled out of view, the opposite of what a text set from code does.
    EXPECT_GT(t::FirstShownCharacter(edit), 0);
    // Code that puts the same text back leaves his cursor where it was.
    edit->SetText(kLongNumber + "99");
    EXPECT_EQ(t::CursorPosition(edit), int(kLongNumber.size()) + 2);
    // A whole text selected from code is replaced by what he types.
    edit->SelectAll();
    EXPECT_EQ(edit->SelText(), kLongNumber + "99");
    // The same call that added to the end above now replaces everything, because the whole text is
    // selected.
    ASSERT_TRUE(t::Type(edit, "7", false));
    EXPECT_EQ(edit->Text(), "7");
}

TEST_F(Controls, EditOnExitRunsBeforeTheClickedButtonsOnClick) {
    auto* edit = new TEdit(form.get());
    auto* apply = new TButton(form.get());
    auto* speed = new TSpeedButton(form.get());
    edit->SetBounds(10, 10, 100, 21);
    apply->SetBounds(10, 40, 75, 25);
    speed->SetBounds(10, 70, 23, 22);
    edit->OnExit = Note("exit");
    edit->OnEnter = Note("enter");
    apply->OnClick = Note("apply");
    speed->OnClick = Note("speed");
    ASSERT_TRUE(t::Type(edit, "x"));
    ASSERT_TRUE(t::Click(speed));  // takes no focus: the edit keeps it
    ASSERT_TRUE(t::Click(apply));
    // The button already has the focus by now, so this click adds "apply" but no second "exit".
    ASSERT_TRUE(t::Click(apply));
    // "enter" comes from the typing. The exit runs before the OnClick of the button that takes the
    // focus, so code in OnClick can rely on what OnExit has done with the text.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "speed", "exit", "apply", "apply"}));
    EXPECT_EQ(form->ActiveControl(), apply);
}

TEST_F(Controls, EditPasswordCharAndReadOnly) {
    auto* edit = new TEdit(form.get());
    edit->SetPasswordChar('*');
    ASSERT_TRUE(t::Type(edit, "secret"));
    // The password character changes only what is shown; Text still gives the characters typed.
    EXPECT_EQ(edit->Text(), "secret");
    edit->SetReadOnly(true);
    // The typing itself succeeds, since the field can be reached, but it leaves the text as it
    // was.
    ASSERT_TRUE(t::Type(edit, "zz"));
    EXPECT_EQ(edit->Text(), "secret");
}

// -------------------------------------------------- unreachable controls
TEST_F(Controls, UsersCannotReachHiddenOrDisabledControls) {
    auto* panel = new TPanel(form.get());
    auto* button = new TButton(panel);
    button->OnClick = Note("click");
    panel->SetEnabled(false);  // disables its children
    // The button keeps its own flag while its parent is disabled, so Enabled alone does not tell
    // whether a user can click it.
    EXPECT_TRUE(button->Enabled());
    EXPECT_FALSE(t::Click(button));
    panel->SetEnabled(true);
    button->SetVisible(false);
    EXPECT_FALSE(t::Click(button));
    button->SetVisible(true);
    form->Hide();
    EXPECT_FALSE(t::Click(button));
    form->Show();
    EXPECT_TRUE(t::Click(button));
    // Of the four attempts only the last one ran the handler.
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// --------------------------------------------------------------- handlers
TEST_F(Controls, AnExceptionFromAUsersClickIsShownAndGoesNoFurther) {
    auto* button = new TButton(form.get());
    // This text ends in a quotation mark and is shown unchanged, without an added full stop.
    button->OnClick = [] { throw Exception("Cannot open file \"x.cfg\""); };
    ASSERT_TRUE(t::Click(button));
    ASSERT_EQ(t::ShownMessages().size(), 1u);
    EXPECT_EQ(t::ShownMessages()[0].text, "Cannot open file \"x.cfg\"");
    EXPECT_EQ(t::ShownMessages()[0].caption, "QVN");
    // The library's handler ends a text with a full stop unless it ends in
    // a mark such as ")" or "!".
    button->OnClick = [] { throw std::runtime_error("Bitmap image is not valid"); };
    ASSERT_TRUE(t::Click(button));
    EXPECT_EQ(t::ShownMessages()[1].text, "Bitmap image is not valid.");
}

TEST_F(Controls, AnExceptionFromAHandlerRunByASetterReachesTheCaller) {
    auto* bar = new TTrackBar(form.get());
    bar->OnChange = [] { throw Exception("bad"); };
    // The position has to differ from the present one, or the handler would not run and nothing
    // would be thrown. Here the exception passes through the setter to its caller, while one from
    // a user's click ends in a message.
    EXPECT_THROW(bar->SetPosition(3), Exception);
    EXPECT_TRUE(t::ShownMessages().empty());
}

TEST_F(Controls, AControlDeletedByItsOwnHandlerIsSafe) {
    auto* button = new TButton(form.get());
    // Deleting the button also destroys the handler that is running, so the code that called it
    // must not touch either of them afterwards.
    button->OnClick = [button] { delete button; };
    ASSERT_TRUE(t::Click(button));
    // The deleted button has also left the form's list, so the form will not delete it again.
    EXPECT_EQ(form->ControlCount(), 0);
}

// Qt keeps an accessibility entry for every widget it was asked about (a
// caption set is enough); the entry must go with the widget, whichever way
// the widget goes. One left behind is memory lost with every window made
// and deleted, and a stale entry for the next widget at its address.
TEST_F(Controls, NoAccessibilityEntryOutlivesItsWidget) {
    // Collects the ids for the control's widget and all widgets below it. Asking for the interface
    // makes the entry if there is none yet, so every widget listed has one to lose.
    const auto entries = [](TControl* c) {
        std::vector<QAccessible::Id> ids;
        QList<QWidget*> widgets = c->QtWidget()->findChildren<QWidget*>();
        widgets.prepend(c->QtWidget());
        for (QWidget* w : widgets) ids.push_back(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
        return ids;
    };
    // Counts the ids that still lead to an interface. It works with ids and not widget pointers,
    // so it can be called after the widgets are deleted.
    const auto left = [](const std::vector<QAccessible::Id>& ids) {
        int n = 0;
        for (QAccessible::Id id : ids) n += QAccessible::accessibleInterface(id) != nullptr;
        return n;
    };

    // Not the fixture's form, because this one is deleted in the middle of the test and looked at
    // afterwards.
    auto* window = new TForm();
    window->SetCaption("Window");
    new TLabel(window);
    new TPanel(window);
    (new TButton(window))->SetCaption("OK");
    new TBitBtn(window);
    new TSpeedButton(window);
    new TCheckBox(window);
    new TRadioButton(window);
    auto* group = new TRadioGroup(window);
    for (const char* item : {"2.1", "5.1", "7.1"}) group->Items()->Add(item);
    auto* combo = new TComboBox(window);
    combo->Items()->Add("ALLPASS.EQ");
    new TEdit(window);
    new TTrackBar(window);
    new TUpDown(window);
    new TProgressBar(window);
    new TImage(window);
    new TChart(window);
    window->Show();
    const std::vector<QAccessible::Id> all = entries(window);
    // The window, its fifteen controls and the three buttons of the group make nineteen at one
    // widget each, so more than 20 shows that inner widgets are included.
    ASSERT_GT(all.size(), 20u);
    // All entries must be there first; otherwise finding none at the end would prove nothing.
    ASSERT_EQ(left(all), int(all.size()));

    // A radio button the group no longer needs.
    const std::vector<QAccessible::Id> inGroup = entries(group);
    // Removes the last of three items. Exactly one entry may go with it: the remaining buttons and
    // the group keep theirs.
    group->Items()->Delete(2);
    EXPECT_EQ(left(inGroup), int(inGroup.size()) - 1);

    delete window;
    EXPECT_EQ(left(all), 0);
}

}  // namespace

namespace {

TEST_F(Controls, TabMovesTheFocusInCreationOrderSkippingWhatCannotTakeIt) {
    auto* first = new TEdit(form.get());
    auto* label = new TLabel(form.get());
    auto* off = new TEdit(form.get());
    auto* button = new TButton(form.get());
    (void)label;
    off->SetEnabled(false);
    first->OnExit = Note("first exit");
    button->OnEnter = Note("button enter");
    // Gives the edit a text, so that the selection made by tabbing back into it can be seen.
    first->SetText("12");
    first->SetFocus();
    ASSERT_TRUE(t::PressKey(form.get(), t::Key::Tab));
    // The label and the disabled edit lie between the two in creation order, and both are passed
    // over.
    EXPECT_EQ(form->ActiveControl(), button);
    ASSERT_TRUE(t::PressKey(form.get(), t::Key::Tab));  // wraps round
    EXPECT_EQ(form->ActiveControl(), first);
    EXPECT_EQ(first->SelText(), "12");  // tabbing into an edit selects its text
    // The second Tab adds nothing, since the button has no OnExit and the first edit no OnEnter.
    EXPECT_EQ(log, (std::vector<std::string>{"first exit", "button enter"}));
}

TEST_F(Controls, HidingOrDisablingTheFocusedControlRunsItsOnExit) {
    auto* panel = new TPanel(form.get());
    auto* edit = new TEdit(panel);
    edit->OnExit = Note("exit");
    edit->SetFocus();
    // Hides the parent and not the edit itself; the focus must leave the edit all the same.
    panel->SetVisible(false);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    // The panel has to be visible again before the edit can take the focus for the second half.
    panel->SetVisible(true);
    edit->SetFocus();
    edit->SetEnabled(false);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    // One exit for hiding the parent and one for disabling the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "exit"}));
}

}  // namespace
