/*
 * Looks up a privacy text asynchronously and puts it on a label.
 */
#include "host/PrivacyText.h"

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"

namespace MyAd {

engine::Task<> PrivacyText::Show(engine::Ref<engine::Text> label, std::string entry) {
    std::optional<std::string> text = co_await engine::Localization::GetLocalizedStringAsync(kTable, entry);
    if (!text) engine::Log::Warning("隐私文本不存在: {0}", entry);
    // The label is resolved after the wait, because it may have gone in the meantime.
    if (engine::Text* t = label.get()) t->set_text(text ? *text : entry);
}

}  // namespace MyAd
