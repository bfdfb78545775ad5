#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ProcessState.h"

namespace SingletonDetail {
// Made on first access and kept at one address for the life of the process; a process-state reset
// (the last world's destruction) makes it afresh in place, so references to it stay valid.
template <class T, class Base>
T& Instance() {
    static T* instance = [] {
        T* made = new T();
        engine::ProcessState::OnReset(std::string(typeid(Base).name()) + typeid(T).name(), [] {
            T* p = &Instance<T, Base>();
            std::destroy_at(p);
            std::construct_at(p);
        });
        return made;
    }();
    return *instance;
}
}  // namespace SingletonDetail

// A plain manager object created on first access. Each closed type has its own instance. Main thread
// only.
template <class T>
class Singleton {
public:
    static T& Instance() { return SingletonDetail::Instance<T, Singleton>(); }

protected:
    Singleton() = default;
};

namespace MyAd {
// The advert manager's own copy of the plain singleton base, with state of its own.
template <class T>
class Singleton {
public:
    static T& Instance() { return SingletonDetail::Instance<T, Singleton>(); }

protected:
    Singleton() = default;
};
}  // namespace MyAd
