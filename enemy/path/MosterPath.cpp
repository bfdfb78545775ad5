#include "enemy/path/MosterPath.h"

#include "enemy/path/PatrolPathManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

std::optional<std::vector<engine::Transform*>> MosterPath::GetWayPoints(int idx1, int idx2) const {
    // idx2 is an end index, yet it must name a way point: the last one is never part of a range.
    if (idx1 < 0 || idx2 > static_cast<int>(wayPoints.size()) - 1) {
        engine::Log::Error("GetWayPoints发生错误:{0},{1}", idx1, idx2);
        return std::nullopt;
    }
    std::vector<engine::Transform*> points;
    for (int i = idx1; i < idx2; ++i) points.push_back(wayPoints[i].get());
    return points;
}

void MosterPath::Awake() {
    std::vector<engine::Ref<engine::Transform>> points;
    points.reserve(transform()->childCount());
    for (engine::Transform* child : transform()->children()) points.emplace_back(child);
    wayPoints = std::move(points);
    PatrolPathManager::Instance().RecordPath(this);
}

void MosterPath::OnDestroy() {
    PatrolPathManager::Instance().RemovePath(this);
}

void MosterPath::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("ID", ID);
    v("wayPoints", wayPoints);
}
