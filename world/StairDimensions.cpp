/*
 * Start finds the object's renderer and mesh filter and caches two extents of the mesh; a missing
 * filter and a filter without a mesh take the same exit, leaving height and width unchanged.
 */
#include "world/StairDimensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"

void StairDimensions::Start() {
    stairRenderer = gameObject()->GetComponent<engine::Renderer>();
    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) {
        engine::Log::Warning("{0}: the stair has no mesh to measure", gameObject()->name());
        return;
    }
    // Only x and y are kept, with no object scale applied here.
    engine::Vector3 size = mesh->bounds().size();
    height = size.y;
    width = size.x;
}

void StairDimensions::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("stairRenderer", stairRenderer);
    v("mesh", mesh);
    v("height", height);
    v("width", width);
}
