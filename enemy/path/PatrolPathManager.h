#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"

class MosterPath;

// The patrol routes of the running game by id. Routes register themselves when they are created;
// a route that is destroyed leaves the registry, so no entry outlives its object.
class PatrolPathManager : public Singleton<PatrolPathManager> {
public:
    std::map<int, engine::Ref<MosterPath>> Paths;

    // Nothing more than making the registry exist (the start-up chain calls it).
    void Init() {}
    // A later route with the same id replaces the earlier one.
    void RecordPath(MosterPath* path);
    // Drops `path`'s entry when it is the one registered under its id.
    void RemovePath(MosterPath* path);
    // The registered route, or null for an id nobody registered.
    MosterPath* GetPath(int id);
};
