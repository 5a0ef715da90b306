/*
 * Adapts the framework's touch window to a host with two workspaces. Disabling, double clicks and
 * the cursor are each handled here in some cases and otherwise passed to the base class. The
 * workspace mode is asked for at each event, so nothing here needs telling when it changes.
 */
#include "plugin/shell/application/TarnTestTopLevelWindow.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "platform/lumo/app/TouchContainer.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/shell/application/TouchWorkspace.h"

TarnTestTopLevelWindow::TarnTestTopLevelWindow(nalu::workspace::Workspace& workspace,
                                               lumoworkspace::workspace::TopLevelWindowArgs args, bool main,
                                               unsigned flags)
    : TopLevelWindowT(workspace, std::move(args), main, flags)
{
}

void TarnTestTopLevelWindow::UI_SetDisabled(bool disabled)
{
    // disablesNodes_ starts at 1, and while it stays so the workspace mode alone decides.
    if (!IsTouchWorkspaceActive() && disablesNodes_) {
        UI_Node::UI_SetDisabled(disabled);
        return;
    }
    // Before the native window exists there is nothing to disable, and the request is dropped.
    if (GetNativeWindow())
        EnableWindow(GetNativeWindow(), !disabled);
}

bool TarnTestTopLevelWindow::UI_DoMouseDoubleClick(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // Without this utility no document counts as open, and the double click can still make one.
    const Utils<IDocumentUIUtils> documents;
    if (!event.IsLeftButtonDoubleClick() || !IsTouchWorkspaceActive()
        || (documents && documents->GetActiveDocumentPresentation()))
        return TopLevelWindowT::UI_DoMouseDoubleClick(target, event);
    using lumoworkspace::sharedui::UI_TouchContainer;
    // The container may be the target's parent or its first child; further children are not looked
    // at.
    const auto* container = dynamic_cast<const UI_TouchContainer*>(target.GetParent());
    if (!container && !target.GetChildren().empty())
        container = dynamic_cast<const UI_TouchContainer*>(target.GetChildren().front().get());
    const Utils<ITouchWSUtils> touch;
    // The name must match exactly, so a double click in another touch container goes to the
    // framework.
    if (!container || container->GetName() != "Touch Document Container" || !touch)
        return TopLevelWindowT::UI_DoMouseDoubleClick(target, event);
    touch->OpenTouchNewDocumentDialog();
    touch->LogTouchEvent("TWSCommand", "NewFromDoubleClick");
    return true;
}

void TarnTestTopLevelWindow::UI_HandleOSEvent(nalu::app::OSEvent& event)
{
    // The cursor is the frame's, not the framework's.
    if (event.message == WM_SETCURSOR) {
        // The default procedure offers the message to the parent window first. Its result goes
        // back in the event, and the framework never sees the message.
        event.result = DefWindowProcW(event.window, event.message, event.wParam, event.lParam);
        return;
    }
    TouchTopLevelWindow::UI_HandleOSEvent(event);
}
