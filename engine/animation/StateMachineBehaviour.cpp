/*
 * Maps class names to factories, so that behaviours named in data can be made without their types
 * being known here.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, StateMachineBehaviour::Factory>& Factories() {
    // Built on first use, so registration from another file's static initialiser does not depend
    // on initialisation order.
    static std::unordered_map<std::string, StateMachineBehaviour::Factory> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviour::RegisterFactory(const std::string& className, Factory factory) {
    Factories()[className] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(const std::string& className) {
    return Factories().count(className) != 0;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& className) {
    auto it = Factories().find(className);
    if (it == Factories().end()) return nullptr;
    return it->second();
}

}  // namespace engine
