/*
 * Enters the skeleton and the IK components into the one shared type registry, each under a string
 * equal to its class name and with Behaviour as the second type; a lookup by name can find these
 * entries only once RegisterIkTypes has run.
 */
#include "engine/ik/IkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "engine/ik/HitReactionEffector.h"
#include "engine/ik/LookAtSolver.h"
#include "engine/ik/RagdollUtility.h"
#include "engine/ik/Skeleton.h"

namespace engine {

void RegisterIkTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Skeleton, Behaviour>("Skeleton");
    r.Register<AimSolver, Behaviour>("AimSolver");
    r.Register<LookAtSolver, Behaviour>("LookAtSolver");
    r.Register<FullBodySolver, Behaviour>("FullBodySolver");
    r.Register<HitReactionEffector, Behaviour>("HitReactionEffector");
    r.Register<HeadEffector, Behaviour>("HeadEffector");
    r.Register<RagdollUtility, Behaviour>("RagdollUtility").Single();
}

}  // namespace engine
