#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/BuffHandleBase.h"
#include "data/StatList.h"
#include "engine/core/DataAsset.h"

namespace GrimholdTest {

// Definition of a buff. Each modifier list holds one statistics list per trigger (creation, tick,
// owner hurt, owner kills, owner killed, removal), indexed by the trigger's number.
class OdinDataBuff : public engine::DataAsset {
public:
    enum class StackUpdata : int { Cover = 0, Effect = 1, CoverAndEffect = 2 };
    friend constexpr std::pair<StackUpdata, StackUpdata> EnumRange(StackUpdata) {
        return {StackUpdata::Cover, StackUpdata::CoverAndEffect};
    }

    int Id = 0;
    int Priority = 0;
    std::string Name;
    float Duration = 0;
    bool Isforever = false;
    float TickTime = 0;
    StackUpdata StUpdata = StackUpdata::Cover;
    std::shared_ptr<BuffHandleBase> OnCreateHandle;
    std::shared_ptr<BuffHandleBase> OnTickHandle;
    std::shared_ptr<BuffHandleBase> OnBeHurtHandle;
    std::shared_ptr<BuffHandleBase> OnKillHandle;
    std::shared_ptr<BuffHandleBase> OnBeKillHandle;
    std::shared_ptr<BuffHandleBase> OnRemoveHandle;
    std::vector<StatList> FixedCreateModifiers = TriggerLists(200, -200, "OnBeKill");
    std::vector<StatList> PercentCreateModifiers = TriggerLists(100, -100, "被击杀");
    std::vector<StatList> FixedTargetModifiers = TriggerLists(200, -200, "OnBeKill");
    std::vector<StatList> PercentTargetModifiers = TriggerLists(100, -100, "OnBeKill");

    void Fields(engine::FieldVisitor& v) override;

private:
    static std::vector<StatList> TriggerLists(float maxRange, float minRange, const char* beKilledName);
    static void KeepEveryTrigger(std::vector<StatList>& lists, std::vector<StatList> defaults);
};

}  // namespace GrimholdTest
