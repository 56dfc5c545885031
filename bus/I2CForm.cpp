#include "bus/I2CForm.h"

TI2CForm* I2CForm = nullptr;

TI2CForm::TI2CForm() = default;

TI2CForm::~TI2CForm() {
    if (I2CForm == this) I2CForm = nullptr;
}

void TI2CForm::FormCreate() { CalibrateTiming(); }
