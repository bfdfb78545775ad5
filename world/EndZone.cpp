/*
 * Lets only objects tagged Player through and shows the text that the subclass supplies.
 */
#include "world/EndZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "ui/UIManager.h"
#include "ui/UISettlement.h"

void EndZone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    UIManager::Instance().Show<UISettlement>(OutcomeText()).Forget();
}
