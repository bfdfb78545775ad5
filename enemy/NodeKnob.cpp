/*
 * Draws a knob against its canvas node's rectangle and keeps weak links to other knobs.
 */
#include "enemy/NodeKnob.h"

#include <algorithm>

#include "enemy/AICanvasNode.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"

std::shared_ptr<NodeKnob> NodeKnob::Create(const std::string& uid, const std::string& title,
                                           ::AICanvasNode* aiCanvasNode, NodeKnobType type,
                                           float labelOffset) {
    // Built through make_shared, because shared_from_this works only on an object that a
    // shared_ptr owns.
    auto knob = std::make_shared<NodeKnob>();
    knob->Initialize(uid, title, aiCanvasNode, type, labelOffset);
    return knob;
}

void NodeKnob::Initialize(const std::string& uid_, const std::string& title_, ::AICanvasNode* aiCanvasNode_,
                          NodeKnobType type_, float labelOffset_) {
    uid = uid_;
    title = title_;
    aiCanvasNode = aiCanvasNode_;
    type = type_;
    labelOffset = labelOffset_;
}

void NodeKnob::Render(float /*offsetY*/, const engine::Rect& /*BehaviorBounding*/) {
    if (!aiCanvasNode) {
        engine::Log::Error("NodeKnob {0} has no canvas node to sit on", uid);
        return;
    }
    engine::Rect node = aiCanvasNode->bounding();
    // Recomputed on each draw, so the knob follows its node. With a node at x 100, y 50, 200 wide
    // and 80 high, a 30 by 30 knob lands at x 100 + 100 - 15 = 185, and at y 130 for "S" or y 20
    // for "P".
    bounding.x = node.x + node.width * 0.5f - bounding.width * 0.5f;
    std::string caption;
    switch (type) {
        case NodeKnobType::SubBehavior:
            bounding.y = node.y + node.height;
            caption = "S";
            break;
        case NodeKnobType::Parent:
            bounding.y = node.y - bounding.height;
            caption = "P";
            break;
    }
    if (engine::GUI::Button(bounding, caption)) OnClick.Raise(this);
}

// Links one way only and does not look for duplicates, so a knob added twice needs two removals.
void NodeKnob::AddConnection(const std::shared_ptr<NodeKnob>& knob) {
    connectionKnobs.push_back(knob);
}

void NodeKnob::RemoveConnection(const std::shared_ptr<NodeKnob>& knob) {
    // An expired link locks to null, so passing a null knob drops the first expired entry.
    auto it = std::find_if(connectionKnobs.begin(), connectionKnobs.end(),
                           [&knob](const std::weak_ptr<NodeKnob>& k) { return k.lock() == knob; });
    if (it != connectionKnobs.end()) connectionKnobs.erase(it);
}

void NodeKnob::ClearConnection() {
    connectionKnobs.clear();
}
