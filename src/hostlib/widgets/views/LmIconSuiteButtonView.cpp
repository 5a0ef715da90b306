/*
 * Turns mouse events on an icon view into clicks: the base views track the press, and this class
 * tells the observers when a left press ends inside the view's bounds.
 */
#include "hostlib/widgets/views/LmIconSuiteButtonView.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"

using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

void LmIconSuiteButtonView::Init(WidgetID widget, const ZqRect& frame, ResourceID resource)
{
    LmIconSuiteView::Init(widget, frame, resource);
    CommonInit();
}

void LmIconSuiteButtonView::ReadWrite(IZqStream& stream, ImplementationID implementation)
{
    LmIconSuiteView::ReadWrite(stream, implementation);
    if (stream.IsReading())
        CommonInit();
}

bool LmIconSuiteButtonView::HandleMouse(const MouseEvent& event)
{
    // Read first, because the base handles the event next and may change the pressed state.
    const bool wasPressed = IsPressed();
    LmIconSuiteView::HandleMouse(event);
    if (GetState() == State::kDisabled)
        return false;
    const auto* node = Get_UI_Node();
    const bool inside = node && node->GetLocalBounds().Contains(event.position);
    // A press that is dragged off and released outside tells the observers nothing.
    if (event.type == MouseEvent::Type::kRelease && event.button == MouseButton::kLeft && wasPressed && inside)
        BroadcastChange(this, kTrueStateMessage, IBooleanControlData::kIID);
    // Left presses and releases count as handled even when no click results.
    return event.button == MouseButton::kLeft
           && (event.type == MouseEvent::Type::kPress || event.type == MouseEvent::Type::kRelease);
}
