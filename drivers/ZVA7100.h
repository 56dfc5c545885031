#pragma once
// The second-family drivers. One object serves all chips of a model (one to
// four), stored at the position of its first chip; the chips themselves are
// reached through their register maps and pages in the device table. These
// drivers never write to the bus: every transfer goes through a register map
// or a control window.
//
// TZVA7100 ("ZVA7103 Control") adds the model's buttons, its one set of
// control windows, the demo panel's file lists and the register EEPROM image
// of its first chip. TZVA7116 (drivers/ZVA7116.h) adds only its buttons and
// the showing of its chips' block pages and of the debug window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drivers/DriverWindows.h"
#include "drivers/ValueRecords.h"
#include "drivers/ZVA7000.h"
#include "family2/NodeGlyphReport.h"

class TBQ12_7100Form;
class TBQ4_7100Form;
class TBass7100Form;
class TComboBox;
class TConfigData7100Form;
class TDRCE7100Form;
class TDebugForm;
class TDemoForm;
class TDither7100Form;
class TLoudness7100Form;
class TRadioButton;
class TSA10Form;
class TSA_LR_Form;
class TSA_VUForm;
class TSixChBalanceForm;
class TSixChDelayForm;
class TSpectrumAnalyzerForm;
class TThreeChBalanceForm;
class TThreeChDelayForm;
class TTreble7100Form;
class TVol7100Form;

// What both second-family drivers have in common: the chip count and the
// constructor forms' fields, the Detail GUI and Debug Mode buttons, the
// debug window, and the many operations that do nothing for these models.
class TSecondFamilyDriver : public TZVA7000 {
public:
    // The four constructor forms, for four, three, two and one chip: the
    // positions of chips 1..n, then their addresses, then the label; `flag`
    // is passed as 1 by the factory and not used.
    TSecondFamilyDriver(int position1, int position2, int position3, int position4, std::uint8_t address1,
                        std::uint8_t address2, std::uint8_t address3, std::uint8_t address4, const char* label,
                        std::uint8_t flag);
    TSecondFamilyDriver(int position1, int position2, int position3, std::uint8_t address1,
                        std::uint8_t address2, std::uint8_t address3, const char* label, std::uint8_t flag);
    TSecondFamilyDriver(int position1, int position2, std::uint8_t address1, std::uint8_t address2,
                        const char* label, std::uint8_t flag);
    TSecondFamilyDriver(int position1, std::uint8_t address1, const char* label, std::uint8_t flag);

    int ChipCount = 0;  // 1..4

    void CloseWindows() override {}
    void CreateWindows() override {}
    int GetBank() override { return CurrentBank; }
    std::uint8_t GetAddress() override { return Address[0]; }
    // Nothing is read: these chips take no equaliser preset files.
    int LoadEqFile(int, const std::string&) override { return 1; }
    void Mute() override {}
    int ParseHexText(const char*, std::uint8_t*) override { return 0; }
    int ReadHexLine(TEqFile&, std::uint8_t, std::uint8_t*) override { return 0; }
    void RefreshFileLists() override {}
    void ResetDevice() override {}
    void ResetToNormalAfterFastLoad() override {}
    void DownloadBank() override {}
    int SetBank(int) override { return CurrentBank; }
    void SetToAllpassMode() override {}
    void SetToFastLoadMode() override {}
    void SetNormalMode() override {}
    void ShowDemo() override {}
    // Shows the debug window that DebugForm refers to, or brings it to the
    // front; nothing while there is none.
    void ShowDebug() override;
    void ShowDRC() override {}
    void ShowEQSelect() override {}
    void ShowFormat() override {}
    void ShowGraphicEQ() override {}
    void ShowMixer() override {}
    void ShowTone() override {}
    void ShowVolume() override {}
    void UnMute() override {}
    void UpdateAfterGraphicEQSelected() override {}
    void WriteFormDataBinary(std::ostream&, std::ostream&) override {}
    void WriteFormDataHex(std::ostream&) override {}

protected:
    // "Detail GUI A" to "Detail GUI D" for chips 1..ChipCount at Top 86, 126,
    // 166, 206, each stored at its chip's position; then "Debug Mode" at Top
    // 246, stored at the first chip's position. All go into the group box of
    // the first chip: the followers of the other model below it have no box
    // of their own, and none of this model's chips lies below its first.
    void AddDetailAndDebugButtons(std::vector<TDeviceButtonRow>& rows) const;

private:
    // Chips 1..count: their configuration positions and I2C addresses.
    TSecondFamilyDriver(int count, const std::array<int, 4>& positions,
                        const std::array<std::uint8_t, 4>& addresses, const char* label);
};

// The demo panel's controls that the driver's list operations set, under
// the panel's component names; the panel hands them over when it is made.
// A control that is missing is passed over.
struct TDemoPanelLists {
    TRadioButton* DRCoffRadioButton = nullptr;
    TRadioButton* DRC2ndRadioButton = nullptr;
    TRadioButton* DRC3rdRadioButton = nullptr;
    // EQSelect1st..2ndRadioButton, EQSelect1st..2ndComboBox
    std::array<TRadioButton*, 2> EQSelectRadioButton = {};
    std::array<TComboBox*, 2> EQSelectComboBox = {};
    // EffectsLoad1st..4thRadioButton, EffectsLoad1st..4thComboBox
    std::array<TRadioButton*, 4> EffectsLoadRadioButton = {};
    std::array<TComboBox*, 4> EffectsLoadComboBox = {};
    // The panel's FindEqFiles and FindEffectsFiles; empty: FindDemoEqFiles
    // and FindDemoEffectsFiles below.
    std::function<void()> FindEqFiles;
    std::function<void()> FindEffectsFiles;
};

// The demo panel's list searches: `list` emptied, the working folder made
// current, the names matching the pattern (at most 50) in upper case and in
// order ignoring case; a message box when there is none.
void FindDemoFileList(const char* pattern, std::vector<std::string>& list, const char* noFilesText);
// "*.EQ71" into DemoEQFileList ("No EQ71 Files Exist").
void FindDemoEqFiles();
// "*.FX71" into DemoEffectsFileList ("No FX71 Files Exist").
void FindDemoEffectsFiles();

// The control windows that a TZVA7100 makes for all of its chips, in the
// order it makes them; the demo panel is TZVA7100::DemoForm.
struct TZVA7100Windows {
    TBass7100Form* Bass = nullptr;
    TBQ12_7100Form* BQ12 = nullptr;
    TBQ4_7100Form* BQ4 = nullptr;
    TDebugForm* Debug = nullptr;
    TDither7100Form* Dither = nullptr;
    TDRCE7100Form* DRCE = nullptr;
    TLoudness7100Form* Loudness = nullptr;
    TSpectrumAnalyzerForm* SpectrumAnalyzer = nullptr;
    TSA_LR_Form* SA_LR = nullptr;
    TSA_VUForm* SA_VU = nullptr;
    TSA10Form* SA10 = nullptr;
    // Only with two or more chips.
    TSixChBalanceForm* SixChBalance = nullptr;
    TSixChDelayForm* SixChDelay = nullptr;
    TThreeChBalanceForm* ThreeChBalance = nullptr;
    TThreeChDelayForm* ThreeChDelay = nullptr;
    TTreble7100Form* Treble = nullptr;
    TVol7100Form* Vol = nullptr;
};

class TZVA7100 : public TSecondFamilyDriver {
public:
    using TSecondFamilyDriver::TSecondFamilyDriver;
    // Puts the globals back, then deletes every window it made.
    ~TZVA7100() override;

    // The driver's own demo panel (not the global DemoForm), and the panel
    // controls that the list operations set.
    TDemoForm* DemoForm = nullptr;
    TDemoPanelLists DemoLists;
    // Per bank; the current bank stays 0 for the whole run.
    TVolume Volume[5];
    TTone Bass[5];
    TTone Treble[5];
    TMixer Mixer[3][5];
    TTone Tone[5];
    TLoudness Loudness[5];
    TZVA7100Windows Windows;

    // Mutes nothing (the chips' mutes belong to the demo panel), then hides
    // and closes the demo panel and the debug window.
    void CloseWindows() override;
    void CreateButtons() override;
    // One set of windows for all chips, hidden, each the global of its class
    // from now on (the demo panel excepted), captioned with the label and
    // cascaded by the first chip's position. With the first chip at
    // position 0 the board is reset and the default demo loaded.
    void CreateWindows() override;
    // With the first chip at position 0: the default demo reloaded without
    // asking, and the demo panel's lists refreshed.
    void ResetDevice() override;
    int SetBank(int bank) override;
    // The register image of the first chip, whatever size is asked for; the
    // variants with a sub-device write nothing.
    void WriteHexImage512(std::ostream& hex) override;
    void WriteHexImage2048(std::ostream& hex) override;
    void WriteBinaryImage512(std::ostream& binary, std::ostream& listing) override;
    void WriteBinaryImage2048(std::ostream& binary, std::ostream& listing) override;
    // Refreshes the node glyphs of both pages of the chip at `position`, then
    // shows page 1 when neither is visible, or brings the one visible page
    // to the front; with both visible nothing more.
    void ShowDetail(int position) override;
    // Reloads the default demo after asking; shows the panel (or brings it
    // to the front) only when that succeeded.
    void ShowDemo() override;

    // The demo panel's DRC radio buttons: enabled for the list files that
    // exist in the working folder ("DRCOFF.DR71", "DRC1.DR71", "DRC2.DR71").
    void CheckDRCFiles();
    // The panel's two equaliser choices and four effects choices from the
    // list files of the working folder.
    void FillDemoEQLists();
    void FillDemoEffectsLists();

    // Points a global window pointer at a window of this driver's; the
    // destructor puts every one back (last first) before anything is
    // deleted, so that no global is left on a deleted window.
    template <class T>
    void RepointGlobal(T*& global, T* own) {
        T* const previous = global;
        T** const where = &global;
        restores_.push_back([where, previous] { *where = previous; });
        global = own;
    }
    void RestoreGlobals();

private:
    // Keeps a window that CreateWindows made, as the global of its class.
    template <class T>
    void Keep(T*& mine, T*& global, T* window);
    // The panel's DRC choices and its equaliser and effects lists.
    void RefreshDemoLists();

    std::vector<std::function<void()>> restores_;
};

// The register EEPROM image (2368 bytes) of a second-family chip's map: the
// data bytes of each subaddress in turn, taken from the entry that stores
// that subaddress, with fixed zero runs where registers are left out.
inline constexpr int kRegisterImageSize = 2368;
std::vector<std::uint8_t> RegisterImage(const TConfigData7100Form& map);

// The page rules of the Detail GUI buttons: both pages of the chip redraw
// their node glyphs from its map, a glyph file that cannot be read reported
// once for the press; then page 1 is shown when neither page is visible, the
// one visible page is brought to the front, and with both visible nothing
// changes. A missing page counts as hidden.
template <class Page1, class Page2>
void ShowDetailPages(Page1* page1, Page2* page2) {
    {
        const qvn::family2::TNodeGlyphReport once;
        if (page1) page1->RefreshNodeGlyphs();
        if (page2) page2->RefreshNodeGlyphs();
    }
    const bool visible1 = page1 && page1->Visible();
    const bool visible2 = page2 && page2->Visible();
    if (visible1 && visible2) return;
    if (visible1)
        page1->BringToFront();
    else if (visible2)
        page2->BringToFront();
    else if (page1)
        page1->Show();
}
