/*
 * Keeps the six register bytes in Register as a working image: a handler changes the byte it owns
 * and then SendI2CDRCData writes all six behind the subaddress. The compression and expansion
 * lists of one side of the threshold share a byte, so the latest choice replaces the other. Bit 0
 * of the first byte carries the DRC-off state and is merged in again whenever a ratio replaces
 * that byte.
 */
#include "family1/DRC7K2A.h"

#include <array>
#include <cstring>
#include <optional>

#include "bus/I2CForm.h"
#include "family1/DrcTables.h"

namespace {

// The system colour of an inactive window's caption text.
constexpr TColor clInactiveCaptionText = 0xFF000013;

// The code of the list's chosen row. A list whose text was typed has no
// chosen row: then nothing comes back and the register keeps the last
// choice, so no code from outside the table reaches the chip.
template <std::size_t N>
std::optional<std::uint8_t> ChosenCode(const TComboBox* list, const std::array<std::uint8_t, N>& table) {
    return DrcTableCode(table, list->ItemIndex());
}

}  // namespace

TDRCForm7K2A::TDRCForm7K2A(std::uint8_t address, TComponent*) : Address(address) {
    BuildLayout();
    // The handler has to be in place before Create, which runs it; FormCreate in turn needs the
    // controls that the layout builds.
    OnCreate = [this] { FormCreate(); };
    Create();
}

void TDRCForm7K2A::FormCreate() {
    // If the bar already stands at 0 and no change follows, the threshold is still right, because
    // Register starts with 239 in byte 2, the code for 0 dB.
    ThresholdTrackBar->SetPosition(0);
    ThresholdUpDown->SetPosition(0);
    DrcOff = true;
    ResetDRC();
}

bool TDRCForm7K2A::SendI2CDRCData() {
    std::uint8_t bytes[7];
    bytes[0] = DrcSubaddress;
    std::memcpy(bytes + 1, Register, 6);
    // Copied before the write and regardless of its result, so the copy shows what was last
    // attempted.
    std::memcpy(RegisterCopy, Register, 6);
    return I2CForm->I2CWrite(Address, bytes);
}

// The :: is essential: without it the method would call itself without end.
std::uint8_t TDRCForm7K2A::ConvertThresholdData(double dB) { return ::ConvertThresholdData(dB); }

void TDRCForm7K2A::ChangeThreshold() {
    // Position 8, for example, means -3.0 dB, stores code 231 in byte 2 and shows "-3.000 dB".
    const int p = ThresholdTrackBar->Position();
    const double dB = Drc7K2AThresholdDb(p);
    Register[2] = ConvertThresholdData(dB);
    SendI2CDRCData();
    ThresholdReadout->SetCaption(Drc7K2AThresholdText(p));
    ThresholdUpDown->SetPosition(p);
}

void TDRCForm7K2A::ThresholdUpDownClick() {
    // A moved bar has sent through its own change already; the register
    // goes out once more here.
    ThresholdTrackBar->SetPosition(ThresholdUpDown->Position());
    ChangeThreshold();
}

void TDRCForm7K2A::ToggleDRC() {
    if (DrcOff) {
        DRCButton->SetCaption(" ON ");
        DRCButton->Font()->SetColor(clLime);
        DrcOff = false;
    } else {
        DRCButton->SetCaption(" OFF ");
        DRCButton->Font()->SetColor(clBlack);
        DrcOff = true;
    }
    // Needs DrcOff already flipped above. Only bit 0 changes, so the chosen ratio survives: 0x10
    // becomes 0x11 when DRC goes off and 0x10 again when it comes back on.
    Register[0] = WithDrcOffBit(Register[0], DrcOff);
    SendI2CDRCData();
}

void TDRCForm7K2A::ResetDRC() {
    ThresholdTrackBar->SetPosition(0);  // byte 2 follows through the bar when it moved
    ThresholdUpDown->SetPosition(0);
    DRCButton->SetCaption(" OFF ");
    DRCButton->Font()->SetColor(clBlack);
    DrcOff = true;
    Register[0] = WithDrcOffBit(Register[0], true);
    SendI2CDRCData();
}

void TDRCForm7K2A::ATCompComboBoxChange() {
    const auto code = ChosenCode(ATCompComboBox, Above_Threshold_Ratio_for_Compression);
    if (!code) return;
    // The table codes have bit 0 clear, so storing one as it stands would switch DRC on. Row 2,
    // 0x10, chosen while DRC is off is stored as 0x11.
    Register[0] = WithDrcOffBit(*code, DrcOff);
    SendI2CDRCData();
}

void TDRCForm7K2A::ATExpansionComboBoxChange() {
    const auto code = ChosenCode(ATExpansionComboBox, Above_Threshold_Ratio_for_Expansion);
    if (!code) return;
    // Overwrites the same byte as the compression list; above the threshold only one of the two
    // ratios can be in force.
    Register[0] = WithDrcOffBit(*code, DrcOff);
    SendI2CDRCData();
}

void TDRCForm7K2A::BTCompComboBoxChange() {
    const auto code = ChosenCode(BTCompComboBox, Below_Threshold_Ratio_for_Compression);
    if (!code) return;
    // This byte has no DRC-off bit, so the code is stored unchanged. The expansion list below
    // writes the same byte.
    Register[1] = *code;
    SendI2CDRCData();
}

void TDRCForm7K2A::BTExpansionComboBoxChange() {
    const auto code = ChosenCode(BTExpansionComboBox, Below_Threshold_Ratio_for_Expansion);
    if (!code) return;
    Register[1] = *code;
    SendI2CDRCData();
}

void TDRCForm7K2A::EnergyLevelComboBoxChange() {
    const auto code = ChosenCode(EnergyLevelComboBox, Time_Constants);
    if (!code) return;
    // Energy, attack and decay use one table and differ only in the byte they fill, 3, 4 or 5. Row
    // 4, "26 ms", stores 0x80.
    Register[3] = *code;
    SendI2CDRCData();
}

void TDRCForm7K2A::AttackComboBoxChange() {
    const auto code = ChosenCode(AttackComboBox, Time_Constants);
    if (!code) return;
    Register[4] = *code;
    SendI2CDRCData();
}

void TDRCForm7K2A::decayComboBoxChange() {
    const auto code = ChosenCode(decayComboBox, Time_Constants);
    if (!code) return;
    Register[5] = *code;
    SendI2CDRCData();
}

// Only the label colours change here; the other list keeps its chosen row, and the register
// changes in the Change handlers alone.
void TDRCForm7K2A::ShowListInUse(TLabel* used, TLabel* other) {
    used->SetColor(clBlack);
    used->Font()->SetColor(clLime);
    other->SetColor(clSilver);
    other->Font()->SetColor(clInactiveCaptionText);
}

void TDRCForm7K2A::ATCompComboBoxClick() { ShowListInUse(ATCompLabel, ATExpLabel); }
void TDRCForm7K2A::ATExpansionComboBoxClick() { ShowListInUse(ATExpLabel, ATCompLabel); }
void TDRCForm7K2A::BTCompComboBoxClick() { ShowListInUse(BTCompLabel, BTExpLabel); }
void TDRCForm7K2A::BTExpansionComboBoxClick() { ShowListInUse(BTExpLabel, BTCompLabel); }

void TDRCForm7K2A::CloseButtonClick() { Hide(); }
