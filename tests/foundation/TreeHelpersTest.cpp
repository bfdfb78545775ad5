/*
 * Tests trees built from a root value and a function that lists an item's children, then two small
 * independent helpers, a mutable parent/child tree and a tuple type. Most tests start from the
 * same four-node tree and compare walks by the names they yield, while relations and paths are
 * compared by node identity or by name. The nodes belong to the root object, so the raw pointers
 * used throughout are valid only while that root lives.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/HierarchicalExtensions.h"
#include "foundation/NTuple.h"
#include "foundation/TreeStructure.h"

using namespace HierarchicalExtensions;

namespace {

using Node = const IHierarchical<std::string>*;

// R has children A (with child A1) and B.
ChildSelector<std::string> Graph(std::map<std::string, std::vector<std::string>> edges) {
    // The map is captured by value because the selector is called after the argument is gone. An
    // item without an entry, such as B or A1, gets an empty list and so becomes a leaf.
    return [edges](const std::string& item) {
        auto it = edges.find(item);
        return it == edges.end() ? std::vector<std::string>{} : it->second;
    };
}

// Runs the walk to its end and keeps only the values, so an expected order can be written as plain
// strings.
std::vector<std::string> Names(Generator<Node> nodes) {
    std::vector<std::string> out;
    for (Node n : nodes) out.push_back(n->Current());
    return out;
}

class TreeTest : public ::testing::Test {
protected:
    std::unique_ptr<Hierarchical<std::string>> root =
        AsHierarchical<std::string>("R", Graph({{"R", {"A", "B"}}, {"A", {"A1"}}}));
    Node R() { return root.get(); }
    // Children come in the order the selector lists them, which is why A is at 0 and B at 1.
    Node A() { return root->Children()[0]; }
    Node B() { return root->Children()[1]; }
    Node A1() { return A()->Children()[0]; }
};

TEST_F(TreeTest, WalksInEachOrder) {
    struct Case {
        EnumerateType type;
        bool rejectB;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {EnumerateType::DfsDlr, false, {"R", "A", "A1", "B"}},
        {EnumerateType::DfsLrd, false, {"A1", "A", "B", "R"}},
        {EnumerateType::Bfs, false, {"R", "A", "B", "A1"}},
        {EnumerateType::DfsDlr, true, {"R", "A", "A1"}},
        {EnumerateType::DfsLrd, true, {"A1", "A", "R"}},
        {EnumerateType::Bfs, true, {"R", "A", "A1"}},
    };
    for (const Case& c : cases) {
        NodePredicate<std::string> pred;
        // Without rejectB the predicate stays an empty function, which the walks take as no
        // filter.
        if (c.rejectB) pred = [](const IHierarchical<std::string>& n) { return n.Current() != "B"; };
        EXPECT_EQ(Names(AsEnumerable(R(), c.type, pred)), c.expected)
            << static_cast<int>(c.type) << " rejectB=" << c.rejectB;
    }
    // The result is never iterated, so the unknown order has to be refused by the call itself and
    // not at the first step of the walk.
    EXPECT_THROW(AsEnumerable(R(), static_cast<EnumerateType>(7)), std::out_of_range);
}

TEST_F(TreeTest, RejectedSubtreeIsLeftOutOfDescendantWalks) {
    // A1 would pass this test, but it can only be reached through A, so rejecting A removes both
    // and leaves B.
    auto noA = [](const IHierarchical<std::string>& n) { return n.Current() != "A"; };
    EXPECT_EQ(Names(GetDescendantsDfsDlr(R(), noA)), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(GetDescendantsDfsLrd(R(), noA)), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(GetDescendantsBfs(R(), noA)), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(R()->Descendants()), (std::vector<std::string>{"A", "A1", "B"}));
}

TEST_F(TreeTest, NodeProperties) {
    EXPECT_EQ(R()->Degree(), 2);
    // Levels count from 1 at the root. Height counts the nodes down to the deepest leaf: R, A, A1
    // gives 3, and a leaf alone gives 1.
    EXPECT_EQ(R()->Level(), 1);
    EXPECT_EQ(R()->Height(), 3);
    EXPECT_EQ(A1()->Level(), 3);
    EXPECT_EQ(A1()->Height(), 1);
    EXPECT_TRUE(A1()->IsLeaf());
    EXPECT_TRUE(A()->HasChild());
    EXPECT_EQ(A1()->Root(), R());
    EXPECT_EQ(R()->MaxDegreeOfTree(), 2);
    // Measured over the node's own subtree: A has one child and A1 none, so R's degree of 2 plays
    // no part.
    EXPECT_EQ(A()->MaxDegreeOfTree(), 1);
    EXPECT_EQ(B()->IndexOfSiblings(), 1);
    // A root has no sibling list at all, which is kept apart from a list that is empty.
    EXPECT_FALSE(R()->Siblings().has_value());
    EXPECT_EQ(*B()->Siblings(), std::vector<Node>{A()});
    // Ancestors run from the parent upwards, while GetPathFromRoot runs from the root downwards.
    // Both leave out the node itself.
    EXPECT_EQ(Names(A1()->Ancestors()), (std::vector<std::string>{"A", "R"}));
    EXPECT_EQ(GetPathFromRoot(A1()), (std::vector<Node>{R(), A()}));
    // Children are built once and then kept.
    EXPECT_EQ(&R()->Children(), &R()->Children());
    EXPECT_EQ(A(), root->Children()[0]);
}

TEST(TreeShapeTest, ThreeLeafChildren) {
    auto root = AsHierarchical<int>(0, [](const int& i) {
        return i == 0 ? std::vector<int>{1, 2, 3} : std::vector<int>{};
    });
    EXPECT_EQ(root->Degree(), 3);
    EXPECT_EQ(root->Height(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(root->Children()[i]->IndexOfSiblings(), i);
    // The last child gets the closing corner and the others a tee. Every line ends with a line
    // break, the last one included.
    EXPECT_EQ(root->ToString(), "0\n├─1\n├─2\n└─3\n");
}

TEST_F(TreeTest, Rendering) {
    // A has a sibling after it, so the line for A1 carries a bar to keep B's branch connected.
    EXPECT_EQ(root->ToString(), "R\n├─A\n│  └─A1\n└─B\n");
    auto multi = AsHierarchical<std::string>("x\r\ny", Graph({{"x\r\ny", {"z"}}}));
    // The final argument turns line breaks inside a value into visible escapes, keeping one node
    // to a line. With false, as below, the break goes out raw and splits the node's text.
    EXPECT_EQ(multi->ToString([](const std::string& s) { return s; }, true), "x\\r\\ny\n└─z\n");
    EXPECT_EQ(multi->ToString([](const std::string& s) { return "<" + s + ">"; }, false),
              "<x\r\ny>\n└─<z>\n");
    // Rendering a subtree leaves out the prefixes of its own ancestors.
    auto deep = AsHierarchical<std::string>("R", Graph({{"R", {"A"}}, {"A", {"B", "C"}}, {"B", {"D"}}}));
    // Below a last child the prefix is four spaces, below any other a bar and two spaces. D
    // therefore gets four spaces for A, then the bar for B.
    EXPECT_EQ(deep->ToString(), "R\n└─A\n    ├─B\n    │  └─D\n    └─C\n");
    // Children are handed out as interface pointers, so the cast gets back to the type whose
    // ToString is under test.
    EXPECT_EQ(dynamic_cast<const Hierarchical<std::string>*>(deep->Children()[0])->ToString(),
              "A\n├─B\n│  └─D\n└─C\n");
}

TEST_F(TreeTest, Relations) {
    EXPECT_TRUE(IsAncestorOf(R(), A1()));
    EXPECT_TRUE(IsDescendantOf(A1(), R()));
    // Ancestry is strict: a node is not its own ancestor.
    EXPECT_FALSE(IsAncestorOf(A1(), A1()));
    EXPECT_FALSE(IsAncestorOf(B(), A1()));
    EXPECT_EQ(GetNearestCommonAncestor(A1(), B()), R());
    // Here a node does count for itself: A lies above A1, so A is the answer, in either argument
    // order.
    EXPECT_EQ(GetNearestCommonAncestor(A(), A1()), A());
    EXPECT_EQ(GetNearestCommonAncestor(A1(), A()), A());
}

TEST_F(TreeTest, PathsBetweenNodes) {
    struct Case {
        Node node, other;
        // The first list starts at other and ends at node, the second is its reverse. For B and A1
        // the first climbs A1, A, R and then goes down to B, with the common ancestor listed once.
        std::vector<std::string> from, to;
    };
    const Case cases[] = {
        {B(), A1(), {"A1", "A", "R", "B"}, {"B", "R", "A", "A1"}},
        {A1(), A1(), {"A1"}, {"A1"}},
        {R(), A1(), {"A1", "A", "R"}, {"R", "A", "A1"}},
        {A1(), R(), {"R", "A", "A1"}, {"A1", "A", "R"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(GetPathFromNode(c.node, c.other)), c.from) << c.node->Current() << c.other->Current();
        EXPECT_EQ(Names(GetPathToNode(c.node, c.other)), c.to) << c.node->Current() << c.other->Current();
    }
}

TEST_F(TreeTest, RelationsAcrossTreesFail) {
    auto other = AsHierarchical<std::string>("X", {});
    // Gives back the error text, or a marker that matches none of the expected texts, so a call
    // that does not throw fails the comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { IsAncestorOf<std::string>(R(), other.get()); }),
              "node and target are not at same tree.");
    EXPECT_EQ(message([&] { IsDescendantOf<std::string>(R(), other.get()); }),
              "node and target are not at same tree.");
    EXPECT_EQ(message([&] { GetNearestCommonAncestor<std::string>(R(), other.get()); }),
              "node and target are not at same tree.");
    // The path functions name their own second argument in the message, from or to, where the
    // relations above say target.
    EXPECT_EQ(message([&] { GetPathFromNode<std::string>(R(), other.get()); }),
              "node and from are not at same tree.");
    EXPECT_EQ(message([&] { GetPathToNode<std::string>(R(), other.get()); }),
              "node and to are not at same tree.");
}

TEST(TreeCycleTest, CyclicSelectorEnds) {
    // a -> b -> a would repeat for ever; the repeated item is cut.
    auto root = AsHierarchical<std::string>("a", Graph({{"a", {"b", "a"}}, {"b", {"a", "c"}}}));
    // Under a, the second a is dropped and b stays. Under b, a is dropped again and c stays, a
    // leaf because it has no entry.
    EXPECT_EQ(Names(AsEnumerable(root.get(), EnumerateType::DfsDlr)),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(root->Height(), 3);
    EXPECT_EQ(root->ToString(), "a\n└─b\n    └─c\n");
}

TEST(TreeStructureTest, AddRemove) {
    TreeStructure<int> root(1), a(2), b(3), other(9);
    root.AddNode(&a);
    // a is already a child, so passing it again adds nothing and the count becomes 2, not 3.
    root.AddNode(std::vector<TreeStructure<int>*>{&b, &a});
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(b.Parent(), &root);
    // Adding to a second parent changes where a points but does not take it off the first parent's
    // list.
    other.AddNode(&a);
    EXPECT_EQ(a.Parent(), &other);
    EXPECT_EQ(root.ChildCount(), 2);  // still listed under the first parent
    // Goes by root's own list, so a can be removed here although its parent is now other.
    root.Remove(&a);
    EXPECT_EQ(root.Nodes(), std::vector<TreeStructure<int>*>{&b});
    root.RemoveAll();
    EXPECT_EQ(root.ChildCount(), 0);
    // RemoveAll empties the list only, so a removed node still names its former parent.
    EXPECT_EQ(b.Parent(), &root);
}

TEST(NTupleTest, HoldsItems) {
    NTuple<int> one;
    // Declared without an initializer, yet the int reads 0, so items are value-initialized.
    EXPECT_EQ(one.Item1, 0);
    NTuple<int, std::string, double, char, bool, int> six;
    six.Item2 = "x";
    six.Item6 = 6;
    EXPECT_EQ(six.Item2 + std::to_string(six.Item6), "x6");
    // Checked at compile time: two chars take two bytes, so the tuple adds no hidden data.
    static_assert(sizeof(NTuple<char, char>) == 2);
}

}  // namespace
