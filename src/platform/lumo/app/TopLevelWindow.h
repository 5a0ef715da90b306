#pragma once

#include "platform/lumo/app/OSEvent.h"
#include "platform/lumo/ui/UI_Node.h"

namespace nalu::workspace {
class Workspace;
}

namespace lumoworkspace::workspace {

/// How a top-level window of a workspace is made.
struct TopLevelWindowArgs {
    std::string title;
};

/// A window of a workspace, as a node: the workspace lays its panels out in it. The main one lives as long as the
/// workspace.
class TopLevelWindow : public lumoui::ui::UI_Node {
public:
    static constexpr unsigned kDefaultWindowFlags = 0;

    TopLevelWindow(nalu::workspace::Workspace& workspace, TopLevelWindowArgs args, bool main, unsigned flags);

    [[nodiscard]] bool IsMain() const { return main_; }
    [[nodiscard]] unsigned GetFlags() const { return flags_; }
    [[nodiscard]] const TopLevelWindowArgs& GetArgs() const { return args_; }
    /// Without a reference: the workspace holds the window.
    [[nodiscard]] nalu::workspace::Workspace& GetWorkspace() const { return workspace_; }

    /// The window is shown only once its layout is done.
    void SetDelayWindowVisibility(bool delay) { delayVisibility_ = delay; }
    [[nodiscard]] bool DelaysWindowVisibility() const { return delayVisibility_; }

    /// The native window that shows it; null while it has none.
    void SetNativeWindow(HWND window) { nativeWindow_ = window; }
    [[nodiscard]] HWND GetNativeWindow() const { return nativeWindow_; }

    /// A message for the native window; the answer goes in `event.result`.
    virtual void UI_HandleOSEvent(nalu::app::OSEvent& event);

private:
    nalu::workspace::Workspace& workspace_;
    TopLevelWindowArgs args_;
    bool main_;
    unsigned flags_;
    bool delayVisibility_ = false;
    HWND nativeWindow_ = nullptr;
};

} // namespace lumoworkspace::workspace

namespace nalu::workspace {

/// A framework window kind with the workspace's additions on top.
template <class Base>
class TopLevelWindowT : public Base {
public:
    using Base::Base;
};

} // namespace nalu::workspace
