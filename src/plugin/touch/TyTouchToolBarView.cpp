/*
 * Builds the column of tool buttons from the host's tool records and keeps the pressed button and
 * the host's active tool in step. CollectToolBoxes turns the records into boxes, places and
 * entries, and BuildToolBoxes makes the buttons in that same order, so one packed code indexes
 * both fToolBoxDescs and fToolBoxUI. Taps on tools and calls to ShowActiveTool meet in SelectTool,
 * which moves the pressed state, opens or closes the strip beside a place and tells the host. The
 * edit box comes last in fToolBoxUI, has no description in fToolBoxDescs and runs host actions
 * instead of choosing a tool.
 */
#include "plugin/touch/TyTouchToolBarView.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/IToolCollector.h"
#include "hostlib/tools/IToolManager.h"
#include "platform/lumo/controls/touch/UI_TileList.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/ui/UI_SubView.h"
#include "plugin/touch/TY_UI_TouchToolBoxItem.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TouchHostActions.h"

#include <array>

using lumocore::IntrusivePtr;
using lumocore::MakeRef;
using lumoui::controls::UI_Tile;
using lumoui::controls::UI_TileGroup;
using lumoui::controls::UI_TileList;
using lumoworkspace::sharedui::UI_TouchContainerInterface;

namespace {

// One row of the edit box. The name does three jobs: it is the string key behind the tool tip, the
// button's node id and the word written to the usage log. The bit is tested against the
// collector's edit mask to decide whether the row gets a button.
struct EditEntry {
    const char* name;
    std::int32_t icon;
    ActionID action;
    std::uint32_t bit;
};

constexpr PluginID kFrontisPlugIn{91137};
// The index of a row travels in bits 8 to 15 of its button's code and comes back in
// OnEditItemChanged, so the order here is both the order on screen and the meaning of the code.
constexpr std::array<EditEntry, 3> kEditEntries{{
    {"Undo", 3477, ActionID{265}, TyTouchToolBarView::kUndoBit},
    {"Redo", 3478, ActionID{266}, TyTouchToolBarView::kRedoBit},
    {"Delete", 3479, ActionID{272}, TyTouchToolBarView::kDeleteBit},
}};

/// The layout tool type, under which a tool button makes its tool the active one.
constexpr ClassID kLayoutToolType{118800};
/// The touch selection tool, which the bar shows when it is told of no tool.
constexpr ClassID kTouchSelectionToolClass{118862};
/// The strip of a place with several tools is this high.
constexpr float kSubBarHeight = 38;
constexpr float kBarWidth = 50;

// These three undo the packing done in CollectToolBoxes. Code 0x010203 is box 1, place 2, entry 3.
// Each part has eight bits, so an index above 255 would spill into its neighbour. kNoTool unpacks
// to 255 in each part.
std::uint32_t BoxOf(std::uint32_t code)
{
    return (code >> 16) & 0xFF;
}
std::uint32_t TileIndexOf(std::uint32_t code)
{
    return (code >> 8) & 0xFF;
}
std::uint32_t EntryOf(std::uint32_t code)
{
    return code & 0xFF;
}

// The collector is asked for as another interface of the tool manager's object. The result is
// tested by the callers: empty means that there are no tool records to read.
InterfacePtr<IToolCollector> Collector()
{
    const auto tools = FromApplication<IToolManager>();
    return InterfacePtr<IToolCollector>(tools.get());
}

// The extent starts empty because the size of a strip depends on its buttons; LayoutSubToolBar
// sets it once they are in their list.
UI_TouchContainerInterface::CreationParams SubBarCreationParams()
{
    UI_TouchContainerInterface::CreationParams params;
    params.flags = 0;
    params.metric = 1.0f;
    params.name = u"Touch Sub Tool Bar";
    params.title = u"Touch Sub Tool Bar";
    params.placement = 1;
    params.option = false;
    params.extent = {0, 0};
    return params;
}

/// A tile that takes its button's size, without padding or border.
IntrusivePtr<UI_Tile> TileFor(TY_UI_TouchToolBoxItem& button)
{
    const auto size = button.GetPreferredSize();
    auto tile = MakeRef<UI_Tile>(size);
    tile->SetBounds({0, 0, size.width, size.height});
    tile->SetVisible(true);
    return tile;
}

// Buttons are put at the tile's origin, so several buttons placed in one tile lie on top of each
// other. The column relies on this: a place with several tools shows another one by changing which
// button is visible, without a new layout.
void PlaceInTile(UI_Tile& tile, TY_UI_TouchToolBoxItem& button)
{
    const auto size = button.GetPreferredSize();
    tile.AddChild(IntrusivePtr<lumoui::ui::UI_Node>(&button));
    button.SetBounds({0, 0, size.width, size.height});
}

/// A floating strip shows with its content; the window hides floating containers of its own accord too.
void ShowSubBar(UI_TouchContainerInterface& container, bool show)
{
    if (auto* content = container.GetContentView())
        content->SetVisible(show);
    container.ShowContainer(show);
}

// Only the corner is converted to root coordinates; width and height are the node's local ones.
lumoui::RectF GlobalRect(const lumoui::ui::UI_Node& node)
{
    const auto local = node.GetLocalBounds();
    const auto origin = node.ConvertToRoot({local.x, local.y});
    return {origin.x, origin.y, local.width, local.height};
}

} // namespace

TyTouchToolBarView::TyTouchToolBarView()
{
    SetContainerKind(kContainerWithGripper);
}

TyTouchToolBarView::~TyTouchToolBarView()
{
    // The strips are containers in their own right, so each is handed to RemoveTouchContainer by
    // its pointer. The records hold those pointers, which is why they are cleared after the loop
    // and not before.
    for (auto& box : fToolBoxUI)
        for (ToolTileUI& tile : box)
            if (tile.subBarContainer)
                RemoveTouchContainer(tile.subBarContainer);
    fToolBoxUI.clear();
    fToolBoxDescs.clear();
}

void TyTouchToolBarView::GetCreationParams(CreationParams& params)
{
    params.flags = 6;
    params.metric = 1.0f;
    params.name = u"Touch Tool Bar";
    params.title = u"Touch Tool Bar";
    params.placement = 1;
    params.option = false;
    params.extent = {0, 0};
}

// The order matters: building reads the descriptions and the edit mask that collecting fills in.
void TyTouchToolBarView::CreateContent()
{
    CollectToolBoxes();
    BuildToolBoxes();
}

// Expects the records of one group, and within it those of one tool number, to follow each other,
// since a record is compared just with the last box and the last place. A group that came back
// after another one would open a second box.
void TyTouchToolBarView::CollectToolBoxes()
{
    fToolBoxDescs.clear();
    const auto collector = Collector();
    // Without a collector there are no boxes, and fEditMask keeps its initial value with all bits
    // set, so the edit box still gets its three buttons.
    if (!collector)
        return;
    const std::int32_t tools = collector->GetNumTools();
    const std::int32_t subTools = collector->GetNumSubTools();
    std::uint32_t box = 0;
    std::uint32_t tile = 0;
    std::uint32_t code = 0;
    for (std::int32_t i = 0; i < tools; ++i) {
        const ToolRecord record = collector->GetNthToolRecord(i);
        const std::int32_t group = record.GetGroupNum();
        const std::int32_t toolNum = record.GetToolNum();
        if (fToolBoxDescs.empty()) {
            box = 0;
            tile = 0;
            code = 0;
            // The first record is entry 0 of place 0 in box 0, hence code 0. The later branches
            // may call back() on the boxes and places because this one has run.
            fToolBoxDescs.push_back({group, {{toolNum, {{0, record}}}}});
        } else if (group != fToolBoxDescs.back().groupNum) {
            ++box;
            tile = 0;
            code = box << 16;
            fToolBoxDescs.push_back({group, {{toolNum, {{code, record}}}}});
        } else if (ToolTileDesc& last = fToolBoxDescs.back().tiles.back(); toolNum == last.toolNum) {
            // The next free entry index is the number of entries already there, sub tools
            // included. In box 1, place 2, with a tool and one sub tool present, the new code is
            // 0x010202.
            code = (((box << 8) + tile) << 8) + static_cast<std::uint32_t>(last.entries.size());
            last.entries.push_back({code, record});
        } else {
            ++tile;
            code = ((box << 8) + tile) << 8;
            fToolBoxDescs.back().tiles.push_back({toolNum, {{code, record}}});
        }
        // A tool's sub tools follow it in its place.
        for (std::int32_t j = 0; j < subTools; ++j) {
            const ToolRecord sub = collector->GetNthSubToolRecord(j);
            ToolRecord parent;
            // A sub tool names its parent by class, so the parent's record is looked up and
            // compared with the current one. Sub tools whose parent is not found are passed over.
            if (collector->GetToolRecordByClass(sub.GetParentTool(), parent) && parent == record) {
                // At this point the low byte of code is the index of the entry added last, so
                // adding one gives the index of the entry pushed on the next line. The two steps
                // have to stay together.
                ++code;
                fToolBoxDescs.back().tiles.back().entries.push_back({code, sub});
            }
        }
    }
    fEditMask = collector->GetEditMask();
}

void TyTouchToolBarView::Dress(TY_UI_TouchToolBoxItem& item, const ZqString& name, std::function<void()> changed)
{
    // The node id comes from the untranslated name and the tool tip from the translated one, so
    // the id does not depend on the language of the user interface.
    item.SetNodeId(name.GetPlatformString());
    item.SetToolTip(name.Translated().GetWideString());
    item.SetToolTipWidth(kToolTipWidth);
    // The picture function keeps a plain pointer. The button owns that function, so a counted
    // pointer in it would make the button hold itself and never be released.
    TY_UI_TouchToolBoxItem* button = &item;
    // The button holds both: each lives as long as the button, and the bar outlives its buttons.
    item.SetImageSupplyFunction(std::make_shared<lumoui::controls::UI_PictureButton::ImageSupplyFunction>(
        [this, button](const lumoui::controls::PictureSupplyMessage&) { return SupplyItemImage(*button); }));
    item.NotifyWhenChanged(std::make_shared<lumoui::controls::UI_PictureButton::ChangedFunction>(
        [changed = std::move(changed)](const lumoui::controls::ControlChangedMessage&) { changed(); }));
}

void TyTouchToolBarView::BuildToolBoxes()
{
    fToolBoxUI.clear();
    fContentView = MakeRef<lumoui::ui::UI_SubView>();
    // The height starts at 0 and grows with each list that AddToolBoxView adds.
    fContentView->SetBounds({0, 0, kBarWidth, 0});

    for (std::size_t b = 0; b < fToolBoxDescs.size(); ++b) {
        const ToolBoxDesc& box = fToolBoxDescs[b];
        auto list = MakeRef<UI_TileList>(0, true, 0x10);
        auto group = MakeRef<UI_TileGroup>(0);
        std::vector<ToolTileUI> records;
        for (const ToolTileDesc& tileDesc : box.tiles) {
            ToolTileUI ui;
            // A place with a single tool needs no strip: its subBarContainer and subBarList stay
            // empty, and SelectTool tests for that.
            ui.hasSubBar = tileDesc.entries.size() > 1;
            IntrusivePtr<lumoui::ui::UI_Node> subView;
            if (ui.hasSubBar) {
                // It floats beside the column: a plain container would take a place of the window's own.
                ui.subBarContainer = CreateTouchSubToolBar(SubBarCreationParams());
                auto& container = lumocore::config::Require(ui.subBarContainer.get());
                container.SetVisibilityCallback([](bool) {});
                subView = MakeRef<lumoui::ui::UI_SubView>();
                subView->SetBounds({0, 0, 0, kSubBarHeight});
                subView->SetVisible(true);
                lumocore::config::Require(container.GetContentView()).AddChild(subView);
                container.UpdateLayout();
            }
            IntrusivePtr<UI_Tile> tile;
            for (std::size_t k = 0; k < tileDesc.entries.size(); ++k) {
                const ToolEntry& entry = tileDesc.entries[k];
                const auto tool = entry.record.QueryTool();
                const ZqString name = tool ? tool->GetName() : ZqString();
                const auto iconID = static_cast<std::int32_t>(entry.record.GetIconID());
                // Each entry gets two buttons, because a node cannot be shown in the column and in
                // the strip at once. Both carry the same code but call different handlers, and
                // that is how SelectTool learns where the tap came from.
                auto main = MakeRef<TY_UI_TouchToolBoxItem>(iconID, entry.record.GetIconPluginID(), ui.hasSubBar);
                auto sub = MakeRef<TY_UI_TouchToolBoxItem>(iconID, entry.record.GetIconPluginID(), false);
                const std::uint32_t code = entry.code;
                Dress(*main, name, [this, code] { OnToolItemChanged(code); });
                Dress(*sub, name, [this, code] { OnSubToolItemChanged(code); });
                main->SetSpringLoaded(false);
                // The first tool of a place stands for it until another is chosen from the strip.
                main->SetVisible(k == 0);
                main->SetDownState(false);
                if (!tile)
                    tile = TileFor(*main);
                PlaceInTile(*tile, *main);
                ui.items.push_back(main);
                sub->SetSpringLoaded(false);
                sub->SetVisible(true);
                sub->SetDownState(false);
                ui.subItems.push_back(sub);
            }
            if (tile) {
                // As large as the last button made for it.
                const auto size = ui.items.back()->GetPreferredSize();
                tile->SetBounds({0, 0, size.width, size.height});
                group->AddTile(tile);
            }
            if (ui.hasSubBar) {
                // The list has to exist before the strip is laid out, as the strip takes its width
                // from it.
                ui.subBarList = BuildSubToolBarList(ui.subItems);
                LayoutSubToolBar(*ui.subBarContainer, *subView, *ui.subBarList);
                // Closed until its place is tapped.
                ShowSubBar(*ui.subBarContainer, false);
            }
            records.push_back(std::move(ui));
        }
        group->SetVisible(true);
        list->AddTileGroup(group, b != 0);
        list->SetDividerThickness(2.0f);
        list->RelayoutTileGroups();
        if (fContainer && fContentView) {
            list->SetBounds({0, 0, list->GetWidth(), list->GetHeight()});
            list->SetVisible(true);
            AddToolBoxView(*list);
        }
        // Added whether or not the list was shown, so that fToolBoxUI[b] keeps matching
        // fToolBoxDescs[b]. Codes index both.
        fToolBoxUI.push_back(std::move(records));
    }

    // The first button starts pressed to agree with fCurrentCode, which starts at 0. The host is
    // not told of a tool here.
    if (!fToolBoxUI.empty() && !fToolBoxUI.front().empty() && !fToolBoxUI.front().front().items.empty())
        fToolBoxUI.front().front().items.front()->SetDownState(true);
    else if (Collector())
        // An application without a tool manager has no touch tools to miss.
        ASSERT_MSG(!fToolBoxUI.empty(), "fToolBoxUI.size() > 0");
    // Has to follow the tool boxes: the edit box takes the next free index, and a box put before
    // them would shift the tool codes. The argument says whether it is the topmost box, which goes
    // without the flag that later boxes pass to AddTileGroup.
    BuildEditToolBox(fToolBoxUI.empty());
}

IntrusivePtr<UI_TileList>
TyTouchToolBarView::BuildSubToolBarList(const std::vector<IntrusivePtr<TY_UI_TouchToolBoxItem>>& subItems)
{
    auto list = MakeRef<UI_TileList>(1, false, 0x10);
    auto group = MakeRef<UI_TileGroup>(1);
    for (const auto& button : subItems) {
        button->SetDownState(false);
        auto tile = TileFor(*button);
        PlaceInTile(*tile, *button);
        group->AddTile(tile);
    }
    group->SetVisible(true);
    list->AddTileGroup(group, false);
    list->RelayoutTileGroups();
    list->SetBounds({0, 0, list->GetWidth(), list->GetHeight()});
    list->SetVisible(true);
    return list;
}

void TyTouchToolBarView::LayoutSubToolBar(UI_TouchContainerInterface& container, lumoui::ui::UI_Node& subView,
                                          UI_TileList& list)
{
    // Both sizes are read before anything is moved. The strip's view starts with width 0, so a
    // list 150 wide makes the view and the container's content 150 by 38. The list's own bounds
    // are set after UpdateLayout so that they are the ones that hold.
    const auto s = subView.GetBounds();
    const auto l = list.GetBounds();
    subView.AddChild(IntrusivePtr<lumoui::ui::UI_Node>(&list));
    subView.SetBounds({0, 0, s.width + l.width, s.height});
    if (auto* content = container.GetContentView())
        content->SetBounds({content->GetBounds().x, content->GetBounds().y, s.width + l.width, s.height});
    container.UpdateLayout();
    list.SetBounds({0, 0, l.width, l.height});
}

void TyTouchToolBarView::AddToolBoxView(UI_TileList& list)
{
    // Stacks the lists from top to bottom. With lists 120 and 80 high, the first lands at y 0 and
    // the second at y 120, and the content view ends 200 high. The width stays that of the bar,
    // whatever the list's width.
    const auto c = fContentView->GetBounds();
    const auto v = list.GetBounds();
    fContentView->AddChild(IntrusivePtr<lumoui::ui::UI_Node>(&list));
    fContentView->SetBounds({0, 0, c.width, c.height + v.height});
    if (auto* content = fContainer->GetContentView())
        content->SetBounds({content->GetBounds().x, content->GetBounds().y, c.width, c.height + v.height});
    fContainer->UpdateLayout();
    list.SetBounds({0, fNextBoxY, v.width, v.height});
    fNextBoxY += v.height;
}

void TyTouchToolBarView::BuildEditToolBox(bool first)
{
    fEditBoxIndex = fToolBoxUI.size();
    auto list = MakeRef<UI_TileList>(0, true, 0x10);
    auto group = MakeRef<UI_TileGroup>(0);
    std::vector<ToolTileUI> records;
    for (std::uint32_t row = 0; row < kEditEntries.size(); ++row) {
        const EditEntry& entry = kEditEntries[row];
        if (!(fEditMask & entry.bit))
            continue;
        auto button = MakeRef<TY_UI_TouchToolBoxItem>(entry.icon, kFrontisPlugIn, false);
        // The code holds the row of the table, not the place in the box. With Undo and Delete
        // alone, Delete is row 2 but sits in place 1, so edit buttons are looked up through
        // GetEditItem and not by this code through GetItem.
        const std::uint32_t code = static_cast<std::uint32_t>(fEditBoxIndex) << 16 | row << 8;
        Dress(*button, ZqString::Key(entry.name), [this, code] { OnEditItemChanged(code); });
        button->SetSpringLoaded(true);
        button->SetVisible(true);
        // Edit buttons start disabled and wait for EnableEditItems to turn them on.
        button->UI_SetDisabled(true);
        button->SetDownState(false);
        auto tile = TileFor(*button);
        PlaceInTile(*tile, *button);
        group->AddTile(tile);
        ToolTileUI ui;
        ui.items.push_back(button);
        records.push_back(std::move(ui));
    }
    group->SetVisible(true);
    list->AddTileGroup(group, !first);
    list->SetDividerThickness(2.0f);
    list->RelayoutTileGroups();
    if (fContainer && fContentView) {
        list->SetBounds({0, 0, list->GetWidth(), list->GetHeight()});
        list->SetVisible(true);
        AddToolBoxView(*list);
    }
    // Added even when the mask left no rows, so fEditBoxIndex refers to an existing box once
    // building is done.
    fToolBoxUI.push_back(std::move(records));
}

// The pointer leads into fToolBoxUI and is good until the boxes are built again. Indices out of
// range, such as the 255 from kNoTool in a bar with fewer boxes, give null.
const TyTouchToolBarView::ToolTileUI* TyTouchToolBarView::TileOf(std::uint32_t code) const
{
    const std::uint32_t box = BoxOf(code);
    const std::uint32_t tile = TileIndexOf(code);
    if (box >= fToolBoxUI.size() || tile >= fToolBoxUI[box].size())
        return nullptr;
    return &fToolBoxUI[box][tile];
}

TY_UI_TouchToolBoxItem* TyTouchToolBarView::GetItem(std::uint32_t code) const
{
    const ToolTileUI* tile = TileOf(code);
    return tile && EntryOf(code) < tile->items.size() ? tile->items[EntryOf(code)].get() : nullptr;
}

TY_UI_TouchToolBoxItem* TyTouchToolBarView::GetSubItem(std::uint32_t code) const
{
    const ToolTileUI* tile = TileOf(code);
    return tile && EntryOf(code) < tile->subItems.size() ? tile->subItems[EntryOf(code)].get() : nullptr;
}

TY_UI_TouchToolBoxItem* TyTouchToolBarView::GetEditItem(std::uint32_t row) const
{
    // The edit box has a place only for each row that exists, in the table's order.
    if (fEditBoxIndex >= fToolBoxUI.size() || row >= kEditEntries.size() || !(fEditMask & kEditEntries[row].bit))
        return nullptr;
    // The place is the number of existing rows before this one. With mask 5, row 2 counts Undo,
    // skips Redo and arrives at place 1.
    std::size_t place = 0;
    for (std::uint32_t r = 0; r < row; ++r)
        if (fEditMask & kEditEntries[r].bit)
            ++place;
    const auto& box = fToolBoxUI[fEditBoxIndex];
    return place < box.size() && !box[place].items.empty() ? box[place].items.front().get() : nullptr;
}

void TyTouchToolBarView::EnableEditItems(std::uint32_t mask, bool enable)
{
    for (std::uint32_t row = 0; row < kEditEntries.size(); ++row) {
        if (!(mask & kEditEntries[row].bit) || !(fEditMask & kEditEntries[row].bit))
            continue;
        // A button whose state stays is not drawn again: the idle task asks twice a second.
        if (TY_UI_TouchToolBoxItem* button = GetEditItem(row); button && button->IsEnabled() != enable)
            button->UI_SetDisabled(!enable);
    }
}

// Tools are matched by the identity of their pointers, and the first match in column order wins.
std::uint32_t TyTouchToolBarView::LookupToolCode(const ITool* tool) const
{
    for (const ToolBoxDesc& box : fToolBoxDescs)
        for (const ToolTileDesc& tile : box.tiles)
            for (const ToolEntry& entry : tile.entries)
                if (entry.record.QueryTool().get() == tool)
                    return entry.code;
    return kNoTool;
}

void TyTouchToolBarView::ShowActiveTool(ITool* tool)
{
    // Code 0, the first tool, is what remains when no tool is given and the selection tool's
    // record cannot be had either. A tool that the bar does not hold gives kNoTool, and the bar
    // then stays as it is.
    std::uint32_t code = 0;
    if (tool) {
        code = LookupToolCode(tool);
    } else if (const auto collector = Collector()) {
        ToolRecord record;
        if (collector->GetToolRecordByClass(kTouchSelectionToolClass, record))
            code = LookupToolCode(record.QueryTool().get());
    }
    if (code != kNoTool)
        SelectTool(code, true);
}

void TyTouchToolBarView::PositionSubToolBars()
{
    for (auto& box : fToolBoxUI) {
        for (ToolTileUI& tile : box) {
            if (!tile.hasSubBar || !tile.subBarContainer || tile.items.empty() || !tile.subBarList)
                continue;
            // The first button serves for the whole place, since its buttons share one origin. For
            // a button at (0, 100) that is 50 wide and a list 38 high, the strip goes to x 52 and
            // y 100 + 21 - 2 = 119.
            const lumoui::RectF g1 = GlobalRect(*tile.items.front());
            const lumoui::RectF g2 = GlobalRect(*tile.subBarList);
            if (auto* strip = dynamic_cast<TY_UI_TouchSubToolBar*>(tile.subBarContainer.get()))
                strip->PlaceAt({g1.x + g1.width + 2.0f, g1.y + (g2.height + 4.0f) * 0.5f - 2.0f}, true);
        }
    }
    // Positions are worked out once, for all the strips together, when the first strip is about to
    // open. By then the column is on screen and its root coordinates can be read.
    fSubBarsPositioned = true;
}

// With fromSubBar false, a tap in the column, the strip of the place opens. With it true, a choice
// in the strip or a call from ShowActiveTool, the chosen button takes over the place and the strip
// closes.
void TyTouchToolBarView::SelectTool(std::uint32_t code, bool fromSubBar)
{
    const std::uint32_t old = fCurrentCode;
    if (TY_UI_TouchToolBoxItem* previous = GetItem(old))
        previous->SetDownState(false);
    // The old strip is closed before the new one opens. When the tapped place is also the current
    // one they are the same strip, and the reverse order would hide what was just shown.
    if (const ToolTileUI* oldTile = TileOf(old); oldTile && oldTile->hasSubBar && oldTile->subBarContainer)
        ShowSubBar(*oldTile->subBarContainer, false);

    if (TY_UI_TouchToolBoxItem* button = GetItem(code))
        button->SetDownState(true);

    const ToolTileUI* tile = TileOf(code);
    if (!fromSubBar) {
        if (tile && tile->hasSubBar && tile->subBarContainer) {
            if (!fSubBarsPositioned)
                PositionSubToolBars();
            ShowSubBar(*tile->subBarContainer, true);
        }
    } else if (tile) {
        // Leaves one button of the stack visible. For code 0x010201 in a place of three tools,
        // button 1 is shown and pressed while 0 and 2 are hidden.
        for (std::size_t j = 0; j < tile->items.size(); ++j) {
            const bool chosen = j == EntryOf(code);
            tile->items[j]->SetVisible(chosen);
            if (chosen)
                tile->items[j]->SetDownState(true);
        }
        // The strip's button is released again, so the strip opens next time with none of its
        // buttons marked by this choice; the pressed state belongs to the column.
        if (EntryOf(code) < tile->subItems.size())
            tile->subItems[EntryOf(code)]->SetDownState(false);
        if (tile->subBarContainer) {
            tile->subBarContainer->UpdateLayout();
            ShowSubBar(*tile->subBarContainer, false);
        }
    }
    // Recorded before the host is notified, so if the notification leads back into ShowActiveTool,
    // the previous button and strip are found from the new code.
    fCurrentCode = code;

    const ToolEntry* entry = nullptr;
    if (BoxOf(code) < fToolBoxDescs.size() && TileIndexOf(code) < fToolBoxDescs[BoxOf(code)].tiles.size()) {
        const auto& entries = fToolBoxDescs[BoxOf(code)].tiles[TileIndexOf(code)].entries;
        if (EntryOf(code) < entries.size())
            entry = &entries[EntryOf(code)];
    }
    const Utils<IToolBoxUtils> toolBox;
    // A code without a description, or a record that yields no tool, changes the buttons but
    // leaves the host's active tool alone.
    if (entry && toolBox)
        if (const auto tool = entry->record.QueryTool())
            (void)toolBox->SetActiveToolAndNotify(tool.get(), kLayoutToolType);
}

void TyTouchToolBarView::OnToolItemChanged(std::uint32_t code)
{
    // The session's tool-change flag is the host's to keep; this host's session has none, and the step passes.
    SelectTool(code, false);
}

void TyTouchToolBarView::OnSubToolItemChanged(std::uint32_t code)
{
    SelectTool(code, true);
}

void TyTouchToolBarView::OnEditItemChanged(std::uint32_t code)
{
    const std::uint32_t row = (code >> 8) & 0xFF;
    if (row >= kEditEntries.size())
        return;
    const EditEntry& entry = kEditEntries[row];
    // The action's state is asked for again at the tap, because the button shows the state of the
    // last EnableEditItems call and the document may have changed since.
    if (!touch_host::IsActionEnabled(entry.action))
        return;
    touch_host::PerformAction(entry.action);
    // Performing the action can use it up, as when the last step is undone, and the button then
    // goes dim at once. This handler just disables; enabling is left to EnableEditItems.
    if (!touch_host::IsActionEnabled(entry.action))
        if (TY_UI_TouchToolBoxItem* button = GetEditItem(row))
            button->UI_SetDisabled(true);
    touch_host::LogUsage("TWS", "Button", entry.name);
}

// The scale is read on each request, so a picture asked for after a change of scale comes in the
// new size.
IntrusivePtr<lumoui::scrivet::ImageInterface> TyTouchToolBarView::SupplyItemImage(TY_UI_TouchToolBoxItem& item) const
{
    return item.GetIcon(GetViewScale());
}
