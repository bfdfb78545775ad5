#pragma once
#include <string>

#include "engine/host/Host.h"

namespace engine {

// Stands in for the host application on desktop runs and answers as it would, each answer after
// `delaySeconds` of unscaled time: "onChannelInfo" with a channel message, rewarded videos with
// success, native adverts with an advert record whose picture is `pictureUrl`. Everything else
// ("onReady", interstitials, dialogs, log-out) is taken without an answer: those calls carry no
// callback in the protocol.
class LoopbackHost final : public Host {
public:
    LoopbackHost(std::string messageObject, std::string pictureUrl, double delaySeconds = 0.5);

    void OnCall(HostBridge& bridge, const std::string& method, const std::string& arg) override;

    // The channel message it answers "onChannelInfo" with.
    static const char* ChannelMessage();

private:
    std::string object_;
    std::string pictureUrl_;
    double delay_;
    int adverts_ = 0;
};

}  // namespace engine
