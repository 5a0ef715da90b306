#pragma once

#include "platform/display/Geometry.h"
#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/core/Types.h"

#include <memory>

class ApplicationMenus;
class MenuBarNode;

namespace lumoui::ui {
class UI_WindowHost;
}

/// The application's menu bar across the top of the frame: a tree of nodes bound to the frame window, whose menu bar
/// node is laid out from the menu manager and takes the keyboard's Alt, access keys and shortcuts. The frame's content
/// starts below it, where the frame's content node goes. One stands at a time.
class FrameMenuBar {
public:
    FrameMenuBar(HWND frame, ApplicationMenus& application);
    ~FrameMenuBar();

    FrameMenuBar(const FrameMenuBar&) = delete;
    FrameMenuBar& operator=(const FrameMenuBar&) = delete;

    /// Null while none stands, or once its frame is gone.
    [[nodiscard]] static FrameMenuBar* Current();

    [[nodiscard]] MenuBarNode& Bar() const { return *bar_; }
    /// Puts the bar away, its shortcuts still working, and gives its row to what lies below it; or brings it back.
    void SetBarHidden(bool hidden);
    [[nodiscard]] bool IsBarHidden() const;
    /// What fills the frame below the bar, under the bar's open menus; null for nothing.
    void SetContent(lumoui::IntrusivePtr<lumoui::ui::UI_Node> content);
    /// The centre of a rectangle of a node of this tree, in the node's coordinates, as a point on the screen.
    [[nodiscard]] display::Point OnScreen(const lumoui::ui::UI_Node& node, const lumoui::RectF& local) const;

private:
    class Root;

    HWND frame_;
    ApplicationMenus& application_;
    lumoui::IntrusivePtr<MenuBarNode> bar_;
    lumoui::IntrusivePtr<Root> root_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
    /// Hears of the menus added to the menu bar while the program runs, as scripts add theirs.
    int watcher_ = 0;
    bool watching_ = false;
    bool relayingOut_ = false;
};
