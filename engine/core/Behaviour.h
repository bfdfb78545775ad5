#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component with an enabled flag.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool IsEnabledFlag() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine
