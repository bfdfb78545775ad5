/*
 * Sends show to the host's privacy page through MyADManager, while hide acts on the local View.
 */
#include "host/QPPDetails.h"

#include "host/MyADManager.h"

namespace MyAd {

void QPPDetails::show() {
    MyADManager::Instance().ShowYszc();
}

void QPPDetails::hide() {
    if (engine::GameObject* v = View.get()) v->SetActive(false);
}

void QPPDetails::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("contetText", contetText);
    v("View", View);
    v("scrollView", scrollView);
}

}  // namespace MyAd
