/*
 * Keeps the locale, the loader and the loaded tables in one process-wide state.
 * GetLocalizedStringAsync awaits GetTableAsync, which returns a kept table at once or waits a
 * frame and calls the loader; the entry is then read in the locale that is current after the wait.
 * Tables are kept by name and stay loaded when the locale changes.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/StringTable.h"

namespace engine {

namespace {

struct State {
    Localization::TableLoader loader;
    std::string locale = "zh";
    std::map<std::string, std::shared_ptr<StringTable>> tables;
};

// The state is built on first use, so it is ready whatever order static initialisers run in.
State& S() {
    static State state;
    return state;
}

const bool reset = ProcessState::OnReset("Localization", [] { Localization::Reset(); });

}  // namespace

void Localization::SetTableLoader(TableLoader loader) {
    S().loader = std::move(loader);
}

const std::string& Localization::locale() {
    return S().locale;
}

void Localization::SetLocale(const std::string& locale) {
    if (S().locale == locale) return;
    // Stored before the event is raised, so listeners that ask for the locale get the new one.
    S().locale = locale;
    localeChanged.Raise();
}

std::shared_ptr<StringTable> Localization::FindLoaded(const std::string& table) {
    auto it = S().tables.find(table);
    return it == S().tables.end() ? nullptr : it->second;
}

// The name is taken by value so that it lives in the task across the wait, whatever becomes of the
// caller's string.
Task<std::shared_ptr<StringTable>> Localization::GetTableAsync(std::string table) {
    if (auto loaded = FindLoaded(table)) co_return loaded;
    co_await NextFrame();
    // Another request may have loaded it meanwhile.
    if (auto loaded = FindLoaded(table)) co_return loaded;
    std::shared_ptr<StringTable> made = S().loader ? S().loader(table) : nullptr;
    // A failure is not remembered: the next request for the table calls the loader again.
    if (!made) {
        Log::Error("Localisation: no string table \"{0}\"", table);
        co_return nullptr;
    }
    S().tables[table] = made;
    co_return made;
}

Task<std::optional<std::string>> Localization::GetLocalizedStringAsync(std::string table, std::string entry) {
    std::shared_ptr<StringTable> found = co_await GetTableAsync(table);
    if (!found) co_return std::nullopt;
    std::string text;
    if (!found->TryGet(entry, locale(), text)) {
        Log::Warning("Localisation: no entry \"{0}\" in table \"{1}\" for locale {2}", entry, table,
                     locale());
        co_return std::nullopt;
    }
    co_return text;
}

void Localization::Reset() {
    // Requests still waiting for their frame find no loader afterwards and end with null, unless a
    // new one is set first.
    S() = State();
    localeChanged.Clear();
}

}  // namespace engine
