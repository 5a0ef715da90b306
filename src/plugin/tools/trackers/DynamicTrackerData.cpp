#include "plugin/tools/trackers/DynamicTrackerData.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"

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
    first_ = a;
    third_ = b;
    second_ = c;
    kind_ = 2;
    value_ = value;
    Broadcast();
}

void DynamicTrackerData::SetTwoPoints(ZqPoint a, ZqPoint b, uint32_t value)
{
    first_ = a;
    second_ = b;
    kind_ = 2;
    value_ = value;
    Broadcast();
}

void DynamicTrackerData::SetTwoPointsKind3(ZqPoint a, ZqPoint b, uint32_t value)
{
    first_ = a;
    second_ = b;
    kind_ = 3;
    value_ = value;
    Broadcast();
}

void DynamicTrackerData::Broadcast()
{
    const Utils<FrontDocumentUtils> front;
    if (!front)
        return;
    for (const IZqUnknown* listener : {front->GetFrontDocument(), front->GetFrontView()}) {
        if (listener)
            BroadcastChange(listener, kTrackerDataChangedMessage, kTrackerDataProtocol,
                            static_cast<IDynamicTrackerData*>(this));
    }
}
