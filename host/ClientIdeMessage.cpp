#include "host/ClientIdeMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/MyADManager.h"
#include "host/VobNaviteAdData.h"

namespace MyAd {

void ClientIdeMessage::OnStart() {
    initChannel = Channel::Null;
    showMail = moreGames = ysclBtn = showAdIcon = showLogout = false;
    mail.clear();
    platform = Platform::Null;
    ClientIdeSystem::Control(ClientIde::Ready, std::string());
}

void ClientIdeMessage::OnEnable() {
    engine::World::Get().sceneLoaded.Add(this, &ClientIdeMessage::AfterSceneLoad);
}

void ClientIdeMessage::OnDisable() {
    engine::World::Get().sceneLoaded.Remove(this, &ClientIdeMessage::AfterSceneLoad);
}

void ClientIdeMessage::AfterSceneLoad(engine::Scene* scene, engine::LoadSceneMode mode) {
    MyADManager::Instance().AtferSceneLoad(scene, mode);
}

void ClientIdeMessage::AddVideoRequest(std::function<void(bool)> callback, int timeoutMs) {
    Action.push_back({std::move(callback), engine::Time::unscaledTimeAsDouble() + timeoutMs / 1000.0});
}

void ClientIdeMessage::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    while (!Action.empty() && Action.front().deadline <= now) {
        VideoRequest expired = std::move(Action.front());
        Action.pop_front();
        engine::Log::Warning("视频广告没有回应: {0} ms", ClientIdeSystem::kVideoTimeoutMs);
        if (expired.callback) expired.callback(false);
    }
}

void ClientIdeMessage::callMsg(const std::string& info) {
    engine::Log::Message("接收成功");
    if (info.empty() || Action.empty()) return;
    VideoRequest done = std::move(Action.front());
    Action.pop_front();
    if (done.callback) done.callback(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    engine::Log::Message("err：" + info);
    if (Action.empty()) return;
    VideoRequest done = std::move(Action.front());
    Action.pop_front();
    if (done.callback) done.callback(false);
}

ChannelObj ClientIdeMessage::Current() const {
    return ChannelObj(initChannel, platform, mail, moreGames, ysclBtn, showMail, showAdIcon, showLogout,
                      showExit);
}

void ClientIdeMessage::Commit(const ChannelObj& c) {
    initChannel = c.initChannel;
    mail = c.mail;
    moreGames = c.moreGames;
    ysclBtn = c.ysclBtn;
    showMail = c.showMail;
    showAdIcon = c.showAdIcon;
    showExit = c.showExit;
    showLogout = c.showLogout;
    platform = c.platform;
}

void ClientIdeMessage::callChannel(const std::string& info) {
    if (info.empty()) {
        engine::Log::Message("使用默认参数");
        return;
    }
    ChannelObj read;
    std::string error;
    // Read whole before anything changes: a bad message keeps the old switches, and a waiting
    // request still hears an answer (the defaults) instead of waiting for ever.
    if (ChannelObj::FromJson(info, read, error)) {
        Commit(read);
        read = Current();
    } else {
        engine::Log::Error("渠道信息无法读取: {0}", error);
        read = ChannelObj();
    }
    if (ActionCh.empty()) return;
    auto callback = std::move(ActionCh.front());
    ActionCh.pop_front();
    if (callback) callback(read);
}

void ClientIdeMessage::callAbPath(const std::vector<std::string>& paths) {
    if (!ActionAb) return;
    auto callback = std::move(ActionAb);
    ActionAb = nullptr;
    callback(paths);
}

void ClientIdeMessage::callAbPathText(const std::string& paths) {
    std::vector<std::string> list;
    size_t start = 0;
    while (start <= paths.size() && !paths.empty()) {
        size_t end = paths.find(';', start);
        if (end == std::string::npos) end = paths.size();
        list.push_back(paths.substr(start, end - start));
        start = end + 1;
    }
    callAbPath(list);
}

namespace {

// A record from the host; a malformed one is logged with its reason and shows nothing.
bool ReadAdvert(const std::string& info, VobNaviteAdData& data, const char* failure) {
    std::string error;
    if (VobNaviteAdData::FromJson(info, data, error)) return true;
    engine::Log::Error("{0}: {1}", failure, error);
    return false;
}

template <class View>
View* FindView() {
    return engine::World::Get().FindObjectOfType<View>(true);
}

}  // namespace

void ClientIdeMessage::callNaviteData(const std::string& info) {
    engine::Log::Message("接受到调用命令================>");
    VobNaviteAdData data;
    if (!ReadAdvert(info, data, "原生加载失败")) return;
    if (ADCanvasInfo* view = FindView<ADCanvasInfo>())
        view->showNativeAD(data, info);
    else
        engine::Log::Message("请添加广告预制体");
}

void ClientIdeMessage::callIconNaviteData(const std::string& info) {
    VobNaviteAdData data;
    if (!ReadAdvert(info, data, "原生ICON加载失败")) return;
    if (ADCanvasIconInfo* view = FindView<ADCanvasIconInfo>())
        view->showNativeAD(data, info);
    else
        engine::Log::Message("请添加广告预制体");
}

void ClientIdeMessage::IconSetActive(const std::string& type) {
    if (ADCanvasIconInfo* view = FindView<ADCanvasIconInfo>()) view->setIconShow(type == "true");
}

void ClientIdeMessage::hideNavite() {
    if (ADCanvasInfo* view = FindView<ADCanvasInfo>())
        view->onCallNativeClose();
    else
        engine::Log::Message("请添加广告预制体");
}

void ClientIdeMessage::hideIconNavite() {
    if (ADCanvasIconInfo* view = FindView<ADCanvasIconInfo>())
        view->onCallNativeClose();
    else
        engine::Log::Message("请添加ICON广告预制体");
}

void ClientIdeMessage::Fields(engine::FieldVisitor& v) {
    MonoSingleton<ClientIdeMessage>::Fields(v);
    v("initChannel", initChannel);
    v("mail", mail);
    v("showMail", showMail);
    v("moreGames", moreGames);
    v("ysclBtn", ysclBtn);
    v("showAdIcon", showAdIcon);
    v("showLogout", showLogout);
    v("showExit", showExit);
    v("showAdView", showAdView);
    v("showAdIconView", showAdIconView);
    v("platform", platform);
}

}  // namespace MyAd
