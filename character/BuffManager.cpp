#include "character/BuffManager.h"

#include <algorithm>

bool BuffManager::HasBuff(int id) const {
    return std::find(currBuffIds.begin(), currBuffIds.end(), id) != currBuffIds.end();
}

void BuffManager::AddBuffId(int id) {
    if (!HasBuff(id)) currBuffIds.push_back(id);
}

void BuffManager::RemoveBuff(int id) {
    std::erase(currBuffIds, id);
}

void BuffManager::OnUpdate(float /*delta*/) {}

void BuffManager::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("currBuffIds", currBuffIds);
}
