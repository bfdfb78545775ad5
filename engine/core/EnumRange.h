#pragma once
#include <type_traits>

namespace engine {

// An enumeration read from outside data (content fields, animation event arguments) declares its
// values beside it: a constexpr `EnumRange(T)` giving the lowest and highest of a gapless run, or
// for one with gaps a constexpr `EnumValues(T)` giving every value. A value it lacks is refused
// where it is read.
template <class T>
concept HasEnumRange = std::is_enum_v<T> &&(
    requires { EnumRange(T{}); } || requires { EnumValues(T{}); });

template <class T>
requires HasEnumRange<T>
constexpr bool InEnumRange(long long raw) {
    if constexpr (requires { EnumValues(T{}); }) {
        for (T v : EnumValues(T{}))
            if (raw == static_cast<long long>(v)) return true;
        return false;
    } else {
        auto [lowest, highest] = EnumRange(T{});
        return raw >= static_cast<long long>(lowest) && raw <= static_cast<long long>(highest);
    }
}

}  // namespace engine
