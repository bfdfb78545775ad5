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
    // A call that carries no argument at all (the older advert calls); none of them is answered.
    virtual void OnCallWithoutArg(HostBridge& /*bridge*/, const std::string& /*method*/) {}
};

}  // namespace engine
