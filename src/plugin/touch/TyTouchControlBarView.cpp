/*
 * Builds a vertical bar with one tile per touch control and keeps the tile list as large as the
 * container's content area. Create asks the control manager for each control and its button, and
 * AddControlTile wraps the button in a tile and a group. Once the list is attached, changes of the
 * content's size reach it through a callable that the bar holds.
 */
#include "plugin/touch/TyTouchControlBarView.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/api/ITouchControl.h"
#include "plugin/touch/api/ITouchControlMgr.h"
#include "plugin/touch/api/TouchIds.h"

#include <algorithm>

using lumoui::controls::UI_Tile;
using lumoui::controls::UI_TileGroup;
using lumoui::controls::UI_TileList;

TyTouchControlBarView::TyTouchControlBarView()
{
    fContainerKind = kContainerWithGripper;
}

TyTouchControlBarView::~TyTouchControlBarView()
{
    // The callable captures this bar, so it is released before the tile list that it resizes.
    fSizeChanged.reset();
    // A destructor must not throw: a bar that never made its tile list has nothing to clear.
    if (fTileList)
        fTileList->Clear();
    fTileList = nullptr;
}

void TyTouchControlBarView::GetCreationParams(CreationParams& params)
{
    params.flags = 6;
    params.metric = 1.0f;
    params.name = lumocore::ToUTF16(kName);
    params.title = params.name;
    params.placement = 3;
    params.option = false;
    params.extent = {0, 0};
}

// Replaces the base sequence entirely: the arguments are ignored, fContentView stays unset and the
// bar is not hidden at the end.
void TyTouchControlBarView::Create(IZqUnknown*, IZqUnknown*, IZqUnknown*)
{
    CreationParams params;
    GetCreationParams(params);
    fContainer = CreateTouchContainerWithGripper(params);
    // AddControlTile requires the list, so it exists before the loop, even when there are no
    // controls.
    fTileList = lumocore::MakeRef<UI_TileList>(0, true, kTileListFlags);

    const auto controls = FromSingleton<ITouchControlMgr>(kPanelMgrBoss, kTouchControlMgrIID);
    const std::int32_t count = controls ? controls->GetControlCount() : 0;
    double y = 0.0;
    for (std::int32_t index = 0; index < count; ++index) {
        ITouchControl* control = controls->GetControl(index);
        // A missing control is skipped before y advances, so it leaves no gap: with the second of
        // three missing, the others start at 0 and 65.
        if (!control)
            continue;
        control->SetOwnerView(this);
        lumocore::IntrusivePtr<lumoui::ui::UI_Node> button(controls->GetControlView(index));
        auto& view = lumocore::config::Require(button.get());
        const ZqString name = control->GetName().Translated();
        if (auto* picture = dynamic_cast<lumoui::controls::UI_PictureButton*>(&view)) {
            picture->SetToolTip(name.GetWideString());
            picture->SetToolTipWidth(kToolTipWidth);
        }
        // The group has to be added first, because the node id below goes to the last group in the
        // list.
        AddControlTile(button, y, true);
        // The tile is found by the control's name, as the person reads it in the tip.
        if (!fTileList->GetTileGroups().empty())
            fTileList->GetTileGroups().back()->SetNodeId(name.GetUTF8String());
        control->LoadIcon();
        // The control of the context menu opens the menu on the selection, never a panel of its own.
        if (!IsSameTouchOrder(control->GetOrder(), kTouchContextMenuOrder))
            control->CreatePanel();
        // The step is fixed and does not depend on the tile's height, giving 0, 65, 130 and so on.
        y += kTileGroupStep;
    }

    if (fContainer && fTileList && fContainer->GetContentView()) {
        auto* content = fContainer->GetContentView();
        content->AddChild(fTileList);
        fTileList->SetDividerThickness(kDividerThickness);
        fTileList->SetVisible(true);
        fSizeChanged = std::make_shared<std::function<void()>>([this] { OnContentSizeChanged(); });
        content->UI_InstallSizeChangedNotifyFunction(fSizeChanged);
        // The groups are laid out before the content takes its size from the list's width and
        // height.
        fTileList->RelayoutTileGroups();
        content->SetBounds({0, 0, fTileList->GetWidth(), fTileList->GetHeight()});
        fContainer->UpdateLayout();
    }
    fBuilt = true;
}

// The button must not be null, which Create checks beforehand. Each side is raised to at least 50
// and the button is stretched to match: one of 32 by 60 gets a tile of 50 by 60.
void TyTouchControlBarView::AddControlTile(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& button, double y,
                                           bool last)
{
    auto group = lumocore::MakeRef<UI_TileGroup>(0);
    const lumoui::RectF own = button->GetLocalBounds();
    const float width = std::max(kMinimumTileSize, own.width);
    const float height = std::max(kMinimumTileSize, own.height);
    auto tile = lumocore::MakeRef<UI_Tile>(lumoui::SizeF{width, height});
    tile->AddChild(button);
    tile->SetBounds({0, 0, width, height});
    button->SetBounds({0, 0, width, height});
    tile->SetVisible(true);
    button->SetVisible(true);
    group->AddTile(tile);
    group->SetVisible(true);
    group->SetBounds({0, static_cast<float>(y), width, height});
    lumocore::config::Require(fTileList.get()).AddTileGroup(group, last);
    fTileList->SetBounds({0, 0, width, height});
}

// Switches the container's content view, the parent of the tile list, since the base version acts
// on fContentView, which this bar never sets.
void TyTouchControlBarView::Show(bool show)
{
    if (fContainer && fContainer->GetContentView())
        fContainer->GetContentView()->SetVisible(show);
}

void TyTouchControlBarView::OnContentSizeChanged()
{
    if (!fTileList || !fContainer || !fContainer->GetContentView())
        return;
    // Before the window first lays the bar out its content has no room; the tile list keeps its own size, by which
    // the bar takes its width.
    const lumoui::RectF room = fContainer->GetContentView()->GetLocalBounds();
    // Both sides must be positive: a room of 0 by 600 leaves the list unchanged, while 80 by 600
    // is passed on whole.
    if (room.width > 0 && room.height > 0)
        fTileList->SetBounds(room);
}
