#include <gtest/gtest.h>

#include "shell/edition.h"

TEST(Edition, TestsRunAsEditionThree) { EXPECT_EQ(velmora::kEdition.number, 3); }
