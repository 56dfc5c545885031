#pragma once
// TI2CForm: the tool's one I2C bus master (the global I2CForm, created at
// start-up right after the main window) and its "SCL Adjust" window.
//
// Without a window (tests, tools):
//     TI2CForm bus;                  // ports from PortSelection, default counts
//     bus.SclCount = 4; ...          // or bus.CalibrateTiming() on a fake clock
//     TI2CForm::SetPortIo(&board);   // a simulated board; nullptr: the real port
//     bus.I2CWrite(0x68, 2, bytes);  // false on failure, nothing else happens
// Start-up calls FormCreate once after construction: it calibrates the
// timing and shows the result on the status line (qvn::bus::SetStatusSink).
// The main window reports failures through SetTransferFailureHook.
#include "bus/I2CBusMaster.h"

class TI2CForm : public TI2CBusMaster {
public:
    TI2CForm();
    ~TI2CForm() override;

    // Creation: calibrates the acknowledge wait, then the clock.
    void FormCreate();
};

extern TI2CForm* I2CForm;
