#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"

namespace engine {

class Scene;
class Seeker;
class World;
enum class LoadSceneMode;

// The navigation meshes of the loaded scenes and the queue of path requests.
// When a scene loads, its mesh is read from the baked file beside the bundles
// (<streaming assets>/<Scene>.navmesh); when that file is missing, unreadable or was baked from
// other geometry or settings, the mesh is rebuilt from the scene with one warning.
class NavSystem : public WorldSystem {
public:
    explicit NavSystem(World& world);
    ~NavSystem() override;

    // Searches after Update, so steering code sees its answer in the same frame.
    void AfterUpdate() override;
    void Shutdown() override;

    // The baked file of a scene in `assetsDir`.
    static std::string BakedFile(const std::string& assetsDir, const std::string& sceneName);

    // The mesh of `scene`, loading or building it first if need be; null when it has none.
    std::shared_ptr<NavMesh> MeshFor(const Scene* scene);
    // The mesh used by requests of objects in `scene`: its own, or for kept objects the active
    // scene's.
    std::shared_ptr<NavMesh> MeshForObjectsOf(const Scene* scene);
    // Replaces a scene's mesh (tests and tools); null removes it.
    void SetMesh(const Scene* scene, std::shared_ptr<NavMesh> mesh);
    // Loads or rebuilds `scene`'s mesh now, as a scene load does.
    std::shared_ptr<NavMesh> LoadForScene(const Scene& scene);

    // Queue handling for Seeker.
    void Enqueue(Seeker* seeker, const NavPathPtr& path);
    void Cancel(const NavPath* path);
    int pendingCount() const { return static_cast<int>(queue_.size()); }
    // Searches every queued request now.
    void ProcessQueue();

    // How many meshes were rebuilt because the baked file was missing or stale.
    int rebuildCount() const { return rebuilds_; }

private:
    void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
    void OnSceneUnloaded(Scene* scene);

    struct Request {
        Ref<Seeker> seeker;
        NavPathPtr path;
    };
    World& world_;
    std::unordered_map<int, std::shared_ptr<NavMesh>> meshes_;  // by scene handle
    std::vector<Request> queue_;
    int rebuilds_ = 0;
};

}  // namespace engine
