#pragma once
#include <functional>
#include <string>

#include "engine/core/ProcessState.h"

// Calls from the windows into the advert layer, which is built on top of them and installs these at
// start-up. With no advert layer the requests are dropped and the windows go on at once; a rewarded
// video's completion then never comes.
struct WindowHooks {
    // An advert request by the advert manager's operation name ("ShowAd101", "ShowAD105Test", ...).
    static inline std::function<void(const std::string& operation)> ShowAd;
    // A rewarded video for `reason`; `done` hears whether it was watched through.
    static inline std::function<void(const std::string& reason, bool, std::function<void(bool)> done)>
        ShowVideoAd;

    static inline const bool reset_ = engine::ProcessState::OnReset("WindowHooks", [] {
        ShowAd = nullptr;
        ShowVideoAd = nullptr;
    });

    static void Request(const std::string& operation) {
        if (ShowAd) ShowAd(operation);
    }
};
