// A small window with one of each kind of component, written the way the
// tool's windows are, and driven as a user would drive it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/Components.h"
#include "platform/components/Testing.h"
#include "support/ScratchDir.h"

namespace t = qvn::testing;

namespace {

// The constructor builds the controls, then attaches the handlers, and calls Create last, which
// runs FormCreate. The handlers write to a log owned by the caller, so that log has to outlive the
// form. Bar is the master of the level: Arrows and Readout are brought into line from
// ChangePosition.
class TDemoComponentsForm : public TForm {
public:
    explicit TDemoComponentsForm(std::vector<std::string>* log) : Log(log) {
        SetCaption("Demo");
        SetBorderStyle(bsSingle);
        SetBorderIcons(biSystemMenu | biMinimize);
        SetLeft(20);
        SetTop(20);
        SetClientWidth(400);
        SetClientHeight(360);
        SetColor(clSilver);

        Panel = new TPanel(this);
        Panel->SetBounds(0, 0, 400, 360);
        Panel->SetBevelOuter(bvLowered);
        Panel->SetColor(clSilver);

        Title = new TLabel(Panel);
        Title->SetBounds(8, 4, 100, 16);
        Title->Font()->SetName("Arial");
        Title->Font()->SetStyle(fsBold);
        Title->SetCaption("VOLUME");

        Readout = new TLabel(Panel);
        // With automatic sizing off, the label keeps its 70 by 20 box whatever the caption, which
        // gives the right justification an edge to align to.
        Readout->SetAutoSize(false);
        Readout->SetBounds(8, 24, 70, 20);
        Readout->SetColor(clBlack);
        Readout->Font()->SetColor(clLime);
        Readout->SetAlignment(taRightJustify);

        Bar = new TTrackBar(Panel);
        Bar->SetOrientation(trVertical);
        Bar->SetBounds(8, 50, 30, 200);
        // Positions are half decibels counted down from +18: 0 reads 18.0 dB and 176 reads 18 - 88
        // = -70.0 dB.
        Bar->SetRange(0, 176);
        // OnChange is not attached yet, so this first position logs nothing and leaves the readout
        // empty.
        Bar->SetPosition(176);
        Bar->SetPageSize(6);
        Bar->SetFrequency(10);

        Arrows = new TUpDown(Panel);
        Arrows->SetBounds(44, 50, 17, 25);
        // Min is above Max on purpose, which turns the direction of the arrows round. The starting
        // position is the Min end, and the first bar change in FormCreate moves it to 36.
        Arrows->SetMin(228);
        Arrows->SetMax(0);
        Arrows->SetPosition(228);

        Gang = new TCheckBox(Panel);
        Gang->SetBounds(70, 50, 97, 17);
        Gang->SetCaption("Gang");

        Mode21 = new TRadioButton(Panel);
        Mode21->SetBounds(70, 70, 90, 17);
        Mode21->SetCaption("2.1 Mode");
        Mode51 = new TRadioButton(Panel);
        Mode51->SetBounds(70, 90, 90, 17);
        Mode51->SetCaption("5.1 Mode");

        Size = new TRadioGroup(Panel);
        Size->SetBounds(170, 50, 100, 80);
        Size->SetCaption("Select Data Size");
        Size->Items()->Add("512");
        Size->Items()->Add("2048");

        Files = new TComboBox(Panel);
        Files->SetBounds(170, 140, 145, 21);

        Value = new TEdit(Panel);
        Value->SetBounds(170, 170, 121, 21);

        Memory = new TProgressBar(Panel);
        Memory->SetBounds(170, 200, 150, 16);

        Group = new TGroupBox(Panel);
        Group->SetBounds(280, 10, 110, 120);
        Group->SetCaption("Delay");
        // Node and Picture have the group box as their parent, so their bounds count from its
        // corner and not from the panel's.
        Node = new TSpeedButton(Group);
        Node->SetBounds(10, 20, 17, 17);
        Picture = new TImage(Group);
        Picture->SetBounds(10, 40, 50, 50);

        Apply = new TBitBtn(Panel);
        Apply->SetBounds(170, 230, 75, 25);
        Apply->SetCaption("&Apply");
        // Enter reaches this button through Default, and its modal result is what ShowModal
        // returns when it is pressed.
        Apply->SetDefault(true);
        Apply->SetModalResult(mrOk);
        Cancel = new TBitBtn(Panel);
        Cancel->SetBounds(250, 230, 75, 25);
        Cancel->SetKind(bkCancel);
        // The caption follows SetKind because a kind can bring a caption of its own, as the
        // bkClose test at the end shows.
        Cancel->SetCaption("&Cancel");
        CloseButton = new TButton(Panel);
        CloseButton->SetBounds(170, 260, 75, 25);
        CloseButton->SetCaption("CLOSE");

        Chart = new TChart(this);
        // The timer is created without a parent, unlike the controls, so the destructor has to
        // delete it.
        Timer = new TTimer;
        Timer->SetEnabled(false);

        // The handlers are attached before Create because FormCreate moves the bar and relies on
        // this one to fill the readout and the arrows.
        Bar->OnChange = [this] { ChangePosition(); };
        Arrows->OnClick = [this](TObject*, TUDBtnType b) { ArrowClick(b); };
        Gang->OnClick = [this] { Note(std::string("gang ") + (Gang->Checked() ? "on" : "off")); };
        Mode21->OnClick = [this] { Note("2.1"); };
        Mode51->OnClick = [this] { Note("5.1"); };
        Size->OnClick = [this] { Note("size " + Size->Items()->Strings(Size->ItemIndex())); };
        Files->OnClick = [this] { Note("files click " + Files->Text()); };
        Files->OnChange = [this] { Note("files change " + Files->Text()); };
        Value->OnExit = [this] { Note("value exit " + Value->Text()); };
        Apply->OnClick = [this] { Note("apply"); };
        Cancel->OnClick = [this] { Note("cancel"); };
        // This handler logs nothing. Hiding the form is also what ends a modal showing, which then
        // returns mrCancel.
        CloseButton->OnClick = [this] { Hide(); };
        Node->OnClick = [this] { Note("node"); };
        Memory->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int) { Note("bar " + std::to_string(x)); };
        OnActivate = [this] { Note("activate"); };
        OnCreate = [this] { FormCreate(); };
        // This has to come last: it runs FormCreate, which uses the controls and handlers set up
        // above.
        Create();
    }
    ~TDemoComponentsForm() override { delete Timer; }

    void FormCreate() {
        // This must precede SetPosition below. With the flag still false, ChangePosition would
        // return early and leave the readout empty and the arrows at 228.
        ChangeEnabled = true;
        Files->Items()->Add("ALLPASS.EQ");
        Files->Items()->Add("ROCK.EQ");
        // 36 gives 18 - 36 / 2.0 = 0.0, so "bar 0.0 dB" is logged ahead of "created".
        Bar->SetPosition(36);  // runs ChangePosition at once
        Note("created");
    }
    // Setting the arrows' position from here does not run their OnClick, so a bar change does not
    // loop back through ArrowClick. When the change came from the arrows, they are simply given
    // the value they already have.
    void ChangePosition() {
        if (!ChangeEnabled) return;
        // Dividing by 2.0 keeps the half steps: position 35 gives 0.5 dB, while an integer
        // division would give 1.0.
        Readout->SetCaption(qvn_format(18 - Bar->Position() / 2.0));
        Arrows->SetPosition(Bar->Position());
        Note("bar " + Readout->Caption());
    }
    void ArrowClick(TUDBtnType b) {
        // Moving the bar runs ChangePosition before the next line, so the level is logged ahead of
        // "up" or "down".
        Bar->SetPosition(Arrows->Position());
        Note(b == btNext ? "up" : "down");
    }
    static std::string qvn_format(double db) {
        char buf[32];
        // The one decimal is fixed, so zero is written "0.0 dB". The longest text for the bar's
        // range is "-70.0 dB", well within the buffer, and snprintf limits the write in any case.
        std::snprintf(buf, sizeof buf, "%2.1f dB", db);
        return buf;
    }
    void Note(const std::string& s) { Log->push_back(s); }

    std::vector<std::string>* Log;
    // This stays false while the constructor lays out the controls, so that ChangePosition does
    // nothing before FormCreate allows it.
    bool ChangeEnabled = false;
    TPanel* Panel;
    TLabel *Title, *Readout;
    TTrackBar* Bar;
    TUpDown* Arrows;
    TCheckBox* Gang;
    TRadioButton *Mode21, *Mode51;
    TRadioGroup* Size;
    TComboBox* Files;
    TEdit* Value;
    TProgressBar* Memory;
    TGroupBox* Group;
    TSpeedButton* Node;
    TImage* Picture;
    TBitBtn *Apply, *Cancel;
    TButton* CloseButton;
    TChart* Chart;
    TTimer* Timer;
};

// The log belongs to the fixture and the forms are locals of the test bodies, so it outlives every
// form that writes to it. The seams are reset on both sides of a test so that scripted answers and
// recorded showings do not leak into or out of it.
struct DemoForm : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { t::ResetSeams(); }
    void TearDown() override { t::ResetSeams(); }
};

TEST_F(DemoForm, CreationRunsTheCreateHandlerWhichMayMoveControls) {
    TDemoComponentsForm f(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"bar 0.0 dB", "created"}));
    EXPECT_EQ(f.Arrows->Position(), 36);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.Chart->Visible());
}

TEST_F(DemoForm, AUserSessionRunsTheHandlersInOrder) {
    TDemoComponentsForm f(&log);
    // This drops the two entries written during construction, so the list below begins with the
    // user's first action.
    log.clear();
    f.Show();
    // The number goes from 36 to 35, which is 18 - 17.5 = 0.5 dB.
    t::PressArrow(f.Arrows, btNext);  // 228..0: up lowers the number, raises the level
    // 56 gives 18 - 28 = -10.0 dB. The arrows follow to 56 without logging a click.
    t::Drag(f.Bar, 56);
    t::Click(f.Gang);
    t::Click(f.Mode51);
    t::ClickItem(f.Size, 1);
    t::Pick(f.Files, 1);
    // Typing logs nothing by itself. The exit entry comes last in the list, since the speed
    // button, the progress bar and the two keys leave the edit focused until the form is closed.
    t::Type(f.Value, "7");
    t::Click(f.Node);
    t::MouseUp(f.Memory, 30, 5);
    // Outside ShowModal the modal results of Apply and Cancel do not close the form, so Escape and
    // the CLOSE button still find it open.
    t::PressKey(&f, t::Key::Enter);
    t::PressKey(&f, t::Key::Escape);
    t::Click(f.CloseButton);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "activate", "bar 0.5 dB", "up", "bar -10.0 dB", "gang on", "5.1", "size 2048",
                       "files click ROCK.EQ", "files change ROCK.EQ", "node", "bar 30", "apply", "cancel",
                       "value exit 7"}));
    EXPECT_EQ(f.Readout->Caption(), "-10.0 dB");
    EXPECT_EQ(f.Arrows->Position(), 56);
}

TEST_F(DemoForm, ModalUseEndsWithTheButtonsResult) {
    TDemoComponentsForm f(&log);
    // ShowModal does not return until the showing ends, so the user's action has to be registered
    // beforehand. Each script serves one showing, hence a new one before each call on the same
    // form.
    t::WhenModal([&](TForm*) { t::PressKey(&f, t::Key::Enter); });
    EXPECT_EQ(f.ShowModal(), mrOk);
    t::WhenModal([&](TForm*) { t::PressKey(&f, t::Key::Escape); });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    // The close box carries no modal result of its own, and the showing then counts as cancelled.
    t::WhenModal([&](TForm*) { t::ClickCloseBox(&f); });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    t::WhenModal([&](TForm*) { t::Click(f.CloseButton); });  // hiding ends it
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_FALSE(f.Visible());
}

TEST_F(DemoForm, ImagesLoadBitmapsAndJpegs) {
    qvn::test::ScratchDir scratch;
    // The two sides differ, so a mix-up of width and height would be noticed. The JPEG is checked
    // by its width and the bitmap by its height.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save("diagram.jpg", "JPEG"));
    ASSERT_TRUE(img.save("diagram.bmp", "BMP"));
    TDemoComponentsForm f(&log);
    f.Picture->LoadFromFile("diagram.jpg");
    EXPECT_EQ(f.Picture->Picture()->Width(), 40);
    f.Picture->LoadFromFile("diagram.bmp");
    EXPECT_EQ(f.Picture->Picture()->Height(), 30);
    EXPECT_THROW(f.Picture->LoadFromFile("missing.jpg"), EFOpenError);
    // The failed load before this must leave the last good picture in place rather than blank it.
    // The unchecked cast relies on TImage being built on a QLabel, so a change of that widget has
    // to be made here too.
    EXPECT_FALSE(static_cast<QLabel*>(f.Picture->QtWidget())->pixmap().isNull());
}

TEST_F(DemoForm, CloseKindButtonClosesItsForm) {
    TDemoComponentsForm f(&log);
    auto* close = new TBitBtn(f.Panel);
    close->SetKind(bkClose);
    // For a button of the close kind, the click closes the form in place of running OnClick, so
    // this entry must not appear.
    close->OnClick = [this] { log.push_back("not run"); };
    f.Show();
    ASSERT_TRUE(t::Click(close));
    EXPECT_FALSE(f.Visible());
    // The test sets no caption, so this text comes from the kind.
    EXPECT_EQ(close->Caption(), "&Close");
    // The log also holds entries from creation and activation, so the unwanted one is counted
    // instead of comparing the whole list.
    EXPECT_EQ(std::count(log.begin(), log.end(), "not run"), 0);
}

}  // namespace
