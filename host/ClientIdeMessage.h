#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/MonoSingleton.h"
#include "host/ChannelObj.h"

namespace MyAd {

// The scene object the host's messages reach: it completes the pending callbacks (rewarded videos,
// channel requests, resource paths) and hands native-advert records to the advert views.
class ClientIdeMessage : public MonoSingleton<ClientIdeMessage> {
public:
    // The rewarded video waiting for the host's answer: a new request replaces it. It waits as long
    // as the advert plays; only the host's own answer (success or failure) completes it.
    std::function<void(bool)> Action;
    std::deque<std::function<void(ChannelObj)>> ActionCh;
    std::function<void(std::vector<std::string>)> ActionAb;
    Channel initChannel = Channel::Null;
    std::string mail;
    bool showMail = false;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showAdView = false;
    bool showAdIconView = false;
    Platform platform = Platform::Null;

    void callMsg(const std::string& info);
    void callFail(const std::string& info);
    void callChannel(const std::string& info);
    void callAbPath(const std::vector<std::string>& paths);
    // The host sends its resource paths as one text, the paths separated by ";". Read only while a
    // request waits, and refused past these limits.
    void callAbPathText(const std::string& paths);
    static constexpr size_t kMaxAbPathText = 1u << 20;
    static constexpr size_t kMaxAbPaths = 4096;

    void callNaviteData(const std::string& info);
    void callIconNaviteData(const std::string& info);
    void IconSetActive(const std::string& type);
    void hideNavite();
    void hideIconNavite();

    // The switches as a channel record.
    ChannelObj Current() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    void Commit(const ChannelObj& c);
    void AfterSceneLoad(engine::Scene* scene, engine::LoadSceneMode mode);
};

}  // namespace MyAd
