/*
 * Groups animation events under a track name and passes both to a field visitor, so a track can be
 * visited as one value.
 */
#pragma once
#include <string>
#include <vector>

#include "character/GrimholdTestAnimtionEvent.h"

namespace AnimationClipEventEditor {

// A named track of authored events.
struct TrackBase {
    std::string TrackName = "Track";
    std::vector<GrimholdTestAnimtionEvent> TrackEvents;

    void Fields(engine::FieldVisitor& v) {
        v("TrackName", TrackName);
        v("TrackEvents", TrackEvents);
    }
};

}  // namespace AnimationClipEventEditor
