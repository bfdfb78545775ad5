#pragma once

namespace engine {

// Registers the animation components (Animator, Animation) by name; harmless to call again.
void RegisterAnimationTypes();

}  // namespace engine
