#include "host/app/session/KeyFocusArbiter.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

void KeyFocusSuspension::Suspend()
{
    if (depth_++ == 0)
        focus_ = ::GetFocus();
}

void KeyFocusSuspension::Resume()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    // A dialog that closed may have left the focus with a window that has gone, or with none.
    if (focus_ && ::IsWindow(focus_) && ::GetFocus() != focus_)
        ::SetFocus(focus_);
    focus_ = nullptr;
}

namespace {

/// The node tree of the window that has the system's focus, or of the top-level window that holds it.
lumoui::ui::UI_RootNode* FocusedRoot()
{
    for (HWND window = ::GetFocus(); window; window = ::GetAncestor(window, GA_PARENT))
        if (auto* host = lumoui::ui::UI_WindowHost::FromWindow(window))
            return &host->GetRoot();
    return nullptr;
}

} // namespace

HWND FocusOwnerWindow()
{
    auto* root = FocusedRoot();
    if (!root || !root->GetFocusedNode())
        return nullptr;
    const auto* host = lumoui::ui::UI_WindowHost::FromRoot(*root);
    return host ? host->GetWindow() : nullptr;
}

namespace {

class HostKeyFocusArbiter final : public CZqUnknown<IKeyFocusArbiter> {
public:
    using CZqUnknown::CZqUnknown;

    void SuspendKeyFocus(bool suspend) override
    {
        if (suspend) {
            const bool first = !suspension_.IsSuspended();
            suspension_.Suspend();
            if (first)
                BroadcastChange(this, kKeyFocusSuspendedChange, IHostApplication::kIID);
        } else
            suspension_.Resume();
    }
    [[nodiscard]] bool IsKeyFocusSuspended() const override { return suspension_.IsSuspended(); }

    [[nodiscard]] lumoui::ui::UI_Node* GetFocusOwner() const override
    {
        auto* root = FocusedRoot();
        return root ? root->GetFocusedNode() : nullptr;
    }
    [[nodiscard]] HWND GetFocusOwnerWindow() const override { return FocusOwnerWindow(); }
    void ReleaseFocus(bool keepWindow) override
    {
        if (auto* root = FocusedRoot())
            (void)root->SetFocusedNode(nullptr, lumoui::ui::FocusReason::kProgram);
        if (!keepWindow)
            ::SetFocus(nullptr);
    }

private:
    KeyFocusSuspension suspension_;
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<HostKeyFocusArbiter>()}};

} // namespace
