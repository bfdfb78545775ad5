#pragma once
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A canvas of 1000 x 1000 units.
inline engine::GameObject* MakeCanvas(engine::World& world, const char* name = "Canvas", int order = 0) {
    engine::GameObject* go = world.CreateGameObject(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1000, 1000};
    canvas->sortingOrder = order;
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A rectangle of `size` centred at `centre` of its parent's rectangle (anchored at the parent's
// lower-left corner), with an image when `image` is set.
inline engine::GameObject* MakeRect(engine::World& world, const char* name, engine::GameObject* parent,
                                    engine::Vector2 centre, engine::Vector2 size, bool image = true) {
    engine::GameObject* go = world.CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->set_anchoredPosition(centre);
    if (image) go->AddComponent<engine::Image>();
    return go;
}

}  // namespace uitest
