// Forms: creation pattern, activation, close box, Enter/Escape, accelerators,
// message boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/Components.h"
#include "platform/components/Testing.h"

namespace t = qvn::testing;

namespace {

// The handlers of several forms write here, which makes the order between forms visible. The
// fixture empties it before each test, and tests that look at later events empty it again after
// building their forms, because construction logs a "create" entry.
std::vector<std::string> g_log;

// A window written the way every window of the tool is written.
class TSampleForm : public TForm {
public:
    // Address is stored in the initialiser list, before the body runs. FormCreate, called from
    // Create at the end, can therefore already read it.
    TSampleForm(int address, const std::string& label) : Address(address) {
        SetCaption(label);
        SetBorderStyle(bsSingle);
        SetBorderIcons(biSystemMenu | biMinimize);
        SetClientWidth(169);
        SetClientHeight(120);
        Panel = new TPanel(this);
        Panel->SetBounds(0, 0, 169, 120);
        Edit = new TEdit(Panel);
        Edit->SetBounds(8, 8, 100, 21);
        Ok = new TButton(Panel);
        Ok->SetBounds(8, 40, 75, 25);
        Ok->SetCaption("&Apply");
        Ok->SetDefault(true);
        Cancel = new TButton(Panel);
        Cancel->SetBounds(88, 40, 75, 25);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        Hidden = new TButton(Panel);
        Hidden->SetBounds(8, 70, 57, 17);
        // The character after the ampersand is the accelerator, here the star.
        Hidden->SetCaption("Login&*");
        Cover = new TButton(Panel);  // later in the layout: covers Hidden
        // Cover spans 0 to 100 across and 68 to 93 down, so it lies over the whole of Hidden,
        // which spans 8 to 65 and 70 to 87. That makes Hidden a button to be reached by its
        // accelerator.
        Cover->SetBounds(0, 68, 100, 25);
        Cover->SetCaption("Save && Exit");

        Ok->OnClick = [this] { g_log.push_back("ok " + Edit->Text()); };
        Cancel->OnClick = [] { g_log.push_back("cancel"); };
        Hidden->OnClick = [] { g_log.push_back("hidden"); };
        Cover->OnClick = [] { g_log.push_back("cover"); };
        // The caption is read when the event happens, so one handler text serves to tell the forms
        // apart in the log.
        OnActivate = [this] { g_log.push_back("activate " + Caption()); };
        OnCreate = [this] { FormCreate(); };
        // Create comes after OnCreate is attached and the controls exist, since it runs that
        // handler before returning.
        Create();
    }
    void FormCreate() { g_log.push_back("create " + std::to_string(Address)); }

    int Address;
    TPanel* Panel;
    TEdit* Edit;
    TButton *Ok, *Cancel, *Hidden, *Cover;
};

struct Forms : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        t::ResetSeams();
    }
    void TearDown() override { t::ResetSeams(); }
};

TEST_F(Forms, OnCreateRunsInsideTheConstructorWithTheArgumentsStored) {
    TSampleForm f(0x34, "1st");
    // 0x34 is 52 in decimal. The list has no "activate" entry, so creating a form does not
    // activate it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"create 52"}));
    EXPECT_FALSE(f.Visible());  // created hidden
}

TEST_F(Forms, ActivationIsDecidedByTheLayer) {
    TSampleForm a(1, "A"), b(2, "B");
    // This removes the two "create" entries, so the list below holds activations alone.
    g_log.clear();
    a.Show();  // shown: active
    a.Show();  // already active: nothing
    b.Show();
    a.Show();  // visible but not active: to the front, activated
    t::ClickForm(&b);  // the user clicks into B
    t::Click(b.Edit);  // already active: nothing
    b.Hide();          // the most recent other visible form takes over
    // Seven actions give five entries: the second Show of A and the click into B's edit each find
    // their form already active and add nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"activate A", "activate B", "activate A", "activate B", "activate A"}));
    EXPECT_EQ(Screen->ActiveForm(), &a);
    EXPECT_TRUE(a.Active());
}

TEST_F(Forms, OnDeactivateRunsBeforeTheNextOnActivate) {
    TSampleForm a(1, "A"), b(2, "B");
    a.OnDeactivate = [] { g_log.push_back("deactivate A"); };
    a.Show();
    g_log.clear();
    b.Show();
    EXPECT_EQ(g_log, (std::vector<std::string>{"deactivate A", "activate B"}));
}

TEST_F(Forms, CloseBoxHidesButTheMainFormRunsOnClose) {
    TSampleForm a(1, "A"), main(0, "QV MAIN");
    // The main form of this test is a local object, so the former one is remembered and put back
    // at the end. Otherwise Application would keep pointing at a form that no longer exists.
    TForm* before = Application->MainForm();
    Application->SetMainForm(&main);
    a.Show();
    main.Show();
    t::ClickCloseBox(&a);
    EXPECT_FALSE(a.Visible());
    // The action is passed by reference, so what the handler stores decides what happens to the
    // form.
    main.OnClose = [](TObject*, TCloseAction& action) {
        g_log.push_back("close main");
        action = caNone;  // keep the loop running in this test
    };
    t::ClickCloseBox(&main);
    EXPECT_TRUE(main.Visible());
    // The log also holds entries for creation and activation, so the last one alone is compared.
    EXPECT_EQ(g_log.back(), "close main");
    Application->SetMainForm(before);
}

TEST_F(Forms, EnterPressesTheDefaultButtonEscapeTheCancelButton) {
    TSampleForm f(1, "A");
    f.Show();
    ASSERT_TRUE(t::Type(f.Edit, "0.5"));
    g_log.clear();
    ASSERT_TRUE(t::PressKey(&f, t::Key::Enter));
    ASSERT_TRUE(t::PressKey(&f, t::Key::Escape));
    // The third key press returns true as well but adds no entry: the result says that the key was
    // delivered, not that a button answered.
    f.Ok->SetVisible(false);  // an unreachable default button is not pressed
    ASSERT_TRUE(t::PressKey(&f, t::Key::Enter));
    EXPECT_EQ(g_log, (std::vector<std::string>{"ok 0.5", "cancel"}));
}

TEST_F(Forms, AcceleratorsReachCoveredButtonsAndDoubleAmpersandIsLiteral) {
    TSampleForm f(1, "A");
    f.Show();
    g_log.clear();
    ASSERT_TRUE(t::PressChar(&f, '*', true));  // "Login&*": the covered button
    ASSERT_TRUE(t::PressChar(&f, 'a', true));  // "&Apply"
    ASSERT_TRUE(t::PressChar(&f, 'e', true));  // "Save && Exit" has none
    // The entry "ok " has nothing after the blank because the edit is still empty. The lower-case
    // 'a' found "&Apply", so accelerators ignore case.
    EXPECT_EQ(g_log, (std::vector<std::string>{"hidden", "ok "}));
    // In an edit a plain key is text, not an accelerator.
    ASSERT_TRUE(t::Type(f.Edit, "*"));
    EXPECT_EQ(g_log.size(), 2u);
    EXPECT_EQ(f.Edit->Text(), "*");
}

TEST_F(Forms, ShowModalEndsWithTheButtonsModalResult) {
    TSampleForm f(1, "Dialog");
    f.Ok->SetModalResult(mrOk);
    // The callback runs inside ShowModal, which is why the form is visible there and hidden again
    // once the call has returned.
    t::WhenModal([&](TForm* shown) {
        EXPECT_EQ(shown, &f);
        EXPECT_TRUE(f.Visible());
        t::Click(f.Ok);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.ShowModal(), mrCancel);  // nothing scripted: cancelled
}

TEST_F(Forms, MessageBoxesTakeTheApplicationTitleAndTheScriptedAnswer) {
    EXPECT_EQ(Application->MessageBox("No EQ710X Files Exist", "", MB_OK), IDOK);
    t::AnswerNextMessageBox(IDCANCEL);
    EXPECT_EQ(Application->MessageBox("Overwrite?", "Warning ", MB_OKCANCEL), IDCANCEL);
    // The scripted answer was used up by the box before this one. Without a script, the result is
    // the box's default button, which MB_DEFBUTTON2 makes the second one, Cancel.
    EXPECT_EQ(Application->MessageBox("Again?", "", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    ShowMessage("Success");
    const auto& shown = t::ShownMessages();
    ASSERT_EQ(shown.size(), 4u);
    // An empty caption is replaced by the application's title, while a given one is kept as it is,
    // including the blank at the end of "Warning ".
    EXPECT_EQ(shown[0].caption, "QVN");
    EXPECT_EQ(shown[1].caption, "Warning ");
    EXPECT_EQ(shown[1].text, "Overwrite?");
    EXPECT_EQ(shown[3].text, "Success");
    EXPECT_EQ(shown[3].flags, MB_OK);
}

TEST_F(Forms, AnExceptionInOnActivateIsShownAndShowGoesOn) {
    TSampleForm f(1, "A");
    // This replaces the handler from the constructor, so the exception is thrown while Show is
    // activating the form.
    f.OnActivate = [] { throw Exception("Low resources"); };
    f.Show();
    EXPECT_TRUE(f.Visible());
    ASSERT_EQ(t::ShownMessages().size(), 1u);
    EXPECT_EQ(t::ShownMessages()[0].text, "Low resources.");
}

TEST_F(Forms, FormGeometryAndColour) {
    TSampleForm f(1, "A");
    f.SetLeft(401);
    f.SetTop(22);
    f.SetColor(clSilver);
    f.Show();
    EXPECT_EQ(f.Left(), 401);
    EXPECT_EQ(f.Top(), 22);
    // The client size was set in the constructor and is read after Show, so adding the window's
    // frame must not have changed it.
    EXPECT_EQ(f.ClientWidth(), 169);
    EXPECT_EQ(f.ClientHeight(), 120);
    EXPECT_EQ(f.Color(), clSilver);
    EXPECT_EQ(f.Caption(), "A");
}

}  // namespace

namespace {

// This test can use the Forms fixture because unnamed namespaces in one source file are the same
// namespace.
TEST_F(Forms, ModalShowingsAreRecordedAndANullCaptionIsTheTitle) {
    TSampleForm f(1, "ACK Error");
    // Without a script the showing ends at once as cancelled, and it is still recorded with its
    // caption and result.
    EXPECT_EQ(f.ShowModal(), mrCancel);
    ASSERT_EQ(t::ShownModals().size(), 1u);
    EXPECT_EQ(t::ShownModals()[0].caption, "ACK Error");
    EXPECT_EQ(t::ShownModals()[0].result, mrCancel);
    // A null caption is treated like an empty one and gives the application's title.
    Application->MessageBox("Bus error", nullptr, MB_OK);
    EXPECT_EQ(t::ShownMessages().back().caption, "QVN");
}

TEST_F(Forms, TerminateIsClearedBetweenTests) {
    Application->Terminate();
    EXPECT_TRUE(Application->Terminated());
    // Application is shared by the tests, so a terminated state left behind would carry over to
    // the next one. The reset is called here, ahead of the one in TearDown, so that its effect can
    // be checked.
    t::ResetSeams();
    EXPECT_FALSE(Application->Terminated());
}

}  // namespace
