#pragma once
// One byte in or out of an I/O port. The bus master reaches the parallel port
// only through this, so tests and tools can put a simulated board or a
// recorder in place of the real registers (TI2CForm::SetPortIo).
#include <cstdint>

class PortIo {
public:
    virtual ~PortIo() = default;
    virtual void Out(uint16_t port, uint8_t value) = 0;
    virtual uint8_t In(uint16_t port) = 0;
};
