#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/task/Task.h"

class Weapon;

// Stands in for the player's inventory in the combat arena: the right-hand weapon is one of a
// list of weapon ids, the first put in hand once the player has started, the next one on each
// press of "ChangeRightWeapon". It can also teach the player spells.
class TrainingLoadout : public engine::Behaviour {
public:
    std::vector<int> weaponIds;
    int current = 0;
    // Spells the player knows in the arena; an inventory is made for them when there is none.
    std::vector<int> spellIds;

    std::shared_ptr<Weapon> RightHandWeapon() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> PutInHand();
    std::vector<std::shared_ptr<Weapon>> weapons_;
};
