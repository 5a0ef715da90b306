/*
 * Stores what a tracker reports and then notifies: each point setter writes its values first and
 * broadcasts last, so an observer that reads the record during the notification finds the new
 * state.
 */
#include "plugin/tools/trackers/DynamicTrackerData.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"

// Leaves the second and third points as they were: with kind 1 only the first belongs to this
// call.
void DynamicTrackerData::SetOnePoint(ZqPoint point, uint32_t value)
{
    first_ = point;
    kind_ = 1;
    value_ = value;
    Broadcast();
}

void DynamicTrackerData::SetThreePoints(ZqPoint a, ZqPoint b, ZqPoint c, uint32_t value)
{
    // The second argument is the third point: callers pass the points in the order in which they draw them.
    third_ = b;
    // Broadcasts before it returns, so the third point has to be stored by now.
    SetPoints(a, c, 2, value);
}

void DynamicTrackerData::SetTwoPoints(ZqPoint a, ZqPoint b, uint32_t value)
{
    SetPoints(a, b, 2, value);
}

void DynamicTrackerData::SetTwoPointsKind3(ZqPoint a, ZqPoint b, uint32_t value)
{
    SetPoints(a, b, 3, value);
}

void DynamicTrackerData::SetPoints(ZqPoint first, ZqPoint second, uint32_t kind, uint32_t value)
{
    first_ = first;
    second_ = second;
    kind_ = kind;
    value_ = value;
    Broadcast();
}

void DynamicTrackerData::Broadcast()
{
    // Without the utility the values stay stored and no observer is told.
    const Utils<FrontDocumentUtils> front;
    if (!front)
        return;
    for (const IZqUnknown* listener : {front->GetFrontDocument(), front->GetFrontView()}) {
        if (listener)
            BroadcastChange(listener, kTrackerDataChangedMessage, kTrackerDataProtocol,
                            static_cast<IDynamicTrackerData*>(this));
    }
}
