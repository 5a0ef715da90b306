#include "host/app/menus/FrameMenuBar.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuBarNode.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>

namespace {

FrameMenuBar* current = nullptr;

/// The frame's point on the screen at a node's local point, and back; the docks are laid out on the screen.
lumoui::PointF ScreenPoint(HWND frame, const lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    const auto inRoot = node.GetBoundsInRoot();
    const auto* root = node.GetRootNode();
    const float scale = root ? root->GetScale() : 1.f;
    POINT origin{};
    ClientToScreen(frame, &origin);
    return {static_cast<float>(origin.x) + (inRoot.x + local.x) * scale,
            static_cast<float>(origin.y) + (inRoot.y + local.y) * scale};
}

/// Draws the docks that the palette library lays out in the frame, over the content and under the menus, and takes
/// the mouse only on their tab strips: what a palette shows is its own window's.
class DocksNode final : public lumoui::ui::UI_Node {
public:
    explicit DocksNode(HWND frame)
        : frame_(frame)
    {
    }

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override
    {
        // The library lays the docks out in the screen's pixels; this tree draws in points.
        const auto* root = GetRootNode();
        const float scale = root ? root->GetScale() : 1.f;
        const auto origin = ScreenPoint(frame_, *this, {0, 0});
        TarnWorkspacePaintDocks(context, origin.x, origin.y, scale);
    }

    bool UI_HitTestSelf(lumoui::PointF local) const override
    {
        const auto at = ScreenPoint(frame_, *this, local);
        return TarnWorkspaceIsOnDockChrome(at.x, at.y);
    }

    bool UI_DoMouseDown(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event) override
    {
        const auto at = ScreenPoint(frame_, *this, event.position);
        if (event.button == lumoui::ui::MouseButton::kRight)
            return TarnWorkspaceContextClick(at.x, at.y);
        if (event.button != lumoui::ui::MouseButton::kLeft)
            return false;
        resizing_ = TarnWorkspaceIsOnResizeEdge(at.x, at.y);
        if (!TarnWorkspaceMouseDown(at.x, at.y))
            return false;
        // Escape cancels a drag wherever the keyboard focus is.
        if (TarnWorkspaceIsTrackingMouse())
            if (auto* manager = lumoui::ui::UI_NodeManager::Get(false))
                manager->AddKeyboardEventFilterNode(this, true);
        InvalidateDamage();
        return true;
    }

    bool UI_DoMouseMove(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event) override
    {
        const auto at = ScreenPoint(frame_, *this, event.position);
        const bool tracking = TarnWorkspaceIsTrackingMouse();
        // Over a dock column's edge, and while it is dragged, the pointer shows that it resizes the column.
        if (TarnWorkspaceIsOnResizeEdge(at.x, at.y) || (tracking && resizing_))
            SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        if (TarnWorkspaceMouseMove(at.x, at.y))
            InvalidateDamage();
        return tracking;
    }

    bool UI_DoMouseUp(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event) override
    {
        const auto at = ScreenPoint(frame_, *this, event.position);
        StopFiltering();
        if (!TarnWorkspaceMouseUp(at.x, at.y))
            return false;
        InvalidateDamage();
        return true;
    }

    void UI_DoMouseLeave() override
    {
        TarnWorkspaceMouseLeave();
        InvalidateDamage();
    }

    void UI_DoMouseCaptureLost() override
    {
        StopFiltering();
        if (TarnWorkspaceCancelMouse())
            InvalidateDamage();
    }

    bool UI_DoPreKeyboardEvent(lumoui::ui::UI_Node&, const lumoui::ui::KeyboardEvent& event) override
    {
        if (!event.IsKeyDown(lumoui::ui::keys::kEscape) || !TarnWorkspaceCancelMouse())
            return false;
        StopFiltering();
        InvalidateDamage();
        return true;
    }

private:
    void StopFiltering()
    {
        if (auto* manager = lumoui::ui::UI_NodeManager::Get(false))
            manager->RemoveKeyboardEventFilterNode(this, true);
    }

    /// Draws again only what the mouse changed on the docks, in this node's points.
    void InvalidateDamage()
    {
        TarnRect damage;
        if (TarnWorkspaceTakeDamage(&damage) != kTarnNoError || !(damage.width > 0) || !(damage.height > 0))
            return;
        const auto* root = GetRootNode();
        const float scale = root ? root->GetScale() : 1.f;
        const auto origin = ScreenPoint(frame_, *this, {0, 0});
        Invalidate(lumoui::RectF{(damage.left - origin.x) / scale - 1, (damage.top - origin.y) / scale - 1,
                                 damage.width / scale + 2, damage.height / scale + 2});
    }

    HWND frame_;
    /// Whether the press being followed began on a dock column's edge.
    bool resizing_ = false;
};

} // namespace

/// Keeps the bar across the top at its own height, and tells the frame how many pixels it takes.
class FrameMenuBar::Root final : public lumoui::ui::UI_RootNode {
public:
    Root(HWND frame, lumoui::IntrusivePtr<MenuBarNode> bar)
        : frame_(frame)
        , bar_(std::move(bar))
        , docks_(lumoui::MakeRef<DocksNode>(frame))
    {
        AddChild(docks_);
        AddChild(bar_);
        TarnWorkspaceSetLayoutListener(&Root::OnDocksLaidOut, this);
    }

    ~Root() override { TarnWorkspaceSetLayoutListener(nullptr, nullptr); }

    void SetContent(lumoui::IntrusivePtr<lumoui::ui::UI_Node> content)
    {
        if (content_)
            RemoveChild(*content_);
        content_ = std::move(content);
        // First among the children, so that the docks, the bar and its menus are drawn over it.
        if (content_)
            InsertChild(0, content_);
        UI_DoBoundsChanged();
        Invalidate();
    }

    /// Lays the bar out again after its titles changed, so that what stands beside them moves along.
    void TitlesChanged()
    {
        bar_->Refresh();
        UI_DoBoundsChanged();
        Invalidate();
    }

    void SetBarHidden(bool hidden)
    {
        if (barHidden_ == hidden)
            return;
        barHidden_ = hidden;
        UI_DoBoundsChanged();
        Invalidate();
    }
    [[nodiscard]] bool IsBarHidden() const { return barHidden_; }

protected:
    void UI_DoBoundsChanged() override
    {
        // A hidden bar keeps its node, with no height, so that its shortcuts still reach the commands.
        const float height = barHidden_ ? 0.f : bar_->GetPreferredHeight();
        bar_->SetBounds({0, 0, GetBounds().width, height});
        const lumoui::RectF below{0, height, GetBounds().width, std::max(0.f, GetBounds().height - height)};
        docks_->SetBounds(below);
        if (content_)
            content_->SetBounds(DocumentArea(below));
        const auto pixels = static_cast<int>(std::ceil(height * GetScale()));
        TARNApplicationContainerSetMenuBarHeight(frame_, pixels);
        // The application bar stands in the menu bar's row, right of the titles.
        float titles = 0;
        for (int index = 0; !bar_->GetTitleBounds(index).IsEmpty(); ++index)
            titles = bar_->GetTitleBounds(index).Right();
        TARNApplicationContainerSetMenuTitlesWidth(frame_, static_cast<int>(std::ceil(titles * GetScale())));
    }

private:
    static void OnDocksLaidOut(void* context)
    {
        auto* root = static_cast<Root*>(context);
        if (root->content_)
            root->content_->SetBounds(root->DocumentArea(root->docks_->GetBounds()));
        root->Invalidate();
    }

    /// What the docks leave of `below`, in this tree's coordinates; all of it while the library lays out nothing.
    [[nodiscard]] lumoui::RectF DocumentArea(const lumoui::RectF& below) const
    {
        float left = 0, top = 0, right = 0, bottom = 0;
        if (TARNGetDocumentArea(&left, &top, &right, &bottom) != kTarnNoError || !(right > left) || !(bottom > top))
            return below;
        POINT origin{};
        ClientToScreen(frame_, &origin);
        const float scale = GetScale();
        const lumoui::RectF area{(left - static_cast<float>(origin.x)) / scale,
                                 (top - static_cast<float>(origin.y)) / scale, (right - left) / scale,
                                 (bottom - top) / scale};
        // Kept inside what lies below the bar, should the library not have followed the frame yet.
        const float x = std::clamp(area.x, below.x, below.Right());
        const float y = std::clamp(area.y, below.y, below.Bottom());
        return {x, y, std::max(0.f, std::min(area.Right(), below.Right()) - x),
                std::max(0.f, std::min(area.Bottom(), below.Bottom()) - y)};
    }

    HWND frame_;
    lumoui::IntrusivePtr<MenuBarNode> bar_;
    lumoui::IntrusivePtr<DocksNode> docks_;
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> content_;
    bool barHidden_ = false;
};

FrameMenuBar::FrameMenuBar(HWND frame, ApplicationMenus& application)
    : frame_(frame)
    , application_(application)
    , bar_(lumoui::MakeRef<MenuBarNode>(application.menus, application.shortcuts))
    , root_(lumoui::MakeRef<Root>(frame, bar_))
{
    ASSERT_MSG(!current, "The frame has one menu bar");
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(frame_, root_);
    current = this;
    const std::string menuBar = std::string(MenuManager::kMenuBar) + ":";
    watcher_ =
        application.menus.AddWatcher([this, menuBar](ActionID action, const std::string& path, double, bool dynamic) {
            // A menu of the bar itself ("Main:Title:") or its first item may bring a new title. What a dynamic menu
            // adds as it opens brings none, and the bar's own reading of the menus, which rebuilds them, tells nothing.
            if (!watching_ || dynamic || relayingOut_ || !path.starts_with(menuBar))
                return;
            const std::string rest =
                path.substr(menuBar.size(), path.ends_with(':') ? path.size() - menuBar.size() - 1 : std::string::npos);
            if (rest.find(':') == std::string::npos) {
                relayingOut_ = true;
                root_->TitlesChanged();
                relayingOut_ = false;
            }
            (void)action;
        });
    watching_ = true;
}

FrameMenuBar::~FrameMenuBar()
{
    application_.menus.RemoveWatcher(watcher_);
    if (current == this)
        current = nullptr;
    host_.reset();
    if (IsWindow(frame_))
        TARNApplicationContainerSetMenuBarHeight(frame_, 0);
}

FrameMenuBar* FrameMenuBar::Current()
{
    return current && current->host_->GetWindow() ? current : nullptr;
}

void FrameMenuBar::SetBarHidden(bool hidden)
{
    root_->SetBarHidden(hidden);
}

bool FrameMenuBar::IsBarHidden() const
{
    return root_->IsBarHidden();
}

void FrameMenuBar::SetContent(lumoui::IntrusivePtr<lumoui::ui::UI_Node> content)
{
    root_->SetContent(std::move(content));
}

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
    return display::Point{origin.x + static_cast<int>(std::lround((inRoot.x + centre.x) * scale)),
                          origin.y + static_cast<int>(std::lround((inRoot.y + centre.y) * scale))};
}
