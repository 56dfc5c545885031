#include "drivers/ValueRecords.h"

// Computed in double from the integer position and stored in single
// precision: exact for every integer position of the bars.
float PositionToDb(int position) { return static_cast<float>(18.0 - 0.5 * position); }

float PositionToTrim(int position) { return static_cast<float>(6.0 - 0.5 * position); }
