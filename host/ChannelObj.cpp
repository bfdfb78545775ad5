/*
 * Turns the host's channel message, a JSON text, into a ChannelObj. FromJson first checks the
 * types of the keys it knows and gathers their values in a local record, then has ParseChannel and
 * ParsePlatform translate the two names through fixed tables. The caller's record is written only
 * after every check has passed, so a message is taken whole or not at all.
 */
#include "host/ChannelObj.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace MyAd {

namespace {

// The match is exact and case-sensitive: "vivo" is found, "Vivo" is not, and `out` keeps its value
// on a miss. N is deduced, so a table can grow without a count to update.
template <class E, size_t N>
bool ByName(const std::pair<const char*, E> (&names)[N], const std::string& name, E& out) {
    for (const auto& [n, e] : names)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

}  // namespace

bool ParseChannel(const std::string& name, Channel& out) {
    static const std::pair<const char*, Channel> names[] = {
        {"Null", Channel::Null},
        {"vivo", Channel::vivo},
        {"huawei", Channel::huawei},
        {"huawei_o", Channel::huawei_o},
        {"huawei_blank", Channel::huawei_blank},
        {"test", Channel::test},
        {"xiaomi", Channel::xiaomi},
        {"oppo", Channel::oppo},
        {"vivo_rpk", Channel::vivo_rpk},
        {"vivo_o_rpk", Channel::vivo_o_rpk},
        {"oppo_rpk", Channel::oppo_rpk},
        {"oppo_o_rpk", Channel::oppo_o_rpk},
        {"xiaomi_rpk", Channel::xiaomi_rpk},
        {"xiaomi_o_rpk", Channel::xiaomi_o_rpk},
        {"huawei_rpk", Channel::huawei_rpk},
        {"huawei_o_rpk", Channel::huawei_o_rpk},
        {"wx", Channel::wx},
        {"other", Channel::other},
    };
    return ByName(names, name, out);
}

bool ParsePlatform(const std::string& name, Platform& out) {
    static const std::pair<const char*, Platform> names[] = {
        {"Android", Platform::Android}, {"Ios", Platform::Ios},     {"WebGL", Platform::WebGL},
        {"Rpk", Platform::Rpk},         {"Ohter", Platform::Ohter}, {"Pc", Platform::Pc},
        {"Null", Platform::Null},
    };
    return ByName(names, name, out);
}

bool ChannelObj::FromJson(const std::string& text, ChannelObj& out, std::string& error) {
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // fails the next test, as an array does.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the channel message is not a JSON object";
        return false;
    }
    ChannelObj read;
    auto string = [&](const char* key, std::string& field) {
        auto it = json.find(key);
        // A null text counts as missing. The `flag` reader makes no such exception: null there is
        // a wrong type.
        if (it == json.end() || it->is_null()) return true;
        if (!it->is_string()) {
            error = std::string("\"") + key + "\" is not a text";
            return false;
        }
        field = it->get<std::string>();
        return true;
    };
    auto flag = [&](const char* key, bool& field) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_boolean()) {
            error = std::string("\"") + key + "\" is not true or false";
            return false;
        }
        field = it->get<bool>();
        return true;
    };
    std::string channelName, platformName;
    // The chain stops at the first key that fails, so `error` describes that one.
    if (!string("channelName", channelName) || !string("mail", read.mail) ||
        !flag("moreGames", read.moreGames) || !flag("ysclBtn", read.ysclBtn) ||
        !flag("showMail", read.showMail) || !flag("showAdIcon", read.showAdIcon) ||
        !flag("showExit", read.showExit) || !flag("showLogout", read.showLogout) ||
        !string("platform", platformName))
        return false;
    // A missing key skips the lookup and leaves Channel::Null. A key that is present with an empty
    // text is looked up and refused.
    if (json.contains("channelName") && !ParseChannel(channelName, read.initChannel)) {
        error = "\"channelName\" names no channel: \"" + channelName + "\"";
        return false;
    }
    if (json.contains("platform") && !ParsePlatform(platformName, read.platform)) {
        error = "\"platform\" names no platform: \"" + platformName + "\"";
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace MyAd
