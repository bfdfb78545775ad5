#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast callback. Handlers are identified by (target, method) so that they can be removed
// again; duplicates are kept and run in the order added. A raise runs over the list as it was when
// the raise began, so handlers may add or remove handlers. Handlers whose target object has been
// destroyed are skipped.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void Add(T* target, M method) {
        Entry entry = MakeEntry(target, method);
        entry.call = [target, method](Args... args) { std::invoke(method, target, args...); };
        Append(std::move(entry));
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    bool Remove(T* target, M method) { return RemoveLast(MakeEntry(target, method)); }

    void Add(void (*function)(Args...)) {
        Entry entry = MakeEntry(static_cast<const void*>(nullptr), function);
        entry.call = function;
        Append(std::move(entry));
    }
    bool Remove(void (*function)(Args...)) {
        return RemoveLast(MakeEntry(static_cast<const void*>(nullptr), function));
    }

    // A lambda or other callable, identified by `key` for removal; skipped once `owner` is destroyed.
    void Add(const void* key, Function function, const Object* owner = nullptr) {
        Entry entry;
        entry.target = key;
        if (owner) {
            entry.life = owner->token();
            entry.hasLife = true;
        }
        entry.call = std::move(function);
        Append(std::move(entry));
    }
    bool Remove(const void* key) {
        Entry probe;
        probe.target = key;
        return RemoveLast(probe);
    }
    // Removes every handler whose target or key is `target`.
    void RemoveTarget(const void* target) {
        if (!entries_) return;
        List& list = Writable();
        list.erase(
            std::remove_if(list.begin(), list.end(), [target](const Entry& e) { return e.target == target; }),
            list.end());
    }

    void Clear() { entries_.reset(); }
    bool IsEmpty() const { return !entries_ || entries_->empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    size_t Count() const { return entries_ ? entries_->size() : 0; }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.hasLife && (!e.life || !e.life->object)) continue;
            e.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        const void* target = nullptr;
        std::array<unsigned char, 16> method{};
        std::shared_ptr<LifeToken> life;
        bool hasLife = false;
        Function call;
        bool Same(const Entry& o) const { return target == o.target && method == o.method; }
    };
    using List = std::vector<Entry>;

    template <class T, class M>
    static Entry MakeEntry(T* target, M method) {
        static_assert(sizeof(M) <= 16, "method pointer too large");
        Entry entry;
        entry.target = static_cast<const void*>(target);
        std::memcpy(entry.method.data(), &method, sizeof(M));
        if constexpr (!std::is_void_v<T>) {
            const Object* object = nullptr;
            if constexpr (std::is_base_of_v<Object, T>)
                object = static_cast<const Object*>(target);
            else if constexpr (std::is_polymorphic_v<T>)
                object = dynamic_cast<const Object*>(target);
            if (object) {
                entry.life = object->token();
                entry.hasLife = true;
            }
        }
        return entry;
    }

    // The list is shared with running raises and with copies of this delegate; it is copied before a
    // change only then, so adding many handlers stays linear.
    List& Writable() {
        if (!entries_)
            entries_ = std::make_shared<List>();
        else if (entries_.use_count() > 1)
            entries_ = std::make_shared<List>(*entries_);
        return *entries_;
    }
    void Append(Entry entry) { Writable().push_back(std::move(entry)); }
    bool RemoveLast(const Entry& probe) {
        if (!entries_) return false;
        for (size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i].Same(probe)) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<List> entries_;
};

}  // namespace engine
