#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and the holders that keep its lifetime state beyond it (delegates, tasks,
// tweens): cleared the moment the object is destroyed, so they read null from then on even though
// the memory goes only at the end of the frame.
struct LifeToken {
    Object* object = nullptr;
};

// One small entry per object in a dense table: its generation goes up the moment the object is
// destroyed, so a handle that took the generation before reads the object as gone. A handle asks
// the table instead of a block of its own, so asking costs no cache miss of its own, and copying
// one counts nothing. A slot is used again once the object's memory is gone, under its new
// generation.
class LifeSlots {
public:
    static uint32_t Generation(uint32_t slot) { return generations_[slot]; }
    static uint32_t Take();
    static void Retire(uint32_t slot) { ++generations_[slot]; }
    static void Release(uint32_t slot);

private:
    static inline uint32_t* generations_ = nullptr;  // never freed: objects may outlive statics
    static inline uint32_t size_ = 0;
    static inline uint32_t capacity_ = 0;
    static inline uint32_t* free_ = nullptr;
    static inline uint32_t freeCount_ = 0;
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
    bool IsAlive() const { return alive_; }
    // For holders that share the object's lifetime state (delegates, tasks, tweens); made on the
    // first request.
    const std::shared_ptr<LifeToken>& token() const;
    // Where the object's generation is kept (see LifeSlots).
    uint32_t lifeSlot() const { return slot_; }

    // The type's registered name, or its compiler name when it was never registered.
    std::string TypeName() const;

    // Deferred destruction: the object stops receiving hooks and handles read null at once; its
    // OnDisable/OnDestroy run and its memory goes at the end of the frame.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    void MarkDead();
    friend class World;

private:
    int instanceId_;
    uint32_t slot_;
    bool alive_ = true;
    mutable std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
