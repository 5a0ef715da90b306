#include "hostlib/widgets/LmIconSuiteButtonView.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/IBooleanControlData.h"
#include "hostlib/widgets/WidgetIds.h"

using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

bool LmIconSuiteButtonView::HandleMouse(const MouseEvent& event)
{
    const bool wasPressed = IsPressed();
    LmIconSuiteView::HandleMouse(event);
    if (GetState() == State::kDisabled)
        return false;
    const auto* node = Get_UI_Node();
    const bool inside = node && node->GetLocalBounds().Contains(event.position);
    if (event.type == MouseEvent::Type::kRelease && event.button == MouseButton::kLeft && wasPressed && inside)
        BroadcastChange(this, kTrueStateMessage, IBooleanControlData::kIID);
    return event.button == MouseButton::kLeft
           && (event.type == MouseEvent::Type::kPress || event.type == MouseEvent::Type::kRelease);
}
