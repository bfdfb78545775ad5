/*
 * Each refresh raises generation_ and starts a Lookup that carries the new number. After its wait,
 * Lookup compares the two and drops its result if another refresh or a disable came in between.
 * The locale subscription lasts from OnEnable to OnDisable.
 */
#include "engine/ui/LocalizedStringBinding.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedStringBinding::SetTable(const std::string& table) {
    tableName = table;
    RefreshString();
}

void LocalizedStringBinding::SetEntry(const std::string& entry) {
    entryName = entry;
    RefreshString();
}

void LocalizedStringBinding::RefreshString() {
    // Raised before the early return, so emptying a name also cancels a lookup that is still
    // waiting.
    ++generation_;
    if (!isActiveAndEnabled() || tableName.empty() || entryName.empty()) return;
    Lookup(generation_).Forget();
}

Task<> LocalizedStringBinding::Lookup(int generation) {
    std::optional<std::string> text = co_await Localization::GetLocalizedStringAsync(tableName, entryName);
    // With lookups 4 and 5 both waiting, generation_ is 5 and the result of 4 is dropped,
    // whichever finishes first.
    if (generation != generation_ || !text) co_return;
    if (Text* t = target.get()) t->set_text(*text);
    PersistentCall::InvokeAll(onUpdateStringCalls, MessageArg(*text));
    onUpdateString.Raise(*text);
}

void LocalizedStringBinding::OnEnable() {
    Localization::localeChanged.Add(this, &LocalizedStringBinding::OnLocaleChanged);
    RefreshString();
}

void LocalizedStringBinding::OnDisable() {
    Localization::localeChanged.Remove(this, &LocalizedStringBinding::OnLocaleChanged);
    // Makes a waiting lookup stale, so it does not write to the target after the disable.
    ++generation_;
}

void LocalizedStringBinding::Fields(FieldVisitor& v) {
    v("tableName", tableName);
    v("entryName", entryName);
    v("target", target);
    v("onUpdateString", onUpdateStringCalls);
}

}  // namespace engine
