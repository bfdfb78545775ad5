/*
 * Keeps one mesh entry per scene handle and answers queued path requests against those meshes.
 * Scene events fill and drop entries, and MeshFor loads an entry on demand when none exists.
 * Requests enter through Enqueue and wait until AfterUpdate drains the queue, which sets the
 * result on the path and hands it back through Seeker::Deliver.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>

#include "engine/assets/ProjectSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/Seeker.h"
#include "engine/storage/FileUtil.h"

namespace engine {

NavSystem::NavSystem(World& world) : world_(world) {
    world_.sceneLoaded.Add(this, &NavSystem::OnSceneLoaded);
    world_.sceneUnloaded.Add(this, &NavSystem::OnSceneUnloaded);
}

// Both events hold this object as a target, so it must leave them before it dies.
NavSystem::~NavSystem() {
    world_.sceneLoaded.RemoveTarget(this);
    world_.sceneUnloaded.RemoveTarget(this);
}

std::string NavSystem::BakedFile(const std::string& assetsDir, const std::string& sceneName) {
    return FileUtil::Join(assetsDir, sceneName + ".navmesh");
}

void NavSystem::OnSceneLoaded(Scene* scene, LoadSceneMode) {
    if (scene) LoadForScene(*scene);
}

void NavSystem::OnSceneUnloaded(Scene* scene) {
    if (scene) meshes_.erase(scene->handle());
}

// The scene is turned into geometry even when a baked file exists, because the hash stored in the
// file can be judged only against a hash of the current geometry and settings.
std::shared_ptr<NavMesh> NavSystem::LoadForScene(const Scene& scene) {
    std::vector<std::string> errors;
    NavMeshSettings settings =
        NavMeshSettings::FromProject(ProjectSettings::Current().nav, scene.name(), errors);
    for (const std::string& e : errors) Log::ContentError("project.json: {0}", e);
    NavGeometry geometry = NavGeometry::FromScene(scene, settings);
    std::shared_ptr<NavMesh> mesh;
    if (!geometry.empty()) {
        uint64_t hash = geometry.Hash(settings);
        std::string file = BakedFile(Application::streamingAssetsPath(), scene.name());
        std::string reason;
        if (!FileUtil::Exists(file)) {
            reason = "no baked file " + file;
        } else {
            std::string error;
            mesh = NavMesh::Load(file, error);
            if (!mesh)
                reason = error;
            else if (mesh->sourceHash() != hash) {
                reason = file + " was baked from other geometry or settings";
                mesh = nullptr;
            }
        }
        if (!mesh) {
            Log::Warning("Navigation mesh of scene '{0}' rebuilt at load: {1}", scene.name(), reason);
            // Counted before the build, so a failed one counts too.
            ++rebuilds_;
            std::string error;
            mesh = NavMesh::Build(geometry, settings, hash, error);
            if (!mesh)
                Log::ContentError("Navigation mesh of scene '{0}' could not be built: {1}", scene.name(),
                                  error);
        }
    }
    // A null result is stored as well, so MeshFor returns it for a scene without a mesh instead of
    // trying to build again at each request.
    meshes_[scene.handle()] = mesh;
    return mesh;
}

std::shared_ptr<NavMesh> NavSystem::MeshFor(const Scene* scene) {
    if (!scene) return nullptr;
    auto it = meshes_.find(scene->handle());
    if (it != meshes_.end()) return it->second;
    return LoadForScene(*scene);
}

std::shared_ptr<NavMesh> NavSystem::MeshForObjectsOf(const Scene* scene) {
    if (!scene || scene == world_.keptScene()) scene = world_.activeScene();
    return MeshFor(scene);
}

// Null erases the entry instead of storing null, so the next MeshFor loads or builds the scene's
// mesh again.
void NavSystem::SetMesh(const Scene* scene, std::shared_ptr<NavMesh> mesh) {
    if (!scene) return;
    if (mesh)
        meshes_[scene->handle()] = std::move(mesh);
    else
        meshes_.erase(scene->handle());
}

void NavSystem::Enqueue(Seeker* seeker, const NavPathPtr& path) {
    queue_.push_back({Ref<Seeker>(seeker), path});
}

void NavSystem::Cancel(const NavPath* path) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [path](const Request& r) { return r.path.get() == path; }),
                 queue_.end());
}

void NavSystem::AfterUpdate() {
    ProcessQueue();
}

void NavSystem::ProcessQueue() {
    // Requests made while answering (a callback asking again) wait for the next pass, so one pass
    // always ends.
    std::vector<Request> batch;
    // Swapping empties queue_, so callbacks may enqueue or cancel without disturbing the loop over
    // the batch.
    batch.swap(queue_);
    for (Request& r : batch) {
        Seeker* seeker = r.seeker.get();
        // A callback earlier in this batch may cancel a later request, which Cancel no longer
        // finds in queue_; its state is Returned by then, so it is skipped here, as is a request
        // whose seeker is gone.
        if (!seeker || r.path->state() != PathState::Calculating) continue;
        std::shared_ptr<NavMesh> mesh = MeshForObjectsOf(seeker->gameObject()->scene());
        if (!mesh) {
            r.path->Fail("no navigation mesh in this scene");
        } else {
            std::vector<Vector3> corners;
            std::string error;
            if (mesh->FindPath(r.path->startPoint, r.path->endPoint, corners, error) == NavQueryStatus::Found)
                r.path->Succeed(std::move(corners));
            else
                r.path->Fail(error);
        }
        // Failures are delivered too, so the seeker's callbacks run either way.
        seeker->Deliver(r.path);
    }
}

void NavSystem::Shutdown() {
    queue_.clear();
    meshes_.clear();
}

}  // namespace engine
