/*
 * Builds the engine's table of host components: for each class its text name, its base type and
 * the text names under which its methods can be called as messages. The names are plain strings,
 * separate from the C++ identifiers, so whatever refers to a component or message by name depends
 * on the spelling here and not on the method's own name. RegisterHostTypes also joins the windows'
 * advert requests to MyADManager, so one call sets up both routes by which a button or a window
 * reaches the advert code.
 */
#include "host/HostTypes.h"

#include "engine/core/TypeRegistry.h"
#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/ADEvent.h"
#include "host/AdShowIcon.h"
#include "host/ClientIdeMessage.h"
#include "host/InfoLink.h"
#include "host/MyADEvent.h"
#include "host/MyADManager.h"
#include "host/QADMask.h"
#include "host/QPPDetails.h"
#include "host/QPrivacyPolicy.h"
#include "host/ShowInfo.h"
#include "host/ShowInfoBtn.h"
#include "host/loading.h"

void RegisterHostTypes() {
    using namespace MyAd;
    auto& r = engine::TypeRegistry::Instance();
    // The message name and the method name differ once in this list: "callAbPath" runs
    // callAbPathText. This is also the only registration in the function marked Single.
    r.Register<ClientIdeMessage, engine::Behaviour>("ClientIdeMessage")
        .Single()
        .Message("callMsg", &ClientIdeMessage::callMsg)
        .Message("callFail", &ClientIdeMessage::callFail)
        .Message("callChannel", &ClientIdeMessage::callChannel)
        .Message("callAbPath", &ClientIdeMessage::callAbPathText)
        .Message("callNaviteData", &ClientIdeMessage::callNaviteData)
        .Message("callIconNaviteData", &ClientIdeMessage::callIconNaviteData)
        .Message("IconSetActive", &ClientIdeMessage::IconSetActive)
        .Message("hideNavite", &ClientIdeMessage::hideNavite)
        .Message("hideIconNavite", &ClientIdeMessage::hideIconNavite);
    // Registered ahead of the two views that name it as their base. The class has pure virtual
    // methods, so it cannot be created itself; its entry carries the click, download and close
    // messages that both views have in common. onCallNativeClose gets no message name here.
    r.Register<NativeAdView, engine::Behaviour>("NativeAdView")
        .Message("clickNativeBtn", &NativeAdView::clickNativeBtn)
        .Message("onNativeDownload", &NativeAdView::onNativeDownload)
        .Message("onNativeClose", &NativeAdView::onNativeClose)
        .Message("clickNativeCloseBg", &NativeAdView::clickNativeCloseBg)
        .Message("clickNativeTextGroup", &NativeAdView::clickNativeTextGroup);
    // The base given here is NativeAdView, matching the C++ inheritance, so only the message the
    // card view adds is listed.
    r.Register<ADCanvasInfo, NativeAdView>("ADCanvasInfo").Message("Func", &ADCanvasInfo::Func);
    r.Register<ADCanvasIconInfo, NativeAdView>("ADCanvasIconInfo")
        .Message("setIconShow", &ADCanvasIconInfo::setIconShow);
    r.Register<QADMask, engine::Behaviour>("QADMask").Message("Show", &QADMask::Show);
    r.Register<MyADEvent, engine::Behaviour>("MyADEvent")
        .Message("ShowQuit", &MyADEvent::ShowQuit)
        .Message("ShowYszc", &MyADEvent::ShowYszc)
        .Message("ShowADInterstitialTest", &MyADEvent::ShowADInterstitialTest)
        .Message("ShowADLogout", &MyADEvent::ShowADLogout)
        .Message("ShowAd105", &MyADEvent::ShowAd105)
        .Message("ShowAd105Test", &MyADEvent::ShowAd105Test)
        .Message("ShowAd101", &MyADEvent::ShowAd101)
        .Message("RandAd", &MyADEvent::RandAd)
        .Message("ShowAd106", &MyADEvent::ShowAd106)
        .Message("ShowAd108", &MyADEvent::ShowAd108)
        .Message("ShowAd103", &MyADEvent::ShowAd103)
        .Message("GotoMain", &MyADEvent::GotoMain);
    r.Register<ADEvent, engine::Behaviour>("ADEvent")
        .Message("More", &ADEvent::More)
        .Message("yinsi", &ADEvent::yinsi)
        .Message("Quit", &ADEvent::Quit)
        .Message("OnOtherEvent", &ADEvent::OnOtherEvent)
        .Message("PlayGame", &ADEvent::PlayGame)
        .Message("Logout", &ADEvent::Logout);
    r.Register<AdShowIcon, engine::Behaviour>("AdShowIcon").Message("ChengeShow", &AdShowIcon::ChengeShow);
    r.Register<loading, engine::Behaviour>("loading").Message("Back", &loading::Back);
    r.Register<QPrivacyPolicy, engine::Behaviour>("QPrivacyPolicy")
        .Message("ShowInfo", &QPrivacyPolicy::ShowInfo)
        .Message("SetText", &QPrivacyPolicy::SetText)
        .Message("showPP", &QPrivacyPolicy::showPP)
        .Message("onEnter", &QPrivacyPolicy::onEnter)
        .Message("onExit", &QPrivacyPolicy::onExit)
        .Message("openGame", &QPrivacyPolicy::openGame);
    r.Register<ShowInfo, engine::Behaviour>("ShowInfo").Message("Close", &ShowInfo::Close);
    r.Register<InfoLink, engine::Behaviour>("InfoLink")
        .Message("OnclickLink", &InfoLink::OnclickLink)
        .Message("OnclickNamedLink", &InfoLink::OnclickNamedLink);
    // Registered by name alone, with no message of its own.
    r.Register<ShowInfoBtn, engine::Behaviour>("ShowInfoBtn");
    r.Register<QPPDetails, engine::Behaviour>("QPPDetails")
        .Message("show", &QPPDetails::show)
        .Message("hide", &QPPDetails::hide);
    // Sets the hook functions only; the manager is looked up when a window makes a request.
    MyADManager::InstallWindowHooks();
}
