/*
 * Prepares the engine for this game in two steps: type and content registration with the project's
 * world settings first, then the systems of the world created from them. GameWorldSettings
 * registers the types itself before it reads the content folders. SetUpGameWorld needs an existing
 * world and takes its input section from ProjectSettings::Current(), so the project has to be
 * loaded by then.
 */
#include "app/GameSetup.h"

#include "character/CharacterTypes.h"
#include "data/DataTypes.h"
#include "enemy/EnemyTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/motor/MotorTypes.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UITypes.h"
#include "foundation/FoundationTypes.h"
#include "game/GameFlowTypes.h"
#include "host/HostTypes.h"
#include "player/PlayerTypes.h"
#include "ui/GameUITypes.h"
#include "world/WorldTypes.h"

namespace {

// A sound is authored as {"type": "AudioClip", "length": seconds}.
struct AudioClipFields {
    float length = 0;
    void Fields(engine::FieldVisitor& v) { v("length", length); }
};

// Teaches the asset loader to build an AudioClip from its JSON. The loader lambda captures
// nothing, so it can be called long after this function returns.
void RegisterContentKinds() {
    engine::AssetKinds::Register(
        "AudioClip",
        [](const engine::AssetFile& file, const engine::Json* json, const engine::AssetRequest&,
           std::string& error) -> std::shared_ptr<engine::Asset> {
            AudioClipFields fields;
            // An asset without JSON, or with fields that do not read, yields a null asset instead
            // of a clip of length 0.
            if (!json || !engine::AssetKinds::ReadFields(
                             file, *json, [&](engine::FieldVisitor& v) { fields.Fields(v); }, error))
                return nullptr;
            auto clip = std::make_shared<engine::AudioClip>();
            clip->length = fields.length;
            return clip;
        });
}

}  // namespace

void RegisterGameTypes() {
    engine::RegisterAudioTypes();
    engine::RegisterAnimationTypes();
    RegisterFoundationTypes();
    RegisterDataTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterMotorTypes();
    RegisterCharacterTypes();
    RegisterPlayerTypes();
    RegisterEnemyTypes();
    RegisterGameFlowTypes();
    engine::RegisterUITypes();
    RegisterGameUITypes();
    RegisterWorldTypes();
    RegisterHostTypes();
    RegisterContentKinds();
}

bool GameWorldSettings(const std::string& contentDir, const std::string& assetsDir,
                       engine::WorldSettings& settings) {
    RegisterGameTypes();
    return engine::ContentSettings(contentDir, assetsDir, settings);
}

void SetUpGameWorld(engine::World& world) {
    engine::InputSettings settings;
    std::vector<std::string> errors;
    engine::InputSettings::FromJson(engine::ProjectSettings::Current().input, settings, errors);
    // Input errors are only reported: whatever FromJson put into the settings is still configured
    // below.
    for (const std::string& e : errors) engine::Log::ContentError("project.json: {0}", e);
    world.System<engine::InputSystem>().Configure(std::move(settings));
    // The result is dropped because the call is made for its effect. RandomInputSource looks this
    // system up and offers no clicks when it is absent.
    world.System<engine::PointerEventSystem>();
    // Scenes load their navigation meshes as they load.
    world.System<engine::NavSystem>();
    // String tables are built-in resources under "Localization/".
    engine::Localization::SetTableLoader([](const std::string& table) {
        // A table named "Menu" is loaded from "Localization/Menu". The loader is set on
        // Localization, not on this world.
        return engine::Resources::Load<engine::StringTable>("Localization/" + table);
    });
}
