/*
 * Keeps a FullBodySolver's list of head effectors in step with whether this component is enabled;
 * the solver reads the weights from here when it runs.
 */
#include "engine/ik/HeadEffector.h"

#include "engine/core/GameObject.h"
#include "engine/ik/FullBodySolver.h"

namespace engine {

void HeadEffector::Awake() {
    if (!ik && gameObject()) ik = GetComponentInParent<FullBodySolver>();
}

void HeadEffector::OnEnable() {
    // Repeats the search for a solver in case ik is still unset; once it is set this changes
    // nothing.
    Awake();
    if (FullBodySolver* solver = ik.get()) solver->AddHeadEffector(this);
}

void HeadEffector::OnDisable() {
    if (FullBodySolver* solver = ik.get()) solver->RemoveHeadEffector(this);
}

void HeadEffector::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("ik", ik);
    v("positionWeight", positionWeight);
    v("bodyWeight", bodyWeight);
    v("rotationWeight", rotationWeight);
}

}  // namespace engine
