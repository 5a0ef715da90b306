#include "host/app/menus/SelectionMenus.h"

#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "host/links/AssetRelink.h"
#include "host/links/CloudRelink.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/ItemActions.h"
#include "host/selection/PlaceGun.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IStepAndRepeatSuite.h"
#include "hostlib/selection/IZOrderSelectionSuite.h"
#include "hostlib/session/ISession.h"

#include <array>

namespace {

constexpr char kEditMenu[] = "Main:&Edit";
constexpr char kObjectMenu[] = "Main:&Object";
constexpr char kArrangeMenu[] = "Main:&Object:&Arrange";
constexpr char kFittingMenu[] = "Main:&Object:&Fitting";
constexpr char kPagesMenu[] = "Main:&Object:&Pages";
constexpr char kLayoutContextMenu[] = "RtMouseLayout";
constexpr char kDefaultContextMenu[] = "RtMouseDefault";
constexpr char kArea[] = "Edit";

// Where the Edit menu has them: between Undo and Redo (100, 200) and Select All (400).
constexpr double kCutPosition = 300;
constexpr double kCopyPosition = 310;
constexpr double kPastePosition = 320;
constexpr double kClearPosition = 330;
constexpr double kStepAndRepeatPosition = 500;
constexpr double kLoadPlaceGunPosition = 510;
constexpr double kObjectPosition = 250;

/// How far apart step and repeat sets its copies beyond the selection's own size, in points.
constexpr ZqReal kRepeatGap = 12;
constexpr int32_t kRepeatColumns = 3;
/// What Add Frame makes, in points.

/// The suite of the selection in the front view, while something there carries it.
template <class Suite>
InterfacePtr<Suite> FrontSuite()
{
    return InterfacePtr<Suite>(LayoutView::FrontSelectionManager().get());
}

const IZqUnknown* FrontViewBoss()
{
    return LayoutView::Front() ? LayoutView::Front()->GetBoss() : nullptr;
}

/// Runs the suite's action as one step named `name`.
template <class Suite, class Act>
void Perform(const char* name, const Act& act)
{
    const auto suite = FrontSuite<Suite>();
    if (!suite)
        return;
    const CmdUtils::SequenceContext sequence(ZqString::Literal(name));
    (void)act(*suite);
}

template <class Suite, class Ask>
std::function<void(ActionState&)> EnabledWhen(const Ask& ask)
{
    return [ask](ActionState& state) {
        const auto suite = FrontSuite<Suite>();
        state.enabled = suite && ask(*suite);
    };
}

struct StackingMove {
    ActionID action;
    const char16_t* title;
    const char* step;
    bool (IZOrderSelectionSuite::*can)(const IZqUnknown*);
    ErrorCode (IZOrderSelectionSuite::*move)(const IZqUnknown*);
};

constexpr std::array<StackingMove, 4> kStackingMoves{{
    {SelectionMenus::kBringToFrontAction, u"Bring to &Front", "Bring to Front", &IZOrderSelectionSuite::CanBringToFront,
     &IZOrderSelectionSuite::BringToFront},
    {SelectionMenus::kBringForwardAction, u"Bring F&orward", "Bring Forward", &IZOrderSelectionSuite::CanBringForward,
     &IZOrderSelectionSuite::BringForward},
    {SelectionMenus::kSendBackwardAction, u"Send Back&ward", "Send Backward", &IZOrderSelectionSuite::CanSendBackward,
     &IZOrderSelectionSuite::SendBackward},
    {SelectionMenus::kSendToBackAction, u"Send to &Back", "Send to Back", &IZOrderSelectionSuite::CanSendToBack,
     &IZOrderSelectionSuite::SendToBack},
}};

} // namespace

SelectionMenus::SelectionMenus(ApplicationMenus& application)
    : MenuGroup(application)
{
    AddStepAndRepeat();
    AddArrangeItems();
    AddContextMenus();
    AddPageActions();
    AddItemActions();
    AddRelinkToAsset();
    AddPlaceGun();
}

SelectionMenus::~SelectionMenus()
{
    std::vector<ActionID> owned{kStepAndRepeatAction,
                                kRelinkToAssetAction,
                                kLoadPlaceGunAction,
                                kUnloadPlaceGunAction,
                                kAddPageAction,
                                kNewMasterSpreadAction,
                                kFitWindowAction,
                                kActualSizeAction,
                                kPageChosenAction,
                                ItemActions::kBringForwardStepAction,
                                ItemActions::kSendBackwardStepAction,
                                ItemActions::kLockPositionAction,
                                ItemActions::kUnlockAllAction,
                                ItemActions::kGroupAction,
                                ItemActions::kUngroupAction,
                                kFillFrameAction,
                                kFitContentProportionallyAction,
                                kFitContentToFrameAction};
    for (const StackingMove& move : kStackingMoves)
        owned.push_back(move.action);
    RemoveActions(owned);
}

/// Two copies in a row to the right of the selection, a gap apart.
void SelectionMenus::AddStepAndRepeat()
{
    application_.actions.AddAction({
        .id = kStepAndRepeatAction,
        .name = u"Step and &Repeat",
        .perform =
            [] {
                ZqRect bounds;
                if (const auto data = FrontSuite<ISelectionDataSuitePrivate>())
                    data->GetBounds(bounds, FrontViewBoss());
                const ZqPoint offset{bounds.Width() + kRepeatGap, bounds.Height() + kRepeatGap};
                Perform<IStepAndRepeatSuite>("Step and Repeat", [&offset](IStepAndRepeatSuite& s) {
                    return s.StepAndRepeat(FrontViewBoss(), 1, kRepeatColumns, &offset);
                });
            },
        .update = EnabledWhen<IStepAndRepeatSuite>(
            [](IStepAndRepeatSuite& s) { return s.CanStepAndRepeatGrid(FrontViewBoss(), 1, kRepeatColumns); }),
        .area = kArea,
    });
    application_.menus.AddMenuItem(kStepAndRepeatAction, kEditMenu, kStepAndRepeatPosition);
}

void SelectionMenus::AddPageActions()
{
    const auto withView = [](ActionState& state) {
        const LayoutView* view = LayoutView::Front();
        state.enabled = view && view->GetDocument();
    };
    application_.actions.AddAction({
        .id = kAddPageAction,
        .name = u"Add &Page",
        .perform =
            [] {
                if (const LayoutView* view = LayoutView::Front(); view && view->GetDocument())
                    FrameCommands::AddPage(view->GetSpread());
            },
        .update = withView,
        .area = kArea,
    });
    application_.actions.AddAction({
        .id = kNewMasterSpreadAction,
        .name = u"New &Master Spread",
        .perform =
            [] {
                LayoutView* view = LayoutView::Front();
                IDataBase* dataBase = view && view->GetDocument() ? view->GetSpread().GetDataBase() : nullptr;
                if (!dataBase)
                    return;
                // The new master spread is shown, for its items to be laid out.
                if (const UIDRef master = FrameCommands::NewMasterSpread(UIDRef(dataBase, dataBase->GetRootUID())))
                    view->ShowSpread(master, true);
            },
        .update = withView,
        .area = kArea,
    });
    application_.menus.AddSubmenu(kObjectMenu, kObjectPosition);
    application_.menus.AddSubmenu(kPagesMenu, 300);
    application_.menus.AddMenuItem(kAddPageAction, kPagesMenu, 100);
    application_.menus.AddMenuItem(kNewMasterSpreadAction, kPagesMenu, 110);
    application_.actions.AddAction({
        .id = kFitWindowAction,
        .name = u"&Fit Window",
        .perform =
            [] {
                if (LayoutView* view = LayoutView::Front(); view && view->GetDocument())
                    view->FitToWindow();
            },
        .update = withView,
        .area = kArea,
    });
    application_.actions.AddAction({
        .id = kPageChosenAction,
        .name = u"Return to Layout",
        .perform =
            [] {
                if (LayoutView* view = LayoutView::Front(); view && view->GetDocument())
                    view->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
            },
        .update = withView,
        .area = kArea,
    });
    application_.actions.AddAction({
        .id = kActualSizeAction,
        .name = u"&Actual Size",
        .perform =
            [] {
                if (LayoutView* view = LayoutView::Front(); view && view->GetDocument())
                    view->SetZoom(1);
            },
        .update = withView,
        .area = kArea,
    });
}

namespace {

UIDList FrontSelectedItems()
{
    const LayoutView* view = LayoutView::Front();
    return view && view->GetDocument() ? view->GetSelectedItems() : UIDList{};
}

/// Every page item of the front view's spread, groups and what they hold alike.
UIDList FrontSpreadItems()
{
    const LayoutView* view = LayoutView::Front();
    if (!view || !view->GetDocument())
        return {};
    UIDList items(view->GetSpread().GetDataBase());
    DocumentModel::ForEachPageItem(view->GetSpread(), [&items](const UIDRef& item) { items.Append(item.GetUID()); });
    return items;
}

void SelectInFront(const UIDList& items)
{
    if (const LayoutView* view = LayoutView::Front(); view && !items.IsEmpty())
        if (const auto selection = view->Selection())
            selection->Select(items, ILayoutSelection::Mode::kReplace);
}

} // namespace

void SelectionMenus::AddItemActions()
{
    const ItemActions::Context context{
        .selected = FrontSelectedItems,
        .spreadItems = FrontSpreadItems,
        .select = SelectInFront,
    };
    for (ActionDefinition& action : ItemActions::Definitions(context))
        application_.actions.AddAction(std::move(action));
    application_.menus.AddSubmenu(kObjectMenu, kObjectPosition);
    // Grouping, after the stacking order.
    application_.menus.AddSeparator(kObjectMenu, 120);
    application_.menus.AddMenuItem(ItemActions::kGroupAction, kObjectMenu, 130);
    application_.menus.AddMenuItem(ItemActions::kUngroupAction, kObjectMenu, 140);
    application_.menus.AddSeparator(kObjectMenu, 190);
    application_.shortcuts.AddShortcut(ItemActions::kGroupAction, *KeyChord::Parse("Ctrl+G"));
    application_.shortcuts.AddShortcut(ItemActions::kUngroupAction, *KeyChord::Parse("Ctrl+Shift+G"));
    application_.menus.AddSubmenu(kFittingMenu, 200);
    application_.menus.AddMenuItem(kFillFrameAction, kFittingMenu, 100);
    application_.menus.AddMenuItem(kFitContentProportionallyAction, kFittingMenu, 110);
    application_.menus.AddMenuItem(kFitContentToFrameAction, kFittingMenu, 120);
}

void SelectionMenus::AddRelinkToAsset()
{
    application_.actions.AddAction({
        .id = kRelinkToAssetAction,
        .name = u"Relink to &Asset",
        .perform = [] { AssetRelink::Start(AssetRelink::LinkedItems(FrontSelectedItems())); },
        .update = [](ActionState& state) { state.enabled = !AssetRelink::LinkedItems(FrontSelectedItems()).IsEmpty(); },
        .area = "Object",
    });
    application_.actions.AddAction({
        .id = kRelinkToCloudAssetAction,
        .name = u"Relink to &Cloud Asset",
        .perform = [] { CloudRelink::Start(AssetRelink::LinkedItems(FrontSelectedItems())); },
        .update = [](ActionState& state) { state.enabled = !AssetRelink::LinkedItems(FrontSelectedItems()).IsEmpty(); },
        .area = "Object",
    });
    // Where the items it works on are: on the selection's context menu.
    application_.menus.AddMenuItem(kRelinkToAssetAction, kLayoutContextMenu, 650);
    application_.menus.AddSeparator(kLayoutContextMenu, 690);
}

void SelectionMenus::AddPlaceGun()
{
    const auto frontDocument = []() -> IDataBase* {
        const LayoutView* view = LayoutView::Front();
        return view && view->GetDocument() ? view->GetSpread().GetDataBase() : nullptr;
    };
    application_.actions.AddAction({
        .id = kLoadPlaceGunAction,
        .name = u"&Load Place Gun",
        .perform = [] { (void)PlaceGun::Load(FrontSelectedItems()); },
        .update = [](ActionState& state) { state.enabled = !FrontSelectedItems().IsEmpty(); },
        .area = kArea,
    });
    application_.actions.AddAction({
        .id = kUnloadPlaceGunAction,
        .name = u"&Unload Place Gun",
        .perform =
            [frontDocument] {
                if (IDataBase* document = frontDocument())
                    PlaceGun::Unload(*document);
            },
        .update =
            [frontDocument](ActionState& state) {
                IDataBase* document = frontDocument();
                state.enabled = document && PlaceGun::IsLoaded(*document);
            },
        .area = kArea,
    });
    application_.menus.AddMenuItem(kLoadPlaceGunAction, kEditMenu, kLoadPlaceGunPosition);
    application_.menus.AddMenuItem(kUnloadPlaceGunAction, kEditMenu, kLoadPlaceGunPosition + 10);
}

void SelectionMenus::AddArrangeItems()
{
    application_.menus.AddSubmenu(kObjectMenu, kObjectPosition);
    application_.menus.AddSubmenu(kArrangeMenu, 100);
    double position = 100;
    for (const StackingMove& move : kStackingMoves) {
        application_.actions.AddAction({
            .id = move.action,
            .name = move.title,
            .perform =
                [&move] {
                    Perform<IZOrderSelectionSuite>(
                        move.step, [&move](IZOrderSelectionSuite& s) { return (s.*move.move)(FrontViewBoss()); });
                },
            .update = EnabledWhen<IZOrderSelectionSuite>(
                [&move](IZOrderSelectionSuite& s) { return (s.*move.can)(FrontViewBoss()); }),
            .area = "Object",
        });
        application_.menus.AddMenuItem(move.action, kArrangeMenu, position);
        position += 10;
    }
}

void SelectionMenus::AddContextMenus()
{
    auto& menus = application_.menus;
    menus.AddMenuItem(kCutAction, kLayoutContextMenu, kCutPosition);
    menus.AddMenuItem(kCopyAction, kLayoutContextMenu, kCopyPosition);
    menus.AddMenuItem(kPasteAction, kLayoutContextMenu, kPastePosition);
    menus.AddMenuItem(kClearAction, kLayoutContextMenu, kClearPosition);
    menus.AddSeparator(kLayoutContextMenu, 400);
    menus.AddMenuItem(kStepAndRepeatAction, kLayoutContextMenu, kStepAndRepeatPosition);
    menus.AddSeparator(kLayoutContextMenu, 600);
    double position = 700;
    for (const StackingMove& move : kStackingMoves) {
        menus.AddMenuItem(move.action, kLayoutContextMenu, position);
        position += 10;
    }
    menus.AddMenuItem(kPasteAction, kDefaultContextMenu, kPastePosition);
    menus.AddMenuItem(LayoutView::kSelectAllAction, kDefaultContextMenu, 400);
}
