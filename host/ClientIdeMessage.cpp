/*
 * Receives the host's messages and passes each to whoever waits for it. Answers complete the
 * callbacks that ClientIdeSystem stored here beforehand: single slots for a video and for resource
 * paths, a first-in, first-out queue for channel requests. Advert records are parsed and given to
 * a view found in the world. The channel switches live here as fields; callChannel replaces them
 * together through Commit, and Current reads them back as one record.
 */
#include "host/ClientIdeMessage.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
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
    // The empty std::string picks the overload with a parameter; a literal "" would convert to
    // bool instead and send "TestonReady". Ready goes out last, so an answer arriving during the
    // call is not wiped by the resets above.
    ClientIdeSystem::Control(ClientIde::Ready, std::string());
}

void ClientIdeMessage::OnEnable() {
    engine::World::Get().sceneLoaded.Add(this, &ClientIdeMessage::AfterSceneLoad);
}

void ClientIdeMessage::OnDisable() {
    // Undoes OnEnable's Add with the same object and method, so the event stops calling a disabled
    // bridge.
    engine::World::Get().sceneLoaded.Remove(this, &ClientIdeMessage::AfterSceneLoad);
}

void ClientIdeMessage::AfterSceneLoad(engine::Scene* scene, engine::LoadSceneMode mode) {
    MyADManager::Instance().AtferSceneLoad(scene, mode);
}

void ClientIdeMessage::callMsg(const std::string& info) {
    engine::Log::Message("接收成功");
    // An empty `info` is no answer: the video request stays pending. callFail has no such test and
    // completes on any text.
    if (info.empty() || !Action) return;
    // Cleared before the call, so a callback that asks for another video keeps its new request.
    auto done = std::move(Action);
    // A moved-from std::function is in an unspecified state, so it is set to null for later
    // `!Action` tests to hold.
    Action = nullptr;
    done(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    engine::Log::Message("err：" + engine::PrintableExcerpt(info));
    if (!Action) return;
    auto done = std::move(Action);
    Action = nullptr;
    done(false);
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
    // request still hears an answer instead of waiting for ever: the switches the bridge keeps, so
    // the buttons it sets agree with the bridge.
    if (ChannelObj::FromJson(info, read, error))
        Commit(read);
    else
        engine::Log::Error("渠道信息无法读取: {0}", engine::PrintableExcerpt(error));
    read = Current();
    if (ActionCh.empty()) return;
    // One message answers one request, the oldest. It leaves the queue before it runs, so a
    // callback may queue a new one.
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
    if (!ActionAb) return;
    if (paths.size() > kMaxAbPathText) {
        engine::Log::Error("资源路径过长: {0} bytes, at most {1}", paths.size(), kMaxAbPathText);
        return;
    }
    std::vector<std::string> list;
    size_t start = 0;
    // "a;b" gives "a" and "b": `start` runs 0, 2, 4, and 4 is past the size 3. "a;" gives "a" and
    // an empty entry, because `start` 2 still equals the size. An empty text skips the loop and
    // delivers an empty list.
    while (start <= paths.size() && !paths.empty()) {
        // Tested before a path is added, so 4096 paths pass and a 4097th refuses the whole text.
        if (list.size() == kMaxAbPaths) {
            engine::Log::Error("资源路径过多: more than {0}", kMaxAbPaths);
            return;
        }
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
    engine::Log::Error("{0}: {1}", failure, engine::PrintableExcerpt(error));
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
    // Only the exact text "true" shows the icon; "True" or "1" hides it.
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
    // The base class visits its own fields first. The pending callbacks are not visited at all.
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
