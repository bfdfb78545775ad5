/*
 * Registers both navigation components by name as kinds of Behaviour, each marked Single, in the
 * shared type registry.
 */
#include "engine/nav/NavTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/RVOController.h"
#include "engine/nav/Seeker.h"

namespace engine {

void RegisterNavTypes() {
    TypeRegistry::Instance().Register<Seeker, Behaviour>("Seeker").Single();
    TypeRegistry::Instance().Register<RVOController, Behaviour>("RVOController").Single();
}

}  // namespace engine
