/*
 * Checks that the end zones show the settlement screen with their own text, and that the
 * reflection probe helper renders at its set interval. WorldPropsTest adds a settlement template
 * to UIFixture, and its test sends colliders straight to OnTriggerEnter and reads the result back
 * through UIManager. The probe test needs no world and calls OnUpdate by hand.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/Text.h"
#include "ui/UISettlement.h"
#include "world/EndZone.h"
#include "world/ReflectionProbeHelp.h"
#include "world/WorldTypes.h"

namespace {

class WorldPropsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterWorldTypes();
        // The builder wires up the text field that the zone test reads back.
        MakeTemplate<UISettlement>("UISettlement", [this](UISettlement* w) {
            w->SettlementConetnt = Stretched("Content", w->gameObject())->AddComponent<engine::Text>();
        });
    }
    engine::Collider* Body(const std::string& name, const std::string& tag) {
        auto* go = world.CreateGameObject(name);
        go->set_tag(tag);
        return go->AddComponent<engine::BoxCollider>();
    }
    // Null while no settlement screen is up, which is how the test sees that the crate had no
    // effect.
    UISettlement* Settlement() {
        return dynamic_cast<UISettlement*>(UIManager::Instance().GetScriptFromUI(typeid(UISettlement)));
    }
};

TEST_F(WorldPropsTest, EndZonesShowTheirOutcomeOnlyForThePlayer) {
    struct Case {
        const char* name;
        std::function<EndZone*(engine::GameObject*)> add;
        std::string text;
    };
    engine::Collider* crate = Body("Crate", "Untagged");
    engine::Collider* player = Body("Player", "Player");
    for (const Case& c :
         {Case{"safe area", [](engine::GameObject* g) -> EndZone* { return g->AddComponent<SafeArea>(); },
               "你 逃 出 升 天 ！"},
          Case{"snake", [](engine::GameObject* g) -> EndZone* { return g->AddComponent<SetDamage>(); },
               "你成为了大蛇的食物！！"}}) {
        SCOPED_TRACE(c.name);
        EndZone* zone = c.add(world.CreateGameObject(c.name));
        zone->OnTriggerEnter(crate);
        EXPECT_EQ(Settlement(), nullptr);
        zone->OnTriggerEnter(player);
        ASSERT_NE(Settlement(), nullptr);
        EXPECT_EQ(Settlement()->SettlementConetnt->text, c.text);
        // Closed so that the next case finds no screen when its crate touches the zone.
        UIManager::Instance().Close(typeid(UISettlement));
    }
}

TEST(ReflectionProbeTest, RendersEveryNthUpdate) {
    struct Case {
        int rate;
        int updates;
        int renders;
    };
    // At rate 10, 25 updates give 2 renders and the last 5 updates give none. Rate 0 acts like
    // rate 1, and 2 updates at rate 3 are too few for a render.
    for (Case c : {Case{10, 25, 2}, Case{1, 5, 5}, Case{0, 5, 5}, Case{3, 2, 0}}) {
        ReflectionProbeHelp probe;
        probe.updateFrameRate = c.rate;
        for (int i = 0; i < c.updates; ++i) probe.OnUpdate();
        EXPECT_EQ(probe.renderedCount, c.renders) << "rate " << c.rate;
    }
}

}  // namespace
