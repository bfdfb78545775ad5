#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Generator.h"

// A read-only tree view over an item. Nodes are handed out as pointers into the tree, which stays
// owned by its root.
template <class T>
class IHierarchical {
public:
    using Node = const IHierarchical<T>*;

    virtual ~IHierarchical() = default;

    virtual const T& Current() const = 0;
    virtual Node Root() const = 0;
    virtual Node Parent() const = 0;
    virtual Generator<Node> Ancestors() const = 0;
    virtual const std::vector<Node>& Children() const = 0;
    virtual Generator<Node> Descendants() const = 0;
    // Empty for a root.
    virtual std::optional<std::vector<Node>> Siblings() const = 0;
    virtual int IndexOfSiblings() const = 0;
    virtual int Level() const = 0;
    virtual int Height() const = 0;
    virtual int Degree() const = 0;
    virtual int MaxDegreeOfTree() const = 0;
    virtual bool IsRoot() const = 0;
    virtual bool IsLeaf() const = 0;
    virtual bool HasChild() const = 0;
    virtual std::string ToString(const std::function<std::string(const T&)>& formatter,
                                 bool convertToSingleLine) const = 0;
};
