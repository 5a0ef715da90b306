/*
 * Puts a menu bar across the top of the frame window and the content in the space below it. The
 * bar's preferred height drives both: Root places its two children by it and reports it in pixels
 * to the application container. A change of bounds and a change of content go through that same
 * layout. A file-wide pointer holds the current instance, set at the end of construction and
 * cleared at the start of destruction.
 */
#include "host/app/FrameMenuBar.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuBarNode.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>

namespace {

FrameMenuBar* current = nullptr;

} // namespace

/// Keeps the bar across the top at its own height, and tells the frame how many pixels it takes.
class FrameMenuBar::Root final : public lumoui::ui::UI_RootNode {
public:
    Root(HWND frame, lumoui::IntrusivePtr<MenuBarNode> bar)
        : frame_(frame)
        , bar_(std::move(bar))
    {
        AddChild(bar_);
    }

    void SetContent(lumoui::IntrusivePtr<lumoui::ui::UI_Node> content)
    {
        if (content_)
            RemoveChild(*content_);
        content_ = std::move(content);
        // First among the children, so that the bar and its menus are drawn over it.
        if (content_)
            InsertChild(0, content_);
        // Called directly because new content needs bounds even though those of the root have not
        // changed.
        UI_DoBoundsChanged();
        Invalidate();
    }

protected:
    void UI_DoBoundsChanged() override
    {
        const float height = bar_->GetPreferredHeight();
        bar_->SetBounds({0, 0, GetBounds().width, height});
        if (content_)
            content_->SetBounds({0, height, GetBounds().width, std::max(0.f, GetBounds().height - height)});
        // Rounded up so that the bar's last partial row is reserved too: a height of 22.5 at scale
        // 1.5 is 33.75, reported as 34.
        const auto pixels = static_cast<int>(std::ceil(height * GetScale()));
        TARNApplicationContainerSetMenuBarHeight(frame_, pixels);
    }

private:
    HWND frame_;
    lumoui::IntrusivePtr<MenuBarNode> bar_;
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> content_;
};

FrameMenuBar::FrameMenuBar(HWND frame, ApplicationMenus& application)
    : frame_(frame)
    , bar_(lumoui::MakeRef<MenuBarNode>(application.menus, application.shortcuts))
    , root_(lumoui::MakeRef<Root>(frame, bar_))
{
    ASSERT_MSG(!current, "The frame has one menu bar");
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(frame_, root_);
    current = this;
}

FrameMenuBar::~FrameMenuBar()
{
    // Cleared before the host goes, so that Current no longer answers with a bar that is being
    // taken down.
    if (current == this)
        current = nullptr;
    host_.reset();
    // The frame may already be destroyed, and then there is no height to give back.
    if (IsWindow(frame_))
        TARNApplicationContainerSetMenuBarHeight(frame_, 0);
}

FrameMenuBar* FrameMenuBar::Current()
{
    // Null as well once the host has lost its window, even while the object still lives.
    return current && current->host_->GetWindow() ? current : nullptr;
}

void FrameMenuBar::SetContent(lumoui::IntrusivePtr<lumoui::ui::UI_Node> content)
{
    root_->SetContent(std::move(content));
}

// Gives the screen pixel at the centre of a rectangle that is relative to the node.
display::Point FrameMenuBar::OnScreen(const lumoui::ui::UI_Node& node, const lumoui::RectF& local) const
{
    const auto inRoot = node.GetBoundsInRoot();
    const auto centre = local.Center();
    // An open menu lies in a pop-up window of its own.
    const auto* root = node.GetRootNode();
    const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
    const HWND window = host && host->GetWindow() ? host->GetWindow() : frame_;
    const float scale = host ? root->GetScale() : root_->GetScale();
    POINT origin{};
    ClientToScreen(window, &origin);
    // Offsets are scaled to pixels before the window's origin is added: a node at 10 with a centre
    // at 5 and scale 2 lies 30 pixels from it.
    return display::Point{origin.x + static_cast<int>(std::lround((inRoot.x + centre.x) * scale)),
                          origin.y + static_cast<int>(std::lround((inRoot.y + centre.y) * scale))};
}
