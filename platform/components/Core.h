#pragma once
// Basic types of the component layer: objects, events, exceptions, colours,
// fonts and string lists. No Qt type appears in this header.
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

// ---------------------------------------------------------------- events
// Handlers are plain callables. A handler may ignore the sender
// (`OnClick = [this]{ ... };`) or take it (`OnClick = [this](TObject* Sender){ ... };`).
class TNotifyEvent {
public:
    TNotifyEvent() = default;
    TNotifyEvent(std::nullptr_t) {}
    template <class F>
        requires std::invocable<F&, TObject*>
    TNotifyEvent(F f) : fn_(std::move(f)) {}
    template <class F>
        requires(std::invocable<F&> && !std::invocable<F&, TObject*>)
    TNotifyEvent(F f) : fn_([g = std::move(f)](TObject*) mutable { g(); }) {}

    explicit operator bool() const { return bool(fn_); }
    void operator()(TObject* sender) const {
        if (fn_) fn_(sender);
    }

private:
    std::function<void(TObject*)> fn_;
};

// The same idea for handlers with more arguments: a handler takes all of
// them (sender first) or none.
template <class... Args>
class TEvent {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F>
        requires std::invocable<F&, TObject*, Args...>
    TEvent(F f) : fn_(std::move(f)) {}
    template <class F>
        requires(std::invocable<F&> && !std::invocable<F&, TObject*, Args...>)
    TEvent(F f) : fn_([g = std::move(f)](TObject*, Args...) mutable { g(); }) {}

    explicit operator bool() const { return bool(fn_); }
    void operator()(TObject* sender, Args... args) const {
        if (fn_) fn_(sender, args...);
    }

private:
    std::function<void(TObject*, Args...)> fn_;
};

// ------------------------------------------------------------ exceptions
// The library's exception class: what escapes a handler is shown with its text.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};
class EFOpenError : public Exception {
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
class EStringListError : public Exception {
    using Exception::Exception;
};

// ---------------------------------------------------------------- colours
// 0x00BBGGRR as the original library stores them; the system colours have
// 0xFF in the top byte and are resolved to the classic desktop scheme.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
// System colours, by their index in the desktop scheme.
inline constexpr TColor clScrollBar = 0xFF000000;
inline constexpr TColor clBackground = 0xFF000001;
inline constexpr TColor clActiveCaption = 0xFF000002;
inline constexpr TColor clInactiveCaption = 0xFF000003;
inline constexpr TColor clMenu = 0xFF000004;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowFrame = 0xFF000006;
inline constexpr TColor clMenuText = 0xFF000007;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clCaptionText = 0xFF000009;
inline constexpr TColor clActiveBorder = 0xFF00000A;
inline constexpr TColor clInactiveBorder = 0xFF00000B;
inline constexpr TColor clAppWorkSpace = 0xFF00000C;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clHighlightText = 0xFF00000E;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clGrayText = 0xFF000011;
inline constexpr TColor clBtnText = 0xFF000012;
// 0xFF000013 is the inactive caption's text (silver); a window that uses it
// names it itself.
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor cl3DDkShadow = 0xFF000015;
inline constexpr TColor cl3DLight = 0xFF000016;
inline constexpr TColor clInfoText = 0xFF000017;
inline constexpr TColor clInfoBk = 0xFF000018;
// The library's other names of the 3-D colours.
inline constexpr TColor clBtnHilight = clBtnHighlight;
inline constexpr TColor cl3DFace = clBtnFace;
inline constexpr TColor cl3DShadow = clBtnShadow;
inline constexpr TColor cl3DHighlight = clBtnHighlight;

// The RGB value a colour is drawn with (system colours resolved), 0x00BBGGRR.
TColor ColorToRGB(TColor c);
inline constexpr TColor RGB(unsigned r, unsigned g, unsigned b) {
    return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}

// ------------------------------------------------------------------ fonts
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // fsBold | fsItalic ...

// A control's font. Size is in points (96 dpi, as the layouts were made);
// PixelSize is the character height in pixels (the library's -Height).
// Changing any part of it tells the owning control.
class TFont {
public:
    TFont() = default;
    TFont(const TFont& other) : name_(other.name_), pixel_(other.pixel_), style_(other.style_), color_(other.color_) {}
    TFont& operator=(const TFont& other);  // as Assign

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int PixelSize() const { return pixel_; }
    void SetPixelSize(int pixels);
    int Size() const;  // points
    void SetSize(int points);
    int Height() const { return -pixel_; }  // the library's sign convention
    void SetHeight(int height);             // negative: character height; positive: cell height
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void Assign(const TFont& other) { *this = other; }

    // The installed family used for Name (metric-compatible stand-ins).
    std::string InstalledFamily() const;

    std::function<void()> OnChange;  // set by the owning control

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::string name_ = "MS Sans Serif";
    int pixel_ = 11;  // 8 pt
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
};

// ------------------------------------------------------------ string list
// Lines of text. IndexOf ignores case, as the library's list does.
class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList& other) : items_(other.items_), sorted_(other.sorted_) {}
    TStringList& operator=(const TStringList& other);  // as Assign; runs OnChange

    int Count() const { return int(items_.size()); }
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void Put(int index, const std::string& s);
    int Add(const std::string& s);  // returns the index (the sorted place when Sorted)
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    int IndexOf(const std::string& s) const;  // -1 when absent
    void AddStrings(const TStringList& other);
    void Assign(const TStringList& other) { *this = other; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    void Sort();  // ignoring case
    // All lines, each followed by CR LF; SetText splits on LF and drops CR.
    std::string Text() const;
    void SetText(const std::string& text);
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }

    std::function<void()> OnChange;  // after every change (once per update block)
    // Before Clear, Assign and SetText replace every line (an owner's hook).
    std::function<void()> OnReplace;

private:
    void Changed();
    void Replacing() {
        if (OnReplace) OnReplace();
    }
    void CheckIndex(int index, bool allowEnd) const;
    std::vector<std::string> items_;
    bool sorted_ = false;
    int updating_ = 0;
    bool pending_ = false;
};
