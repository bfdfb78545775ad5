#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Rect.h"

class AICanvasNode;
class EnemyBehavior;
class NodeKnob;

enum class NodeKnobType : int32_t { Parent = 0, SubBehavior = 1 };

using OnNodeKnobClickHandler = engine::Delegate<NodeKnob*>;
using OnNodeKnobRemoveHandler = engine::Delegate<NodeKnob*>;
using OnContextClickHandler = engine::Delegate<EnemyBehavior*>;

// A connection point of a behaviour node drawn on the editor canvas: the parent knob sits just
// above the node, the children knob just below it, and clicking one reports it to OnClick.
// The canvas node owns its knobs; a knob only points back at it.
class NodeKnob : public std::enable_shared_from_this<NodeKnob> {
public:
    OnNodeKnobClickHandler OnClick;

    static std::shared_ptr<NodeKnob> Create(const std::string& uid, const std::string& title,
                                            ::AICanvasNode* aiCanvasNode, NodeKnobType type,
                                            float labelOffset);
    void Initialize(const std::string& uid, const std::string& title, ::AICanvasNode* aiCanvasNode,
                    NodeKnobType type, float labelOffset);

    const std::string& UID() const { return uid; }
    ::AICanvasNode* AICanvasNode() const { return aiCanvasNode; }
    void set_AICanvasNode(::AICanvasNode* node) { aiCanvasNode = node; }
    NodeKnobType KnobType() const { return type; }
    // Knobs are held weakly: a connected knob that is gone reads as null.
    const std::vector<std::weak_ptr<NodeKnob>>& Knobs() const { return connectionKnobs; }
    void set_Knobs(std::vector<std::weak_ptr<NodeKnob>> knobs) { connectionKnobs = std::move(knobs); }
    const engine::Rect& Bounding() const { return bounding; }
    const std::string& Title() const { return title; }
    float LabelOffset() const { return labelOffset; }

    // Inside a GUI pass: centres the knob's button on its canvas node's rectangle, above it for a
    // parent knob ("P") and below it for a children knob ("S"), and raises OnClick when the button
    // is clicked. The arguments are not used. A knob without a canvas node logs an error.
    // OnClick is raised last, so a handler may remove the knob.
    void Render(float offsetY, const engine::Rect& BehaviorBounding);

    void AddConnection(const std::shared_ptr<NodeKnob>& knob);
    // Removes the first occurrence; a knob that is not connected changes nothing.
    void RemoveConnection(const std::shared_ptr<NodeKnob>& knob);
    void ClearConnection();

private:
    std::string uid;
    std::string title;
    ::AICanvasNode* aiCanvasNode = nullptr;
    NodeKnobType type = NodeKnobType::Parent;
    float labelOffset = 40;
    std::vector<std::weak_ptr<NodeKnob>> connectionKnobs;
    engine::Rect bounding{0, 0, 30, 30};
    engine::Rect labelBounding{0, 0, 0, 40};
};
