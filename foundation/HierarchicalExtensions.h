/*
 * Presents items as a read-only tree whose children are fetched from a selector when first needed,
 * and offers walks, ancestry tests and paths over it. The walks and paths are lazy generators over
 * raw node pointers, so the tree must stay alive while one is in use. The public functions that
 * compare two nodes first check that both share a root, then call unchecked helpers in detail.
 * Each node owns its children and points back to its parent without owning it, so releasing the
 * root releases everything below.
 */
#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/Generator.h"
#include "foundation/IHierarchical.h"

namespace HierarchicalExtensions {

// For a root with children A and D, where A has B and C, the descendants come as A B C D (DfsDlr),
// B C A D (DfsLrd) or A D B C (Bfs).
enum class EnumerateType : std::uint8_t { DfsDlr = 0, DfsLrd = 1, Bfs = 2 };

// Gives the child items of an item. An empty function makes every node a leaf.
template <class T>
using ChildSelector = std::function<std::vector<T>(const T&)>;

// An empty predicate keeps everything. Rejecting a node also cuts off its whole subtree, in all
// three walks, because its children are never visited.
template <class T>
using NodePredicate = std::function<bool(const IHierarchical<T>&)>;

namespace detail {

// Tries a string conversion first, then operator<<, and falls back to the type's name, whose
// spelling depends on the compiler.
template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::convertible_to<const T&, std::string>) {
        return std::string(item);
    } else if constexpr (requires(std::ostream & os, const T& v) { os << v; }) {
        std::ostringstream os;
        os << item;
        return os.str();
    } else {
        return typeid(T).name();
    }
}

// Writes each line break as a backslash and a letter, so the item still takes one line in the tree
// drawing.
inline std::string SingleLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

template <class T>
bool Keep(const NodePredicate<T>& predicate, const IHierarchical<T>* node) {
    return !predicate || predicate(*node);
}

}  // namespace detail

// An explicit stack replaces recursion, so a deep tree doesn't use up the call stack. Children are
// pushed in reverse so that the first is popped first. The root itself is neither yielded nor
// tested. A node's children are requested only after the consumer steps past it, so stopping early
// avoids building them.
template <class T>
Generator<const IHierarchical<T>*> GetDescendantsDfsDlr(
    const IHierarchical<T>* root, std::type_identity_t<NodePredicate<T>> predicate = {}) {
    std::vector<const IHierarchical<T>*> stack;
    const auto& top = root->Children();
    for (auto it = top.rbegin(); it != top.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const IHierarchical<T>* node = stack.back();
        stack.pop_back();
        if (!detail::Keep(predicate, node)) continue;
        co_yield node;
        const auto& children = node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

template <class T>
Generator<const IHierarchical<T>*> GetDescendantsDfsLrd(
    const IHierarchical<T>* root, std::type_identity_t<NodePredicate<T>> predicate = {}) {
    // Each entry holds a node and the index of its next unvisited child; a node is yielded once
    // that index reaches the end.
    std::vector<std::pair<const IHierarchical<T>*, std::size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        const auto& children = node->Children();
        if (next < children.size()) {
            // `node` and `next` refer into the stack, and emplace_back may move its storage. The
            // index is therefore advanced before the push, and the loop starts over right after
            // it.
            const IHierarchical<T>* child = children[next++];
            if (detail::Keep(predicate, child)) stack.emplace_back(child, 0);
            continue;
        }
        // Copied out because pop_back ends the life of the entry that `node` refers to.
        const IHierarchical<T>* done = node;
        stack.pop_back();
        if (done != root) co_yield done;
    }
}

// Yields children as their parent leaves the queue, which gives level order. The root seeds the
// queue but isn't yielded.
template <class T>
Generator<const IHierarchical<T>*> GetDescendantsBfs(const IHierarchical<T>* root,
                                                     std::type_identity_t<NodePredicate<T>> predicate = {}) {
    std::deque<const IHierarchical<T>*> queue{root};
    while (!queue.empty()) {
        const IHierarchical<T>* node = queue.front();
        queue.pop_front();
        for (const IHierarchical<T>* child : node->Children()) {
            if (!detail::Keep(predicate, child)) continue;
            co_yield child;
            queue.push_back(child);
        }
    }
}

namespace detail {

// Adds the root to the chosen walk: first for DfsDlr and Bfs, last for DfsLrd. The predicate isn't
// applied to the root, so it appears even when it wouldn't match.
template <class T>
Generator<const IHierarchical<T>*> Enumerate(const IHierarchical<T>* root, EnumerateType type,
                                             NodePredicate<T> predicate) {
    if (type != EnumerateType::DfsLrd) co_yield root;
    if (type == EnumerateType::DfsDlr) {
        for (auto* node : GetDescendantsDfsDlr(root, predicate)) co_yield node;
    } else if (type == EnumerateType::DfsLrd) {
        for (auto* node : GetDescendantsDfsLrd(root, predicate)) co_yield node;
    } else {
        for (auto* node : GetDescendantsBfs(root, predicate)) co_yield node;
    }
    if (type == EnumerateType::DfsLrd) co_yield root;
}

}  // namespace detail

// Not a coroutine itself, so a value outside the enum throws at the call and not at the first step
// of the loop.
template <class T>
Generator<const IHierarchical<T>*> AsEnumerable(const IHierarchical<T>* root, EnumerateType enumerateType,
                                                std::type_identity_t<NodePredicate<T>> predicate = {}) {
    if (enumerateType != EnumerateType::DfsDlr && enumerateType != EnumerateType::DfsLrd &&
        enumerateType != EnumerateType::Bfs) {
        throw std::out_of_range("enumerateType");
    }
    return detail::Enumerate(root, enumerateType, std::move(predicate));
}

namespace detail {

// Nodes belong to one tree when they reach the same root object; equal items in two trees don't
// count. std::invalid_argument derives from std::logic_error, so a caller telling the two apart
// must catch it first.
template <class T>
void RequireSameTree(const IHierarchical<T>* node, const IHierarchical<T>* other, const char* message) {
    if (!node || !other) throw std::invalid_argument("node is null");
    if (node->Root() != other->Root()) throw std::logic_error(message);
}

// Strict: a node is not its own ancestor. Climbs from the target, so the cost grows with its
// depth.
template <class T>
bool IsAncestorUnchecked(const IHierarchical<T>* node, const IHierarchical<T>* target) {
    for (auto* ancestor : target->Ancestors()) {
        if (ancestor == node) return true;
    }
    return false;
}

// Nearest first, without `stop`. If `stop` isn't above the node, the list runs up to the root.
template <class T>
std::vector<const IHierarchical<T>*> AncestorsBelow(const IHierarchical<T>* node,
                                                    const IHierarchical<T>* stop) {
    std::vector<const IHierarchical<T>*> upward;
    for (auto* ancestor : node->Ancestors()) {
        if (ancestor == stop) break;
        upward.push_back(ancestor);
    }
    return upward;
}

// When one node lies above the other, that node is the answer. For the same node passed twice
// neither lies above, so the result is its parent, or null at the root.
template <class T>
const IHierarchical<T>* NearestCommonAncestorUnchecked(const IHierarchical<T>* node,
                                                       const IHierarchical<T>* target) {
    if (IsAncestorUnchecked(node, target)) return node;
    if (IsAncestorUnchecked(target, node)) return target;
    // Ancestors come nearest first, so the first shared one has the highest level.
    for (auto* ancestor : node->Ancestors()) {
        if (IsAncestorUnchecked(ancestor, target)) return ancestor;
    }
    return nullptr;
}

// Walks from `from` to `node`, both included. If `node` is above, it climbs and stops there; if it
// is below, it only descends; otherwise it climbs to the common ancestor and then descends. With
// root R, children A and D, and C under A, the path from C to D is C, A, R, D.
template <class T>
Generator<const IHierarchical<T>*> PathFrom(const IHierarchical<T>* node, const IHierarchical<T>* from) {
    co_yield from;
    if (from == node) co_return;
    if (IsAncestorUnchecked(node, from)) {
        for (auto* ancestor : from->Ancestors()) {
            co_yield ancestor;
            if (ancestor == node) co_return;
        }
        co_return;
    }
    // The turning point. It stays at `from` when `node` lies beneath it, and then nothing is
    // climbed.
    const IHierarchical<T>* key = from;
    if (!IsAncestorUnchecked(from, node)) {
        key = NearestCommonAncestorUnchecked(node, from);
        for (auto* ancestor : from->Ancestors()) {
            co_yield ancestor;
            if (ancestor == key) break;
        }
    }
    auto below = AncestorsBelow(node, key);
    // AncestorsBelow lists upward, so it is read backwards to go down; the turning point isn't in
    // it and isn't yielded twice.
    for (auto it = below.rbegin(); it != below.rend(); ++it) co_yield *it;
    co_yield node;
}

}  // namespace detail

template <class T>
bool IsAncestorOf(const IHierarchical<T>* node, const IHierarchical<T>* target) {
    detail::RequireSameTree(node, target, "node and target are not at same tree.");
    return detail::IsAncestorUnchecked(node, target);
}

// The ancestor test with its arguments swapped, and just as strict.
template <class T>
bool IsDescendantOf(const IHierarchical<T>* node, const IHierarchical<T>* target) {
    detail::RequireSameTree(node, target, "node and target are not at same tree.");
    return detail::IsAncestorUnchecked(target, node);
}

template <class T>
const IHierarchical<T>* GetNearestCommonAncestor(const IHierarchical<T>* node,
                                                 const IHierarchical<T>* target) {
    detail::RequireSameTree(node, target, "node and target are not at same tree.");
    return detail::NearestCommonAncestorUnchecked(node, target);
}

// Starts at `from` and ends at `node`. The tree check runs at the call; only the walk is lazy.
template <class T>
Generator<const IHierarchical<T>*> GetPathFromNode(const IHierarchical<T>* node,
                                                   const IHierarchical<T>* from) {
    detail::RequireSameTree(node, from, "node and from are not at same tree.");
    return detail::PathFrom(node, from);
}

template <class T>
Generator<const IHierarchical<T>*> GetPathToNode(const IHierarchical<T>* node, const IHierarchical<T>* to) {
    detail::RequireSameTree(node, to, "node and to are not at same tree.");
    // PathFrom takes the destination first, hence the swapped order: this path starts at `node`
    // and ends at `to`.
    return detail::PathFrom(to, node);
}

// The node's ancestors, root first; the node itself is not included.
template <class T>
std::vector<const IHierarchical<T>*> GetPathFromRoot(const IHierarchical<T>* node) {
    std::vector<const IHierarchical<T>*> path;
    for (auto* ancestor : node->Ancestors()) path.push_back(ancestor);
    return {path.rbegin(), path.rend()};
}

// Children hold the address of their parent, so a node must stay where it was built; nodes below
// the root live in unique_ptrs for that reason.
template <class T>
class Hierarchical : public IHierarchical<T> {
public:
    using Node = const IHierarchical<T>*;

    Hierarchical(T item, ChildSelector<T> childSelector)
        : _childSelector(std::move(childSelector)), current_(std::move(item)) {}
    // Records only the upward link. The parent's child list is filled by its own BuildChildren,
    // not by this constructor.
    Hierarchical(T item, Node parent, ChildSelector<T> childSelector)
        : _childSelector(std::move(childSelector)), current_(std::move(item)), parent_(parent) {}

    std::string ToString() const {
        return ToString([](const T& item) { return detail::ItemText(item); }, false);
    }

    const T& Current() const override { return current_; }
    Node Root() const override {
        Node node = this;
        while (node->Parent()) node = node->Parent();
        return node;
    }
    Node Parent() const override { return parent_; }
    Generator<Node> Ancestors() const override { return AncestorsOf(this); }

    const std::vector<Node>& Children() const override {
        // Concurrent first callers wait for a single build, and the list isn't changed afterwards,
        // so the returned reference stays valid as long as the node. If the selector throws, the
        // flag stays unset and the next call tries again.
        std::call_once(_locker, [this] { BuildChildren(); });
        return _children;
    }

    Generator<Node> Descendants() const override { return GetDescendantsDfsDlr<T>(this); }

    std::optional<std::vector<Node>> Siblings() const override {
        // The root has no sibling list at all, while an only child gets an empty one.
        if (!parent_) return std::nullopt;
        std::vector<Node> siblings;
        for (Node child : parent_->Children()) {
            if (child != this) siblings.push_back(child);
        }
        return siblings;
    }

    // Position in the parent's child list, from 0. The root also gives 0.
    int IndexOfSiblings() const override {
        if (!parent_) return 0;
        int index = 0;
        for (Node child : parent_->Children()) {
            if (child == this) break;
            ++index;
        }
        return index;
    }

    // Counts from 1 at the root by asking each parent in turn.
    int Level() const override { return parent_ ? parent_->Level() + 1 : 1; }

    // Counts levels from this node down, itself included: a leaf is 1, and a node on level 2 whose
    // deepest descendant is on level 4 gives 4 - 2 + 1 = 3. It visits the whole subtree and so
    // builds it.
    int Height() const override {
        int deepest = 0;
        for (Node node : Descendants()) deepest = std::max(deepest, node->Level());
        return deepest == 0 ? 1 : deepest - Level() + 1;
    }

    int Degree() const override { return static_cast<int>(Children().size()); }

    // Covers this node and its descendants, so ask the root for a figure on the whole tree.
    int MaxDegreeOfTree() const override {
        int most = Degree();
        for (Node node : Descendants()) most = std::max(most, node->Degree());
        return most;
    }

    bool IsRoot() const override { return parent_ == nullptr; }
    bool IsLeaf() const override { return Degree() == 0; }
    bool HasChild() const override { return !IsLeaf(); }

    // Draws one line per node, each ending in a line break, with this node unindented at the top.
    // Every ancestor between it and the node adds a column: a bar if that ancestor has later
    // siblings, blanks if it was the last. With A (children B, C) before D, B's line is "│  ├─B"
    // and C's is "│  └─C".
    std::string ToString(const std::function<std::string(const T&)>& formatter,
                         bool convertToSingleLine) const override {
        auto text = [&](Node node) {
            std::string s = formatter(node->Current());
            return convertToSingleLine ? detail::SingleLine(s) : s;
        };
        std::string out = text(this) + "\n";
        for (Node node : Descendants()) {
            std::vector<Node> between;
            for (Node ancestor : node->Ancestors()) {
                if (ancestor == this) break;
                between.push_back(ancestor);
            }
            // Ancestors were gathered nearest first, but the outermost one owns the leftmost
            // column.
            for (auto it = between.rbegin(); it != between.rend(); ++it) {
                out += IsLastChild(*it) ? "    " : "│  ";
            }
            out += IsLastChild(node) ? "└─" : "├─";
            out += text(node) + "\n";
        }
        return out;
    }

private:
    // Begins at the parent, so the node itself is left out and the root yields nothing.
    static Generator<Node> AncestorsOf(Node node) {
        for (Node p = node->Parent(); p; p = p->Parent()) co_yield p;
    }

    static bool IsLastChild(Node node) {
        Node parent = node->Parent();
        return parent && !parent->Children().empty() && parent->Children().back() == node;
    }

    // An item that reappears among its own ancestors would make the tree endless; such a child is
    // left out, so every walk over a cyclic object graph ends.
    bool ClosesCycle(const T& item) const {
        // For types without operator== nothing is compared and every child stays, so their
        // selector must come to an end by itself. Equal items in separate branches are kept; only
        // the line up to the root counts.
        if constexpr (std::equality_comparable<T>) {
            if (item == current_) return true;
            for (Node p = parent_; p; p = p->Parent()) {
                if (p->Current() == item) return true;
            }
        }
        return false;
    }

    void BuildChildren() const {
        if (!_childSelector) return;
        for (T& item : _childSelector(current_)) {
            // Tested before the item is moved into the new node, as the comparison needs its
            // value.
            if (ClosesCycle(item)) continue;
            // Each child gets its own copy of the selector, so it can build the next level when
            // asked.
            owned_.push_back(std::make_unique<Hierarchical>(std::move(item), this, _childSelector));
            _children.push_back(owned_.back().get());
        }
    }

    // Mutable, like the two lists, because the const Children fills them on first use.
    mutable std::once_flag _locker;
    ChildSelector<T> _childSelector;
    mutable std::vector<Node> _children;
    // Holds the same nodes as _children in the same order; this list owns them, the other serves
    // the interface.
    mutable std::vector<std::unique_ptr<Hierarchical>> owned_;
    T current_;
    // Not owning; null marks the root.
    Node parent_ = nullptr;
};

// T is deduced from the item alone, which lets callers pass a plain lambda as the selector. The
// result owns the tree, so node pointers taken from it end with it.
template <class T>
std::unique_ptr<Hierarchical<T>> AsHierarchical(T item,
                                                std::type_identity_t<ChildSelector<T>> childSelector) {
    return std::make_unique<Hierarchical<T>>(std::move(item), std::move(childSelector));
}

}  // namespace HierarchicalExtensions
