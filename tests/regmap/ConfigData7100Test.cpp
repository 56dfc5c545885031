#include <gtest/gtest.h>
#include "regmap/ConfigData7100.h"
TEST(Smoke, Builds) { TConfigData7100Form m(0x68); EXPECT_EQ(m.SubaddressOfG2f(), 0xCB); }
