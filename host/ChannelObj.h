#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace MyAd {

// The app-store channel a build belongs to, as the host reports it.
enum class Channel : int32_t {
    Null = 0,
    vivo = 1,
    huawei = 2,
    huawei_o = 3,
    huawei_blank = 4,
    test = 5,
    xiaomi = 6,
    oppo = 7,
    vivo_rpk = 8,
    vivo_o_rpk = 9,
    oppo_rpk = 10,
    oppo_o_rpk = 11,
    xiaomi_rpk = 12,
    xiaomi_o_rpk = 13,
    huawei_rpk = 14,
    huawei_o_rpk = 15,
    wx = 16,
    other = 17,
};
constexpr std::pair<Channel, Channel> EnumRange(Channel) {
    return {Channel::Null, Channel::other};
}

enum class Platform : int32_t { Android = 0, Ios = 1, WebGL = 2, Rpk = 3, Ohter = 4, Pc = 5, Null = 6 };
constexpr std::pair<Platform, Platform> EnumRange(Platform) {
    return {Platform::Android, Platform::Null};
}

// The member named `name`; false when none is.
bool ParseChannel(const std::string& name, Channel& out);
bool ParsePlatform(const std::string& name, Platform& out);

// The host's channel switches, as handed to a channel request.
struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    Platform platform = Platform::Null;

    ChannelObj() = default;
    ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn,
               bool showMail, bool showAdIcon, bool showLogout, bool showExit)
        : initChannel(initChannel),
          mail(std::move(mail)),
          moreGames(moreGames),
          ysclBtn(ysclBtn),
          showMail(showMail),
          showAdIcon(showAdIcon),
          showLogout(showLogout),
          showExit(showExit),
          platform(platform) {}

    // Reads a channel message: a JSON object whose keys name the fields ("channelName" for
    // initChannel); a missing key gives the field's default. False with `error` set for text that
    // is not such an object, a value of the wrong type or a name outside its enumeration; `out` is
    // then untouched.
    static bool FromJson(const std::string& text, ChannelObj& out, std::string& error);
};

}  // namespace MyAd
