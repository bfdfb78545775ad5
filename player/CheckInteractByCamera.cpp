/*
 * Sweeps a sphere forward each frame and chooses between the interaction label and the aim mark
 * from what it hits. A tagged object with an Interactable shows the label and can be used; a miss
 * or an untagged object brings back the aim mark.
 */
#include "player/CheckInteractByCamera.h"

#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/LocalizedStringBinding.h"
#include "player/Interactable.h"
#include "player/PlayerHooks.h"
#include "player/PlayerManager.h"

void CheckInteractByCamera::RefreshLabel() {
    // Counts every request, even when there is no label object or binding to update.
    ++labelRefreshes;
    engine::GameObject* label = interTex.get();
    if (auto* binding = label ? label->GetComponent<engine::LocalizedStringBinding>() : nullptr) {
        binding->entryName = interTexEntry;
        binding->RefreshString();
    }
}

void CheckInteractByCamera::Update() {
    // Tried again each frame until both parts are known; a reference that is already set is kept.
    if ((!interTex || !aimImage) && PlayerHooks::TouchHudParts) {
        engine::GameObject *label = nullptr, *aim = nullptr;
        PlayerHooks::TouchHudParts(label, aim);
        if (!interTex) interTex = label;
        if (!aimImage) aimImage = aim;
    }
    // Without the touch HUD there is no label and no aim mark; the probe and the interaction still run.
    engine::Transform* t = mytransform ? mytransform.get() : transform();
    engine::RaycastHit hit;
    // With the defaults, a sphere of radius 0.2 travels up to 4 units, so a target slightly beside
    // the centre line is still found.
    bool found = engine::Physics::SphereCast(t->position(), radius, t->forward(), hit, maxDic,
                                             engine::Physics::AllLayers);
    if (!found || !hit.collider) {
        if (interTex) interTex->SetActive(false);
        if (aimImage) aimImage->SetActive(true);
        RefreshLabel();
        return;
    }
    engine::GameObject* go = hit.collider->gameObject();
    // The cast covers all layers, so the hit may be plain scenery; the tag sorts that out before
    // the component lookup.
    if (!go->CompareTag("Interactable")) {
        if (interTex) interTex->SetActive(false);
        if (aimImage) aimImage->SetActive(true);
        return;
    }
    auto* interactable = go->GetComponent<Interactable>();
    if (!interactable) return;
    if (interTex) interTex->SetActive(true);
    // Has to be set before RefreshLabel, which copies this entry into the binding.
    interTexEntry = interactable->interactableText;
    if (aimImage) aimImage->SetActive(false);
    // Reacts to the press itself, so holding the button does not repeat the interaction.
    if (engine::VirtualInput::GetButtonDown("Interact")) interactable->Interact(playerManager.get());
    RefreshLabel();
}

void CheckInteractByCamera::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("playerManager", playerManager);
    v("interTex", interTex);
    v("interTexEntry", interTexEntry);
    v("maxDic", maxDic);
    v("radius", radius);
    v("aimImage", aimImage);
}
