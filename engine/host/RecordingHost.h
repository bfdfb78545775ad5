#pragma once
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

// Records every call and answers nothing; tests play the host's side through the bridge.
class RecordingHost final : public Host {
public:
    struct Call {
        std::string method, arg;
        bool hasArg = true;  // false for a call without an argument
        bool operator==(const Call&) const = default;
    };

    void OnCall(HostBridge&, const std::string& method, const std::string& arg) override {
        calls.push_back({method, arg});
    }
    void OnCallWithoutArg(HostBridge&, const std::string& method) override {
        calls.push_back({method, "", false});
    }
    // The methods called, in order.
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.method);
        return out;
    }

    std::vector<Call> calls;
};

}  // namespace engine
