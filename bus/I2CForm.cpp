#include "bus/I2CForm.h"

TI2CForm* I2CForm = nullptr;

TI2CForm::TI2CForm() { FormCreate(); }

TI2CForm::TI2CForm(NoCalibrationTag) {}

TI2CForm::~TI2CForm() {
    if (I2CForm == this) I2CForm = nullptr;
}

void TI2CForm::FormCreate() { CalibrateTiming(); }
