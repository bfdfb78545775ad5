/*
 * Lends copies of template objects and takes them back, using the number after the colon in a
 * copy's name as its identity. That number is both its key in AllPrefab and its index in
 * AllPrefabState, whose flag says whether it can be lent. GetPrefab clears the flag and
 * RecoveryPrefab sets it again, so a copy must keep its name while it is lent.
 */
#include "foundation/ObjectPoolManager.h"

#include <charconv>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::GameObject;

void ObjectPoolManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton<ObjectPoolManager>::Fields(v);
    v("AllPrefab", AllPrefab);
    v("AllPrefabState", AllPrefabState);
    v("Prefabs", Prefabs);
}

namespace {

void ResetLocal(engine::Transform* t) {
    t->set_localPosition(engine::Vector3::zero());
    t->set_localScale(engine::Vector3::one());
    t->set_localRotation(engine::Quaternion::identity());
}

}  // namespace

GameObject* ObjectPoolManager::GetPrefab(const std::string& name, engine::Transform* parent) {
    for (auto& [number, ref] : AllPrefab) {
        GameObject* go = ref.get();
        // Destroyed copies are passed over but keep their number, as the state list never shrinks
        // here.
        if (!go || number < 0 || static_cast<size_t>(number) >= AllPrefabState.size()) continue;
        if (!AllPrefabState[number]) continue;
        const std::string& full = go->name();
        // "Torch:1" is cut to "Torch" for the comparison; a name without a colon is compared
        // whole.
        if (full.substr(0, full.find(':')) != name) continue;
        AllPrefabState[number] = false;
        go->transform()->SetParent(parent, false);
        ResetLocal(go->transform());
        go->SetActive(true);
        return go;
    }
    GameObject* prefab = nullptr;
    for (auto& ref : Prefabs) {
        if (ref && ref->name() == name) {
            prefab = ref.get();
            break;
        }
    }
    if (!prefab) {
        engine::Log::Error("不存在预制体，请确认");
        return nullptr;
    }
    GameObject* go = engine::Instantiate(prefab, parent);
    // The next number is the list's current length, so the push_back below lands at exactly that
    // index.
    int number = static_cast<int>(AllPrefabState.size());
    go->set_name(prefab->name() + ":" + std::to_string(number));
    AllPrefab[number] = engine::Ref<GameObject>(go);
    AllPrefabState.push_back(false);
    return go;
}

void ObjectPoolManager::RecoveryPrefab(GameObject* go) {
    if (!go) return;
    const std::string& full = go->name();
    size_t colon = full.find(':');
    if (colon == std::string::npos) return;
    // Only a whole number after the colon names an instance of this pool.
    int number = -1;
    const char* first = full.data() + colon + 1;
    const char* last = full.data() + full.size();
    auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || end != last || first == last) return;
    auto it = AllPrefab.find(number);
    // Another object may bear the same name, so the stored handle must point to this very one.
    if (it == AllPrefab.end() || it->second.get() != go) return;
    go->transform()->SetParent(transform(), false);
    ResetLocal(go->transform());
    go->SetActive(false);
    AllPrefabState[number] = true;
}
