#pragma once
#include <array>

#include "engine/core/Behaviour.h"

class DataItem;

// Quick-backpack slots of the player: five item stores, none of them filled.
class PlayerQuickBackpack : public engine::Behaviour {
public:
    std::array<const DataItem*, 5> QuickBackpackList{};
};
