// Template files: any bytes give a template whose hierarchy builds and clones, or errors naming the
// file and field.
#include <cstddef>
#include <cstdint>

#include "app/GameSetup.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetStdoutEnabled(false);
    // The types are registered once for the process, while the world below is new for each input.
    static const bool registered = (RegisterGameTypes(), true);
    (void)registered;
    engine::World world;
    engine::ContentSetup(world, GRIMHOLD_CONTENT, GRIMHOLD_ASSETS);
    world.SetActiveScene(world.CreateScene("Fuzz"));
    // The bytes go in straight from memory under a made-up asset path; no scratch file is written.
    engine::AssetFile file{"Assets/AB/Fuzz/Fuzz.prefab",
                           std::string(reinterpret_cast<const char*>(data), size)};
    std::string error;
    auto asset =
        engine::AssetKinds::Create(file, engine::AssetRequest::Of<engine::GameObjectTemplate>(), error);
    // The cast gives null for a failed creation as well as for an asset of another kind, and both
    // are passed over.
    if (auto tmpl = std::dynamic_pointer_cast<engine::GameObjectTemplate>(asset)) {
        // Only a template whose root could be built is cloned; the release follows in either case.
        if (tmpl->Root(world)) tmpl->Instantiate();
        tmpl->Release();
    }
    return 0;
}
