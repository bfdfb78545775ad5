// Scene files: any bytes build a scene of the game's component types (templates come from the
// packed content) or log errors naming the file and field; the world then tears down cleanly.
#include <cstddef>
#include <cstdint>

#include "app/GameSetup.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetStdoutEnabled(false);
    static const bool registered = (RegisterGameTypes(), true);
    (void)registered;
    const std::string file = fuzz::WriteScratch("Fuzz.scene.json", data, size);
    engine::World world;
    engine::ContentSetup(world, GRIMHOLD_CONTENT, GRIMHOLD_ASSETS);
    engine::Scene* scene = world.CreateScene("Fuzz");
    engine::SceneLoader::Build(world, *scene, file);
    return 0;
}
