// Message boxes and file dialogs, with the seams that let tests answer them.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <deque>
#include <filesystem>
#include <optional>

#include "platform/components/Forms.h"
#include "platform/components/Internal.h"
#include "platform/components/Testing.h"

using qvn::ui::Q;
using qvn::ui::S;

namespace {

// Answers queued by AnswerNextMessageBox, taken from the front by headless message boxes. As a
// function-local static the queue is built on first use, so it does not depend on the start-up
// order of other files' globals.
std::deque<int>& MessageAnswers() {
    static std::deque<int> q;
    return q;
}
// Boxes answered while headless, in the order their answers were settled. Interactive boxes are
// not logged.
std::vector<qvn::testing::ShownMessage>& MessageLog() {
    static std::vector<qvn::testing::ShownMessage> v;
    return v;
}
// An empty optional is a cancel.
std::deque<std::optional<std::string>>& FileAnswers() {
    static std::deque<std::optional<std::string>> q;
    return q;
}
std::vector<qvn::testing::ShownFileDialog>& FileLog() {
    static std::vector<qvn::testing::ShownFileDialog> v;
    return v;
}

// The buttons of a box kind, in order, as their results.
std::vector<int> ButtonsOf(int flags) {
    // The box kind sits in the low four bits, so icon and default-button flags do not disturb the
    // choice. A kind not listed here gets a lone OK, so the result is never empty and callers may
    // use front() and back().
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// Builds the box from the result codes of ButtonsOf, runs it, and turns the clicked button back
// into its code. The caller gets one of the box's own codes even if the box closes without a click
// on a known button.
int RealMessageBox(const std::string& text, const std::string& caption, int flags) {
    QMessageBox box;
    box.setWindowTitle(Q(caption));
    box.setText(Q(text));
    switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    std::vector<int> ids = ButtonsOf(flags);
    // Kept parallel to ids: buttons[i] stands for ids[i]. Qt may lay the buttons out in another
    // order according to their roles, so the result is found by this index and not by screen
    // position.
    std::vector<QPushButton*> buttons;
    for (int id : ids) {
        const char* label = id == IDOK ? "OK" : id == IDCANCEL ? "Cancel" : id == IDYES ? "&Yes" : id == IDNO ? "&No"
                          : id == IDABORT ? "&Abort" : id == IDRETRY ? "&Retry" : "&Ignore";
        QMessageBox::ButtonRole role = (id == IDCANCEL || id == IDNO || id == IDABORT) ? QMessageBox::RejectRole
                                                                                        : QMessageBox::AcceptRole;
        buttons.push_back(box.addButton(QString::fromLatin1(label), role));
    }
    // Zero-based place of the default button. A place beyond the end, such as 2 in a Yes/No box,
    // leaves the choice to Qt.
    std::size_t def = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
    if (def < buttons.size()) box.setDefaultButton(buttons[def]);
    // Escape and the close box answer Cancel where there is one, or the lone button of a
    // one-button box. A Yes/No box gets no explicit escape button here.
    if (std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end())
        box.setEscapeButton(buttons[std::size_t(std::find(ids.begin(), ids.end(), IDCANCEL) - ids.begin())]);
    else if (ids.size() == 1)
        box.setEscapeButton(buttons[0]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return ids[i];
    // Reached when no listed button was clicked: Cancel if the box has it, otherwise the last
    // button, so a Yes/No box yields IDNO.
    return std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end() ? IDCANCEL : ids.back();
}

}  // namespace

// An empty caption falls back to the application title. Interactive runs show a real box; headless
// runs never block, and record the text, caption, flags and answer instead.
int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    std::string shownCaption = caption.empty() ? title_ : caption;
    int answer;
    if (qvn::ui::Headless()) {
        std::vector<int> ids = ButtonsOf(flags);
        // Without a scripted answer the default button is taken: MB_YESNO with MB_DEFBUTTON2 gives
        // place 1, which is IDNO. A place outside the box falls back to the first button.
        std::size_t def = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
        answer = def < ids.size() ? ids[def] : ids.front();
        if (!MessageAnswers().empty()) {
            // A scripted answer overrides the default and is used up by this box. It is not
            // checked against the buttons the box offers.
            answer = MessageAnswers().front();
            MessageAnswers().pop_front();
        }
    } else {
        answer = RealMessageBox(text, shownCaption, flags);
    }
    if (qvn::ui::Headless()) MessageLog().push_back({text, shownCaption, flags, answer});
    return answer;
}

void ShowMessage(const std::string& text) { Application->MessageBox(text, "", MB_OK); }

// ============================================================ file dialogs
namespace {

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// "Text files|*.txt;*.log|All|*.*" -> {"Text files (*.txt *.log)", "All (*.*)"}.
// Qt reads the patterns from the parentheses at the end; a description that
// already ends with them ("Configuration Files (*.dat)") is shown as it is,
// as the library shows its descriptions.
QStringList QtFilters(const std::string& filter) {
    QStringList parts = Q(filter).split('|');
    QStringList out;
    // Description and patterns come in pairs, so a trailing part without a partner is dropped. An
    // empty filter splits into one empty part and gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        const QString description = parts[i].trimmed();
        const QString tail = QStringLiteral("(%1)").arg(patterns.simplified());
        if (description.simplified().endsWith(tail, Qt::CaseInsensitive)) out << description;
        else out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out;
}

// Adds the extension only to a path that has none, with or without a dot in ext: "notes" with
// "txt" or ".txt" becomes "notes.txt", while "notes.bak" stays as it is.
std::string WithDefaultExt(const std::string& path, const std::string& ext) {
    if (ext.empty()) return path;
    std::filesystem::path p(path);
    if (p.has_extension()) return path;
    return path + "." + (ext.front() == '.' ? ext.substr(1) : ext);
}

}  // namespace

namespace qvn::ui {
void SetUpFileDialog(QFileDialog& dlg, const TFileDialog& d) {
    dlg.setWindowTitle(Q(d.Title()));
    if (!d.InitialDir().empty()) dlg.setDirectory(Q(d.InitialDir()));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The details view, wide enough to show every column: name, size,
    // type and date, as the library's dialog lists the files.
    dlg.setViewMode(QFileDialog::Detail);
    dlg.resize(760, 460);
    dlg.setAcceptMode(d.IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Requiring an existing file applies to opening only; a save dialog accepts a new name
    // whatever the options say.
    dlg.setFileMode(d.IsSave() || !(d.Options() & ofFileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(d.Options() & ofOverwritePrompt));
    QStringList filters = QtFilters(d.Filter());
    QString selected;
    if (HasWildcard(d.FileName())) {
        // A wildcard in the name box filters the list, as it did there.
        QString pattern = Q(d.FileName());
        pattern.replace(';', ' ');
        // The pattern serves as its own label: "*.txt;*.log" becomes "*.txt *.log (*.txt *.log)".
        // Being non-empty, selected also keeps FilterIndex from being applied below, where the
        // prepended entry has shifted every place by one.
        selected = QStringLiteral("%1 (%1)").arg(pattern);
        filters.prepend(selected);
    } else if (!d.FileName().empty()) {
        dlg.selectFile(Q(d.FileName()));
    }
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex counts from 1. An index outside the list leaves Qt's own initial choice.
        if (selected.isEmpty() && d.FilterIndex() >= 1 && d.FilterIndex() <= filters.size())
            selected = filters[d.FilterIndex() - 1];
        if (!selected.isEmpty()) dlg.selectNameFilter(selected);
    }
    if (!d.DefaultExt().empty()) dlg.setDefaultSuffix(Q(d.DefaultExt()));
}
}  // namespace qvn::ui

// Returns true with the file name stored when a file was chosen. On a cancel or a refused choice
// it returns false, and the file name, filter index and current directory stay as they were.
bool TFileDialog::Execute() {
    std::string chosen;
    bool ok = false;
    if (qvn::ui::Headless()) {
        qvn::testing::ShownFileDialog shown{save_, title_, initialDir_, fileName_, filter_, defaultExt_, filterIndex_, ""};
        // Stays empty when no answer is queued, so an unscripted headless dialog counts as
        // cancelled.
        std::optional<std::string> answer;
        if (!FileAnswers().empty()) {
            answer = FileAnswers().front();
            FileAnswers().pop_front();
        }
        if (answer) {
            std::filesystem::path p(*answer);
            // A relative answer is taken from the initial directory, or from the current one when
            // that is empty: "a.txt" with "/data" gives "/data/a.txt".
            if (p.is_relative()) p = std::filesystem::absolute(initialDir_.empty() ? std::filesystem::path(p)
                                                                                    : std::filesystem::path(initialDir_) / p);
            chosen = WithDefaultExt(p.lexically_normal().string(), defaultExt_);
            ok = true;
            // Tested after the default extension is added, since the completed path is the one
            // returned. A missing file ends like a cancel.
            if (!save_ && (options_ & ofFileMustExist) && !std::filesystem::exists(chosen)) ok = false;
            if (ok && save_ && (options_ & ofOverwritePrompt) && std::filesystem::exists(chosen)) {
                std::string name = std::filesystem::path(chosen).filename().string();
                // The question goes through MessageBox, so it takes the next scripted message
                // answer and appears in the message log. With none queued the default is Yes and
                // the file counts as chosen.
                int r = Application->MessageBox(name + " already exists.\nDo you want to replace it?",
                                                title_.empty() ? "Save As" : title_, MB_YESNO | MB_ICONWARNING);
                ok = r == IDYES;
            }
        }
        shown.answer = ok ? chosen : "";
        FileLog().push_back(shown);
    } else {
        QFileDialog dlg;
        qvn::ui::SetUpFileDialog(dlg, *this);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
            chosen = S(QDir::toNativeSeparators(dlg.selectedFiles().front()));
            ok = true;
            // The list is rebuilt from filter_ alone, so places match the caller's filter. A
            // wildcard filter added for the name box is normally not found, and the index then
            // keeps its value.
            int idx = QtFilters(filter_).indexOf(dlg.selectedNameFilter());
            if (idx >= 0) filterIndex_ = idx + 1;
        }
    }
    if (!ok) return false;
    fileName_ = chosen;
    if (!(options_ & ofNoChangeDir)) {
        // Later relative opens rely on the dialog leaving its folder current.
        std::error_code ec;
        // The error code overload keeps a failed directory change from throwing; the chosen file
        // still stands.
        std::filesystem::current_path(std::filesystem::path(chosen).parent_path(), ec);
    }
    return true;
}

// ============================================================ test seams
namespace qvn::testing {

void AnswerNextMessageBox(int answer) { MessageAnswers().push_back(answer); }
// Refers to the live log, so later boxes and ClearShownMessages change what the caller sees
// through it.
const std::vector<ShownMessage>& ShownMessages() { return MessageLog(); }
void ClearShownMessages() { MessageLog().clear(); }

void ChooseNextFile(const std::string& path) { FileAnswers().push_back(path); }
void CancelNextFileDialog() { FileAnswers().push_back(std::nullopt); }
const std::vector<ShownFileDialog>& ShownFileDialogs() { return FileLog(); }
void ClearShownFileDialogs() { FileLog().clear(); }
void ClearModalScripts();
// Drops unused answers as well as logs, so one test's script cannot answer the next test's
// dialogs. ClearModalScripts also takes back the application's terminated state.
void ResetSeams() {
    MessageAnswers().clear();
    MessageLog().clear();
    FileAnswers().clear();
    FileLog().clear();
    ClearModalScripts();
}

}  // namespace qvn::testing
