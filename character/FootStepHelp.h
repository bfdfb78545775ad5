#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Behaviour.h"

// On a ground object: says which of its renderer's materials names its surface, and whether the
// name is the material's, the object's or the material's main texture's.
class FootStepHelp : public engine::Behaviour {
public:
    enum class StepHandleType : int32_t { MaterialName = 0, GameObjectName = 1, TextureName = 2 };
    friend constexpr std::pair<StepHandleType, StepHandleType> EnumRange(StepHandleType) {
        return {StepHandleType::MaterialName, StepHandleType::TextureName};
    }

    int materialIndex = 0;
    StepHandleType stepHandleType = StepHandleType::MaterialName;

    int material_ID() const { return materialIndex; }

    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("materialIndex", materialIndex);
        v("stepHandleType", stepHandleType);
    }
};
