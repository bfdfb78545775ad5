#pragma once

namespace engine {

// Easing curves. Every curve maps 0 to 0 and 1 to 1; the "In" half accelerates, "Out" decelerates.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
};

struct Easing {
    // The curve a tween uses unless told otherwise.
    static constexpr Ease Default = Ease::OutQuad;
    // The eased fraction for a linear fraction t in [0, 1] (t is clamped).
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
