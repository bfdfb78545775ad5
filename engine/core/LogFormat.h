/*
 * Teaches fmt to print the engine's vectors and rotations, and turns object pointers into text
 * before fmt sees them. Log::Format passes each argument through LogArg, which picks a branch by
 * static type at compile time.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/MathFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Log texts print vectors as "(x.xx, y.yy, z.zz)" and objects as "Name (Type)".
template <>
struct fmt::formatter<engine::Vector3> : fmt::formatter<std::string> {
    // Inheriting the string formatter brings its parsing of width and alignment along, so
    // "{0:>20}" pads the whole vector as one piece of text.
    auto format(const engine::Vector3& v, format_context& ctx) const {
        return fmt::formatter<std::string>::format(engine::ToString(v), ctx);
    }
};
template <>
struct fmt::formatter<engine::Vector2> : fmt::formatter<std::string> {
    auto format(const engine::Vector2& v, format_context& ctx) const {
        return fmt::formatter<std::string>::format(engine::ToString(v), ctx);
    }
};
template <>
struct fmt::formatter<engine::Quaternion> : fmt::formatter<std::string> {
    auto format(const engine::Quaternion& v, format_context& ctx) const {
        return fmt::formatter<std::string>::format(engine::ToString(v), ctx);
    }
};

namespace engine {
std::string ObjectText(const Object* object);
}

namespace engine {
// Arguments are prepared before formatting: objects (by pointer or handle) print as "Name (Type)".
template <class T>
decltype(auto) LogArg(T&& value) {
    using D = std::remove_cvref_t<T>;
    // The class pointed to must be complete where the log call stands, since is_base_of needs its
    // definition. Other values pass through by reference, kept by decltype(auto).
    if constexpr (std::is_pointer_v<D> &&
                  std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return ObjectText(value);
    else if constexpr (std::is_same_v<D, std::nullptr_t>)
        return std::string("null");
    else
        return std::forward<T>(value);
}
}  // namespace engine
