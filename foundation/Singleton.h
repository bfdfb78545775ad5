#pragma once

// A plain manager object created on first access and kept for the life of the process. Each closed
// type has its own instance. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

namespace MyAd {
// The advert manager's own copy of the plain singleton base, with state of its own.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T value;
        return value;
    }

protected:
    Singleton() = default;
};
}  // namespace MyAd
