// The project file: any bytes give settings or errors naming the file and field, and its input
// section gives input settings or errors naming their place.
#include <cstddef>
#include <cstdint>

#include "engine/assets/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/input/InputSettings.h"
#include "fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetStdoutEnabled(false);
    const std::string file = fuzz::WriteScratch("project.json", data, size);
    engine::ProjectSettings settings;
    engine::ProjectSettings::Load(file, settings);
    for (const auto& [name, layer] : settings.layers) (void)settings.LayerToName(layer);
    engine::InputSettings input;
    std::vector<std::string> errors;
    engine::InputSettings::FromJson(settings.input, input, errors);
    return 0;
}
