#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "player/CheckInteractByCamera.h"
#include "player/DragMouseByImage.h"
#include "player/Interactable.h"
#include "player/PlayerAudioPlay.h"
#include "tests/player/PlayerFixture.h"

namespace {

// Counts interactions and remembers who asked.
class CountingInteractable : public Interactable {
public:
    int interactions = 0;
    PlayerManager* by = nullptr;
    void Interact(PlayerManager* playerManager) override {
        ++interactions;
        by = playerManager;
    }
};

// A camera at 1 m height looking along +z with its probe, the HUD's label and aim mark, and a
// stand-in player manager for the probe to hand on.
class ProbeTest : public PlayerFixture {
protected:
    CheckInteractByCamera* probe = nullptr;
    engine::GameObject* label = nullptr;
    engine::GameObject* aim = nullptr;
    PlayerManager* handedOn = nullptr;

    void SetUp() override {
        PlayerFixture::SetUp();
        engine::TypeRegistry::Instance().Register<CountingInteractable, Interactable>("CountingInteractable");
        auto* cam = world.CreateGameObject("Camera");
        cam->transform()->set_position({0, 1, 0});
        probe = cam->AddComponent<CheckInteractByCamera>();
        label = world.CreateGameObject("InterTex");
        aim = world.CreateGameObject("AimImage");
        probe->interTex = label;
        probe->aimImage = aim;
        handedOn = world.CreateGameObject("Someone")->AddComponent<PlayerManager>();
        handedOn->set_enabled(false);  // only handed on, never started
        probe->playerManager = handedOn;
    }

    // Something 2 m ahead: tagged or not, with or without an interactable.
    engine::GameObject* Ahead(const std::string& name, bool tagged, bool withInteractable) {
        auto* go = world.CreateGameObject(name);
        go->transform()->set_position({0, 1, 2});
        go->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0.2f});
        if (tagged) go->set_tag("Interactable");
        if (withInteractable) go->AddComponent<CountingInteractable>()->interactableText = name + "Text";
        return go;
    }
};

// What the label and the aim mark show for each kind of hit, starting from either earlier state. A
// tagged hit without an interactable leaves both as the previous frame had them.
TEST_F(ProbeTest, LabelAndAimFollowWhatIsAhead) {
    enum class Ahead_ { Nothing, Untagged, TaggedBare, Interactable };
    struct Case {
        Ahead_ before, now;
        bool label, aim;
        bool refreshed;
    } cases[] = {
        {Ahead_::Nothing, Ahead_::Nothing, false, true, true},
        {Ahead_::Nothing, Ahead_::Interactable, true, false, true},
        {Ahead_::Interactable, Ahead_::Untagged, false, true, false},
        {Ahead_::Interactable, Ahead_::TaggedBare, true, false, false},
        {Ahead_::Nothing, Ahead_::TaggedBare, false, true, false},
        {Ahead_::Interactable, Ahead_::Nothing, false, true, true},
    };
    auto place = [this](Ahead_ what) -> engine::GameObject* {
        switch (what) {
            case Ahead_::Nothing:
                return nullptr;
            case Ahead_::Untagged:
                return Ahead("Plain", false, true);
            case Ahead_::TaggedBare:
                return Ahead("Bare", true, false);
            case Ahead_::Interactable:
                return Ahead("Box", true, true);
        }
        return nullptr;
    };
    int n = 0;
    for (const Case& c : cases) {
        engine::GameObject* first = place(c.before);
        world.Step(1 / 60.f);
        if (first) world.DestroyImmediate(first);
        engine::GameObject* second = place(c.now);
        int refreshes = probe->labelRefreshes;
        world.Step(1 / 60.f);
        EXPECT_EQ(label->activeSelf(), c.label) << "case " << n;
        EXPECT_EQ(aim->activeSelf(), c.aim) << "case " << n;
        EXPECT_EQ(probe->labelRefreshes > refreshes, c.refreshed) << "case " << n;
        if (c.now == Ahead_::Interactable) {
            EXPECT_EQ(probe->interTexEntry, "BoxText");
        }
        if (second) world.DestroyImmediate(second);
        ++n;
    }
}

// The on-screen interact button acts only on a tagged interactable, handing on the probe's player.
TEST_F(ProbeTest, InteractButtonActsOnlyOnATaggedInteractable) {
    struct Case {
        bool tagged;
        int interactions;
    } cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        auto* target = Ahead("Target", c.tagged, true)->GetComponent<CountingInteractable>();
        world.Step(1 / 60.f);
        Script(std::to_string(world.time().time) + " virtual Interact\n");
        world.StepFrames(3);
        EXPECT_EQ(target->interactions, c.interactions) << c.tagged;
        if (c.interactions) {
            EXPECT_EQ(target->by, handedOn);
        }
        world.DestroyImmediate(target->gameObject());
    }
}

// A drag sums its movement; its end clears the sum at once, as the per-frame clear does.
TEST(DragMouseByImageTest, DragSumsAndItsEndClears) {
    engine::World world;
    auto* pad = world.CreateGameObject("LookPad")->AddComponent<DragMouseByImage>();
    pad->OnBeginDrag({10, 20});
    EXPECT_EQ(pad->dragStartPos, engine::Vector3(10, 20, 0));
    pad->OnDrag({1, 2});
    pad->OnDrag({3, -5});
    EXPECT_EQ(pad->delta, engine::Vector2(4, -3));
    pad->OnEndDrag();
    EXPECT_EQ(pad->delta, engine::Vector2::zero());
    pad->OnDrag({2, 2});
    pad->ClearDelta();
    EXPECT_EQ(pad->delta, engine::Vector2::zero());
}

class PlayerSoundsTest : public PlayerFixture {
protected:
    engine::AudioSource* source = nullptr;
    PlayerAudioPlay* sounds = nullptr;

    PlayerAudioPlay* AddSounds(engine::GameObject* on) {
        auto* go = world.CreateGameObject("Voice");
        source = go->AddComponent<engine::AudioSource>();
        auto* s = on->AddComponent<PlayerAudioPlay>();
        s->targetAS = source;
        s->WalkSound = Clip("Walk");
        s->BreathSound = Clip("Breath");
        s->walkSoundPlayInter = 0.5f;
        s->breathSoundPlayInter = 2.0f;
        return s;
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        auto c = std::make_shared<engine::AudioClip>();
        c->name = name;
        c->length = 0.3f;
        return c;
    }
    // The clips played since the log was last cleared.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioLog::Entries()) out.push_back(e.clip);
        return out;
    }
};

// The walk sound at most once per interval; the breath sound at once when it replaces the walk
// sound, otherwise once per its own interval, looping.
TEST_F(PlayerSoundsTest, WalkAndBreathKeepTheirIntervals) {
    sounds = AddSounds(world.CreateGameObject("Player"));
    world.Step(0.1f);
    engine::AudioLog::Clear();
    struct Call {
        float at;
        bool walk;
        const char* played;  // null: nothing
    } calls[] = {
        {0.2f, true, nullptr},  // 0.2 s since the start, the interval is 0.5
        {0.6f, true, "Walk"},  {0.8f, true, nullptr},   {0.9f, false, "Breath"}, {1.0f, false, nullptr},
        {1.2f, true, "Walk"},  {1.3f, false, "Breath"}, {3.2f, false, nullptr},  {3.4f, false, "Breath"},
    };
    for (const Call& c : calls) {
        while (world.time().time < c.at - 1e-4f) world.Step(0.1f);
        size_t before = engine::AudioLog::Entries().size();
        c.walk ? sounds->PlayWalkSound() : sounds->PlayBreathSound();
        const auto& log = engine::AudioLog::Entries();
        if (!c.played) {
            EXPECT_EQ(log.size(), before) << c.at;
            continue;
        }
        ASSERT_EQ(log.size(), before + 1) << c.at;
        EXPECT_EQ(log.back().clip, c.played) << c.at;
        EXPECT_EQ(source->loop, !c.walk) << c.at;
    }
}

// On the player, the controller asks for the walk sound while moving and for the breath sound on the
// first physics step after stopping.
TEST_F(PlayerSoundsTest, TheControllerAsksForThemWhileMovingAndStopped) {
    MakePlayer();
    sounds = AddSounds(player);
    StartUp();
    world.StepFrames(60);
    engine::AudioLog::Clear();
    Script(std::to_string(world.time().time) + " axis Vertical 1\n");
    world.StepFrames(62);  // a little over a second of walking
    std::vector<std::string> walking = Played();
    EXPECT_EQ(walking, (std::vector<std::string>{"Walk", "Walk", "Walk"}))
        << "at once (the breathing went on past the interval), then every 0.5 s";
    engine::AudioLog::Clear();
    Script(std::to_string(world.time().time) + " axis Vertical 0\n");
    world.StepFrames(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Breath"}));
    EXPECT_TRUE(source->loop);
}

}  // namespace
