#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class SetRangeDetection;

// The weapons thrown by enemies, by owner, held under this object until taken back.
class ThrowWeaponPool : public MonoSingleton<ThrowWeaponPool> {
public:
    std::map<int, std::pair<engine::Ref<engine::GameObject>, engine::Ref<SetRangeDetection>>> ThrowWeapons;
    engine::Ref<engine::Transform> mytransform;

    void AddThrowWeapon(engine::GameObject* master, SetRangeDetection* weapon);
    void RemoveByGo(engine::GameObject* master);
    // The owner's thrown weapon; logs an error and gives null when it has none.
    SetRangeDetection* GetWeaponsByGo(engine::GameObject* master);
    void ReginWeapon(engine::GameObject* master, engine::Transform* hand);

protected:
    void OnStart() override { mytransform = transform(); }
};
