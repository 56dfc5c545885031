#pragma once
// Bit values of the first-family main control registers, so that no window
// or driver writes a bare number into them. A register byte is the OR of one
// code per field and the constant fields; fast-load mode ORs in bit 7.
#include "drivers/Mcr2_7k2a.h"
#include "drivers/Mcr7k1a.h"
#include "drivers/Mcr7k2a.h"
