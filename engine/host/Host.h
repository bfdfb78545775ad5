#pragma once
#include <string>

namespace engine {

class HostBridge;

// The application that hosts the game: it receives calls by method name with one string and may
// answer through the bridge with messages to named scene objects.
class Host {
public:
    virtual ~Host() = default;
    virtual void OnCall(HostBridge& bridge, const std::string& method, const std::string& arg) = 0;
};

}  // namespace engine
