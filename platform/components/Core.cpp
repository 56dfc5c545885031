/*
 * Holds the value types beneath the controls and their translation to Qt. Colours resolve to plain
 * RGB, while fonts and string lists pass their modifications through a change notification, so
 * that an owner can refresh its widget. A string list can hold notifications back during an update
 * and deliver one at the end; nested updates count, and the outermost end delivers it. The helpers
 * at the end build Qt colours and fonts from these types and read the ampersand markup in
 * captions.
 */
#include "platform/components/Core.h"

#include <QHash>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <strings.h>

#include "platform/components/Internal.h"

// ---------------------------------------------------------------- colours
TColor ColorToRGB(TColor c) {
    // A top byte of 0xFF marks a system colour to look up; for other values the top byte is
    // dropped and the low 24 bits are the colour.
    if ((c & 0xFF000000u) != 0xFF000000u) return c & 0xFFFFFFu;
    switch (c) {  // the classic desktop scheme the layouts were drawn with
    case clScrollBar: return clSilver;
    case clBackground: return clTeal;
    case clActiveCaption: return clNavy;
    case clInactiveCaption: return clGray;
    case clMenu: return clSilver;
    case clWindow: return clWhite;
    case clWindowFrame: return clBlack;
    case clMenuText: return clBlack;
    case clWindowText: return clBlack;
    case clCaptionText: return clWhite;
    case clActiveBorder: return clSilver;
    case clInactiveBorder: return clSilver;
    case clAppWorkSpace: return clGray;
    case clHighlight: return clNavy;
    case clHighlightText: return clWhite;
    case clBtnFace: return clSilver;
    case clBtnShadow: return clGray;
    case clGrayText: return clGray;
    case clBtnText: return clBlack;
    case 0xFF000013: return clSilver;  // inactive caption text
    case clBtnHighlight: return clWhite;
    case cl3DDkShadow: return clBlack;
    case cl3DLight: return RGB(223, 223, 223);
    case clInfoText: return clBlack;
    case clInfoBk: return RGB(255, 255, 225);
    default: return clBlack;
    }
}

// ------------------------------------------------------------------ fonts
TFont& TFont::operator=(const TFont& other) {
    // Copies the visible attributes only and reports a change even when they were equal already.
    if (this == &other) return *this;
    name_ = other.name_;
    pixel_ = other.pixel_;
    style_ = other.style_;
    color_ = other.color_;
    Changed();
    return *this;
}

void TFont::SetName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    Changed();
}
void TFont::SetPixelSize(int pixels) {
    // Qt accepts only pixel sizes above zero, so a zero height or size ends up as 1.
    if (pixels < 1) pixels = 1;
    if (pixels == pixel_) return;
    pixel_ = pixels;
    Changed();
}
// Points and pixels convert at 96 dpi and round to whole numbers: 10 points become 13 pixels, and
// 13 pixels read back as 10 points.
int TFont::Size() const { return int(std::lround(pixel_ * 72.0 / 96.0)); }
void TFont::SetSize(int points) { SetPixelSize(int(std::lround(std::abs(points) * 96.0 / 72.0))); }
void TFont::SetHeight(int height) {
    // A positive height is the cell height including the internal leading,
    // which is about a fifth of it for the fonts in use.
    SetPixelSize(height < 0 ? -height : int(std::lround(height * 0.82)));
}
void TFont::SetStyle(TFontStyles style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}
void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

// Matches without regard to case and leaves the stored name as it was set; a name not listed goes
// to Qt unchanged.
std::string TFont::InstalledFamily() const {
    // Metric-compatible stand-ins keep the fixed layouts' room.
    if (strcasecmp(name_.c_str(), "Arial") == 0 || strcasecmp(name_.c_str(), "MS Sans Serif") == 0 ||
        strcasecmp(name_.c_str(), "Helvetica") == 0 || strcasecmp(name_.c_str(), "Tahoma") == 0)
        return "Liberation Sans";
    if (strcasecmp(name_.c_str(), "Times New Roman") == 0 || strcasecmp(name_.c_str(), "MS Serif") == 0)
        return "Liberation Serif";
    if (strcasecmp(name_.c_str(), "Courier New") == 0 || strcasecmp(name_.c_str(), "Courier") == 0)
        return "Liberation Mono";
    return name_;
}

// ------------------------------------------------------------ string list
namespace {
bool LessNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }
}  // namespace

// The list keeps its own sorted setting and re-sorts the copied items if that is on. Replacing()
// must run before the items go, as it sets a full replacement apart from an ordinary change.
TStringList& TStringList::operator=(const TStringList& other) {
    if (this == &other) return *this;
    Replacing();
    items_ = other.items_;
    if (sorted_) Sort();
    Changed();
    return *this;
}

// allowEnd admits index == Count(), which is a valid place to insert but holds no item to read.
void TStringList::CheckIndex(int index, bool allowEnd) const {
    if (index < 0 || index > Count() || (!allowEnd && index == Count()))
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index, false);
    return items_[std::size_t(index)];
}

void TStringList::Put(int index, const std::string& s) {
    CheckIndex(index, false);
    items_[std::size_t(index)] = s;
    Changed();
}

int TStringList::Add(const std::string& s) {
    int index = Count();
    if (sorted_)
        index = int(std::upper_bound(items_.begin(), items_.end(), s, LessNoCase) - items_.begin());
    items_.insert(items_.begin() + index, s);
    Changed();
    return index;
}

void TStringList::Insert(int index, const std::string& s) {
    CheckIndex(index, true);
    items_.insert(items_.begin() + index, s);
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, false);
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list notifies nobody.
    if (items_.empty()) return;
    Replacing();
    items_.clear();
    Changed();
}

void TStringList::Exchange(int a, int b) {
    // Both indexes are checked before the swap, so a bad one leaves the list unchanged.
    CheckIndex(a, false);
    CheckIndex(b, false);
    std::swap(items_[std::size_t(a)], items_[std::size_t(b)]);
    Changed();
}

// Returns the first match, ignoring case, or -1.
int TStringList::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (strcasecmp(items_[std::size_t(i)].c_str(), s.c_str()) == 0) return i;
    return -1;
}

void TStringList::AddStrings(const TStringList& other) {
    // Grouping the additions gives the listener one OnChange instead of one per string.
    BeginUpdate();
    for (const auto& s : other.items_) Add(s);
    EndUpdate();
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    // Switching sorting off keeps the present order and notifies nobody.
    if (sorted_) Sort();
}

void TStringList::Sort() {
    // A stable sort keeps strings that differ only in case in their previous order.
    std::stable_sort(items_.begin(), items_.end(), LessNoCase);
    Changed();
}

std::string TStringList::Text() const {
    std::string out;
    // The last line gets its line break too; SetText reads that back without adding an empty item.
    for (const auto& s : items_) out += s + "\r\n";
    return out;
}

// Splits at "\n" and drops one "\r" before it, so "a\r\n\r\nb" gives "a", "" and "b". The lines go
// through Add, so a sorted list places them in order.
void TStringList::SetText(const std::string& text) {
    BeginUpdate();
    Replacing();
    items_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Add(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Marks a change even when the text held no lines, so emptying the list this way is still
    // reported.
    Changed();
    EndUpdate();
}

void TStringList::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        // Cleared before the handler runs, so an update pair inside the handler that changes
        // nothing does not fire OnChange again.
        pending_ = false;
        if (OnChange) OnChange();
    }
}

void TStringList::Changed() {
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (OnChange) OnChange();
}

// ------------------------------------------------------------ Qt helpers
namespace qvn::ui {

QColor ToQColor(TColor c) {
    TColor rgb = ColorToRGB(c);
    // Red sits in the lowest byte: 0x0000FF is pure red. System colours must be resolved first,
    // since their low bytes are no colour.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// QFont carries no colour, so the font's Color has to be applied separately.
QFont ToQFont(const TFont& f) {
    QFont q(Q(f.InstalledFamily()));
    q.setPixelSize(f.PixelSize());
    q.setBold(f.Style() & fsBold);
    q.setItalic(f.Style() & fsItalic);
    q.setUnderline(f.Style() & fsUnderline);
    q.setStrikeOut(f.Style() & fsStrikeOut);
    return q;
}

// Gives the caption as displayed: "&Save && E&xit" becomes "Save & Exit". A single ampersand at
// the very end is dropped.
std::string StripAccelerator(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

char AcceleratorOf(const std::string& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so a trailing ampersand names
    // no key.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            // Skips both halves of a doubled ampersand, so "A&&B&C" yields 'c' and not 'b'.
            ++i;
            continue;
        }
        // The cast matters because tolower is undefined for negative char values.
        return char(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

}  // namespace qvn::ui
