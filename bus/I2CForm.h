#pragma once
// TI2CForm: the tool's one I2C bus master (the global I2CForm, created at
// start-up right after the main window) and its "SCL Adjust" window.
//
// Construction fixes the ports from PortSelection and, as the window's
// creation, calibrates the timing (a third of a second on the real clock) and
// shows "Cnt=<count> kHz=<frequency>" on the status line
// (qvn::bus::SetStatusSink). Tests and tools that set the counts themselves
// construct it with NoCalibration.
//
// Without a main window (tests, tools) a failed transfer is only returned:
//     qvn::test::SimBus bus;              // simulated board, I2CForm set, small counts
//     TI2CForm m(TI2CForm::NoCalibration);
//     TI2CForm::SetPortIo(&myPort);       // nullptr: the real port again
//     m.I2CWrite(0x68, 2, bytes);
// The main window reports failures through SetTransferFailureHook.
#include "bus/I2CBusMaster.h"

class TI2CForm : public TI2CBusMaster {
public:
    struct NoCalibrationTag {};
    static constexpr NoCalibrationTag NoCalibration{};

    TI2CForm();
    explicit TI2CForm(NoCalibrationTag);
    ~TI2CForm() override;

    // Creation: calibrates the acknowledge wait, then the clock.
    void FormCreate();
};

extern TI2CForm* I2CForm;
