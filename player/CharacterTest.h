#pragma once
#include <string>

#include "character/CharacterManger.h"
#include "engine/core/Ref.h"

class GrimholdTestCharacterController;

// A scene character that is not the player (lock-on targets, test dummies). It has no statistics:
// the health operations are not implemented, and each says so in the log (once per character)
// instead of failing the caller.
class CharacterTest : public CharacterManger {
public:
    engine::Ref<engine::Behaviour> _GrimholdTestBuildPath;
    engine::Ref<GrimholdTestCharacterController> _GrimholdTestCharacterController;

    void ChangeCurrentHP(float) override { NotImplemented("ChangeCurrentHP"); }
    float GetMaxHp() override {
        NotImplemented("GetMaxHp");
        return 0;
    }
    bool IsDie() override {
        NotImplemented("IsDie");
        return false;
    }
    void Start() override { GetHelp(); }
    void Fields(engine::FieldVisitor& v) override;

private:
    void NotImplemented(const char* operation);
    bool reported_ = false;
};
