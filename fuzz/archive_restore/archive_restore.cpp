// An archive's records restored the way continuing a game does: the bytes are read as an archive
// (their checksum made to fit first, so that mutations reach the reader behind it), the archive is
// made current, and the save entities of the player and of an enemy restore their records from it.
// A record that is not refused leaves health within 0 and its maximum and every value finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "enemy/EnemyProperty.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ArchiveManager.h"
#include "game/ArchiveSerializer.h"
#include "game/GameFlowTypes.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/SaveEntity.h"

namespace {

struct Scene {
    engine::World* world = nullptr;
    ArchiveManager* archives = nullptr;
    engine::GameObject* player = nullptr;
    PlayerProperty* playerProperty = nullptr;
    engine::GameObject* enemy = nullptr;
    EnemyProperty* enemyProperty = nullptr;
};

SaveEntity* AddEntity(engine::GameObject* go, const std::string& id) {
    auto* e = go->AddComponent<SaveEntity>();
    e->unique_Id = id;
    return e;
}

Scene MakeScene() {
    RegisterGameFlowTypes();
    RegisterEnemyTypes();
    Scene s;
    s.world = new engine::World();
    s.archives = s.world->CreateGameObject("Managers")->AddComponent<ArchiveManager>();
    s.player = s.world->CreateGameObject("Player");
    s.playerProperty = s.player->AddComponent<PlayerProperty>();
    AddEntity(s.player, "player");
    s.player->AddComponent<PlayerManager>()->playerProperty = s.playerProperty;
    s.enemy = s.world->CreateGameObject("Enemy");
    AddEntity(s.enemy, "enemy");
    auto* manager = s.enemy->AddComponent<SingleEnemyManager>();
    s.enemyProperty = s.enemy->AddComponent<EnemyProperty>();
    manager->enemyProperty = s.enemyProperty;
    s.enemyProperty->_SingleEnemyManager = manager;
    return s;
}

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing is kept of the log: a long run must not grow with it.
    engine::Log::SetStdoutEnabled(false);
    static Scene scene = MakeScene();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ArchiveSerializer::Seal(bytes);
    auto archive = std::make_shared<Archive>();
    std::string error;
    if (!ArchiveSerializer::Read(bytes, *archive, error)) return 0;
    scene.playerProperty->InitHp(PropFloat(100, 0));
    scene.enemyProperty->InitHp(PropFloat(100, 0));
    scene.enemy->transform()->set_position({0, 0, 0});
    scene.archives->CurrentArchive = archive;
    scene.player->GetComponent<SaveEntity>()->GetInfo();
    scene.enemy->GetComponent<SaveEntity>()->GetInfo();
    scene.archives->CurrentArchive = nullptr;
    for (const CharacterProperty* p : {static_cast<CharacterProperty*>(scene.playerProperty),
                                       static_cast<CharacterProperty*>(scene.enemyProperty)})
        if (!(p->hp.current >= 0 && p->hp.current <= p->hp.Max())) std::abort();
    if (!std::isfinite(scene.playerProperty->stamina.current)) std::abort();
    if (!Finite(scene.enemy->transform()->position())) std::abort();
    return 0;
}
