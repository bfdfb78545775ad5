/*
 * Gives StatList a separate subtype, with the maximum passed first.
 */
#pragma once
#include "data/StatList.h"

namespace GrimholdTest {

class BuffStatList : public StatList {
public:
    BuffStatList(float maxRange, float minRange) : StatList(maxRange, minRange) {}
};

}  // namespace GrimholdTest
