// The horror level as the game plays it, entered from the menu's start button, with an archive made
// current as the main menu's new game makes one: the scythe warrior cuts the player down and the
// revive that follows resets the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "character/AnimatorHandler.h"
#include "data/DataManager.h"
#include "enemy/AllEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/ui/Text.h"
#include "game/ArchiveManager.h"
#include "player/InteractableUI.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "world/ItemPickup.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
// Within the warrior's sight as it comes round its yard.
const Vector3 kNearTheWarrior{18.6f, 0.0f, 18.1f};

class LevelRevive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.Open("revive", 1));
        world = shipped.world.get();
        std::vector<engine::ScriptError> errors;
        world->System<engine::InputSystem>().SetSource(
            engine::ScriptedInputSource::Parse("4.0 click PrivacyCanvas/QPrivacyPolicy/AgreeBtn\n4.5 click "
                                               "UICanvas/Level1/UIStart(Clone)/StartBtn\n",
                                               errors));
        ASSERT_TRUE(errors.empty());
        ASSERT_TRUE(world->LoadSceneNow(world->buildScenes.front()));
        ASSERT_TRUE(world->StepUntil(
            [&] {
                player = world->FindObjectOfType<PlayerManager>();
                return world->activeScene() && world->activeScene()->name() == "Ossery" && player &&
                       player->isFinishInit;
            },
            60 * 20, kFrame));
        registry = world->FindObjectOfType<AllEnemyManager>();
        ASSERT_TRUE(registry);
        ASSERT_EQ(registry->Count(), 5);
    }

    ShippedWorld shipped;
    engine::World* world = nullptr;
    PlayerManager* player = nullptr;
    AllEnemyManager* registry = nullptr;
};

TEST_F(LevelRevive, KilledByTheWarriorThePlayerRevivesAtTheStartWithTheEnemiesCleared) {
    engine::LogCapture log;
    ArchiveManager* archives = ArchiveManager::Instance();
    ASSERT_TRUE(archives);
    archives->CreateArchive("qad").Result();
    ASSERT_TRUE(archives->CurrentArchive);

    player->Motor->SetPositionAndRotation(kNearTheWarrior, engine::Quaternion::identity(), true);
    PlayerProperty* stats = player->playerProperty.get();
    ASSERT_TRUE(stats);
    ASSERT_TRUE(world->StepUntil([&] { return stats->isDie(); }, 60 * 90, kFrame))
        << "the warrior never killed";
    EXPECT_EQ(registry->Count(), 5) << "the enemies are cleared by the revive, not by the death";
    // "Dead" plays, then 3.4 s pass before the revive.
    world->StepFrames(60 * 3, kFrame);
    EXPECT_TRUE(stats->isDie());
    world->StepFrames(60, kFrame);

    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "玩家存档还没有加载，请进入游戏")) << log.Dump();
    EXPECT_EQ(registry->Count(), 0);
    EXPECT_FALSE(stats->isDie());
    EXPECT_EQ(stats->hp.current, stats->hp.Max());
    const Vector3 at = player->transform()->position();
    const Vector3 start = engine::GameObject::Find("PlayerPos")->transform()->position();
    EXPECT_LT((at - start).magnitude(), 0.1f) << at.x << ", " << at.z;
    EXPECT_NE(player->_AnimatiorHandler->currentAniName, "Dead");
    EXPECT_TRUE(archives->CurrentArchive->_ChangeRelivePlayerValue.empty());

    // Out of the registry the warrior no longer thinks, and stands where it was.
    engine::GameObject* warrior = engine::GameObject::Find("ScytheWarrior");
    ASSERT_TRUE(warrior);
    const Vector3 before = warrior->transform()->position();
    world->StepFrames(60 * 3, kFrame);
    EXPECT_LT((warrior->transform()->position() - before).magnitude(), 0.05f)
        << "it walks on with the last step it was given";
    EXPECT_FALSE(stats->isDie());
}

// The heap of potions picked up in the level shows in the play screen's item pop-up: one cell filled
// with its amount, the other cells hidden.
TEST_F(LevelRevive, APickedUpHeapShowsInThePlayScreensItemPopUp) {
    ASSERT_TRUE(player->interactableUI) << "the level wires the player's prompt holder";
    engine::GameObject* tip = player->interactableUI->ItemPopTipUI.get();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->activeSelf());
    // A new game's player data, as the main menu's start makes it (the start window makes none).
    auto init = Managers::DataManager::Instance().FristInitPlayerData();
    ASSERT_TRUE(world->StepUntil([&init] { return init.IsCompleted(); }, 60, kFrame));
    ASSERT_FALSE(init.IsFaulted());
    engine::GameObject* potions = engine::GameObject::Find("Potions");
    ASSERT_TRUE(potions);
    potions->GetComponent<ItemPickup>()->Interact(player);
    world->StepFrames(2, kFrame);
    EXPECT_TRUE(tip->activeInHierarchy());
    engine::Transform* root = tip->transform()->Find("root");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->childCount(), 4);
    EXPECT_TRUE(root->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(root->GetChild(0)->Find("Amount")->gameObject()->GetComponent<engine::Text>()->text, "2");
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(root->GetChild(i)->gameObject()->activeSelf()) << i;
}

}  // namespace
