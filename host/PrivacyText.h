#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace MyAd {

// The privacy texts are entries of the "UI" string table.
struct PrivacyText {
    static constexpr const char* kTable = "UI";
    // Sets the entry's text on `label`; an entry the table lacks is logged and shows its name.
    static engine::Task<> Show(engine::Ref<engine::Text> label, std::string entry);
};

}  // namespace MyAd
