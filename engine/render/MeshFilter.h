#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh its object's renderer draws. `sharedMesh` is the asset, shared by every object that uses
// it; `mesh()` is this object's own copy, made on first use, so changing it leaves the others alone.
class MeshFilter : public Behaviour {
public:
    std::shared_ptr<Mesh> sharedMesh;

    // Null without a shared mesh.
    std::shared_ptr<Mesh> mesh();
    void Fields(FieldVisitor& v) override;

private:
    std::shared_ptr<Mesh> own_;
};

}  // namespace engine
