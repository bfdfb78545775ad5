#pragma once
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it: cleared the moment the object is destroyed, so
// handles read null from then on even though the memory goes only at the end of the frame.
struct LifeToken {
    Object* object = nullptr;
};

// Base of everything the world owns: scene objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void set_name(const std::string& value) = 0;

    // True until Destroy is called (the object is still in memory until the frame ends).
    bool IsAlive() const { return token_->object != nullptr; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

    // The type's registered name, or its compiler name when it was never registered.
    std::string TypeName() const;

    // Deferred destruction: the object stops receiving hooks and handles read null at once; its
    // OnDisable/OnDestroy run and its memory goes at the end of the frame.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    void MarkDead() { token_->object = nullptr; }
    friend class World;

private:
    int instanceId_;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
