#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

// Base of manager components placed on scene objects. With `global` set (the default) the first
// copy registers itself and survives scene loads, and later copies destroy their whole object; the
// subclass's OnStart runs after registration. Instance is found by type when nothing is registered.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    bool global = true;

    static T* Instance() {
        AddReset();
        if (!_instance) _instance = engine::FindObjectOfType<T>();
        return _instance.get();
    }
    static bool applicationIsQuitting() { return applicationIsQuitting_; }

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v("global", global);
    }

    void Awake() override { SingletonAwake(); }
    void OnDestroy() override { applicationIsQuitting_ = true; }

protected:
    virtual void OnStart() {}

    // The creation step; subclasses that replace Awake entirely do not call it.
    void SingletonAwake() {
        AddReset();
        engine::Log::Warning("{0}[{1}] Awake", FullTypeName(), GetInstanceID());
        T* self = gameObject()->template GetComponent<T>();
        if (global) {
            if (_instance && _instance.get() != self) {
                engine::Object::Destroy(gameObject());
                return;
            }
            engine::Object::DontDestroyOnLoad(gameObject());
            _instance = self;
        }
        OnStart();
    }

private:
    // The type's name with its namespace ("MyAd.ClientIdeMessage"), whatever name content knows it by.
    static std::string FullTypeName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        const std::string_view raw = status == 0 && demangled ? demangled : typeid(T).name();
        std::string name;
        name.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw.compare(i, 2, "::") == 0) {
                name += '.';
                ++i;
            } else {
                name += raw[i];
            }
        }
        std::free(demangled);
        return name;
    }

    // The statics go back to their first state with the process state (the last world's end).
    static void AddReset() {
        static const bool added = engine::ProcessState::OnReset(typeid(MonoSingleton).name(), [] {
            _instance.Reset();
            applicationIsQuitting_ = false;
        });
        (void)added;
    }

    static inline engine::Ref<T> _instance;
    static inline bool applicationIsQuitting_ = false;
};
