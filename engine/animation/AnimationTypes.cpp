#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<Animator, Behaviour>("Animator").Single();
    registry.Register<Animation, Behaviour>("Animation");
}

}  // namespace engine
