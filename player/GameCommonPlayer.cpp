/*
 * Forwards a whole-number health change to the player's property, and does nothing if player or
 * property is null.
 */
#include "player/GameCommonPlayer.h"

#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

void GameCommonPlayer::RecoverHp(PlayerManager* player, int count) {
    if (!player || !player->playerProperty) return;
    player->playerProperty->ChangeCurrentHP(static_cast<float>(count));
}
