#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

// One story text with its title.
class StoryItemDefine {
public:
    std::string name;
    std::string context;

    void Fields(engine::FieldVisitor& v) {
        v("name", name);
        v("context", context);
    }
};

// The story texts asset.
class SoryItem : public engine::DataAsset {
public:
    std::vector<StoryItemDefine> array;

    void Fields(engine::FieldVisitor& v) override { v("array", array); }
};
