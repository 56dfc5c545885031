#pragma once
// TGraphicEQForm7K1A: the six-band graphic equaliser window of a first-family
// chip (both models). Its bands use the biquads 0x0A-0x0F and 0x13-0x18 that
// a bank download also writes, so a bank download makes it forget its
// selection and its selection makes the preset window forget its bank.
//
// The surface the drivers rely on: creation, FindGrData (the master file
// lists) and UpdateAfterSelectEQFormChange. The bands, their files and the
// stepwise writes come with the window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

class TZVA7000;

class TGraphicEQForm7K1A : public TForm {
public:
    // Asks the driver for the chip address.
    explicit TGraphicEQForm7K1A(TZVA7000* driver, TComponent* owner = nullptr);

    TZVA7000* Driver = nullptr;  // not owned
    std::uint8_t Address = 0;
    int SelectedGrIndex = 0;
    // Master file names ("*.Gr" of the current directory, upper case, at most 50).
    std::vector<std::string> GrFileNames;
    int DataSet = 0;
    // Which selection slot (0 or 1) owns the biquads; -1 none.
    int SelectedSlot = -1;
    // The selection panels are shown only when there is a master file.
    bool SelectPanelsVisible = false;

    // Rescans the master files and forgets the selection; sends nothing.
    void FindGrData();
    // Forgets both selections; sends nothing.
    void UpdateAfterSelectEQFormChange();
};
