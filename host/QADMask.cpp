/*
 * Hides the mask's View at start and again on each Show, whatever text is passed.
 */
#include "host/QADMask.h"

namespace MyAd {

void QADMask::Start() {
    if (engine::GameObject* v = View.get()) v->SetActive(false);
}

void QADMask::Show(const std::string&) {
    if (engine::GameObject* v = View.get()) v->SetActive(false);
}

void QADMask::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("View", View);
}

}  // namespace MyAd
