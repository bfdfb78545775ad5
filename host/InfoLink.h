#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace MyAd {

// A link of the policy text: opens the viewer on the document of that id. A link button with no
// argument uses its object's name as the id.
class InfoLink : public engine::Behaviour {
public:
    void OnclickLink(const std::string& linkId);
    void OnclickNamedLink();
};

}  // namespace MyAd
