#include "plugin/workspaces/workspaces/ContainerWorkspaceMenuView.h"

#include "hostlib/menus/MenuManager.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"

#include <algorithm>
#include <cmath>

using lumoui::MakeRef;
using lumoui::theme::ColorRole;

namespace {

// As wide as a usual workspace name needs, and no wider than a long one should take of the row.
constexpr float kNarrowest = 120;
constexpr float kWidest = 240;
// The height that the row gives the view; the frame keeps it as high as the menu bar.
constexpr float kHeight = 26;

std::u16string SelectedTitle(HWND container)
{
    const TARNMenuItem* selected = nullptr;
    if (::TARNApplicationContainerGetWorkspaceMenuSelection(container, &selected) != kTARNNoError || !selected)
        return {};
    return selected->title;
}

/// "&" in a workspace's name is a character of it, not the mark of an access key.
std::string AsMenuTitle(const std::u16string& name)
{
    std::string title;
    for (const char c : lumocore::ToUTF8(name)) {
        title += c;
        if (c == '&')
            title += '&';
    }
    return title;
}

/// The separators of the listed menu, so that they go with its items.
constexpr auto kSeparatorOwner = IdFromName<ActionID>("AppContainerWorkspaceMenuSeparator");

/// A workspace's item is titled by its name; the others by their actions.
bool IsWorkspaceItem(std::int32_t action)
{
    using namespace WorkspaceAction;
    const auto id = std::uint32_t(action);
    return (id >= kFirstUser && id <= kLastUser) || (id >= kFirstSupplied && id <= kLastSupplied);
}

/// Keeps its one child as large as itself.
class FillingRoot final : public lumoui::ui::UI_RootNode {
protected:
    void UI_DoBoundsChanged() override
    {
        for (const auto& child : GetChildren())
            child->SetBounds(GetLocalBounds());
    }
};

} // namespace

/// Quiet until the pointer is over it, as the title area's other controls are: the selected title and a chevron.
class ContainerWorkspaceMenuView::Button final : public lumoui::controls::ButtonBase {
public:
    explicit Button(ContainerWorkspaceMenuView& view)
        : view_(view)
    {
        SetNodeId(std::string(kButtonId));
    }

    void SetTitle(std::u16string title)
    {
        title_ = std::move(title);
        Invalidate();
    }

    [[nodiscard]] float PreferredWidth() const
    {
        const float text = std::ceil(lumoui::scrivet::MeasureText(title_, BodyFont()).width);
        return std::clamp(text + Metrics().Spacing(3) + Metrics().Spacing(4) + Metrics().Spacing(2), kNarrowest,
                          kWidest);
    }

protected:
    void UI_Activated() override { view_.OpenMenu(); }

    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override
    {
        const lumoui::RectF face = GetLocalBounds().Inset(Metrics().Spacing(1) / 2);
        const float radius = Metrics().cornerRadius;
        if (view_.IsMenuOpen())
            context.FillRect(face, Color(ColorRole::kPressedFill), radius);
        else if (IsHovered())
            context.FillRect(face, FaceColor(), radius);
        const float side = Metrics().Spacing(4);
        const lumoui::RectF arrow{face.Right() - side - Metrics().Spacing(1), face.y + (face.height - side) / 2, side,
                                  side};
        lumoui::controls::DrawControlIcon(context, lumoui::controls::ControlIcon::kChevronDown, arrow, InkColor());
        context.DrawText(title_,
                         lumoui::RectF::FromEdges(face.x + Metrics().Spacing(2), face.y, arrow.x, face.Bottom()),
                         BodyFont(), InkColor());
    }

private:
    ContainerWorkspaceMenuView& view_;
    std::u16string title_;
};

ContainerWorkspaceMenuView::ContainerWorkspaceMenuView(HWND container, MenuManager& menus)
    : container_(container)
    , menus_(menus)
    , root_(MakeRef<FillingRoot>())
    , button_(MakeRef<Button>(*this))
{
    TARN_CHECKRESULT(
        ::TARNApplicationContainerGetHostView(container_, TARNViewKind_ApplicationContainerWorkspaceMenu, &window_));
    root_->AddChild(button_);
    menus_.SetDynamicMenu(kMenuPath, [this](const std::string& path) { FillMenu(path); });
    if (!window_)
        return;
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(window_, root_);
    ShowWindow(window_, SW_SHOW);
    Refresh();
}

ContainerWorkspaceMenuView::~ContainerWorkspaceMenuView()
{
    if (open_)
        std::exchange(open_, nullptr)->Close();
    menus_.SetDynamicMenu(kMenuPath, {});
    menus_.RemoveMenuItem(std::string(kMenuPath) + ":", ActionID{});
    host_.reset();
    if (window_ && IsWindow(window_))
        ShowWindow(window_, SW_HIDE);
}

void ContainerWorkspaceMenuView::Refresh()
{
    button_->SetTitle(SelectedTitle(container_));
    if (window_)
        TARN_CHECKRESULT(::TARNApplicationContainerChangeHostViewPreferredSize(
            container_, TARNViewKind_ApplicationContainerWorkspaceMenu, button_->PreferredWidth(), kHeight));
}

bool ContainerWorkspaceMenuView::IsMenuOpen() const
{
    return open_ && open_->IsOpen();
}

void ContainerWorkspaceMenuView::OpenMenu()
{
    if (IsMenuOpen()) {
        std::exchange(open_, nullptr)->Close();
        button_->Invalidate();
        return;
    }
    // The keyboard goes to the menu while it is open, as it does to the menu bar's.
    if (window_)
        SetFocus(window_);
    const lumoui::RectF bounds = button_->GetBounds();
    open_ = PopupMenuNode::Open(
        *root_, menus_, kMenuPath, button_->ConvertToRoot({0, bounds.height}),
        [this](PopupMenuNode::Exit) {
            open_ = nullptr;
            button_->Invalidate();
        },
        button_.get());
    button_->Invalidate();
}

void ContainerWorkspaceMenuView::FillMenu(const std::string& path)
{
    for (const ActionID action : listed_)
        menus_.RemoveMenuItem(path, action);
    listed_.clear();
    menus_.RemoveMenuItems(kSeparatorOwner);
    std::shared_ptr<TARNMenu> menu;
    TARN_CHECKRESULT(::TARNApplicationContainerGetWorkspaceMenu(container_, &menu));
    if (!menu)
        return;
    double position = 0;
    for (const TARNMenuItem& item : menu->items) {
        position += 10;
        const ActionID action{std::uint32_t(item.action)};
        if (item.action == 0) {
            menus_.AddSeparator(path, position, kSeparatorOwner);
        } else if (menus_.AddMenuItem(action, path, position,
                                      IsWorkspaceItem(item.action) ? AsMenuTitle(item.title) : std::string())
                   == kSuccess) {
            listed_.push_back(action);
        }
    }
}
