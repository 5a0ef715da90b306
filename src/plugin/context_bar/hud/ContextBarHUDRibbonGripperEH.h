#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/widgets/views/LmControlEventHandler.h"
#include "platform/lumo/ui/Events.h"

#include <optional>

/// The event handler of the bar's gripper. A left press on the gripper starts a drag that takes the bar's window
/// along with the pointer until the button comes up: each move shifts the window by what the pointer moved since the
/// move before, keeps its top left corner on the monitor under the pointer, and pins the bar, so that it stays where
/// the user leaves it.
class ContextBarHUDRibbonGripperEH final : public LmControlEventHandler {
public:
    using LmControlEventHandler::LmControlEventHandler;

    bool LButtonDn(IEvent* event) override;
    bool MouseMove(IEvent* event) override;
    bool LButtonUp(IEvent* event) override;

    /// Moves the window by what the pointer moved since the last point, `global` being the pointer on the screen, in
    /// pixels. Answers false, moving nothing, when the pointer is where it was.
    bool DragWindowTo(const ZqPoint& global);

    /// The drag that a press on the gripper begins: the framework hands the pressed node every pointer event until
    /// the buttons come up, and the capture takes the window along with each move. It answers false, so that the
    /// framework goes on with the event.
    class ContextBarHUDRibbonGripperCapture {
    public:
        explicit ContextBarHUDRibbonGripperCapture(ContextBarHUDRibbonGripperEH& handler)
            : handler_(handler)
        {
        }
        bool HandlePointerEvent(const lumoui::ui::MouseEvent& event);

    private:
        ContextBarHUDRibbonGripperEH& handler_;
    };

private:
    /// Where the pointer was last, on the screen.
    ZqReal lastX_ = 0;
    ZqReal lastY_ = 0;
    /// While the drag lasts.
    std::optional<ContextBarHUDRibbonGripperCapture> capture_;
};
