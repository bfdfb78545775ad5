#pragma once
#include <functional>
#include <memory>

#include "data/CharacterPropMod.h"
#include "data/OdinDataBuff.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace GrimholdTest {
class StatList;
}
class CharacterProperty;

// A timed effect on a character, made from its definition. Each of its six triggers changes the
// statistics of its creator (by the creator modifiers) and of its target (by the target modifiers)
// and runs the definition's handler for that trigger.
class Buff {
public:
    static constexpr int CreateModifiersIdx = 0;
    static constexpr int TickModifiersIdx = 1;
    static constexpr int BeHurtModifiersIdx = 2;
    static constexpr int KillModifiersIdx = 3;
    static constexpr int BeKillModifiersIdx = 4;
    static constexpr int RemoveModifiersIdx = 5;

    int id = 0;
    engine::Ref<engine::GameObject> CurrCreater;
    engine::Ref<engine::GameObject> CurrTarget;
    int CurrStack = 0;
    float CurrDurationTimer = 0;
    float CurrTickTimer = 0;
    std::function<void()> OnCreate, OnTick, OnBeHurt, OnKill, OnBeKill, OnRemove;

    Buff(std::shared_ptr<GrimholdTest::OdinDataBuff> config, engine::GameObject* creator,
         engine::GameObject* target);
    virtual ~Buff() = default;

    const std::shared_ptr<GrimholdTest::OdinDataBuff>& config() const { return config_; }
    bool IsForever() const { return config_ && config_->Isforever; }
    // Expired: not forever and its duration ran out.
    bool Expired() const { return !IsForever() && CurrDurationTimer <= 0; }

    virtual void InitBuff(const GrimholdTest::OdinDataBuff& config);
    virtual void ChangeProptyBySL(CharacterProperty* property, const GrimholdTest::StatList& sl);
    virtual void ChangeProptyPercentByType(CharacterProperty* property, const GrimholdTest::StatList& sl);
    void ChangeProptyByType(CharacterProperty* property, GrimholdTest::CharacterPropMod modType, float num);
    void ChangeProptyPercentByType(CharacterProperty* property, GrimholdTest::CharacterPropMod modType,
                                   float num);
    // Counts the timers down and fires the tick; the removal is the manager's.
    void OnUpdate(float delta);

private:
    void Fire(int trigger);
    std::shared_ptr<GrimholdTest::OdinDataBuff> config_;
};
