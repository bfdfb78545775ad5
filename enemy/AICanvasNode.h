/*
 * Declares a purely abstract interface for drawing and editing a behaviour node on a canvas; it
 * holds no data, so an implementation supplies both the state and the drawing. State goes through
 * getter and setter pairs, while knob changes, dragging, rendering and events are separate calls.
 * The behaviour itself is not kept here: Render and OnNodeGUI are handed it as a raw pointer.
 */
#pragma once
#include <memory>
#include <string>

#include "enemy/NodeKnob.h"
#include "engine/imgui/Event.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// A behaviour node as the editor canvas draws it, with its parent and children knobs.
class AICanvasNode {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~AICanvasNode() = default;

    virtual int KNOB_RENDER_HIGHT() const = 0;
    virtual void set_KNOB_RENDER_HIGHT(int value) = 0;
    virtual std::string title() const = 0;
    virtual void set_title(const std::string& value) = 0;
    // Returned by value: to move or resize the box, change the copy and hand it back through
    // set_bounding.
    virtual engine::Rect bounding() const = 0;
    virtual void set_bounding(const engine::Rect& value) = 0;
    virtual std::shared_ptr<NodeKnob> parent_NodeKnob() const = 0;
    virtual void set_parent_NodeKnob(std::shared_ptr<NodeKnob> value) = 0;
    virtual std::shared_ptr<NodeKnob> subBehaviors_NodeKnob() const = 0;
    virtual void set_subBehaviors_NodeKnob(std::shared_ptr<NodeKnob> value) = 0;
    // A mutable reference, so a caller changes the node's handler in place; these two need no
    // setter, unlike the knob click handlers below.
    virtual OnContextClickHandler& OnContextClick() = 0;
    virtual OnNodeKnobRemoveHandler& OnRemoveKnob() = 0;
    virtual bool isDragging() const = 0;
    virtual void set_isDragging(bool value) = 0;
    virtual bool isSelected() const = 0;
    virtual void set_isSelected(bool value) = 0;
    virtual bool isSearch() const = 0;
    virtual void set_isSearch(bool value) = 0;
    virtual OnNodeKnobClickHandler _ParentKnobClickHandle() const = 0;
    virtual void set_ParentKnobClickHandle(OnNodeKnobClickHandler value) = 0;
    virtual OnNodeKnobClickHandler _SubBehaviorKnobClickHandler() const = 0;
    virtual void set_SubBehaviorKnobClickHandler(OnNodeKnobClickHandler value) = 0;
    virtual engine::GUIStyle nodeStyle() const = 0;
    virtual void set_nodeStyle(const engine::GUIStyle& value) = 0;

    virtual void AddKnob(const std::string& title, NodeKnobType type, float labelOffset) = 0;
    virtual void AddKnobWithEvent(const std::string& title, NodeKnobType type, int index,
                                  float labelOffset) = 0;
    virtual void RemoveKnob(NodeKnobType type, const std::shared_ptr<NodeKnob>& knob) = 0;
    virtual void RegisterKnobEvent(NodeKnobType type, OnNodeKnobClickHandler handler) = 0;
    virtual void Drag(const engine::Vector2& delta) = 0;
    virtual void Render(bool onGUI, EnemyBehavior* node) = 0;
    virtual bool ProcessEvent(engine::Event& e) = 0;
    virtual void OnNodeGUI(EnemyBehavior* node) = 0;
    virtual engine::Vector2 OnCreate() = 0;
};
