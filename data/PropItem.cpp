#include "data/PropItem.h"

#include <algorithm>

#include "foundation/GameCommon.h"
#include "foundation/GameUtil.h"

void PropItem::HandleLevelUp(int /*count: each call adds at most one level*/) {
    if (level >= GameCommon::MaxItemLevel) {
        GameUtil::AddMsg("item is most Level");
        return;
    }
    level = std::clamp(level + 1, 0, GameCommon::MaxItemLevel);
}
