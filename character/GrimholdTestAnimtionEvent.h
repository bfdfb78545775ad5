/*
 * A plain record of one animation event: which function it calls, the parameters for that call,
 * its time span and its place on a track. It does no checking of its own, so an EndTime before
 * StartTime is kept as given.
 */
#pragma once
#include <string>

#include "character/AnimatorFunctionName.h"
#include "character/AnimtionEventType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// One event as the authoring tool keeps it on a track.
struct GrimholdTestAnimtionEvent {
    AnimatorFunctionName animatorFunctionName = AnimatorFunctionName::EnableCollider;
    int IntParameter = 0;
    float FloatParameter = 0;
    std::string StringParameter;
    engine::Ref<engine::Object> objectReferenceParameter;
    AnimtionEventType animtionEventType = AnimtionEventType::continued;
    float StartTime = 0;
    float EndTime = 0;
    int EventIndex = 0;
    std::string trackName;
    int trackIndex = 0;

    // Visits every member except objectReferenceParameter, so that reference lives only in memory
    // and does not travel with the other fields.
    void Fields(engine::FieldVisitor& v) {
        v("animatorFunctionName", animatorFunctionName);
        v("IntParameter", IntParameter);
        v("FloatParameter", FloatParameter);
        v("StringParameter", StringParameter);
        v("animtionEventType", animtionEventType);
        v("StartTime", StartTime);
        v("EndTime", EndTime);
        v("EventIndex", EventIndex);
        v("trackName", trackName);
        v("trackIndex", trackIndex);
    }
};
