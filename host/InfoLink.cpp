/*
 * Opens a policy document in the ShowInfo viewer found in the world, and ignores the click when
 * there is none.
 */
#include "host/InfoLink.h"

#include "engine/core/World.h"
#include "host/ShowInfo.h"

namespace MyAd {

void InfoLink::OnclickLink(const std::string& linkId) {
    if (ShowInfo* viewer = engine::World::Get().FindObjectOfType<ShowInfo>(true))
        viewer->SetInfoAndSetActive(linkId, true);
}

void InfoLink::OnclickNamedLink() {
    OnclickLink(gameObject()->name());
}

}  // namespace MyAd
