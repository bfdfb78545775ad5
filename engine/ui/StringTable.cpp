/*
 * Looks up an entry's text, trying the requested locale before the default one.
 */
#include "engine/ui/StringTable.h"

namespace engine {

bool StringTable::TryGet(const std::string& entry, const std::string& locale, std::string& out) const {
    auto it = entries.find(entry);
    if (it == entries.end()) return false;
    for (const std::string* l : {&locale, &defaultLocale}) {
        // An empty text counts as found and stops the fallback; out is left untouched when the
        // lookup fails.
        auto text = it->second.find(*l);
        if (text != it->second.end()) {
            out = text->second;
            return true;
        }
    }
    return false;
}

void StringTable::Fields(FieldVisitor& v) {
    v("tableName", tableName);
    v("defaultLocale", defaultLocale);
    v("entries", entries);
}

}  // namespace engine
