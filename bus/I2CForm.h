#pragma once
// TI2CForm: the tool's one I2C bus master (the global I2CForm, created at
// start-up right after the main window) and its "SCL Adjust" window. The bus
// itself is TI2CBusMaster (bus/I2CBusMaster.h), which needs no window.
//
// Construction builds the hidden window, fixes the ports from PortSelection
// and, as the window's creation (FormCreate), calibrates the timing (some ten
// milliseconds on the real clock) and shows "Cnt=<count> kHz=<frequency>" on
// the status line (qvn::bus::SetStatusSink). Tests and tools that set the
// counts themselves construct it with NoCalibration.
//
// Without a main window (tests, tools) a failed transfer is only returned:
//     qvn::test::SimBus bus;              // simulated board, I2CForm set, small counts
//     TI2CForm m(TI2CForm::NoCalibration);
//     TI2CForm::SetPortIo(&myPort);       // nullptr: the real port again
//     m.I2CWrite(0x68, bytes);         // a std::array or any span of bytes
// The main window reports failures through SetTransferFailureHook.
#include <cstdint>
#include <span>

#include "bus/I2CBusMaster.h"
#include "platform/components/Components.h"

class TI2CForm : public TForm, public TI2CBusMaster {
public:
    struct NoCalibrationTag {};
    static constexpr NoCalibrationTag NoCalibration{};

    TI2CForm();
    explicit TI2CForm(NoCalibrationTag);
    ~TI2CForm() override;

    // The transfer of all the bytes given (the first one is the subaddress):
    // the length is the buffer's, never counted by the caller.
    using TI2CBusMaster::I2CWrite;
    bool I2CWrite(std::uint8_t address, std::span<const std::uint8_t> bytes);

    // Handlers of the window.
    void FormCreate();
    void CloseButtonClick();
    void FreqAdjustButtonClick();
    void UpDownFreqAdjustClick();
    void CalibrateButtonClick();

    // The fine-adjust mode: off at start, one for the whole tool.
    static CMode FineAdjustMode;

    TPanel* FreqAdjustPanel = nullptr;
    TLabel* FreqAdjustLabel = nullptr;
    TUpDown* UpDownFreqAdjust = nullptr;
    TBitBtn* FreqAdjustButton = nullptr;
    TBitBtn* CalibrateButton = nullptr;
    TButton* CloseButton = nullptr;

protected:
    void CalibrationStarted() override;

private:
    void BuildLayout();  // forms/I2CFormLayout.cpp
};

extern TI2CForm* I2CForm;
