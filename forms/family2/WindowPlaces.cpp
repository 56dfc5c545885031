#include "forms/family2/WindowPlaces.h"

#include <array>

#include "platform/components/Components.h"

namespace qvn::forms {
namespace {

struct TPlaceRow {
    std::string_view Name;
    TWindowPlace Place;
};

// Left, top of the outer window. The widest main window of two device
// columns ends left of x 340 and its top is at y 319.
constexpr std::array kPlaces{
    // The demo panel and its views, along the top.
    TPlaceRow{"3ChBalanceForm", {345, 0}},
    TPlaceRow{"6CH BalanceForm", {345, 0}},
    TPlaceRow{"3 Ch Delay/Reverb", {585, 0}},
    TPlaceRow{"Six Ch Delay Form", {585, 0}},
    TPlaceRow{"DemoForm", {833, 0}},
    // The spectrum views are never moved; above the main window.
    TPlaceRow{"SA10Form", {10, 0}},
    TPlaceRow{"SA_LR_Form", {10, 0}},
    TPlaceRow{"SA_VUForm", {10, 0}},
    // Page 1's biquad windows, one above the other at the right, clear of
    // the page that opens them.
    TPlaceRow{"BQ12_7100Form", {1006, 0}},
    TPlaceRow{"BQ4_7100Form", {1006, 204}},
    // Page 2's windows along the bottom, below the page, each sticking out
    // of the others.
    TPlaceRow{"Bass7100Form", {345, 525}},
    TPlaceRow{"Treble7100Form", {632, 526}},
    TPlaceRow{"Vol7100Form", {345, 612}},
    TPlaceRow{"Loudness7100Form", {400, 540}},
    TPlaceRow{"Dither7100Form", {470, 469}},
    TPlaceRow{"DRCE7100Form", {736, 466}},
    TPlaceRow{"SpectrumAnalyzerForm", {560, 658}},
    // The main window's Debug Mode.
    TPlaceRow{"DebugForm", {854, 316}},
};

}  // namespace

std::optional<TWindowPlace> DesignPlace(std::string_view layoutName) {
    for (const TPlaceRow& row : kPlaces)
        if (row.Name == layoutName) return row.Place;
    return std::nullopt;
}

void MoveToDesignPlace(TForm* form) {
    if (const auto place = DesignPlace(form->Name())) {
        form->SetLeft(place->Left);
        form->SetTop(place->Top);
    }
}

}  // namespace qvn::forms
