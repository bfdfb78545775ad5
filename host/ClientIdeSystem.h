#pragma once
#include <functional>
#include <string>
#include <vector>

#include "host/ChannelObj.h"

namespace MyAd {

// Calls into the host activity by method name with exactly one string. A set test flag puts "Test"
// before the name.
class ClientIdeSystem {
public:
    using BoolCallback = std::function<void(bool)>;
    using ChannelCallback = std::function<void(ChannelObj)>;
    using PathsCallback = std::function<void(std::vector<std::string>)>;

    static void Control(const std::string& name);
    static void Control(const std::string& name, const std::string& parameter);
    static void Control(const std::string& name, bool test);
    static void Control(const std::string& name, const std::string& parameter, bool test);
    static void Control(const std::string& name, const std::string& parameter, BoolCallback callback);
    static void Control(const std::string& name, const std::string& parameter, bool test,
                        BoolCallback callback);
    static void Control(const std::string& name, ChannelCallback callback);
    static void Control(const std::string& name, const std::string& parameter, ChannelCallback callback);
    static void Control(const std::string& name, PathsCallback callback);

    // Calls `name` on the host with its one argument (logged by the bridge; dropped without one).
    static void ClientCell(const std::string& name, const std::string& parameter);

    // With no bridge object nothing can answer a rewarded video: its caller hears a failure after
    // this many milliseconds of unscaled time.
    static constexpr int kVideoTimeoutMs = 15000;

private:
    static void General(const std::string& name, const std::string& parameter, BoolCallback callback);
    static void ChannelRequest(const std::string& name, const std::string& parameter,
                               ChannelCallback callback);
    static void PathRequest(const std::string& name, const std::string& parameter, PathsCallback callback);
};

}  // namespace MyAd
