#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A patrol route: its way points are the object's direct children, in child order.
class MosterPath : public engine::Behaviour {
public:
    int ID = 0;
    std::vector<engine::Ref<engine::Transform>> wayPoints;

    // The way points idx1 .. idx2 - 1 (empty when idx1 >= idx2). idx1 < 0, or idx2 beyond the last
    // way point's index, logs "GetWayPoints发生错误:{0},{1}" and gives nothing.
    std::optional<std::vector<engine::Transform*>> GetWayPoints(int idx1, int idx2) const;

    // Collects the way points and registers the route.
    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;
};
