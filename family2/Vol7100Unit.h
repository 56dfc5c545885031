#pragma once
// TVol7100Form: the volume window of the second-family chips. Three channel
// bars in 0.5 dB steps (+24.0 dB to -110.0 dB) written to the chip's volume
// registers 0xF2 to 0xF4 through its register map, the mutes (0xF0), the
// volume slew rate (0xF1), and a fine adjust that writes any gain typed as a
// decimal coefficient or as four bytes. It also writes the demo panel's
// master volume to the demo chips.
//
// Bars and boxes moved from code run their handlers at once (the component
// layer's rule): opening the window on a chip writes back what it shows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "family2/Device7100Form.h"
#include "windowkit/BarScale.h"

class TVolume;
namespace qvn::windowkit {
class TCoefficientRow;
}

class TVol7100Form : public TDevice7100Form {
public:
    // The start-up instance: chip 0, no driver, never shown.
    TVol7100Form();
    TVol7100Form(int deviceIndex, std::uint8_t address, TVolume* volume, int* bank, TComponent* owner = nullptr);
    TVol7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, TVolume* volume, int* bank,
                 TComponent* owner = nullptr);
    ~TVol7100Form() override;

    static constexpr const qvn::kit::TBarScale& kScale = qvn::kit::kWideVolumeScale;

    // The chip's gain word of a level; see Vol7100Gains.h.
    static std::uint32_t DbToGain(float dB);
    static float PositionToDb(int position) { return kScale.ToDb(position); }

    // The gain of the position into the channel's register (1-3), sent.
    void WriteChannel(int channel, int position);
    // Mutes the outputs, writes the slew rate of the checked button, and
    // releases the mute.
    void WriteSlewRate();
    // The bars from the chip's volume registers.
    void ShowPositions();
    void ShowMutes();
    void ShowSlewRate();
    void ResetFineAdjust();
    // The smallest position the bars take: 0 at slew rate 2048, 24 at 4096.
    int PositionFloor() const { return floor_; }

    // The demo panel's master volume at bar position p (18 - p/2 dB) with the
    // balance trims, to the demo chips of the mode the demo panel is in.
    void ApplyDemoVolume(int position, bool muted);
    // Three channels: left front, right front, subwoofer to channels 1-3 of
    // the first chip.
    void WriteDemoVolume3(int position);
    // Six channels: the first chip as above, the second chip left rear, right
    // rear, centre.
    void WriteDemoVolume6(int position);

    // ---- handlers
    void ChannelTrackBarChange(int channel);
    void ZeroBitBtnClick(int channel);
    void ChannelMuteCheckBoxClick(int channel);
    void MasterMuteCheckBoxClick();
    void SlewRateRadioButtonClick();
    void FloatEnterBitBtnClick();
    void HexEnterBitBtnClick();
    void ApplyBitBtnClick();
    void AOKBitBtnClick() { Hide(); }

    // ---- components (channel k at index k - 1)
    std::array<TTrackBar*, 3> TrackBars{};
    std::array<TLabel*, 3> Readouts{};
    std::array<TBitBtn*, 3> ZeroBitBtns{};
    std::array<TCheckBox*, 3> MuteCheckBoxes{};
    std::array<TRadioButton*, 3> ChannelRadioButtons{};
    TTrackBar*& Ch1TrackBar = TrackBars[0];
    TTrackBar*& Ch2TrackBar = TrackBars[1];
    TTrackBar*& Ch3TrackBar = TrackBars[2];
    TCheckBox*& Ch1MuteCheckBox = MuteCheckBoxes[0];
    TCheckBox*& Ch2MuteCheckBox = MuteCheckBoxes[1];
    TCheckBox*& Ch3MuteCheckBox = MuteCheckBoxes[2];
    TRadioButton*& Ch1RadioButton = ChannelRadioButtons[0];
    TRadioButton*& Ch2RadioButton = ChannelRadioButtons[1];
    TRadioButton*& Ch3RadioButton = ChannelRadioButtons[2];
    TCheckBox* GangVolumeCheckBox = nullptr;
    TCheckBox* MasterMuteCheckBox = nullptr;
    TGroupBox* MuteGroupBox = nullptr;
    TGroupBox* SlewRateGroupBox = nullptr;
    TRadioButton* SlewRate2048RadioButton = nullptr;
    TRadioButton* SlewRate4096RadioButton = nullptr;
    TGroupBox* FineAdjustGroupBox = nullptr;
    TEdit* FloatEdit = nullptr;
    TBitBtn* FloatEnterBitBtn = nullptr;
    std::array<TEdit*, 4> ByteEdits{};
    TBitBtn* HexEnterBitBtn = nullptr;
    TBitBtn* ApplyBitBtn = nullptr;
    TBitBtn* AOKBitBtn = nullptr;

protected:
    void ReloadFromMap() override;

private:
    void BuildLayout();  // forms/family2/Vol7100FormLayout.cpp
    void BindEvents();
    TVolume* Record() const;

    TVolume* volume_ = nullptr;
    int floor_ = 0;
    std::unique_ptr<qvn::windowkit::TCoefficientRow> fine_;
};

// The global volume window (place 11 of the global windows).
extern TVol7100Form* Vol7100Form;
