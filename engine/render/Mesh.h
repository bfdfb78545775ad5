#pragma once
#include "engine/core/DataAsset.h"
#include "engine/math/Bounds.h"

namespace engine {

// A mesh as far as a headless run needs it: its local bounds. Authored as
// {"type": "Mesh", "center": [x, y, z], "size": [x, y, z]}.
class Mesh : public DataAsset {
public:
    Vector3 center;
    Vector3 size;

    Bounds bounds() const { return Bounds(center, size); }
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
