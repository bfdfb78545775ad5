#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/task/Task.h"

namespace engine {

class StringTable;

// The selected locale and the string tables, loaded by name on first use through the loader the
// content layer installs. Lookups are tasks: the first request for a table completes on the next
// frame, once the table is loaded; later ones complete at once.
class Localization {
public:
    using TableLoader = std::function<std::shared_ptr<StringTable>(const std::string& table)>;

    static void SetTableLoader(TableLoader loader);
    static const std::string& locale();
    // Raises localeChanged when the locale changes.
    static void SetLocale(const std::string& locale);
    static inline Delegate<> localeChanged;

    // The table, or null (logged) when it cannot be loaded.
    static Task<std::shared_ptr<StringTable>> GetTableAsync(std::string table);
    // The entry's text in the current locale; empty (logged as a warning) when the table or the
    // entry is missing.
    static Task<std::optional<std::string>> GetLocalizedStringAsync(std::string table, std::string entry);
    // A loaded table, or null when not loaded (yet).
    static std::shared_ptr<StringTable> FindLoaded(const std::string& table);

    // Forgets the tables, the loader and the locale (tests).
    static void Reset();
};

}  // namespace engine
