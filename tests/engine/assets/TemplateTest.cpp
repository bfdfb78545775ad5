/*
 * Checks how a GameObjectTemplate becomes live objects. Loading gives a shared template, Root
 * builds its hierarchy once per world in a separate template scene, and Instantiate makes awake
 * copies from it. The tests compare copies with each other and with the original to show what is
 * duplicated and what is shared.
 */
#include "TestContent.h"
#include "engine/assets/GameObjectTemplate.h"

using namespace engine;
using assets_test::ContentTest;
using assets_test::TestConfig;
using assets_test::TestMover;

using TemplateTest = ContentTest;

TEST_F(TemplateTest, InstantiatedTwiceCopiesAreIndependent) {
    auto tmpl =
        AssetReferences::Load<GameObjectTemplate>("Assets/AB/CommonPrefabs/Player/CameraHolder.prefab");
    ASSERT_TRUE(tmpl);
    GameObject* root = tmpl->Root(world);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->scene(), world.templateScene());
    auto* original = root->GetComponent<TestMover>();
    ASSERT_TRUE(original);
    EXPECT_EQ(original->awakes, 0);  // templates never awake
    // Even with true, which also admits inactive and disabled components, the search does not
    // reach the template scene.
    EXPECT_EQ(FindObjectOfType<TestMover>(true), nullptr);

    GameObject* a = tmpl->Instantiate();
    GameObject* b = tmpl->Instantiate(Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "CameraHolder(Clone)");
    auto* ma = a->GetComponent<TestMover>();
    auto* mb = b->GetComponent<TestMover>();
    EXPECT_EQ(ma->awakes, 1);
    EXPECT_EQ(ma->speed, 2.0f);
    EXPECT_EQ(ma->list, (std::vector<int>{1, 2}));
    // One copy is changed, in a plain value and in a vector, to show that neither the other copy
    // nor the template follows.
    ma->speed = 10;
    ma->list.push_back(3);
    EXPECT_EQ(mb->speed, 2.0f);
    EXPECT_EQ(mb->list.size(), 2u);
    EXPECT_EQ(original->speed, 2.0f);
    // The reference inside the template points into each copy.
    EXPECT_EQ(ma->target.get(), a->transform()->Find("Pivot/Camera")->gameObject());
    EXPECT_EQ(mb->target.get(), b->transform()->Find("Pivot/Camera")->gameObject());
    EXPECT_FLOAT_EQ(b->transform()->position().x, 5.0f);
    // Asset fields share the one loaded asset.
    ASSERT_TRUE(ma->config);
    EXPECT_EQ(ma->config->hp, 7);
    EXPECT_EQ(ma->config, mb->config);
    EXPECT_EQ(ma->config, AssetReferences::Load<TestConfig>("Assets/AB/Data/Config/Speed.asset"));
}

TEST_F(TemplateTest, TemplateIsBuiltAgainForANewWorld) {
    auto tmpl =
        AssetReferences::Load<GameObjectTemplate>("Assets/AB/CommonPrefabs/Player/CameraHolder.prefab");
    ASSERT_TRUE(tmpl->Root(world));
    {
        World other;
        // Instantiate takes no world. With two alive, the copy lands in the one created last.
        GameObject* copy = tmpl->Instantiate();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->world(), &other);
        EXPECT_EQ(tmpl->Root(other)->world(), &other);
    }
    // The hierarchy was last built in a world that is now destroyed, so Root has to build it anew
    // and not return the old pointer.
    EXPECT_EQ(tmpl->Root(world)->world(), &world);
}

TEST_F(TemplateTest, ReferenceToATemplateNamesItsRoot) {
    auto item = AssetReferences::Load<GameObjectTemplate>("Assets/AB/UI/CommonItem.prefab");
    ASSERT_TRUE(item);
    GameObject* copy = item->Instantiate();
    auto* mover = copy->GetComponent<TestMover>();
    auto holder =
        AssetReferences::Load<GameObjectTemplate>("Assets/AB/CommonPrefabs/Player/CameraHolder.prefab");
    // Comparing pointers works because Root gives the same object each time for the same world.
    EXPECT_EQ(mover->prefab.get(), holder->Root(world));
}
