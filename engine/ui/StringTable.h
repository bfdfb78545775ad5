#pragma once
#include <map>
#include <string>

#include "engine/core/DataAsset.h"

namespace engine {

// One localisation table from content: for each entry key, its text in each locale.
//   {"type": "StringTable", "tableName": "UI", "defaultLocale": "zh",
//    "entries": {"任务": {"zh": "任务", "en": "Mission"}}}
// A locale without a text for an entry falls back to the table's default locale.
class StringTable : public DataAsset {
public:
    std::string tableName;  // the asset's name when empty
    std::string defaultLocale = "zh";
    std::map<std::string, std::map<std::string, std::string>> entries;

    // False when neither `locale` nor the default locale has a text for `entry`.
    bool TryGet(const std::string& entry, const std::string& locale, std::string& out) const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
