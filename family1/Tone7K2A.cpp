#include "family1/Tone7K2A.h"

#include "app/DeviceTable.h"
#include "app/Dialogs.h"
#include "bus/I2CForm.h"
#include "drivers/DataException.h"
#include "drivers/DriverHost.h"
#include "drivers/ZVA7002.h"
#include "family1/Format7K2A.h"

TToneForm7K2A::TToneForm7K2A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent*)
    : TToneFormBase(address, toneBanks, bank) {
    BuildLayout();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TToneForm7K2A::TToneForm7K2A(TComponent*) {
    BuildLayout();
    Create();
}

void TToneForm7K2A::FormCreate() {
    GetBTFileNameList();
    BassTrackBar->SetPosition(ZeroPosition);
    BassUpDown->SetPosition(ZeroPosition);
    TrebleTrackBar->SetPosition(ZeroPosition);
    TrebleUpDown->SetPosition(ZeroPosition);
    BassReadout->SetCaption("0.0 dB");
    TrebleReadout->SetCaption("0.0 dB");
    ToneVUText1->SetCaption("+18.0");
    ToneVUText3->SetCaption("-18.0");
    ZeroBassButton->SetEnabled(false);
    ZeroTrebleButton->SetEnabled(false);
}

void TToneForm7K2A::GetBTFileNameList() {
    BT_ComboBox->Items()->Clear();
    const int count = Tables.GetBTFileNameList();
    if (count == 0) {
        // Once gone the panel stays away: the window keeps its shorter size.
        if (BTPanel->Visible()) {
            const int height = BTPanel->Height();
            BTPanel->Hide();
            NormalOperationButton->Hide();
            DownLoadButton->Hide();
            BT_ComboBox->Hide();
            CloseButton->SetTop(CloseButton->Top() - height);
            TonePanel->SetHeight(TonePanel->Height() - height);
            SetClientHeight(ClientHeight() - height);
        }
        return;
    }
    for (const std::string& name : Tables.BtFileNames()) BT_ComboBox->Items()->Add(name);
    BT_ComboBox->SetItemIndex(0);
}

std::uint8_t TToneForm7K2A::ConvertBassData(float dB) { return Tables.ConvertBassData(dB); }
std::uint8_t TToneForm7K2A::ConvertTrebleData(float dB) { return Tables.ConvertTrebleData(dB); }

void TToneForm7K2A::FormActivate() {
    MoveBarsToBank();
    SendI2CTrebleData();
    SendI2CBassData();
}

TZVA7002* TToneForm7K2A::OwningDriver() const {
    for (int i = 0; i < DeviceCount && i < 4; ++i) {
        auto* driver = dynamic_cast<TZVA7002*>(Device[i]);
        if (driver && driver->ToneForm == this) return driver;
    }
    return nullptr;
}

void TToneForm7K2A::ReportDataError(const std::string& message) {
    DriverHost().SetStatus(message, TStatusColour::Red, TStatusColour::Unchanged);
    if (!DataErrorDialogForm) return;
    DataErrorDialogForm->ErrorLabel->SetCaption(message);
    DataErrorDialogForm->ShowModal();
}

void TToneForm7K2A::DownLoadButtonClick() {
    TZVA7002* driver = OwningDriver();
    try {
        // Typed text is no list entry: without a picked entry there is no
        // file to read.
        const int index = BT_ComboBox->ItemIndex();
        if (index < 0 || index >= BT_ComboBox->Items()->Count())
            throw TDataException("Error: No table list file selected");
        // Both data files are read whole before anything changes.
        Tables.LoadTables(BT_ComboBox->Items()->Strings(index));
    } catch (const TDataException& e) {
        // The chip never left normal operation: show it so again before the
        // dialog (closing it re-activates the window, which re-sends its
        // codes through the tables in use).
        restoringMode_ = true;
        NormalOperationButton->SetChecked(true);
        restoringMode_ = false;
        ReportDataError(e.what());
        return;
    }
    if (driver && driver->FormatForm) driver->FormatForm->SetToDownLoadBassAndTreb();
    const TBassTrebleData& bass = Tables.BassData();
    const TBassTrebleData& treble = Tables.TrebleData();
    I2CForm->I2CWriteWithSubaddress(Address, BassCoefficientAddress, bass.CoefficientCount,
                                    bass.Coefficients.data());
    I2CForm->I2CWriteWithSubaddress(Address, TrebleCoefficientAddress, treble.CoefficientCount,
                                    treble.Coefficients.data());
}

void TToneForm7K2A::NormalOperationButtonClick() {
    if (restoringMode_) return;
    Tables.SetNormalOperation();
    TZVA7002* driver = OwningDriver();
    if (driver && driver->FormatForm) driver->FormatForm->SetToNormalBassAndTreb();
}
