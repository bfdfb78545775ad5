/*
 * Holds a scene's identity and the ordered list of its root objects. The class itself neither
 * edits nor deletes what the list points to; Transform, as a friend, updates it when a parent or
 * sibling order changes.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, build index and root objects in order.
class Scene {
public:
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // This is the live list: reparenting inside a loop over it invalidates the iterators, so loop
    // over a copy.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };
// First and last enumerator; a mode added after Additive must be entered here too.
constexpr std::pair<LoadSceneMode, LoadSceneMode> EnumRange(LoadSceneMode) {
    return {LoadSceneMode::Single, LoadSceneMode::Additive};
}

}  // namespace engine
