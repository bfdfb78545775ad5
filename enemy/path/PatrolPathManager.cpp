#include "enemy/path/PatrolPathManager.h"

#include "enemy/path/MosterPath.h"

void PatrolPathManager::RecordPath(MosterPath* path) {
    if (!path) return;
    Paths[path->ID] = engine::Ref<MosterPath>(path);
}

void PatrolPathManager::RemovePath(MosterPath* path) {
    if (!path) return;
    auto it = Paths.find(path->ID);
    // A later route of the same id may have replaced this one; only its own entry goes.
    if (it != Paths.end() && (it->second.get() == path || !it->second)) Paths.erase(it);
}

MosterPath* PatrolPathManager::GetPath(int id) {
    auto it = Paths.find(id);
    if (it == Paths.end()) return nullptr;
    MosterPath* path = it->second.get();
    if (!path) Paths.erase(it);
    return path;
}
