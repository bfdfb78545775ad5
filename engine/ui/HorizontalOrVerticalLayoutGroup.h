#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one line, each keeping its own size (or, with childControl on the cross axis,
// stretched to the group's inner size), separated by spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlCross = false;

    void SetLayout() override;
    void Fields(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace engine
