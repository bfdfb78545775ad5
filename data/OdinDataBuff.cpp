#include "data/OdinDataBuff.h"

namespace GrimholdTest {

std::vector<StatList> OdinDataBuff::TriggerLists(float maxRange, float minRange, const char* beKilledName) {
    return {StatList(maxRange, minRange, "创建"),       StatList(maxRange, minRange, "周期触发"),
            StatList(maxRange, minRange, "受到伤害"),   StatList(maxRange, minRange, "击杀"),
            StatList(maxRange, minRange, beKilledName), StatList(maxRange, minRange, "移除")};
}

void OdinDataBuff::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("Id", Id);
    v("Priority", Priority);
    v("Name", Name);
    v("Duration", Duration);
    v("Isforever", Isforever);
    v("TickTime", TickTime);
    v("StUpdata", StUpdata);
    v("OnCreateHandle", OnCreateHandle);
    v("OnTickHandle", OnTickHandle);
    v("OnBeHurtHandle", OnBeHurtHandle);
    v("OnKillHandle", OnKillHandle);
    v("OnBeKillHandle", OnBeKillHandle);
    v("OnRemoveHandle", OnRemoveHandle);
    v("FixedCreateModifiers", FixedCreateModifiers);
    v("PercentCreateModifiers", PercentCreateModifiers);
    v("FixedTargetModifiers", FixedTargetModifiers);
    v("PercentTargetModifiers", PercentTargetModifiers);
    // The buff runtime reads list k at trigger k, so content that gives fewer lists keeps the
    // default lists of the triggers it leaves out.
    if (v.Loading()) {
        KeepEveryTrigger(FixedCreateModifiers, TriggerLists(200, -200, "OnBeKill"));
        KeepEveryTrigger(PercentCreateModifiers, TriggerLists(100, -100, "被击杀"));
        KeepEveryTrigger(FixedTargetModifiers, TriggerLists(200, -200, "OnBeKill"));
        KeepEveryTrigger(PercentTargetModifiers, TriggerLists(100, -100, "OnBeKill"));
    }
}

void OdinDataBuff::KeepEveryTrigger(std::vector<StatList>& lists, std::vector<StatList> defaults) {
    for (size_t k = lists.size(); k < defaults.size(); ++k) lists.push_back(std::move(defaults[k]));
}

}  // namespace GrimholdTest
