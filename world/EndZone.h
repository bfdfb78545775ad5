#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A trigger volume that ends the level: the player entering it opens the settlement window with the
// zone's outcome text, again on every entry.
class EndZone : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    virtual std::string OutcomeText() const = 0;
};

// The way out of the level.
class SafeArea : public EndZone {
protected:
    std::string OutcomeText() const override { return "你 逃 出 升 天 ！"; }
};

// The snake's mouth.
class SetDamage : public EndZone {
protected:
    std::string OutcomeText() const override { return "你成为了大蛇的食物！！"; }
};
