#include "data/StatValue.h"

namespace GrimholdTest {

size_t StatValue::Hash() const {
    // 0.0 and -0.0 compare equal, so they must hash alike.
    float value = Value == 0 ? 0.0f : Value;
    size_t a = std::hash<int>()(static_cast<int>(Type));
    size_t b = std::hash<float>()(value);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

}  // namespace GrimholdTest
