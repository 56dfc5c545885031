#pragma once
// The right to use the parallel port's registers, and the direct port itself.
//
// The configuration file reader calls RequestPortAccess with the port digit of
// the file's port line (once for every such line); that is where the process
// asks the kernel for the three registers of that port (ioperm, which needs
// root or CAP_SYS_RAWIO). Without the right the tool keeps running: the direct
// port then writes nothing and reads as a bus on which nobody acknowledges
// (0xFF), so every transfer fails as a bus error, and the first read says
// once on the status line why ("No access to port 0x378: ...").
//
// Tests must never reach the real port: they use a PortIo substitute
// (TI2CForm::SetPortIo, the simulated board) or bypass; ForbidPortAccess makes
// sure of it for a whole test program.
#include <cstdint>
#include <string>

#include "bus/PortIo.h"

// Asks for the registers of the port that the digit selects ('1' 0x378,
// '2' 0x278, '3' 0x3BC, any other character 0x378). The result is kept for the
// direct port; the call itself reports nothing.
void RequestPortAccess(char portDigit);

namespace qvn::bus {

// Base port of a selection (1, 2, 3; anything else is 1).
uint16_t PortBaseOfSelection(int selection);
// Selection of a port digit character ('1' to '3'; anything else is 1).
int PortSelectionOfDigit(char digit);

bool PortAccessGranted(uint16_t base);
// Why the port cannot be used ("" when it can).
std::string PortAccessProblem(uint16_t base);

// What the user is told while the port of a selection cannot be used: a
// short line for the status line and the full reason with what to do (run
// as root or with CAP_SYS_RAWIO, or tick "I2C BYPASS"). Both empty when the
// right was granted.
struct PortAccessAdvice {
    std::string brief;
    std::string full;
};
PortAccessAdvice AdviceForPort(int selection);

// Tests: from now on the kernel is not asked, and every request is refused
// with `error` (an errno value) as the kernel would refuse it; 0 ends that.
// The right is never granted this way, so the real port stays untouched.
void SimulatePortRefusal(int error);

// From now on no port right is asked for (tests, tools without hardware).
void ForbidPortAccess();

// The processor's port instructions on the granted registers.
PortIo& DirectPort();

}  // namespace qvn::bus
