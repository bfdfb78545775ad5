#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

class Text;

// Keeps a text showing one entry of a string table in the current locale: it looks the entry up
// when enabled, when the table or entry is set, when asked to refresh and when the locale changes,
// and hands the found string to its target text and its listeners. Only the latest lookup is
// applied; an entry that is not found leaves the text as it is.
class LocalizedStringBinding : public Behaviour {
public:
    std::string tableName;
    std::string entryName;
    Ref<Text> target;
    std::vector<PersistentCall> onUpdateStringCalls;
    Delegate<const std::string&> onUpdateString;

    void SetTable(const std::string& table);
    void SetEntry(const std::string& entry);
    void RefreshString();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    Task<> Lookup(int generation);
    void OnLocaleChanged() { RefreshString(); }
    int generation_ = 0;
};

}  // namespace engine
