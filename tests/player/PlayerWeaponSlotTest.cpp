/*
 * Checks which animation set the player's animator plays as weapons are loaded onto the hand
 * slots, and how bad override controller files are turned down. The fixture points the global
 * content path at a scratch folder, where tests write small asset files and load them through
 * Resources. A test chooses the held weapon with Hold, which installs a hook, then calls
 * LoadWeaponOnSlot and steps a few frames before comparing the animator's controller with the slot
 * manager's. The content path, the hook and the item definitions are global state and are put back
 * afterwards.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/DataTypes.h"
#include "data/Weapon.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "player/PlayerWeaponSlotManager.h"
#include "tests/player/ItemDefinitions.h"
#include "tests/player/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;

// A player whose weapon slots play the weapons' animation sets; override controllers are read from
// a scratch resource folder.
class PlayerWeaponSlots : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterDataTypes();
        savedContent = engine::Application::contentPath();
        // The process id keeps test processes that run at the same time out of each other's
        // folder, and the removal below clears what an interrupted run may have left.
        root = fs::temp_directory_path() / ("grimhold_weapon_anim_" + std::to_string(::getpid()));
        fs::remove_all(root);
        engine::Application::set_contentPath(root.string());
        // The shipped controller is copied in because, with the content path moved, "Anim/Player"
        // is looked up in the scratch folder.
        std::ifstream in(std::string(CONTENT_DIR) + "/Assets/AB/CommonPrefabs/Player/Player.controller");
        std::stringstream controller;
        controller << in.rdbuf();
        Write("Anim/Player.controller", controller.str());
        Write("Anim/AxeLocomotion.json", R"({"type": "AnimationClip", "length": 2, "loop": true})");
        item_defs::Load();
        MakePlayer();
        // Added before StartUp so that the slot manager starts with the rest of the player and
        // wraps the animator's controller then.
        slots = player->AddComponent<PlayerWeaponSlotManager>();
        slots->HasWeapon = true;
        StartUp();
    }
    void TearDown() override {
        PlayerHooks::RightHandWeapon = nullptr;
        // The definitions go before the unload because one of them may still hold an override set
        // as its Anim, which would keep that set in use.
        item_defs::Unload();
        engine::Resources::UnloadUnusedAssets();
        engine::Application::set_contentPath(savedContent);
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::path file = root / "Resources" / rel;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be loaded at once.
        std::ofstream(file, std::ios::binary) << text;
    }
    void Hold(int id) {
        // The id must have a definition, since the lookup is dereferenced straight away. The hook
        // captures the shared pointer by value, which keeps the weapon alive until the hook is
        // replaced.
        auto weapon = std::make_shared<Weapon>(*DataEquip::Instance().GetEquipableConfigByID(id));
        PlayerHooks::RightHandWeapon = [weapon] { return weapon; };
    }

    fs::path root;
    std::string savedContent;
    PlayerWeaponSlotManager* slots = nullptr;
};

TEST_F(PlayerWeaponSlots, TheAnimatorPlaysTheRightHandWeaponsAnimationSet) {
    engine::Animator* animator = manager->_Animator.get();
    ASSERT_TRUE(animator);
    // The start-up wraps the animator's own controller.
    auto wrapped =
        std::dynamic_pointer_cast<engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped, slots->animatorOverrideController);
    ASSERT_TRUE(wrapped->runtimeAnimatorController());
    EXPECT_EQ(wrapped->runtimeAnimatorController()->name, "Player");

    Write("Anim/Axe.overrideController",
          R"({"controller": "Anim/Player", "clips": {"Locomotion": "Anim/AxeLocomotion"}})");
    auto axeSet = engine::Resources::Load<engine::AnimatorOverrideController>("Anim/Axe");
    ASSERT_TRUE(axeSet);
    DataEquip::Instance().GetEquipableConfigByID(item_defs::Axe)->Anim = axeSet;

    struct Step {
        int weapon;
        bool isLeft;
        std::shared_ptr<engine::AnimatorOverrideController> plays;
    } steps[] = {
        {item_defs::Axe, true, wrapped},    // the left-hand form loads the weapon, not its set
        {item_defs::Axe, false, axeSet},    // the set of the weapon in the right hand
        {item_defs::Sword, false, axeSet},  // a weapon without a set keeps the one playing
    };
    // The steps build on each other: the sword's row expects the axe's set only because the row
    // before it put that set in place.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.weapon);
        Hold(s.weapon);
        // The task is not kept, so the frames stepped next give the load time to finish.
        slots->LoadWeaponOnSlot(s.isLeft).Forget();
        world.StepFrames(3);
        EXPECT_EQ(animator->runtimeAnimatorController(), s.plays);
        EXPECT_EQ(slots->animatorOverrideController, s.plays);
    }
    // The set plays the player's graph with the axe's clip in place of its own.
    const engine::AnimatorController* graph = animator->runtimeAnimatorController()->graph();
    ASSERT_TRUE(graph);
    for (const auto& clip : graph->clips) {
        if (clip->name == "Locomotion") {
            EXPECT_FLOAT_EQ(axeSet->ResolveClip(clip)->length, 2);
        }
    }
    world.StepFrames(5);
    // 2 is the length written into AxeLocomotion.json, so the running state really uses the
    // replacement clip and not just the mapping.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2);
}

// An override controller file that cannot be played is refused with an error naming it.
TEST_F(PlayerWeaponSlots, AnUnusableOverrideControllerFileIsRefused) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"NoController", R"({"clips": {}})", "field 'controller'"},
        {"MissingClip", R"({"controller": "Anim/Player", "clips": {"Locomotion": "Anim/Nothing"}})", "clips"},
        {"UnknownKey", R"({"controller": "Anim/Player", "speed": 2})", "speed"},
        {"NotAnObject", R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("Anim/") + c.name + ".overrideController", c.text);
        engine::LogCapture log;
        EXPECT_FALSE(
            engine::Resources::Load<engine::AnimatorOverrideController>(std::string("Anim/") + c.name));
        // The message has to name both the file and the reason, so that a broken asset can be
        // found from the log alone.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.name)) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << log.Dump();
    }
}

}  // namespace
