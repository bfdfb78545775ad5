#pragma once
#include <string>

namespace MyAd {

// Scene loads the advert buttons ask for. A scene the build does not contain is refused with an
// error and the game stays where it is; false then.
struct AdScene {
    static bool Load(const std::string& name);
    static bool Load(int buildIndex);
};

}  // namespace MyAd
