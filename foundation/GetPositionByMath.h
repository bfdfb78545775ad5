/*
 * A component that builds its path on request from two marker transforms and a control offset, and
 * keeps the latest result.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/IGetPath.h"

// A quadratic Bezier path between two scene markers, as a fixed number of points.
class GetPositionByMath : public engine::Behaviour, public IGetPath {
public:
    // Either marker may be unset; the path is then empty and the time 0.
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    // Number of points produced; zero or less gives an empty path.
    int segmentNum = 0;
    // Units per second of the result's time; zero or less yields a time of 0 instead of a
    // division.
    float moveSpeed = 0.0f;
    // Added to the sum of both marker positions to form the control point.
    engine::Vector3 centerOffsetV3 = engine::Vector3::zero();
    // Replaced by each GetPath call, which returns a copy.
    std::vector<engine::Vector3> currentPath;

    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Vector3> GetPath() override;
    void GetPathButton();
    float GetTimeForProcess() override;
    engine::Transform* GetStartTf() override { return startPos.get(); }
    engine::Transform* GetEndTf() override { return endPos.get(); }

    // Control point (start + end) * centerCtl.
    static std::vector<engine::Vector3> Path(const engine::Vector3& start, const engine::Vector3& end,
                                             float centerCtl, int _segmentNum);
    // Control point start + end + centerCtl.
    static std::vector<engine::Vector3> Path(const engine::Vector3& start, const engine::Vector3& end,
                                             const engine::Vector3& centerCtl, int _segmentNum);
    static engine::Vector3 GetBezierPoint(float t, const engine::Vector3& start,
                                          const engine::Vector3& center, const engine::Vector3& end);
};
