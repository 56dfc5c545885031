/*
 * Feeds the bars of the level windows from a chip's register map. UpdateLevels finds the map of
 * the chip the view was built for, has it read the register named by the view's table row, and
 * turns the entry's data bytes into bar positions in order. The named classes add nothing but
 * their row and their addresses. The rows at the end pair bars with bytes purely by position, so
 * the order of the left edges decides which level a bar shows.
 */
#include "family2/SAView.h"

#include "app/DeviceTable.h"
#include "family2/SAViewKind.h"
#include "platform/components/Controls.h"
#include "regmap/ConfigData7100.h"

TSA10Form* SA10Form = nullptr;
TSA_LR_Form* SA_LR_Form = nullptr;
TSA_VUForm* SA_VUForm = nullptr;

namespace qvn::family2 {

// The view keeps a reference to its row, not a copy, so the row must outlive it. The owner is
// accepted but not used.
TSpectrumView::TSpectrumView(const TSpectrumViewKind& kind, std::uint8_t address, TComponent*, int deviceIndex,
                             std::uint8_t secondAddress)
    : DeviceIndex(deviceIndex), ChipAddress(address), SecondChipAddress(secondAddress), kind_(kind) {
    BuildLayout();
}

TSpectrumView::~TSpectrumView() = default;

// Looked up afresh at every call; an index outside 0 to 3 gives null just as an empty place does,
// so the caller has to test the result.
TConfigData7100Form* TSpectrumView::Map() const {
    return DeviceIndex >= 0 && DeviceIndex < 4 ? ConfigDataForms[DeviceIndex] : nullptr;
}

void TSpectrumView::UpdateLevels() {
    if (!Visible()) return;
    TConfigData7100Form* map = Map();
    // A position without a map has no chip to read.
    if (!map) return;
    const std::uint8_t subaddress = (map->*kind_.Subaddress)();
    // The read comes before the bars are filled, because they take their values from the map's
    // entry and not from a result of this call.
    map->ReadRegister(subaddress);
    const std::uint8_t* entry = map->EntryAddress(subaddress);
    // Byte 0 of an entry is not a level, so bar k takes byte 1 + k and the entry must hold one
    // byte more than there are bars. A byte of 128 gives 128 >> 3 = 16, less 8, so position 8.
    for (std::size_t k = 0; k < Bars.size(); ++k) Bars[k]->SetPosition(LevelFromByte(entry[1 + k]));
}

}  // namespace qvn::family2

using qvn::family2::kFullBandView;
using qvn::family2::kLeftRightView;
using qvn::family2::kVuView;

// The short form passes 0 as the second chip address.
TSA10Form::TSA10Form(std::uint8_t address, TComponent* owner, int deviceIndex)
    : TSpectrumView(kFullBandView, address, owner, deviceIndex, 0) {}
TSA10Form::TSA10Form(std::uint8_t address, TComponent* owner, int deviceIndex, std::uint8_t secondAddress)
    : TSpectrumView(kFullBandView, address, owner, deviceIndex, secondAddress) {}

TSA_LR_Form::TSA_LR_Form(std::uint8_t address, TComponent* owner, int deviceIndex)
    : TSpectrumView(kLeftRightView, address, owner, deviceIndex, 0) {}
TSA_LR_Form::TSA_LR_Form(std::uint8_t address, TComponent* owner, int deviceIndex, std::uint8_t secondAddress)
    : TSpectrumView(kLeftRightView, address, owner, deviceIndex, secondAddress) {}

TSA_VUForm::TSA_VUForm(std::uint8_t address, TComponent* owner, int deviceIndex)
    : TSpectrumView(kVuView, address, owner, deviceIndex, 0) {}
TSA_VUForm::TSA_VUForm(std::uint8_t address, TComponent* owner, int deviceIndex, std::uint8_t secondAddress)
    : TSpectrumView(kVuView, address, owner, deviceIndex, secondAddress) {}

namespace qvn::family2 {

namespace {

constexpr int kBarTop = 2, kBandLabelTop = 156;

// `count` bars 24 pixels apart from `left`.
std::vector<int> BandLefts(int left, int count) {
    std::vector<int> lefts;
    // From 6 with a count of 10 this gives 6, 30, 54 and so on to 222; bars 20 wide then stand 4
    // pixels apart.
    for (int k = 0; k < count; ++k) lefts.push_back(left + 24 * k);
    return lefts;
}

}  // namespace

// The rows hold vectors and are filled during start-up, so no view may be built from another
// file's static initialiser.
const TSpectrumViewKind kFullBandView{
    "SA10Form", "Full Band", 248, 171, &TConfigData7100Form::SubaddressOfRegFD, kBarTop, 20, 150, BandLefts(6, 10),
    {{" 1 ", 8, kBandLabelTop, false}, {" 2 ", 32, kBandLabelTop, false}, {" 3 ", 56, kBandLabelTop, false},
     {" 4 ", 80, kBandLabelTop, false}, {" 5 ", 104, kBandLabelTop, false}, {" 6 ", 128, kBandLabelTop, false},
     {" 7 ", 152, kBandLabelTop, false}, {" 8 ", 176, kBandLabelTop, false}, {" 9 ", 200, kBandLabelTop, false},
     {" 10  ", 222, kBandLabelTop, false}}};

// The left edges run 8 to 104 and then 136 to 232, which makes data bytes 1 to 5 the left bands
// and 6 to 10 the right ones. Swapping the two calls would swap the sides under unchanged labels.
const TSpectrumViewKind kLeftRightView{
    "SA_LR_Form", "Left & Right", 260, 193, &TConfigData7100Form::SubaddressOfRegFD, kBarTop, 20, 150,
    [] {
        std::vector<int> lefts = BandLefts(8, 5);
        for (int left : BandLefts(136, 5)) lefts.push_back(left);
        return lefts;
    }(),
    {{" 1 ", 10, kBandLabelTop, false}, {" 2 ", 34, kBandLabelTop, false}, {" 3 ", 58, kBandLabelTop, false},
     {" 4 ", 82, kBandLabelTop, false}, {" 5 ", 106, kBandLabelTop, false}, {" 1 ", 138, kBandLabelTop, false},
     {" 2 ", 162, kBandLabelTop, false}, {" 3 ", 186, kBandLabelTop, false}, {" 4 ", 210, kBandLabelTop, false},
     {" 5 ", 234, kBandLabelTop, false}, {"LEFT", 52, 174, true}, {"RIGHT", 178, 174, true}}};

// Two left edges mean two bars, so just bytes 1 and 2 of the entry are shown, left before right.
const TSpectrumViewKind kVuView{"SA_VUForm",
                                "VU",
                                114,
                                182,
                                &TConfigData7100Form::SubaddressOfRegFE,
                                kBarTop + 4,
                                28,
                                150,
                                {20, 66},
                                {{" L ", 26, 162, true}, {" R ", 72, 162, true}}};

}  // namespace qvn::family2
