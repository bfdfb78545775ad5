// Animator controllers: any text gives a controller or errors naming the file and field.
#include <cstddef>
#include <cstdint>

#include "engine/animation/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> errors;
    engine::AnimatorController::LoadFromText(std::string(reinterpret_cast<const char*>(data), size),
                                             "Fuzz.controller", errors);
    return 0;
}
