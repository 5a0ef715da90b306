/*
 * Runs the options from opening to their deferred end. Open puts the dialog in a registry that
 * owns it; while it is there, an event filter and an action observer watch for anything that
 * should close it. Clicks come from the view to OnClicked, which either opens the tray or has the
 * handler carry out an option. Close takes the dialog out of the registry but leaves its
 * destruction to a posted call, so code still running inside it can finish.
 */
#include "plugin/context_bar/on_canvas/OnCanvasOptionsDialog.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionButton.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsExpandedTrayPositioningHelper.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsTrayView.h"

#include <algorithm>
#include <cmath>

using namespace lumoui;

/// Sees every press, wheel turn and key before the nodes do, while the options are open, and closes them on any
/// that is not for them. None of those is kept from where it was going, with one exception: a press on the option
/// that stands out in the open tray, which is the option in force already.
class OnCanvasOptionsExpandedTrayWindowEH final : public ui::UI_Node {
public:
    explicit OnCanvasOptionsExpandedTrayWindowEH(OnCanvasOptionsDialog& dialog)
        : dialog_(&dialog)
    {
    }
    // Cuts the link back to the dialog. The filter is reference counted and may outlive it; from
    // here on it lets every event pass.
    void Forget() { dialog_ = nullptr; }

    bool UI_DoPreMouseEvent(ui::UI_Node& target, const ui::MouseEvent& event) override
    {
        if (!dialog_)
            return false;
        if (event.type == ui::MouseEvent::Type::kWheel) {
            dialog_->Close();
            return false;
        }
        if (event.type != ui::MouseEvent::Type::kPress)
            return false;
        // Asked before IsInside, since such a press is inside too and would otherwise go on to the
        // button and apply the option again.
        if (dialog_->IsOnSelectedOption(target, event.position))
            return true;
        if (!dialog_->IsInside(target, event.position))
            dialog_->Close();
        return false;
    }

    bool UI_DoPreKeyboardEvent(ui::UI_Node&, const ui::KeyboardEvent& event) override
    {
        // The key goes on to its shortcut, as it would have done without the options.
        if (dialog_ && event.type == ui::KeyboardEvent::Type::kKeyDown)
            dialog_->Close();
        return false;
    }

private:
    OnCanvasOptionsDialog* dialog_;
};

namespace {

// Owns the open dialogs. An entry leaves in Close, not when the window is destroyed.
std::vector<std::unique_ptr<OnCanvasOptionsDialog>>& Registry()
{
    static std::vector<std::unique_ptr<OnCanvasOptionsDialog>> open;
    return open;
}

} // namespace

bool OnCanvasOptionsDialog::Open(std::unique_ptr<AbstractOnCanvasOptionsHandler> handler, ui::UI_RootNode& over)
{
    if (!handler)
        return false;
    const auto screen = ui::UI_PopupWindow::ScreenOf(over);
    // Both refusals come before CloseAll, so they leave options that are already open alone. A
    // window that fails to be made comes after it, when the earlier options are gone.
    if (!screen || handler->GetNudgePositionRect() == ZqRect{})
        return false;
    CloseAll();
    std::unique_ptr<OnCanvasOptionsDialog> dialog(
        new OnCanvasOptionsDialog(std::move(handler), screen->window, screen->scale, screen->room));
    if (!dialog->MakeWindow())
        return false;
    Registry().push_back(std::move(dialog));
    return true;
}

std::vector<OnCanvasOptionsDialog*> OnCanvasOptionsDialog::OpenDialogs()
{
    std::vector<OnCanvasOptionsDialog*> open;
    for (const auto& dialog : Registry())
        open.push_back(dialog.get());
    return open;
}

void OnCanvasOptionsDialog::CloseAll()
{
    // Walks a copy of the list, because each Close erases its entry from the registry and would
    // invalidate an iterator over it.
    for (OnCanvasOptionsDialog* dialog : OpenDialogs())
        dialog->Close();
}

OnCanvasOptionsDialog::OnCanvasOptionsDialog(std::unique_ptr<AbstractOnCanvasOptionsHandler> handler, HWND owner,
                                             float scale, const RectF& room)
    : handler_(std::move(handler))
    , owner_(owner)
    , scale_(scale)
    , room_(room)
{
    view_ =
        MakeRef<OnCanvasOptionsTrayView>(handler_->GetNudgeRsrcId(), handler_->GetNudgeTipText(),
                                         handler_->GetWidgetsInfo(), [this](WidgetID widget) { OnClicked(widget); });
    filter_ = MakeRef<OnCanvasOptionsExpandedTrayWindowEH>(*this);
}

OnCanvasOptionsDialog::~OnCanvasOptionsDialog()
{
    // Also serves a dialog that never went through Close, such as one whose window could not be
    // made. After a Close, menus_ is already null, so the observer is not removed twice.
    StopFiltering();
    window_.reset();
}

bool OnCanvasOptionsDialog::MakeWindow()
{
    window_ = std::make_unique<ui::UI_PopupWindow>(owner_, view_, Placed(), scale_, [this] { Close(); });
    if (!window_->GetWindow())
        return false;
    auto* nodes = ui::UI_NodeManager::Get(true);
    nodes->AddMouseEventFilterNode(filter_.get(), true);
    nodes->AddKeyboardEventFilterNode(filter_.get(), true);
    // An action from elsewhere changes what the options would act on: undoing "the paste" would undo something else.
    if ((menus_ = ApplicationMenus::Current())) {
        // Actions performed while handlingOption_ is set come from the chosen option itself and
        // must not close the dialog under it; OnClicked then decides by the handler's response.
        performObserver_ = menus_->actions.AddPerformObserver([this](ActionID) {
            if (!handlingOption_)
                Close();
        });
    }
    return true;
}

// Measured afresh on each call, since the view's preferred size changes when the nudge becomes the
// tray. The result is in layout units, not pixels.
RectF OnCanvasOptionsDialog::Placed() const
{
    const ZqRect& nudge = handler_->GetNudgePositionRect();
    const RectF anchor = RectF::FromEdges(float(nudge.left), float(nudge.top), float(nudge.right), float(nudge.bottom));
    const SizeF size = view_->GetPreferredSize();
    const PointF at = OnCanvasOptionsExpandedTrayPositioningHelper::Place(anchor, size, room_);
    return {at.x, at.y, size.width, size.height};
}

bool OnCanvasOptionsDialog::IsCollapsed() const
{
    return view_->IsCollapsed();
}

HWND OnCanvasOptionsDialog::GetWindow() const
{
    return window_ ? window_->GetWindow() : nullptr;
}

void OnCanvasOptionsDialog::OnClicked(WidgetID widget)
{
    // A closed dialog lives on until its posted call has run, so a late click can still arrive
    // here.
    if (closed_)
        return;
    if (widget == OnCanvasOptions::kNudgeWidget && handler_->GetWidgetsInfo().size() >= 2) {
        Expand();
        handler_->SetNudgeExpandedState(true);
        return;
    }
    // The nudge of a single option applies it at once.
    const WidgetID chosen = IsCollapsed() ? handler_->GetSelectedTrayWidgetId() : widget;
    handlingOption_ = true;
    const uint32_t response = handler_->HandleTrayOption(chosen);
    handlingOption_ = false;
    // Responses from kKeepTrayOpen upwards leave the dialog as it is; the lower ones close it. For
    // kCloseTrayAndDefer the id is first stored on the handler, where the call posted by Close
    // looks for it.
    if (response >= AbstractOnCanvasOptionsHandler::kKeepTrayOpen)
        return;
    if (response == AbstractOnCanvasOptionsHandler::kCloseTrayAndDefer)
        handler_->SetWidgetIDForDeferredProcessing(chosen);
    Close();
}

void OnCanvasOptionsDialog::Expand()
{
    // The view has to expand first, because Placed asks it for its new size.
    view_->Expand(handler_->GetSelectedTrayWidgetId());
    const RectF bounds = Placed();
    view_->SetBounds({0, 0, bounds.width, bounds.height});
    if (const HWND window = GetWindow()) {
        // The window takes whole pixels: at scale 1.5, x 101 gives 151.5 and rounds to 152, and a
        // width of 28 gives 42.
        const RectF pixels = bounds.Scaled(scale_);
        SetWindowPos(window, nullptr, int(std::lround(pixels.x)), int(std::lround(pixels.y)),
                     int(std::lround(pixels.width)), int(std::lround(pixels.height)), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    view_->Invalidate();
}

bool OnCanvasOptionsDialog::IsInside(const ui::UI_Node& target, PointF where) const
{
    // The point is relative to its own window's root, so the roots are compared first; the same
    // coordinates in another window are not inside.
    return !closed_ && target.GetRootNode() == view_->GetRootNode() && view_->GetBoundsInRoot().Contains(where);
}

bool OnCanvasOptionsDialog::IsOnSelectedOption(const ui::UI_Node& target, PointF where) const
{
    // While collapsed nothing counts as the selected option, so a press on the nudge still reaches
    // its button.
    if (!IsInside(target, where) || IsCollapsed())
        return false;
    const OnCanvasOptionButton* selected = view_->FindButton(handler_->GetSelectedTrayWidgetId());
    return selected && selected->IsVisibleInTree() && selected->GetBoundsInRoot().Inset(1).Contains(where);
}

void OnCanvasOptionsDialog::StopFiltering()
{
    // The menus may have been replaced or gone since MakeWindow; the stored pointer is used only
    // while it is still the current one.
    if (menus_ && menus_ == ApplicationMenus::Current())
        menus_->actions.RemovePerformObserver(performObserver_);
    menus_ = nullptr;
    if (!filter_)
        return;
    filter_->Forget();
    if (auto* nodes = ui::UI_NodeManager::Get(false)) {
        nodes->RemoveMouseEventFilterNode(filter_.get());
        nodes->RemoveKeyboardEventFilterNode(filter_.get(), true);
    }
}

void OnCanvasOptionsDialog::Close()
{
    if (closed_)
        return;
    // Set before anything else, so that a Close coming back from hiding the window or from the
    // handler's report returns at once.
    closed_ = true;
    StopFiltering();
    if (const HWND window = GetWindow())
        ShowWindow(window, SW_HIDE);
    handler_->ReportNudgeClosed(handler_->GetNudgeExpandedState());

    auto& open = Registry();
    const auto found = std::ranges::find_if(open, [this](const auto& dialog) { return dialog.get() == this; });
    // A dialog that is not registered still belongs to its unique_ptr in Open, so there is nothing
    // to hand over.
    if (found == open.end())
        return;
    // It may be closing inside one of its own clicks, or its handler's call: both finish first.
    std::shared_ptr<OnCanvasOptionsDialog> self(std::move(*found));
    open.erase(found);
    // The captured pointer keeps the dialog and its handler alive until the deferred option, if an
    // id was stored, has been processed; the last copy to go destroys both.
    lumocore::threads::AsyncCallFromMainThread([self] {
        if (const WidgetID deferred = self->handler_->GetWidgetIDForDeferredProcessing(); deferred != WidgetID{})
            self->handler_->ProcessDeferredOption(deferred);
    });
}
