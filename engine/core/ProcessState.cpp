#include "engine/core/ProcessState.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::string key;
    std::function<void()> reset;
};

// Function-local, so that resets added during static initialisation of other files find it made.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ProcessState::OnReset(const std::string& key, std::function<void()> reset) {
    for (const Entry& e : Entries())
        if (e.key == key) return true;
    Entries().push_back({key, std::move(reset)});
    return true;
}

void ProcessState::Reset() {
    // A reset may add entries (a singleton made afresh registers again, by the same key): walk by index.
    for (size_t i = 0; i < Entries().size(); ++i) {
        std::function<void()> reset = Entries()[i].reset;
        reset();
    }
}

}  // namespace engine
