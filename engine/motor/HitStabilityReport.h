#pragma once

namespace engine {

// What the motor concluded about one hit; the controller may overrule it.
struct HitStabilityReport {
    bool IsStable = false;
};

}  // namespace engine
