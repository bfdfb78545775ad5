/*
 * Fills one row of the AI panel from a behaviour node, by its class name or by its full
 * description. LateRefresh decides between the two each time it is called, and hands the row back
 * through its owning list once the node is missing from the running list.
 */
#include "ui/UIAIBehavior.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace {

// The node's class with its namespaces.
std::string FullClassName(const EnemyBehavior& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails. The buffer comes from malloc, hence
    // free, which accepts null.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace

void UIAIBehavior::SetInfo(EnemyBehavior::Ptr behavior) {
    _enemyBehavior = std::move(behavior);
    ShowShortInfo();
}

void UIAIBehavior::ShowShortInfo() {
    if (!_enemyBehavior) return;
    if (engine::Text* t = _text.get()) t->set_text(fmt::format("\t {0}", FullClassName(*_enemyBehavior)));
}

void UIAIBehavior::ShowInfo() {
    if (!_enemyBehavior) return;
    if (engine::Text* t = _text.get()) t->set_text(_enemyBehavior->ToString());
}

void UIAIBehavior::LateRefresh(const NodeList& running) {
    if (_enemyBehavior && running &&
        std::find(running->begin(), running->end(), _enemyBehavior) != running->end()) {
        if (Selected())
            ShowInfo();
        else
            ShowShortInfo();
        return;
    }
    // Dropped before Remove, so a row waiting for reuse keeps no node. An absent running list also
    // ends up here.
    _enemyBehavior = nullptr;
    if (ListView* list = owner.get()) list->Remove(this);
}

void UIAIBehavior::Fields(engine::FieldVisitor& v) {
    ListViewItem::Fields(v);
    v("_text", _text);
}
