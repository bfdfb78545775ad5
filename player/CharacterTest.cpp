/*
 * Logs health operations that this character lacks and lists its two references for the field
 * visitor.
 */
#include "player/CharacterTest.h"

#include "character/GrimholdTestCharacterController.h"
#include "engine/core/Log.h"

void CharacterTest::NotImplemented(const char* operation) {
    // One flag serves all operations: after GetMaxHp has been logged, a call to IsDie stays
    // silent.
    if (reported_) return;
    reported_ = true;
    engine::Log::Error("CharacterTest '{0}': {1} is not implemented", name(), operation);
}

void CharacterTest::Fields(engine::FieldVisitor& v) {
    CharacterManger::Fields(v);
    v("_GrimholdTestBuildPath", _GrimholdTestBuildPath);
    v("_GrimholdTestCharacterController", _GrimholdTestCharacterController);
}
