/*
 * Checks how World::Instantiate copies objects, and how TypeRegistry lets components be added and
 * messages be sent by name. Spawnable serves both: its Fields method lists what a copy takes over,
 * and the methods registered in SetUp are those SendMessage can reach. Failures show up as log
 * entries, so such tests open a LogCapture before the call that fails. The registry is a single
 * instance shared by the tests, so a registration outlives the world of the test that made it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

enum class Mood { Calm = 0, Angry = 1 };
// Gives the lowest and highest value. The unnamed parameter only selects the overload for this
// enumeration.
constexpr std::pair<Mood, Mood> EnumRange(Mood) {
    return {Mood::Calm, Mood::Angry};
}

class Spawnable : public Behaviour {
public:
    Mood mood = Mood::Calm;
    void SetMood(Mood m) { mood = m; }
    int hp = 10;
    std::vector<float> weights;
    Ref<GameObject> target;   // inside the hierarchy: remapped to the copy
    Ref<GameObject> outside;  // outside it: kept
    // Not visited by Fields, so a clone's value comes from its own Awake. It stays -1 until Awake
    // has run.
    int awakeHp = -1;
    void Awake() override { awakeHp = hp; }
    void Ping(int v) { hp += v; }
    void Fields(FieldVisitor& v) override {
        // Keeps the fields of the base class in the visit.
        Behaviour::Fields(v);
        v("hp", hp);
        v("weights", weights);
        v("target", target);
        v("outside", outside);
    }
};

// Left out of SetUp, so its registration comes from the typed AddComponent call.
class Unregistered : public Behaviour {};
// Must not be passed to the typed AddComponent anywhere here, since that would register it and the
// expected error would not come.
class NeverAdded : public Behaviour {};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before each test against the same registry, so repeating a registration has to be
        // harmless.
        TypeRegistry::Instance()
            .Register<Spawnable, Behaviour>("Spawnable")
            .Message("Ping", &Spawnable::Ping)
            .Message("SetMood", &Spawnable::SetMood);
    }
    World world;
};

TEST_F(InstantiateTest, CopiesFieldsRemapsInnerReferencesAndNamesTheClone) {
    GameObject* other = world.CreateGameObject("Other");
    GameObject* original = world.CreateGameObject("Orc");
    GameObject* hand = world.CreateGameObject("Hand", original->transform());
    auto* s = original->AddComponent<Spawnable>();
    s->hp = 42;
    s->weights = {1.5f, 2.5f};
    // Hand lies below the original, so the clone must point at its own Hand, while Other lies
    // outside and stays the same object.
    s->target = hand;
    s->outside = other;

    GameObject* copy = world.Instantiate(original, {3, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Orc(Clone)");
    auto* c = copy->GetComponent<Spawnable>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hp, 42);
    EXPECT_EQ(c->awakeHp, 42);  // fields are in place before Awake
    EXPECT_EQ(c->weights, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(c->target.get(), copy->transform()->Find("Hand")->gameObject());
    EXPECT_EQ(c->outside.get(), other);
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 3);

    // Copies are independent.
    c->hp = 1;
    EXPECT_EQ(s->hp, 42);
}

TEST_F(InstantiateTest, ComponentAddedInCodeIsCopiedWithoutRegistration) {
    LogCapture log;
    GameObject* original = world.CreateGameObject("A");
    original->AddComponent<Unregistered>();
    GameObject* copy = world.Instantiate(original);
    EXPECT_NE(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    const TypeInfo* info = TypeRegistry::Instance().Of<Unregistered>();
    ASSERT_NE(info, nullptr);
    // A type registered automatically goes by its C++ name, enclosing namespace included.
    EXPECT_EQ(info->name, "(anonymous namespace)::Unregistered");
    EXPECT_EQ(info->base, TypeRegistry::Instance().Of<Behaviour>());
}

TEST_F(InstantiateTest, ComponentAttachedWithoutItsTypeIsSkippedWithAnErrorNamingIt) {
    LogCapture log;
    GameObject* original = world.CreateGameObject("A");
    // The component arrives as a ready-made pointer, a path that does not register its type.
    original->AddComponent(std::make_unique<NeverAdded>());
    // The copy is still made, and only the unregistered component is missing from it.
    GameObject* copy = world.Instantiate(original);
    EXPECT_EQ(copy->GetComponent<NeverAdded>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(anonymous namespace)::NeverAdded of A is not registered"))
        << log.Dump();
}

TEST_F(InstantiateTest, InactiveOriginalGivesInactiveCopyThatAwakesOnActivation) {
    GameObject* original = world.CreateGameObject("A");
    original->AddComponent<Spawnable>();
    // The original's component has already awoken. The copy takes over the inactive state but not
    // that, so its own Awake is still to come.
    original->SetActive(false);
    GameObject* copy = world.Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<Spawnable>()->awoken());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<Spawnable>()->awoken());
}

TEST_F(InstantiateTest, NullOriginalIsAnError) {
    LogCapture log;
    EXPECT_EQ(world.Instantiate(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "instantiate is null"));
}

TEST_F(InstantiateTest, SendMessageReachesRegisteredMethodsAndReportsMissingReceiver) {
    LogCapture log;
    GameObject* go = world.CreateGameObject("A");
    auto* s = go->AddComponent<Spawnable>();
    // The result is the number of receivers, and hp goes from 10 to 15.
    EXPECT_EQ(go->SendMessage("Ping", MessageArg(5)), 1);
    EXPECT_EQ(s->hp, 15);
    // The last argument demands a receiver, so reaching none logs an error besides returning 0.
    EXPECT_EQ(go->SendMessage("Nope", {}, true), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage Nope has no receiver!"));
    // An enumeration argument (an animation event's number, say) arrives only when it is one of
    // the enumeration's values.
    go->SendMessage("SetMood", MessageArg(1));
    EXPECT_EQ(s->mood, Mood::Angry);
    // The method is not called with 7, which lies above Angry = 1, so the mood set by the previous
    // message remains.
    go->SendMessage("SetMood", MessageArg(7));
    EXPECT_EQ(s->mood, Mood::Angry);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetMood on A: argument 7 is not one of the enumeration's"));
}

TEST_F(InstantiateTest, AddComponentByNameAndUnknownName) {
    LogCapture log;
    GameObject* go = world.CreateGameObject("A");
    EXPECT_NE(dynamic_cast<Spawnable*>(go->AddComponent("Spawnable")), nullptr);
    EXPECT_EQ(go->AddComponent("NoSuchType"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchType"));
}

// A base declaring a message, a type registered before that base, and a subtype never registered.
class Shouter : public Behaviour {
public:
    int shouts = 0;
    void Shout() { ++shouts; }
};
class LoudShouter : public Shouter {};
class QuietShouter : public Shouter {};

TEST_F(InstantiateTest, BasesAreLinkedWhateverTheRegistrationOrder) {
    auto& registry = TypeRegistry::Instance();
    registry.Register<LoudShouter, Shouter>("Test.LoudShouter");  // before its base
    // Holds only while Shouter is not yet registered. Registering it afterwards fills in the
    // missing link.
    EXPECT_EQ(registry.Of<LoudShouter>()->base, nullptr);
    registry.Register<Shouter, Behaviour>("Test.Shouter").Message("Shout", &Shouter::Shout);
    EXPECT_EQ(registry.Of<LoudShouter>()->base, registry.Of<Shouter>());

    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each row needs
        // its own because the component type is a template argument.
        Shouter* (*add)(GameObject*);
    };
    const Case cases[] = {
        {"registered before its base",
         [](GameObject* go) -> Shouter* { return go->AddComponent<LoudShouter>(); }},
        {"never registered", [](GameObject* go) -> Shouter* { return go->AddComponent<QuietShouter>(); }},
    };
    for (const Case& c : cases) {
        GameObject* go = world.CreateGameObject(c.what);
        Shouter* s = c.add(go);
        // Shout is registered on Shouter alone, so a receiver is found only if the lookup follows
        // the link from the derived type to its base.
        EXPECT_EQ(go->SendMessage("Shout"), 1) << c.what;
        EXPECT_EQ(s->shouts, 1) << c.what;
        const TypeInfo* info = registry.Of(*s);
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_TRUE(info->IsA(registry.Of<Shouter>())) << c.what;
    }

    // An explicit registration after the automatic one gives the type its name.
    registry.Register<QuietShouter, Shouter>("Test.QuietShouter");
    EXPECT_EQ(registry.Find("Test.QuietShouter"), registry.Of<QuietShouter>());
    EXPECT_EQ(registry.Find("(anonymous namespace)::QuietShouter"), nullptr);
}

}  // namespace
