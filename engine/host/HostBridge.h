#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PrintableText.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Host;
class World;

// The two-way string channel to the host application. Outgoing calls go to the host by method name
// with one string; incoming messages reach a named scene object's method through SendMessage on the
// frame loop. Every call and message is logged as a message, so a run's log shows the traffic.
// With no host set, calls are logged and go nowhere.
class HostBridge final : public WorldSystem {
public:
    explicit HostBridge(World& world);

    void SetHost(std::shared_ptr<Host> host) { host_ = std::move(host); }
    Host* host() const { return host_.get(); }

    // A call to the host's method `method` with its one argument.
    void Call(const std::string& method, const std::string& arg);
    // A call to the host's method `method` with no argument.
    void Call(const std::string& method);
    // A host message to `object`'s `method`, delivered at the first frame `delaySeconds` of unscaled
    // time from now (0: this frame, or the next one when posted after the bridge's turn).
    void Post(const std::string& object, const std::string& method, const std::string& arg,
              double delaySeconds = 0);
    // Delivers a host message now. An object that does not exist or does not take the method is
    // logged as an error; false then.
    bool Deliver(const std::string& object, const std::string& method, const std::string& arg);

    // Messages posted and not yet delivered.
    size_t pending() const { return pending_.size(); }

    // After the input system, so a scripted host line is delivered in the frame it comes due.
    int Order() const override { return 100; }
    void PreFrame() override;
    void Shutdown() override;

    // The longest argument text the log shows; the rest is counted.
    static constexpr size_t kMaxLoggedArg = kMaxExcerptBytes;

private:
    struct Pending {
        double due = 0;
        std::string object, method, arg;
    };
    World& world_;
    std::shared_ptr<Host> host_;
    std::vector<Pending> pending_;
};

}  // namespace engine
