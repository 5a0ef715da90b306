#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/widgets/LmControlEventHandler.h"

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

private:
    /// Where the pointer was last, on the screen.
    ZqReal lastX_ = 0;
    ZqReal lastY_ = 0;
    bool dragging_ = false;
};
