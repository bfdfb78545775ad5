/*
 * Fills the shared type registry with the level's components, pairing each class with a name
 * string and the base class it is registered under. Two entries also bind a method to a message
 * name, so that an animation event or scene binding can reach it by string.
 */
#include "world/WorldTypes.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "world/BSDoor.h"
#include "world/BabyBodyCatch.h"
#include "world/BuildManager.h"
#include "world/Chest.h"
#include "world/DomonBaby.h"
#include "world/EndZone.h"
#include "world/EnterWaitState.h"
#include "world/FlashLight.h"
#include "world/Food.h"
#include "world/ItemPickup.h"
#include "world/MissionFailListener.h"
#include "world/ReflectionProbesManger.h"
#include "world/RelivePoint.h"
#include "world/SnakeController.h"
#include "world/StairDimensions.h"
#include "world/Tarnel_Door.h"

void RegisterWorldTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The name is a separate string, so renaming the class does not change what it is registered
    // as; the same holds for the entries below.
    r.Register<ItemPickup, Interactable>("ItemPickup");
    // The opening animation places the loot through an event.
    r.Register<Chest, Interactable>("Chest").Message("GetTreasure", &Chest::GetTreasure);
    r.Register<Tarnel_Door, Interactable>("Tarnel_Door");
    r.Register<RelivePoint, Interactable>("RelivePoint");
    r.Register<BSDoor, engine::Behaviour>("BSDoor");
    r.Register<Food, Interactable>("Food");
    r.Register<BabyBodyCatch, Interactable>("BabyBodyCatch");
    // A failed mission turns the baby angry through a scene binding.
    r.Register<DomonBaby, engine::Behaviour>("DomonBaby")
        .Message("ChangeStateFail", &DomonBaby::ChangeStateFail);
    r.Register<MissionFailListener, engine::Behaviour>("MissionFailListener");
    // SafeArea and SetDamage have no header of their own name in the include list; their
    // declarations come in through the other headers.
    r.Register<SafeArea, engine::Behaviour>("SafeArea");
    r.Register<SetDamage, engine::Behaviour>("SetDamage");
    r.Register<FlashLight, engine::Behaviour>("FlashLight");
    r.Register<ReflectionProbeHelp, engine::Behaviour>("ReflectionProbeHelp");
    r.Register<ReflectionProbesManger, engine::Behaviour>("ReflectionProbesManger");
    r.Register<SnakeController, engine::Behaviour>("SnakeController");
    r.Register<BuildManager, engine::Behaviour>("BuildManager");
    r.Register<StairDimensions, engine::Behaviour>("StairDimensions");
    // Registered through StateMachineBehaviour's own static function instead of r, with no base
    // class argument.
    engine::StateMachineBehaviour::Register<EnterWaitState>("EnterWaitState");
}
