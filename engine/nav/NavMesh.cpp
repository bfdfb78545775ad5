/*
 * Bakes triangles into a single-tile Detour mesh with Recast, writes and rereads that tile as
 * bytes, and answers path and closest-point queries on it. Build and FromBytes both end by handing
 * a Detour-allocated tile to Init, which keeps a byte copy for ToBytes and passes the buffer on to
 * Detour. FromBytes reads fields in the order ToBytes writes them and checks them before Init
 * runs. Queries share query_, whose node pool changes during a path search, so calls on one mesh
 * must not overlap even though they are const.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/JsonText.h"
#include "engine/nav/Fnv1a.h"
#include "engine/nav/NavGeometry.h"
#include "engine/storage/FileUtil.h"

namespace engine {

// The switch has no default, so a compiler can warn when a new status lacks a text; a value
// outside the enum falls through to the question mark.
const char* ToString(NavQueryStatus status) {
    switch (status) {
        case NavQueryStatus::Found:
            return "found";
        case NavQueryStatus::StartOffMesh:
            return "start off the navigation mesh";
        case NavQueryStatus::EndOffMesh:
            return "end off the navigation mesh";
        case NavQueryStatus::Unreachable:
            return "end not reachable from the start";
        case NavQueryStatus::Failed:
            return "path query failed";
    }
    return "?";
}

namespace {

constexpr char kMagic[8] = {'G', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};
// Raise this whenever the layout in ToBytes changes, since FromBytes refuses any other number.
constexpr uint32_t kFileVersion = 1;
// Build sets this flag on walkable polygons and the query filter passes only polygons that carry
// it; the two must agree.
constexpr unsigned short kWalkFlag = 1;
// Size of the search's node pool. A search that runs out of nodes yields a partial path, which
// FindPath reports as Unreachable.
constexpr int kMaxQueryNodes = 4096;

// Recast objects must go back through their own free functions. The overloads pick the right one
// by pointer type, so each early return in Build releases what was made so far.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

// Copies the value's memory as it stands, in the machine's byte order, so T must be trivially
// copyable.
template <class T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}
template <class T>
bool Take(const std::string& in, size_t& at, T& v) {
    // Needs at <= in.size(), or the unsigned subtraction would wrap. When too few bytes remain,
    // neither at nor v changes.
    if (in.size() - at < sizeof(T)) return false;
    std::memcpy(&v, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

bool Usable(const Vector3& v) {
    for (float c : {v.x, v.y, v.z})
        if (!std::isfinite(c) || std::fabs(c) > NavMesh::kMaxCoordinate) return false;
    return true;
}

int Align4(size_t x) {
    // Rounds up to a multiple of 4: 13 becomes 16 and 16 stays 16. Detour pads the sections of a
    // tile the same way.
    return static_cast<int>((x + 3) & ~size_t(3));
}

// Detour trusts a tile's counts and indices: a tile read from a file is checked against them before
// Detour sees it, so a damaged or forged file is refused instead of read out of bounds.
bool ValidTile(const std::string& data, std::string& error) {
    if (data.size() < sizeof(dtMeshHeader)) {
        error = "tile shorter than its header";
        return false;
    }
    dtMeshHeader h;
    // Copied out, not cast in place, because the string's bytes carry no promise of alignment for
    // the struct.
    std::memcpy(&h, data.data(), sizeof(h));
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        error = "not a navigation tile of this version";
        return false;
    }
    // The limit, 4194304, keeps each section's byte size within the int that Align4 returns: that
    // many 32-byte polygons take 134217728 bytes.
    const int limit = 1 << 22;
    for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                  h.detailTriCount, h.bvNodeCount})
        if (n < 0 || n > limit) {
            error = "tile counts out of range";
            return false;
        }
    // One tile at the grid's origin; Detour builds its links in room the tile reserves for them.
    if (h.x != 0 || h.y != 0 || h.layer != 0 || h.offMeshConCount != 0 || h.detailMeshCount != h.polyCount ||
        h.offMeshBase != h.polyCount || h.polyCount < 1 || h.vertCount < 3 || h.maxLinkCount < 1) {
        error = "tile layout not as built";
        return false;
    }
    // Coordinates far beyond any level would overflow Detour's distance sums to infinity.
    auto finite = [](const float* v, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (!std::isfinite(v[i]) || std::fabs(v[i]) > NavMesh::kMaxCoordinate) return false;
        return true;
    };
    if (!finite(h.bmin, 3) || !finite(h.bmax, 3) || h.bmin[0] > h.bmax[0] || h.bmin[1] > h.bmax[1] ||
        h.bmin[2] > h.bmax[2] || !std::isfinite(h.bvQuantFactor) || !(h.bvQuantFactor > 0) ||
        !std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius) ||
        !std::isfinite(h.walkableClimb)) {
        error = "tile bounds out of range";
        return false;
    }
    // Retraces Detour's section order: header, vertices, polygons, links, detail meshes, detail
    // vertices, detail triangles, search tree. The offsets noted on the way serve the checks
    // below. The link section's offset is not kept, because Detour fills that section itself when
    // the tile is added.
    size_t at = Align4(sizeof(dtMeshHeader));
    size_t verts = at;
    at += Align4(sizeof(float) * 3 * h.vertCount);
    size_t polys = at;
    at += Align4(sizeof(dtPoly) * h.polyCount);
    at += Align4(sizeof(dtLink) * h.maxLinkCount);
    size_t details = at;
    at += Align4(sizeof(dtPolyDetail) * h.detailMeshCount);
    size_t detailVerts = at;
    at += Align4(sizeof(float) * 3 * h.detailVertCount);
    size_t tris = at;
    at += Align4(4 * h.detailTriCount);
    size_t bv = at;
    at += Align4(sizeof(dtBVNode) * h.bvNodeCount);
    // Must come before the reads below: an exact match means that every section, and so each
    // record indexed by its count, lies inside the data.
    if (at != data.size()) {
        error = "tile size does not match its counts";
        return false;
    }
    for (auto [offset, count] : {std::pair{verts, h.vertCount}, std::pair{detailVerts, h.detailVertCount}}) {
        // A count of 0 is normal for detail vertices, when no polygon needed points beyond its
        // corners.
        if (count == 0) continue;
        std::vector<float> coords(3 * static_cast<size_t>(count));
        std::memcpy(coords.data(), data.data() + offset, coords.size() * sizeof(float));
        if (!finite(coords.data(), coords.size())) {
            error = "tile vertex not a finite position";
            return false;
        }
    }
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly p;
        std::memcpy(&p, data.data() + polys + i * sizeof(dtPoly), sizeof(p));
        if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON || p.getType() != DT_POLYTYPE_GROUND) {
            error = "polygon with a bad corner count";
            return false;
        }
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) {
                error = "polygon corner out of range";
                return false;
            }
            // A neighbour is stored as its index plus one, with 0 for none: 5 means polygon 4 and
            // needs at least 5 polygons. Values with DT_EXT_LINK mark a tile border and hold no
            // index.
            unsigned short nei = p.neis[j];
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount) {
                error = "polygon neighbour out of range";
                return false;
            }
        }
        dtPolyDetail d;
        std::memcpy(&d, data.data() + details + i * sizeof(dtPolyDetail), sizeof(d));
        // Detour's height queries need at least one detail triangle a polygon.
        if (d.triCount == 0 || uint64_t(d.vertBase) + d.vertCount > uint64_t(h.detailVertCount) ||
            uint64_t(d.triBase) + d.triCount > uint64_t(h.detailTriCount)) {
            error = "detail mesh out of range";
            return false;
        }
        bool boundary = false;
        for (int t = 0; t < d.triCount; ++t) {
            // Four bytes a triangle: three corner numbers, then the edge flags. The range check
            // above keeps triBase + t within the section.
            const unsigned char* tri =
                reinterpret_cast<const unsigned char*>(data.data() + tris + (d.triBase + t) * 4);
            for (int k = 0; k < 3; ++k) {
                // Numbers below p.vertCount name the polygon's own corners, the rest its detail
                // vertices. With 5 corners and 2 detail vertices, 0 to 6 are valid.
                if (tri[k] >= p.vertCount + d.vertCount) {
                    error = "detail triangle out of range";
                    return false;
                }
                if (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) boundary = true;
            }
        }
        // Detour's nearest-point search walks the boundary edges of the detail triangles.
        if (!boundary) {
            error = "polygon without a boundary edge";
            return false;
        }
    }
    for (int i = 0; i < h.bvNodeCount; ++i) {
        dtBVNode n;
        std::memcpy(&n, data.data() + bv + i * sizeof(dtBVNode), sizeof(n));
        // A value of 0 or more is a leaf's polygon index; a negative one tells how many nodes to
        // skip when the query box misses the subtree, so -3 jumps three ahead.
        if (n.i >= h.polyCount || n.i < -h.bvNodeCount) {
            error = "search tree entry out of range";
            return false;
        }
    }
    return true;
}

}  // namespace

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kWalkFlag);
    filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    // The query goes first because it points into the mesh.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// Takes over data, which must come from Detour's allocator. The caller must not free it, whether
// this succeeds or fails. A mesh whose Init failed is not fit for queries.
bool NavMesh::Init(unsigned char* data, int size, std::string& error) {
    // Copied before addTile, which writes links into the buffer, so that ToBytes stores the tile
    // as it was before it went live.
    tileData_.assign(reinterpret_cast<const char*>(data), size);
    mesh_ = dtAllocNavMesh();
    if (!mesh_) {
        dtFree(data);
        error = "out of memory";
        return false;
    }
    // Detour finds the tiles a query box touches by walking a grid of tile-sized cells. With the grid
    // cell as large as the whole usable space, any query box touches at most four cells, whatever
    // the tile's own extent; a tile of a file with the bounds made tiny would otherwise have a query
    // walk billions of cells.
    dtMeshHeader header;
    std::memcpy(&header, data, sizeof(header));
    dtNavMeshParams params{};
    // The single cell runs from -2 to 2 times kMaxCoordinate on x and z. A point within
    // kMaxCoordinate, widened by a box of at most the same again, does not reach beyond its edges.
    params.orig[0] = params.orig[2] = -2 * kMaxCoordinate;
    params.tileWidth = params.tileHeight = 4 * kMaxCoordinate;
    params.maxTiles = 1;
    // Detour derives from this how many bits of a polygon reference hold the polygon's index, so
    // it must cover the tile's whole count.
    params.maxPolys = header.polyCount;
    if (dtStatusFailed(mesh_->init(&params)) ||
        dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // Detour owns the buffer only once addTile has succeeded; up to then it is freed here.
        dtFree(data);
        error = "Detour refused the mesh data";
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    // From here on the buffer belongs to mesh_ and goes with it in the destructor, so this failure
    // must not free it.
    if (!query_ || dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
        error = "Detour could not make a query";
        return false;
    }
    return true;
}

// Goes from triangles to voxel spans, open space, regions, contours, polygons, height detail and
// finally a packed tile, each stage reading the one before. Any failure sets error and returns
// null.
std::shared_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& s,
                                        uint64_t sourceHash, std::string& error) {
    if (geometry.empty()) {
        error = "no walkable geometry";
        return nullptr;
    }
    // Checked before the grid is sized, because a NaN or huge coordinate would turn into a
    // meaningless cell count.
    for (float c : geometry.vertices)
        if (!std::isfinite(c) || std::fabs(c) > kMaxCoordinate) {
            error = "geometry outside the usable range (a collider far away or not at a finite position)";
            return nullptr;
        }
    // False switches off Recast's logging and timers, so failures show only in the return values
    // checked below.
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding leans to the strict side: height and radius go up, climb goes down. With 0.25
    // cells, a height of 1.8 becomes 8 cells and a climb of 0.4 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Counted in cells, as Recast expects: 12 world units at cell size 0.25 make 48.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas in cells: isolated regions under 64 cells are dropped, and regions under 400 are
    // merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const float* verts = geometry.vertices.data();
    const int* tris = geometry.triangles.data();
    int nverts = geometry.vertexCount(), ntris = geometry.triangleCount();
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    // Room above the highest surface for the agent's height.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The upper limit bounds the grid's memory: at cell size 0.25 a side may span 2048 units. Zero
    // comes from geometry narrower than about half a cell.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > 8192 || cfg.height > 8192) {
        error = "the geometry spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                " cells; at most 8192 a side";
        return nullptr;
    }

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not make the height field";
        return nullptr;
    }
    // Zero means not walkable, and the marking raises only triangles within the slope limit.
    // Steeper ones are still rasterised, so they block the way as obstacles.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *solid, cfg.walkableClimb)) {
        error = "could not rasterise the geometry";
        return nullptr;
    }
    // The order matters: this filter lets low obstacles count as walkable, and the next two then
    // take away ledges and spots without headroom, including any it just added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    // The conditions run left to right and stop at the first failure. Erosion must precede the
    // distance field, so that regions keep the agent's radius away from walls, and the regions are
    // grown from that field.
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not build the walkable regions";
        return nullptr;
    }
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "could not trace the region contours";
        return nullptr;
    }
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "could not build the polygons";
        return nullptr;
    }
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "could not build the detail mesh";
        return nullptr;
    }
    // Reached when slope, headroom or erosion leave nothing over. Detour would refuse an empty
    // mesh anyway; this gives a message that names the agent's size.
    if (pmesh->npolys == 0) {
        error = "nothing walkable for an agent of radius " + std::to_string(s.agentRadius) + " and height " +
                std::to_string(s.agentHeight);
        return nullptr;
    }
    // A polygon left at 0 would be rejected by the query filter, so without this loop no query
    // would find any ground.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // These fields only borrow the arrays of pmesh and dmesh, which must stay alive until
    // dtCreateNavMeshData has copied them into the tile.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // The agent's sizes are in world units here, not in the cell counts that cfg holds.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour could not pack the polygons";
        return nullptr;
    }
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = s;
    mesh->sourceHash_ = sourceHash;
    if (!mesh->Init(data, size, error)) return nullptr;
    return mesh;
}

uint64_t NavMesh::Checksum(const std::string& tile) {
    Fnv1a h;
    h.Mix(tile.data(), tile.size());
    return h.value;
}

// The order is magic, version, source hash, settings length and text, tile length, tile checksum,
// tile. FromBytes has to mirror any change.
std::string NavMesh::ToBytes() const {
    std::string out(kMagic, sizeof(kMagic));
    Put(out, kFileVersion);
    Put(out, sourceHash_);
    std::string settings = settings_.Canonical();
    Put(out, static_cast<uint32_t>(settings.size()));
    out += settings;
    Put(out, static_cast<uint32_t>(tileData_.size()));
    Put(out, NavMesh::Checksum(tileData_));
    out += tileData_;
    return out;
}

std::shared_ptr<NavMesh> NavMesh::FromBytes(const std::string& bytes, std::string& error) {
    if (bytes.size() < sizeof(kMagic) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a baked navigation mesh";
        return nullptr;
    }
    size_t at = sizeof(kMagic);
    uint32_t version = 0, settingsSize = 0, tileSize = 0;
    uint64_t hash = 0, checksum = 0;
    if (!Take(bytes, at, version) || version != kFileVersion) {
        error = "unsupported baked navigation mesh version";
        return nullptr;
    }
    // The length is compared with what is left, not added to at, so a huge stored length cannot
    // overflow the sum.
    if (!Take(bytes, at, hash) || !Take(bytes, at, settingsSize) || bytes.size() - at < settingsSize) {
        error = "truncated baked navigation mesh";
        return nullptr;
    }
    std::string settingsText = bytes.substr(at, settingsSize);
    at += settingsSize;
    // The tile must fill the rest exactly, so trailing bytes are refused as well as missing ones.
    if (!Take(bytes, at, tileSize) || !Take(bytes, at, checksum) || bytes.size() - at != tileSize) {
        error = "truncated baked navigation mesh";
        return nullptr;
    }
    std::string tile = bytes.substr(at);
    if (NavMesh::Checksum(tile) != checksum) {
        error = "baked navigation mesh damaged (checksum mismatch)";
        return nullptr;
    }
    // A matching checksum shows only that the bytes agree with the stored sum; whether the counts
    // and indices fit together is tested here.
    if (!ValidTile(tile, error)) {
        error = "baked navigation mesh damaged: " + error;
        return nullptr;
    }
    Json json;
    std::string parseError;
    NavMeshSettings settings;
    if (!ParseJsonText(settingsText, json, parseError) || !json.is_object()) {
        error = "baked navigation mesh settings unreadable";
        return nullptr;
    }
    JsonFieldReader reader(json, "settings");
    settings.Fields(reader);
    // The agent's size sizes every query box: a file's values are held to the project's ranges.
    settings.CheckRanges("settings", reader.errors);
    if (!reader.errors.empty()) {
        error = "baked navigation mesh settings unreadable: " + reader.errors.front();
        return nullptr;
    }
    // Has to be Detour's own allocator, because Init or the mesh releases the buffer with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data) {
        error = "out of memory";
        return nullptr;
    }
    std::memcpy(data, tile.data(), tile.size());
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = settings;
    mesh->sourceHash_ = hash;
    if (!mesh->Init(data, static_cast<int>(tile.size()), error)) return nullptr;
    return mesh;
}

std::shared_ptr<NavMesh> NavMesh::Load(const std::string& file, std::string& error) {
    std::string bytes;
    if (!FileUtil::ReadAll(file, FileUtil::kContentFileLimit, bytes, error)) return nullptr;
    auto mesh = FromBytes(bytes, error);
    // Puts the file name in front of parsing errors; an error from reading the file is passed on
    // as it came.
    if (!mesh) error = file + ": " + error;
    return mesh;
}

bool NavMesh::Save(const std::string& file, std::string& error) const {
    return FileUtil::WriteAllAtomic(file, ToBytes(), &error);
}

int NavMesh::polygonCount() const {
    // Needs a mesh that went through Init. Tile slots without a header are empty and count
    // nothing.
    const dtNavMesh* m = mesh_;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header) n += tile->header->polyCount;
    }
    return n;
}

// Half sizes of the box searched around a path's ends. Radius 0.5 and height 1.8 give (2, 1.8, 2),
// a box 4 wide and 3.6 tall; the floor of 1 still gives small agents some reach.
Vector3 NavMesh::QueryExtents() const {
    float h = std::max(1.0f, settings_.agentRadius * 4);
    return Vector3(h, std::max(settings_.agentHeight, 1.0f), h);
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls a path tight
// through it. Corners is filled only when the result is Found and is empty otherwise.
NavQueryStatus NavMesh::FindPath(const Vector3& start, const Vector3& end, std::vector<Vector3>& corners,
                                 std::string& error) const {
    corners.clear();
    if (!Usable(start)) {
        error = "start point is off the navigation mesh (not a finite position in range)";
        return NavQueryStatus::StartOffMesh;
    }
    if (!Usable(end)) {
        error = "end point is off the navigation mesh (not a finite position in range)";
        return NavQueryStatus::EndOffMesh;
    }
    Vector3 ext = QueryExtents();
    const float extents[3] = {ext.x, ext.y, ext.z};
    const float sp[3] = {start.x, start.y, start.z};
    const float ep[3] = {end.x, end.y, end.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startOn[3], endOn[3];
    // Detour reports success even when the box holds no polygon and then leaves the reference at
    // 0, so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(sp, extents, filter_.get(), &startRef, startOn)) ||
        !startRef) {
        error = "start point is off the navigation mesh";
        return NavQueryStatus::StartOffMesh;
    }
    if (dtStatusFailed(query_->findNearestPoly(ep, extents, filter_.get(), &endRef, endOn)) || !endRef) {
        error = "end point is off the navigation mesh";
        return NavQueryStatus::EndOffMesh;
    }
    dtPolyRef polys[kMaxPathPolygons];
    int polyCount = 0;
    dtStatus status = query_->findPath(startRef, endRef, startOn, endOn, filter_.get(), polys, &polyCount,
                                       kMaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) {
        error = "path search failed";
        return NavQueryStatus::Failed;
    }
    // Detour also succeeds when it cannot get to the end, returning the way to the closest polygon
    // it found. A chain cut off by the array's size likewise ends elsewhere than endRef.
    if (polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT)) {
        error = "end point is not reachable from the start";
        return NavQueryStatus::Unreachable;
    }
    float straight[kMaxCorners * 3];
    int count = 0;
    status = query_->findStraightPath(startOn, endOn, polys, polyCount, straight, nullptr, nullptr, &count,
                                      kMaxCorners);
    if (dtStatusFailed(status) || count == 0) {
        error = "path corners could not be made";
        return NavQueryStatus::Failed;
    }
    corners.reserve(count);
    // The first corner is the start as snapped to the mesh, not the point the caller passed in.
    for (int i = 0; i < count; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return NavQueryStatus::Found;
}

bool NavMesh::ClosestPoint(const Vector3& point, float maxDistance, Vector3& result) const {
    // The comparisons are negated so that a NaN distance, for which every comparison is false, is
    // rejected too. Whenever this returns false, result is left untouched.
    if (!(maxDistance >= 0) || !(maxDistance <= kMaxCoordinate) || !Usable(point)) return false;
    const float extents[3] = {maxDistance, std::max(settings_.agentHeight, maxDistance), maxDistance};
    const float p[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    float on[3];
    if (dtStatusFailed(query_->findNearestPoly(p, extents, filter_.get(), &ref, on)) || !ref) return false;
    float dx = on[0] - point.x, dz = on[2] - point.z;
    // The search box reaches further at its corners than maxDistance: with a distance of 1, an
    // offset of 0.9 on both x and z is inside the box but 1.27 away. Only the horizontal distance
    // counts here; height is limited by the box alone.
    if (dx * dx + dz * dz > maxDistance * maxDistance) return false;
    result = Vector3(on[0], on[1], on[2]);
    return true;
}

}  // namespace engine
