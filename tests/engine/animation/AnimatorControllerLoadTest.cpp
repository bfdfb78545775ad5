#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"

TEST(Placeholder, Builds) { SUCCEED(); }
