#pragma once
#include <algorithm>
#include <vector>

// A plain mutable tree node. Nodes are owned by the caller; a node only points at its parent and
// children. Adding a node to a second parent does not take it from the first.
template <class T>
class TreeStructure {
public:
    TreeStructure() = default;
    explicit TreeStructure(T data) : Data(std::move(data)) {}

    T Data{};

    TreeStructure* Parent() const { return parent; }
    const std::vector<TreeStructure*>& Nodes() const { return nodes; }
    int ChildCount() const { return static_cast<int>(nodes.size()); }

    void AddNode(TreeStructure* node) {
        if (!node || std::find(nodes.begin(), nodes.end(), node) != nodes.end()) return;
        node->parent = this;
        nodes.push_back(node);
    }
    void AddNode(const std::vector<TreeStructure*>& list) {
        for (TreeStructure* node : list) AddNode(node);
    }
    // The removed node keeps its parent pointer.
    void Remove(TreeStructure* node) {
        auto it = std::find(nodes.begin(), nodes.end(), node);
        if (it != nodes.end()) nodes.erase(it);
    }
    void RemoveAll() { nodes.clear(); }

private:
    TreeStructure* parent = nullptr;
    std::vector<TreeStructure*> nodes;
};
