/*
 * Declares a component that opens the privacy page through the advert manager and can hide a local
 * panel.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace MyAd {

// Forwards to the host's own privacy page.
class QPPDetails : public engine::Behaviour {
public:
    engine::Ref<engine::Text> contetText;
    // The object hide switches off; show does not switch it on.
    engine::Ref<engine::GameObject> View;
    engine::Ref<engine::ScrollRect> scrollView;

    void show();
    void hide();
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace MyAd
