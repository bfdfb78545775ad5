/*
 * Answers host calls inside the process by posting ready-made messages back to one named object.
 * OnCall chooses the reply by method name and gives it to the bridge's Post with the fixed delay,
 * so a reply arrives from the bridge's PreFrame and not from within the call that asked for it.
 */
#include "engine/host/LoopbackHost.h"

#include <nlohmann/json.hpp>

#include "engine/host/HostBridge.h"

namespace engine {

LoopbackHost::LoopbackHost(std::string messageObject, std::string pictureUrl, double delaySeconds)
    : object_(std::move(messageObject)), pictureUrl_(std::move(pictureUrl)), delay_(delaySeconds) {}

const char* LoopbackHost::ChannelMessage() {
    // The two adjacent raw literals join into one JSON text with static lifetime, so the returned
    // pointer stays valid.
    return R"({"channelName":"test","mail":"service@grimhold.test","moreGames":true,"ysclBtn":true,)"
           R"("showMail":true,"showAdIcon":false,"showExit":true,"showLogout":true,"platform":"Pc"})";
}

void LoopbackHost::OnCall(HostBridge& bridge, const std::string& method, const std::string& arg) {
    if (method == "onChannelInfo") {
        bridge.Post(object_, "callChannel", ChannelMessage(), delay_);
    } else if (method == "ADShowVideo" || method == "TestADShowVideo") {
        bridge.Post(object_, "callMsg", "ok", delay_);
    } else if (method == "ADShowNative" || method == "TestADShowNative") {
        // The counter goes up before use, so two requests with argument "5" get the ids
        // "loopback-5-1" and "loopback-5-2" if they are the first two.
        nlohmann::json item = {{"adId", "loopback-" + arg + "-" + std::to_string(++adverts_)},
                               {"title", "Grimhold"},
                               {"source", "loopback"},
                               {"clickBtnTxt", "查看"},
                               {"imgUrlList", nlohmann::json::array({pictureUrl_})},
                               {"creativeType", 2}};
        // A braced list made up of pairs that start with a string becomes a JSON object, as
        // "config" does. The list of adverts is therefore spelled out with json::array, which
        // keeps it an array even with one entry.
        nlohmann::json record = {{"code", 200},
                                 {"adList", nlohmann::json::array({item})},
                                 {"config",
                                  {{"closeBgBtn", false},
                                   {"isTest", true},
                                   {"isTextBtn", false},
                                   {"closeBtnWidth", 60},
                                   {"closeBtnHeight", 60},
                                   {"closePosX", 480},
                                   {"closePosY", 20}}}};
        bridge.Post(object_, "callNaviteData", record.dump(), delay_);
    }
}

}  // namespace engine
