// Data asset files (terrain data, surface sounds, clips): any bytes give an asset or an error naming
// the file and field; a terrain's paint is then read at every cell and around it, and a surface
// answers step names and hands out clips, without reading past what was loaded.
#include <cstddef>
#include <cstdint>

#include "app/GameSetup.h"
#include "character/SurfaceAudio.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/ContentSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TerrainData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetStdoutEnabled(false);
    static const bool registered = (RegisterGameTypes(), true);
    (void)registered;
    engine::World world;
    engine::ContentSetup(world, GRIMHOLD_CONTENT, GRIMHOLD_ASSETS);
    engine::AssetFile file{"Assets/AB/Fuzz/Fuzz.asset",
                           std::string(reinterpret_cast<const char*>(data), size)};
    std::string error;
    auto asset = engine::AssetKinds::Create(file, engine::AssetRequest::Of<engine::Asset>(), error);
    if (auto terrain = std::dynamic_pointer_cast<engine::TerrainData>(asset)) {
        // Bounded so that a huge declared map costs no more than a small one.
        for (int y = -1; y <= 64; ++y)
            for (int x = -1; x <= 64; ++x) (void)terrain->GetAlphamap(x, y);
        (void)terrain->GetAlphamap(terrain->alphamapWidth, terrain->alphamapHeight);
        (void)terrain->GetAlphamap(terrain->alphamapWidth - 1, terrain->alphamapHeight - 1);
    }
    if (auto surface = std::dynamic_pointer_cast<SurfaceAudio>(asset)) {
        for (const char* name : {"", "Wood_Floor", "STONE", "grass_diffuse"}) (void)surface->Matches(name);
        for (int i = 0; i < 8; ++i) {
            (void)surface->GetClip(SurfaceAudio::FootstepClipType::walk);
            (void)surface->GetClip(SurfaceAudio::FootstepClipType::run);
        }
    }
    return 0;
}
