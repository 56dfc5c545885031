// Every window the tool creates, as its layout builds it, walked control by
// control: no visible control lies over a visible sibling or hangs out of
// its parent, every caption fits its control in the control's font, and
// every window caption fits its title bar. The windows come from real
// start-ups, one over the first family's three models and one over both
// second-family models (with a first-family chip beside them), so that a
// window added to the tool is walked without an edit here.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "AppFixture.h"
#include "family2/DebugFormUnit.h"
#include "platform/components/Testing.h"

namespace qvn::test {
namespace {

using qvn::testing::CaptionRooms;

// What may lie over its sibling because the window is drawn so on purpose.
// A control is named by its name, or by its kind and caption.
struct AllowedOverlap {
    const char* Window;  // the window's class
    const char* Under;   // the control that lies under (or over) ...
    const char* Over;    // ... this one
    const char* Reason;
};

// "*" stands for any window or any control.
const AllowedOverlap kAllowed[] = {
    {"*", "TRadioButton", "TComboBox",
     "a file slot's radio shows only its circle: the list beside it covers its caption on purpose"},
    {"TQV_MAIN", "TButton \"Login*\"", "TButton \"EEPROM\"",
     "the login button lies wholly under EEPROM and is reached only by its accelerator key"},
    {"TDebugForm", "TButton HiddenButton", "TBitBtn CloseBitBtn",
     "the login button lies under Close and is reached only by its accelerator key"},
    {"TQV_MAIN", "TPanel", "TGroupBox",
     "the panel fills the window and the device boxes are made on the window, over it"},
    {"TZOPFormPage1", "TImage", "*", "the node buttons and labels sit on the block diagram's picture"},
    {"TZOPFormPage2", "TImage", "*", "the node buttons and labels sit on the block diagram's picture"},
    {"TZOP7116_48k_6ChBlockForm", "TImage", "*", "the block buttons are laid over the diagram's picture"},
    {"TSA10Form", "TImage", "*", "the bars stand on the picture that fills the view"},
    {"TSA_LR_Form", "TImage", "*", "the bars stand on the picture that fills the view"},
    {"TSA_VUForm", "TImage", "*", "the bars stand on the picture that fills the view"},
};

// What may hang out of its parent because the window is sized so on purpose.
struct AllowedCut {
    const char* Window;
    const char* Control;
    const char* Reason;
};

const AllowedCut kAllowedCuts[] = {
    {"TQV_MAIN", "TPanel",
     "with one or two device boxes the panel is as wide as the window's outer width and runs under its frame"},
};

// Tolerance of the checks, in pixels: frames of neighbours may touch.
constexpr int kSlack = 2;
// Texts of two labels side by side closer than this read as one word.
constexpr int kLabelGap = 4;

// A window manager's title bar, estimated: the caption is drawn in the
// bold application font and shares the frame's outer width (client width
// plus a 4-pixel border each side) with the window icon (24 pixels), one
// 24-pixel button per title-bar button (close always, minimise and
// maximise where the window has them) and 8 pixels of padding each side.
int TitleRoom(TForm* form) {
    int buttons = 1;
    if (form->BorderIcons() & biMinimize) ++buttons;
    if ((form->BorderIcons() & biMaximize) && form->BorderStyle() == bsSizeable) ++buttons;
    return form->ClientWidth() + 2 * 4 - 24 - 24 * buttons - 2 * 8;
}

std::string ClassName(const TObject* o) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status),
                                               std::free);
    std::string s = status == 0 && name ? name.get() : typeid(*o).name();
    if (auto colon = s.rfind("::"); colon != std::string::npos) s = s.substr(colon + 2);
    return s;
}

std::string Describe(TControl* c) {
    std::string d = ClassName(c);
    if (!c->Name().empty()) return d + " " + c->Name();
    const auto captions = CaptionRooms(c);
    if (!captions.empty()) return d + " \"" + captions.front().Text + "\"";
    return d;
}

std::string Rect(TControl* c) {
    std::ostringstream s;
    s << "(" << c->Left() << "," << c->Top() << " " << c->Width() << "x" << c->Height() << ")";
    return s.str();
}

std::string WindowName(TForm* f) { return ClassName(f) + " \"" + f->Caption() + "\""; }

bool Matches(const char* pattern, TControl* c) {
    const std::string p = pattern;
    return p == "*" || p == ClassName(c) || p == Describe(c);
}

bool Allowed(TForm* f, TControl* a, TControl* b) {
    for (const AllowedOverlap& rule : kAllowed) {
        if (std::string(rule.Window) != "*" && rule.Window != ClassName(f)) continue;
        if ((Matches(rule.Under, a) && Matches(rule.Over, b)) || (Matches(rule.Under, b) && Matches(rule.Over, a)))
            return true;
    }
    return false;
}

bool CutAllowed(TForm* f, TControl* c) {
    for (const AllowedCut& rule : kAllowedCuts)
        if ((std::string(rule.Window) == "*" || rule.Window == ClassName(f)) && Matches(rule.Control, c)) return true;
    return false;
}

int Overlap(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0); }

// Where a label's text stands across its rectangle: {left, right}.
std::pair<int, int> TextSpan(TLabel* l) {
    const auto captions = CaptionRooms(l);
    const int w = captions.empty() ? 0 : captions.front().Width;
    switch (l->Alignment()) {
    case taRightJustify: return {l->Left() + l->Width() - w, l->Left() + l->Width()};
    case taCenter: return {l->Left() + (l->Width() - w) / 2, l->Left() + (l->Width() + w) / 2};
    default: return {l->Left(), l->Left() + w};
    }
}

// Walks the controls of `parent` (client area w x h), and of every control
// in it, hidden or not: a hidden group is walked as it looks once shown.
// Siblings are compared while both are shown (a panel in the place of a
// hidden group is not over it).
void WalkChildren(TForm* form, TWinControl* parent, int clientW, int clientH, std::vector<std::string>& out) {
    std::vector<TControl*> shown;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (parent->Controls(i)->Visible()) shown.push_back(parent->Controls(i));
    const std::string where = WindowName(form) + ": ";
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* a = parent->Controls(i);
        // What the parent's edge cuts off: a caption must still fit in what is left.
        const int cutW = std::max(0, -a->Left()) + std::max(0, a->Left() + a->Width() - clientW);
        const int cutH = std::max(0, -a->Top()) + std::max(0, a->Top() + a->Height() - clientH);
        const auto captions = CaptionRooms(a);
        if (captions.empty() && a->Visible() && (cutW > kSlack || cutH > kSlack) && !CutAllowed(form, a))
            out.push_back(where + Describe(a) + " " + Rect(a) + " runs out of " + Describe(parent) + " (" +
                          std::to_string(clientW) + "x" + std::to_string(clientH) + ")");
        for (const auto& c : captions)
            if (c.Width > c.RoomWidth - cutW || c.Height > c.RoomHeight - cutH)
                out.push_back(where + Describe(a) + " " + Rect(a) + ": \"" + c.Text + "\" needs " +
                              std::to_string(c.Width) + "x" + std::to_string(c.Height) + ", has " +
                              std::to_string(c.RoomWidth - cutW) + "x" + std::to_string(c.RoomHeight - cutH));
        if (auto* w = dynamic_cast<TWinControl*>(a)) WalkChildren(form, w, a->Width(), a->Height(), out);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            TControl* a = shown[i];
            TControl* b = shown[j];
            const int w = Overlap(a->Left(), a->Left() + a->Width(), b->Left(), b->Left() + b->Width());
            const int h = Overlap(a->Top(), a->Top() + a->Height(), b->Top(), b->Top() + b->Height());
            if (w > kSlack && h > kSlack && !Allowed(form, a, b))
                out.push_back(where + Describe(a) + " " + Rect(a) + " and " + Describe(b) + " " + Rect(b) +
                              " overlap");
            auto* la = dynamic_cast<TLabel*>(a);
            auto* lb = dynamic_cast<TLabel*>(b);
            if (la && lb && h > kSlack && !la->Caption().empty() && !lb->Caption().empty()) {
                const auto [aLeft, aRight] = TextSpan(la);
                const auto [bLeft, bRight] = TextSpan(lb);
                const int gap = std::max(bLeft - aRight, aLeft - bRight);
                if (gap < kLabelGap && w <= kSlack)
                    out.push_back(where + Describe(a) + " " + Rect(a) + " and " + Describe(b) + " " + Rect(b) +
                                  " run together");
            }
        }
}

std::vector<std::string> Findings() {
    std::vector<std::string> out;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* f = Screen->Forms(i);
        WalkChildren(f, f, f->ClientWidth(), f->ClientHeight(), out);
        const int title = qvn::testing::TitleTextWidth(f->Caption());
        if (title > TitleRoom(f))
            out.push_back(WindowName(f) + ": caption needs " + std::to_string(title) + " px of a title bar with " +
                          std::to_string(TitleRoom(f)));
    }
    return out;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& line : v) s += line + "\n";
    return s;
}

struct StartUp {
    const char* Name;
    std::string Config;
};

class WindowLayout : public AppFixture, public ::testing::WithParamInterface<StartUp> {};

TEST_P(WindowLayout, NoControlIsHiddenOrCutInAnyWindow) {
    ASSERT_EQ(Start(GetParam().Config + Bypass), -1);
    // Every driver made its windows: the walk covers more than the main window.
    ASSERT_GT(Screen->FormCount(), 20);
    const auto findings = Findings();
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Lines(findings);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLayout,
    ::testing::Values(StartUp{"FirstFamilyModels", Chip("ZVA7002", "68", "Main EQ") + Chip("ZVA7001", "6A", "Left") +
                                                       Chip("ZVA7004", "6E", "Rear")},
                      StartUp{"SecondFamilyModels", Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") +
                                                        Chip("ZVA7116", "40") + Chip("ZVA7002", "36", "Main EQ")}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the windows show only later, as the user gets there: the memory
// group of the debug windows after an accepted login, and the port advice
// of the acknowledge error dialog.
TEST_F(WindowLayout, ControlsShownLaterFitTooWhenShown) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Bypass), -1);
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* debug = dynamic_cast<TDebugForm*>(Screen->Forms(i))) debug->SetLoginAccepted(true);
    ACK_ErrorDialogForm->ShowPortProblem(qvn::bus::AdviceForPort(1).full);
    const auto findings = Findings();
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Lines(findings);
}

}  // namespace
}  // namespace qvn::test
