// The player-facing helpers of GameCommon, defined here because the player layer sits above it.
#include "foundation/GameCommon.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

void GameCommon::RecoverHp(PlayerManager* player, int count) {
    if (!player || !player->playerProperty) return;
    player->playerProperty->ChangeCurrentHP(static_cast<float>(count));
}
