#include "plugin/touch/TouchWindowHost.h"

#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/app/Workspace.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/window/Windows.h"

namespace {

constexpr char16_t kClass[] = u"FrontisTouchWindow";

bool RegisterHostClass()
{
    static const bool registered = [] {
        // A double tap in the empty document area asks for a new document.
        WNDCLASSW windowClass{.style = CS_DBLCLKS, .lpfnWndProc = &DefWindowProcW, .lpszClassName = kClass};
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

constexpr TarnHostEventType kFrameEvents[] = {TarnHostEvent_ApplicationContainerLayout};

} // namespace

/// Holds the workspace; the workspace and its main window take the whole window, in which the touch window lays its
/// containers out.
class TouchWindowHost::Root final : public lumoui::ui::UI_RootNode {
public:
    explicit Root(nalu::workspace::Workspace& workspace)
        : workspace_(&workspace)
    {
        AddChild(workspace_);
    }

    /// The workspace goes back to the application as it came.
    void GiveBack()
    {
        if (workspace_ && workspace_->GetParent() == this)
            RemoveChild(*workspace_);
        workspace_ = nullptr;
    }

protected:
    void UI_DoBoundsChanged() override
    {
        if (!workspace_)
            return;
        const lumoui::RectF all{0, 0, GetBounds().width, GetBounds().height};
        workspace_->SetBounds(all);
        if (auto* main = workspace_->GetMainWindow())
            main->SetBounds(all);
    }

private:
    lumocore::IntrusivePtr<nalu::workspace::Workspace> workspace_;
};

TouchWindowHost::TouchWindowHost(HWND frame, nalu::workspace::Workspace& workspace)
    : frame_(frame)
{
    // Only a touch window is shown here; the classic workspace draws in the frame itself.
    if (!frame_ || !dynamic_cast<lumoworkspace::workspace::TouchTopLevelWindow*>(workspace.GetMainWindow())
        || workspace.GetParent() || !RegisterHostClass())
        return;
    window_ =
        CreateWindowExW(0, kClass, u"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, frame_, nullptr, nullptr, nullptr);
    if (!window_)
        return;
    root_ = lumocore::MakeRef<Root>(workspace);
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(window_, root_);

    TarnHostEventTarget target = nullptr;
    const TarnHostEventHandler handler{.userData = this, .procedure = &TouchWindowHost::OnFrameEvent};
    listening_ = TARNWidgetGetHostEventTarget(frame_, &target) == kTarnNoError
                 && TARNHostEventInstallHandler(target, &handler, 1, kFrameEvents) == kTarnNoError;
    FollowFrame();
}

TouchWindowHost::~TouchWindowHost()
{
    if (listening_) {
        TarnHostEventTarget target = nullptr;
        const TarnHostEventHandler handler{.userData = this, .procedure = &TouchWindowHost::OnFrameEvent};
        if (TARNWidgetGetHostEventTarget(frame_, &target) == kTarnNoError)
            (void)TarnHostEventRemoveHandler(target, &handler);
    }
    host_.reset();
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
    window_ = nullptr;
    if (root_)
        root_->GiveBack();
}

void TouchWindowHost::ShowWindow(bool show)
{
    if (!window_)
        return;
    if (show) {
        FollowFrame();
        // In front of the document windows and the palettes' hosts, which the touch workspace covers.
        SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return;
    }
    ::ShowWindow(window_, SW_HIDE);
}

void TouchWindowHost::FollowFrame()
{
    if (!window_ || !IsWindow(frame_))
        return;
    RECT content{};
    if (TARNApplicationContainerGetContentRect(frame_, &content) != kTARNNoError)
        GetClientRect(frame_, &content);
    MoveWindow(window_, content.left, content.top, content.right - content.left, content.bottom - content.top, TRUE);
}

std::int32_t TouchWindowHost::OnFrameEvent(TarnHostEventType kind, void*, void* self, TarnDictionary)
{
    if (kind == TarnHostEvent_ApplicationContainerLayout && self)
        static_cast<TouchWindowHost*>(self)->FollowFrame();
    // The frame's other handlers hear of it too.
    return kTarnEventNotHandled;
}
