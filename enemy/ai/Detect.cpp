#include "enemy/ai/Detect.h"

#include <fmt/format.h>

#include <unordered_map>

#include "character/CharacterManger.h"
#include "data/OdinDataCharacter.h"
#include "enemy/AiCommon.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using GrimholdTest::AIBehaviorResult;

namespace {

// The object's character component, as GetComponent finds it. Remembered while no component comes
// or goes in the world: every eyes asks of the same few characters every frame.
CharacterManger* CharacterOf(engine::GameObject* go) {
    struct Known {
        const engine::World* world = nullptr;
        uint64_t version = 0;
        std::unordered_map<const engine::GameObject*, engine::Ref<CharacterManger>> characters;
    };
    static Known known;
    const engine::World* world = go->world();
    if (known.world != world || known.version != world->componentsVersion()) {
        known.characters.clear();
        known.world = world;
        known.version = world->componentsVersion();
    }
    auto [it, added] = known.characters.try_emplace(go);
    // A remembered component destroyed since reads null: look again.
    if (added || it->second.expired()) it->second = go->GetComponent<CharacterManger>();
    return it->second.get();
}

}  // namespace

Detect::Detect(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, engine::Transform* _eyesTransform,
               float _fieldOfViewAngle, float _viewDistance, float _disappearTimeMax, int _objectLayerMask)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      eyesTransform(_eyesTransform),
      fieldOfViewAngle(_fieldOfViewAngle),
      viewDistance(_viewDistance),
      disappearTimeMax(_disappearTimeMax),
      objectLayerMask(_objectLayerMask) {}

std::string Detect::ToString() const {
    return CommonText() + fmt::format(
                              "  disappearTime:{0}\n  disappearTimeMax:{1}\n  viewDistance:{2}\n  "
                              "fieldOfViewAngle:{3}\n  objectLayerMask:{4}\n",
                              currentDisappearTime, disappearTimeMax, viewDistance, fieldOfViewAngle,
                              objectLayerMask);
}

AIBehaviorResult Detect::OnUpdate(float delta) {
    DetectPlayer(delta);
    return AIBehaviorResult::Continue;
}

void Detect::DetectPlayer(float) {
    SingleEnemyManager* enemy = _SingleEnemyManager();
    if (!enemy || !eyesTransform) return;
    const auto faction = [](const CharacterManger* c) {
        return c && c->characterConfig ? c->characterConfig->CharacterFaction : Faction::None;
    };
    const Faction own = faction(enemy);
    const auto counts = [&](engine::Transform* t) {
        CharacterManger* character = CharacterOf(t->gameObject());
        return !character || faction(character) != own;
    };
    // Of the list sight gives, only the first entry that is no character of the enemy's own faction
    // can change anything, or with an object in sight already, only that object.
    if (enemy->objectInSight) {
        engine::Transform* inSight = enemy->objectInSight.get();
        if (counts(inSight) && AiCommon::ListedWithinSight(eyesTransform.get(), fieldOfViewAngle,
                                                           viewDistance, objectLayerMask, inSight))
            currentDisappearTime = 0;
        return;
    }
    if (engine::Transform* t = AiCommon::FirstWithinSight(eyesTransform.get(), fieldOfViewAngle, viewDistance,
                                                          objectLayerMask, counts)) {
        enemy->objectInSight = t;
        if (!enemy->CurrTarget) enemy->CurrTarget = t;
    }
}
