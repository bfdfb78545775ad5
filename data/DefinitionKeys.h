#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/DataLoadError.h"
#include "engine/core/DataAsset.h"

// Helpers the stores share to key definitions and to report bad entries by file and field.
struct DefinitionKeys {
    // "definition file <path>: field '<field>'" (with the entry's own file when it came from one).
    static std::string Where(const engine::DataAsset& overview, const std::string& field,
                             const engine::DataAsset* entry = nullptr);
    // The value of the top-level int field `name` of an asset whose type this library does not know.
    static std::optional<int> ReadInt(engine::DataAsset& asset, const char* name);
    // The key of an opaque definition; fails the load when it has no such field.
    static int KeyOf(const engine::DataAsset& overview, const std::string& field, engine::DataAsset& entry,
                     const char* keyName);

    // Adds `entry` under `id`; a repeated id or an empty entry fails the load.
    template <class V>
    static void AddUnique(std::map<int, std::shared_ptr<V>>& map, int id, const std::shared_ptr<V>& entry,
                          const engine::DataAsset& overview, const std::string& field) {
        if (!map.emplace(id, entry).second)
            throw DataLoadError(Where(overview, field, entry.get()) + ": duplicate id " + std::to_string(id));
    }
    template <class V>
    static const V& NotNull(const std::shared_ptr<V>& entry, const engine::DataAsset& overview,
                            const std::string& field) {
        if (!entry) throw DataLoadError(Where(overview, field) + ": empty definition");
        return *entry;
    }
};
