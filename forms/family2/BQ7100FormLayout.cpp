// The biquad group windows: a title, per group a label, an editable file
// list with its "LOAD" button at the left, and "&CLOSE" at the bottom.
#include "family2/BQ7100Unit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

void TBiquadGroupForm::BuildLayout(const char* name, const char* title, int clientHeight) {
    SetName(name);
    FixedWindow(this, title, 206, clientHeight);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    TitleLabel = Title(this, {8, 4, 190, 16}, title, TTextLook{nullptr, true, clNavy, 0});
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const int top = 24 + 40 * int(i);
        GroupLabels.push_back(Text(this, {56, top, 140, 14}, groups_[i].Label, kMaroonBold));
        RadioButtons.push_back(Radio(this, "RadioButton" + std::to_string(i + 1), {56, top + 16, 140, 17}, ""));
        ComboBoxes.push_back(
            FileList(this, "ComboBox" + std::to_string(i + 1), {56, top + 14, 140, 21}, "Filter Set 1"));
        LoadBitBtns.push_back(NamedButton(this, groups_[i].ButtonName, {8, top + 14, 44, 21}, "LOAD"));
    }
    AOKBitBtn = NamedButton(this, "AOKBitBtn", {65, clientHeight - 30, 75, 25}, "&CLOSE");
    AOKBitBtn->SetDefault(true);
}
