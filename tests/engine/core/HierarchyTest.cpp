/*
 * Checks the object tree of a World: how poses combine through parents, how parents may change,
 * and which objects and components the searches find. Each test builds its own small tree in a
 * fresh World. The searches differ in whether they reach inactive objects, and several tests hide
 * part of the tree to show it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Compares with a small tolerance, since rotations leave rounding errors in the results.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(HierarchyTest, ChildWorldPoseFollowsParentRotationAndScale) {
    World world;
    GameObject* parent = world.CreateGameObject("p");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->set_localScale({2, 2, 2});
    GameObject* child = world.CreateGameObject("c", parent->transform());
    child->transform()->set_localPosition({0, 0, 1});
    // Forward of a parent turned 90 degrees right is +x; scale 2 doubles the offset.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    // Setting a world position works backwards through the parent: (10, 4, 0) less (10, 0, 0) is
    // (0, 4, 0), the turn about y leaves it alone, and dividing by the scale of 2 gives (0, 2, 0).
    child->transform()->set_position({10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {0, 2, 0});
}

TEST(HierarchyTest, SetParentKeepsWorldPoseUnlessAskedNotTo) {
    World world;
    GameObject* parent = world.CreateGameObject("p");
    parent->transform()->set_position({5, 0, 0});
    GameObject* a = world.CreateGameObject("a");
    a->transform()->set_position({1, 2, 3});
    a->transform()->SetParent(parent->transform(), true);
    ExpectNear(a->transform()->position(), {1, 2, 3});
    // To stay in place under a parent at x = 5, the local x becomes 1 - 5 = -4.
    ExpectNear(a->transform()->localPosition(), {-4, 2, 3});
    GameObject* b = world.CreateGameObject("b");
    b->transform()->set_position({1, 2, 3});
    b->transform()->SetParent(parent->transform(), false);
    // With false the local position (1, 2, 3) is kept, so the object moves to x = 5 + 1 = 6.
    ExpectNear(b->transform()->position(), {6, 2, 3});
}

TEST(HierarchyTest, ParentingUnderOwnDescendantIsRefused) {
    World world;
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b", a->transform());
    // Accepting this would close a loop in which a and b are each other's parent. The call leaves
    // both links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST(HierarchyTest, FindByNameAndPathSkipsInactive) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    GameObject* mid = world.CreateGameObject("Mid", root->transform());
    GameObject* leaf = world.CreateGameObject("Leaf", mid->transform());
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());
    EXPECT_EQ(root->transform()->Find("Mid/Nope"), nullptr);
    // Leaf itself stays active; an inactive parent is enough to hide it from GameObject::Find.
    mid->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    // Transform::Find reaches inactive children.
    EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());
}

// Not related to Behaviour, so the search below has to recognise components by an interface they
// merely also implement.
struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};
struct ThingA : Behaviour, IThing {
    int Value() const override { return 1; }
};
struct ThingB : Behaviour, IThing {
    int Value() const override { return 2; }
};

TEST(HierarchyTest, FindObjectsOfTypeFindsInterfacesInCreationOrderAndSkipsDisabled) {
    World world;
    world.CreateGameObject("a")->AddComponent<ThingA>();
    auto* b = world.CreateGameObject("b")->AddComponent<ThingB>();
    auto things = FindObjectsOfType<IThing>();
    ASSERT_EQ(things.size(), 2u);
    EXPECT_EQ(things[0]->Value(), 1);
    EXPECT_EQ(things[1]->Value(), 2);
    // Disabling the component is enough to drop it from the default search, even though its object
    // is still active.
    b->set_enabled(false);
    EXPECT_EQ(FindObjectsOfType<IThing>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<IThing>(true).size(), 2u);
}

TEST(HierarchyTest, GetComponentInChildrenAndParent) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    GameObject* child = world.CreateGameObject("Child", root->transform());
    auto* a = child->AddComponent<ThingA>();
    EXPECT_EQ(root->GetComponentInChildren<ThingA>(), a);
    // The search starts at the object itself. Child has its own Transform, so that one is returned
    // and not Root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<ThingA>(), nullptr);
    // Passing true also admits components on inactive children.
    EXPECT_EQ(root->GetComponentInChildren<ThingA>(true), a);
}

}  // namespace
