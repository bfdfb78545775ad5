/*
 * Owns the list of live buffs and runs their triggers. AddBuff looks up the definition by id and
 * either adds a buff or applies the stacking rule to the one already held. OnUpdate advances the
 * buffs and sends expired ones through RemoveBuff, which fires OnRemove and then raises
 * CancelBuff. The hurt, kill and be-kill events share TriggerAll.
 */
#include "character/BuffManager.h"

#include <algorithm>

#include "data/DataBuff.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
std::string NameOf(engine::GameObject* go) {
    return go ? go->name() : std::string();
}
}  // namespace

bool BuffManager::AddBuff(int id, engine::GameObject* create, engine::GameObject* target) {
    auto it = DataBuff::Instance().AllBuffConfigDic.find(id);
    if (it == DataBuff::Instance().AllBuffConfigDic.end() || !it->second) {
        engine::Log::Message("not buff config:{0}", id);
        return false;
    }
    const auto& config = it->second;
    auto held = std::find_if(currBuffs.begin(), currBuffs.end(), [id](auto& b) { return b->id == id; });
    if (held == currBuffs.end()) {
        auto buff = std::make_shared<Buff>(config, create, target);
        if (buff->OnCreate) buff->OnCreate();
        currBuffs.push_back(buff);
        ActiveBuff.Raise(buff.get());
    } else {
        using Rule = GrimholdTest::OdinDataBuff::StackUpdata;
        switch (config->StUpdata) {
            // The held buff keeps its timers and OnCreate does not run again; only the count
            // rises, from 0 after the first add to 2 after the third.
            case Rule::Effect:
                (*held)->CurrStack += 1;
                break;
            case Rule::Cover:
            case Rule::CoverAndEffect: {
                auto buff = std::make_shared<Buff>(config, create, target);
                if (config->StUpdata == Rule::CoverAndEffect) buff->CurrStack = 1;
                // The old buff goes first, so its removal modifiers are applied before the
                // creation modifiers of its replacement.
                RemoveBuff(id);
                if (buff->OnCreate) buff->OnCreate();
                currBuffs.push_back(buff);
                break;
            }
        }
    }
    engine::Log::Message("<b>{0}</b> 创建了一个Buff：{1},{2}，对象是=><b>{3}</b>,", NameOf(create), id,
                         config->name, NameOf(target));
    return true;
}

void BuffManager::RemoveBuff(int id) {
    auto it = std::find_if(currBuffs.begin(), currBuffs.end(), [id](auto& b) { return b->id == id; });
    if (it == currBuffs.end()) return;
    // This copy keeps the buff alive after the erase, so CancelBuff listeners still receive a
    // valid pointer.
    std::shared_ptr<Buff> buff = *it;
    if (buff->OnRemove) buff->OnRemove();
    // The removal trigger may have changed the list.
    it = std::find(currBuffs.begin(), currBuffs.end(), buff);
    if (it != currBuffs.end()) currBuffs.erase(it);
    CancelBuff.Raise(buff.get());
}

bool BuffManager::HasBuff(int id) const {
    return std::any_of(currBuffs.begin(), currBuffs.end(), [id](auto& b) { return b->id == id; });
}

// Lower Priority values come first, and a buff without a definition counts as 0. std::sort is not
// stable, so buffs of equal priority have no guaranteed order.
void BuffManager::SortBuffList() {
    std::sort(currBuffs.begin(), currBuffs.end(), [](const auto& a, const auto& b) {
        int pa = a->config() ? a->config()->Priority : 0, pb = b->config() ? b->config()->Priority : 0;
        return pa < pb;
    });
}

void BuffManager::OnUpdate(float delta) {
    if (currBuffs.empty()) return;
    SortBuffList();
    // An index is used because triggers can change the vector, which would invalidate iterators.
    // After a removal the index stays put: when entry 1 goes, the former entry 2 takes its place
    // and is handled next.
    for (size_t i = 0; i < currBuffs.size();) {
        std::shared_ptr<Buff> buff = currBuffs[i];
        buff->OnUpdate(delta);
        if (buff->Expired()) {
            RemoveBuff(buff->id);
            continue;
        }
        ++i;
    }
}

void BuffManager::TriggerAll(std::function<void()> Buff::*trigger) {
    SortBuffList();
    // Iterating over a copy lets a trigger add or remove buffs freely. Buffs added meanwhile wait
    // for the next event, while removed ones still fire in this one.
    auto snapshot = currBuffs;
    for (auto& b : snapshot)
        if (((*b).*trigger)) ((*b).*trigger)();
}

void BuffManager::TriggerOnHurt() {
    TriggerAll(&Buff::OnBeHurt);
}
void BuffManager::TriggerOnKill() {
    TriggerAll(&Buff::OnKill);
}
void BuffManager::TriggerOnBeKill() {
    TriggerAll(&Buff::OnBeKill);
}

void BuffManager::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    // Only the ids reach the visitor, not stacks or remaining times.
    std::vector<int> ids;
    for (auto& b : currBuffs) ids.push_back(b->id);
    v("currBuffIds", ids);
}
