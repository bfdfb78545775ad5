#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class Animator;

// Logic attached to a state of a controller. Each animator gets its own instances, made by the
// registered class name and filled from the controller's JSON through Fields.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void Fields(FieldVisitor& /*visitor*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Registering a name again replaces its factory, so registration functions may run often.
    template <class T>
    static void Register(const std::string& className) {
        RegisterFactory(className, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    static void RegisterFactory(const std::string& className, Factory factory);
    static bool IsRegistered(const std::string& className);
    // Null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& className);
};

}  // namespace engine
