// Path requests on three meshes, each beside the same query written straight on Detour: the level's
// baked mesh, and a 100 x 100 m floor with 50 and with 200 box obstacles. One iteration is one
// request from a fixed rotation of 64 start and end pairs that all have a path. "Query" is the
// mesh's FindPath (nearest polygons, polygon path, corners); "Request" is the same through a
// requester component, answered by the navigation system's queue. Raw Detour does the nearest
// polygons, the polygon path and the corners with its own query object. Before timing, both sides'
// corners are checked to agree. After the table the program prints each mesh's times and the ratio
// ours / raw.
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/Seeker.h"

using namespace engine;

namespace {

constexpr int kPairs = 64;

// The same seed gives the same sequence on every run; the unsigned arithmetic wraps at 32 bits by
// definition.
struct Lcg {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
        // 16777216 and 1 is never reached.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

NavMeshSettings Agent() {
    NavMeshSettings s;
    s.agentRadius = 0.35f;
    s.agentHeight = 1.8f;
    s.agentClimb = 0.35f;
    return s;
}

std::shared_ptr<NavMesh> Floor(int boxes) {
    NavGeometry g;
    // The slab is 1 m thick and centred at -0.5, which puts its top at y = 0. The obstacles are 2
    // m high and centred at y = 1, so they stand on it.
    g.AddBox(Matrix4x4::identity(), {0, -0.5f, 0}, {100, 1, 100});
    // The box count is part of the seed, so the 50-box floor is not simply the first 50 boxes of
    // the 200-box one.
    Lcg r{777u + static_cast<uint32_t>(boxes)};
    for (int i = 0; i < boxes; ++i) {
        Vector3 at(r.Range(-45, 45), 1, r.Range(-45, 45));
        Vector3 size(r.Range(1, 4), 2, r.Range(1, 4));
        // The box turns about the vertical axis alone and stays upright. Its centre is at most 45
        // m out on each axis and its half diagonal is under 2.9 m, so it never hangs over the
        // floor's edge at 50 m.
        g.AddBox(Matrix4x4::TRS(at, Quaternion::Euler(0, r.Range(0, 90), 0), Vector3::one()), Vector3::zero(),
                 size);
    }
    NavMeshSettings s = Agent();
    std::string error;
    auto mesh = NavMesh::Build(g, s, g.Hash(s), error);
    // A failed build is reported here and still returned as null; Cases then finds no pairs for it
    // and main stops with an error.
    if (!mesh) std::fprintf(stderr, "floor with %d boxes: %s\n", boxes, error.c_str());
    return mesh;
}

std::shared_ptr<NavMesh> Level() {
    std::string error;
    auto mesh = NavMesh::Load(NavSystem::BakedFile(ASSETS_DIR, "Ossery"), error);
    if (!mesh) std::fprintf(stderr, "level mesh: %s\n", error.c_str());
    return mesh;
}

// Start and end pairs on the mesh, far enough apart to need a real search, each with a path.
std::vector<std::pair<Vector3, Vector3>> Pairs(const NavMesh& mesh, float half) {
    Lcg r{4242u};
    std::vector<std::pair<Vector3, Vector3>> out;
    // The cap on tries ends the loop on a mesh with few usable points, so the list can hold fewer
    // than kPairs entries or none. Callers therefore go by its size.
    for (int tries = 0; tries < 20000 && static_cast<int>(out.size()) < kPairs; ++tries) {
        Vector3 a, b;
        if (!mesh.ClosestPoint({r.Range(-half, half), 0, r.Range(-half, half)}, 0.5f, a)) continue;
        if (!mesh.ClosestPoint({r.Range(-half, half), 0, r.Range(-half, half)}, 0.5f, b)) continue;
        // The least distance is half of `half`: 19 m for the level (38) and 24 m for the floors
        // (48).
        if (Vector3::Distance(a, b) < half * 0.5f) continue;
        std::vector<Vector3> corners;
        std::string error;
        if (mesh.FindPath(a, b, corners, error) == NavQueryStatus::Found) out.emplace_back(a, b);
    }
    return out;
}

// The same work on Detour directly.
class RawDetour {
public:
    explicit RawDetour(const NavMesh& mesh) : extents_(mesh.QueryExtents()) {
        query_ = dtAllocNavMeshQuery();
        // The search may use up to 4096 nodes. Detour keeps a pointer to the mesh, so the NavMesh
        // must outlive this object.
        query_->init(mesh.detourMesh(), 4096);
        // Detour passes a polygon when it has an included flag and no excluded one, so here bit 0
        // must be set.
        filter_.setIncludeFlags(1);
        filter_.setExcludeFlags(0);
    }
    ~RawDetour() { dtFreeNavMeshQuery(query_); }
    // Returns the number of corners and writes three floats for each, so `straight` needs room for
    // kMaxCorners * 3. The polygon path goes into a member array that the next call overwrites.
    int Path(const Vector3& a, const Vector3& b, float* straight) {
        const float ext[3] = {extents_.x, extents_.y, extents_.z};
        const float sp[3] = {a.x, a.y, a.z}, ep[3] = {b.x, b.y, b.z};
        dtPolyRef s = 0, e = 0;
        float so[3], eo[3];
        // Both ends are moved to their nearest polygon, and the later steps use these moved
        // points, so and eo, instead of a and b.
        query_->findNearestPoly(sp, ext, &filter_, &s, so);
        query_->findNearestPoly(ep, ext, &filter_, &e, eo);
        int n = 0;
        query_->findPath(s, e, so, eo, &filter_, polys_, &n, NavMesh::kMaxPathPolygons);
        int count = 0;
        // The two null arguments are Detour's optional outputs for corner flags and polygon
        // references, which are not needed here.
        query_->findStraightPath(so, eo, polys_, n, straight, nullptr, nullptr, &count, NavMesh::kMaxCorners);
        return count;
    }

private:
    Vector3 extents_;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    dtPolyRef polys_[NavMesh::kMaxPathPolygons];
};

struct Case {
    std::string name;
    std::shared_ptr<NavMesh> mesh;
    std::vector<std::pair<Vector3, Vector3>> pairs;
};

// Built on the first call and kept until the program ends. The list does not grow afterwards, so
// main can hand out pointers to its elements, and the reporter walks the same cases.
std::vector<Case>& Cases() {
    static std::vector<Case> cases = [] {
        std::vector<Case> out;
        out.push_back({"Ossery", Level(), {}});
        out.push_back({"Floor50", Floor(50), {}});
        out.push_back({"Floor200", Floor(200), {}});
        for (Case& c : out)
            if (c.mesh) c.pairs = Pairs(*c.mesh, c.name == "Ossery" ? 38.0f : 48.0f);
        return out;
    }();
    return cases;
}

// Compares the number of corners first and then each corner, and stops at the first difference.
// The count has to match before the loop may index `corners` by n.
bool Agree(const Case& c) {
    RawDetour raw(*c.mesh);
    float straight[NavMesh::kMaxCorners * 3];
    for (const auto& [a, b] : c.pairs) {
        std::vector<Vector3> corners;
        std::string error;
        c.mesh->FindPath(a, b, corners, error);
        int n = raw.Path(a, b, straight);
        if (n != static_cast<int>(corners.size())) return false;
        for (int i = 0; i < n; ++i)
            if (corners[i] != Vector3(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]))
                return false;
    }
    return true;
}

void RunRaw(benchmark::State& st, const Case& c) {
    RawDetour raw(*c.mesh);
    float straight[NavMesh::kMaxCorners * 3];
    size_t i = 0;
    for (auto _ : st) {
        // The index wraps round, so with 64 pairs iteration 64 starts again at pair 0. The list
        // must not be empty, which main checks before it registers anything.
        const auto& [a, b] = c.pairs[i++ % c.pairs.size()];
        benchmark::DoNotOptimize(raw.Path(a, b, straight));
    }
}

void RunQuery(benchmark::State& st, const Case& c) {
    // Kept outside the loop so that the vector's storage can be used again from one query to the
    // next.
    std::vector<Vector3> corners;
    std::string error;
    size_t i = 0;
    for (auto _ : st) {
        const auto& [a, b] = c.pairs[i++ % c.pairs.size()];
        benchmark::DoNotOptimize(c.mesh->FindPath(a, b, corners, error));
    }
}

void RunRequest(benchmark::State& st, const Case& c) {
    // The world, scene and agent are made once per run, before timing starts; the loop measures
    // just the request and its answer.
    World world;
    Scene* scene = world.CreateScene("Bench");
    world.SetActiveScene(scene);
    NavSystem& nav = world.System<NavSystem>();
    nav.SetMesh(scene, c.mesh);
    Seeker* seeker = world.CreateGameObject("Agent", nullptr, scene)->AddComponent<Seeker>();
    size_t i = 0, corners = 0;
    for (auto _ : st) {
        const auto& [a, b] = c.pairs[i++ % c.pairs.size()];
        // The callback adds to a local by reference, so it has to run before this function
        // returns. Summing the corners makes each answer count towards a result that is used at
        // the end.
        seeker->StartPath(a, b, [&corners](const NavPathPtr& p) { corners += p->vectorPath.size(); });
        // Handles the queue within the same iteration, so requests do not pile up and the time
        // covers the whole round trip.
        nav.ProcessQueue();
    }
    benchmark::DoNotOptimize(corners);
}

// Registration and the final table both build names here, for example BM_Path_Query/Floor50. They
// must stay the same, or the table finds no times.
std::string Name(const std::string& mesh, const char* side) {
    return "BM_Path_" + std::string(side) + "/" + mesh;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Called as results come in, so the times are gathered in maps and the ratios wait for
    // Finalize.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            std::string name = r.benchmark_name();
            // A median's name ends in "_median"; cutting that off files it under the plain name,
            // so BM_Path_Query/Floor50_median becomes BM_Path_Query/Floor50.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[name.substr(0, name.size() - std::string("_median").size())] =
                    r.GetAdjustedCPUTime();
            else if (r.run_type == Run::RT_Iteration)
                times_[name] = r.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // With repetitions, `times_` holds the last single run for each name; the median replaces
        // it here.
        for (auto& [name, t] : medians_) times_[name] = t;
        std::printf("\n%-10s %10s %10s %12s %8s %8s\n", "mesh", "raw (us)", "query (us)", "request (us)",
                    "query/raw", "req/raw");
        for (const Case& c : Cases()) {
            auto raw = times_.find(Name(c.name, "RawDetour"));
            auto query = times_.find(Name(c.name, "Query"));
            auto request = times_.find(Name(c.name, "Request"));
            // A mesh gets a row only when all three sides were run, so a name filter can leave
            // rows out.
            if (raw == times_.end() || query == times_.end() || request == times_.end()) continue;
            std::printf("%-10s %10.3f %10.3f %12.3f %8.3f %8.3f\n", c.name.c_str(), raw->second,
                        query->second, request->second, query->second / raw->second,
                        request->second / raw->second);
        }
    }

private:
    std::map<std::string, double> times_, medians_;
};

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so the later check for unrecognized arguments
    // sees just what is left.
    benchmark::Initialize(&argc, argv);
    for (Case& c : Cases()) {
        if (!c.mesh || c.pairs.empty()) {
            std::fprintf(stderr, "%s: no mesh or no path pairs\n", c.name.c_str());
            return 1;
        }
        if (!Agree(c)) {
            std::fprintf(stderr, "%s: the mesh's paths and raw Detour's differ\n", c.name.c_str());
            return 1;
        }
        // The lambdas run later, inside RunSpecifiedBenchmarks, and copy this pointer; it stays
        // valid because the cases are static.
        const Case* pc = &c;
        benchmark::RegisterBenchmark(Name(c.name, "RawDetour").c_str(), [pc](benchmark::State& st) {
            RunRaw(st, *pc);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(Name(c.name, "Query").c_str(), [pc](benchmark::State& st) {
            RunQuery(st, *pc);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(Name(c.name, "Request").c_str(), [pc](benchmark::State& st) {
            RunRequest(st, *pc);
        })->Unit(benchmark::kMicrosecond);
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
