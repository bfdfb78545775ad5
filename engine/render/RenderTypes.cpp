/*
 * Enters the rendering components, each with its base type, and the rendering data assets into
 * their registries under fixed names.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainCollider.h"
#include "engine/render/TerrainData.h"

namespace engine {

void RegisterRenderTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Renderer, Behaviour>("Renderer");
    r.Register<MeshFilter, Behaviour>("MeshFilter");
    r.Register<Terrain, Behaviour>("Terrain");
    // Its base is Collider rather than Behaviour, unlike the other components here.
    r.Register<TerrainCollider, Collider>("TerrainCollider");
    // Data assets have a registry of their own, apart from components.
    DataAssetRegistry::Instance().Register<TerrainData>("TerrainData");
    DataAssetRegistry::Instance().Register<Mesh>("Mesh");
}

}  // namespace engine
