#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/IActiveChildWidget.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/control_data/ITextRangeSelection.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "hostlib/window/IWindow.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/PaletteFollower.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/manager/PanelWindows.h"

#include <algorithm>
#include <string>

namespace {

/// The panel may be shown unless its own show-permission answers no.
class IPanelShowPermission : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134409};

    [[nodiscard]] virtual bool MayShow() const = 0;
};

bool RunsWithKindChanges()
{
    const std::uint8_t featureSet = WLocaleSetting::GetLocale().featureSet >> 8;
    return featureSet == 0xFF || featureSet == 0x02;
}

bool IsExtensionPanel(const PanelEntry& entry)
{
    const auto registry = FromSession<IZekPanelManager>();
    return registry && registry->QueryPanelByActionID(entry.actionID);
}

void CloseWrapperWindow(const InterfacePtr<IControlView>& wrapper)
{
    if (const InterfacePtr<IWindow> window{wrapper})
        window->CloseWindow();
}

void CollectUIDsBelow(const IControlView& widget, std::vector<UID>& uids)
{
    const InterfacePtr<IPanelControlData> children(&widget);
    if (!children)
        return;
    for (std::int32_t i = 0; i < children->Length(); ++i) {
        const InterfacePtr<IControlView> child = children->GetWidget(i);
        if (!child)
            continue;
        CollectUIDsBelow(*child, uids);
        if (const UID uid = GetUID(child.get()); uid != kInvalidUID)
            uids.push_back(uid);
    }
}

/// The wrapper and every widget below it leave the database, and with the wrapper goes its window.
void DisposeOfWrapper(const InterfacePtr<IControlView>& wrapper)
{
    if (!wrapper)
        return;
    IDataBase* dataBase = GetDataBase(wrapper.get());
    std::vector<UID> uids{GetUID(wrapper.get())};
    CollectUIDsBelow(*wrapper, uids);
    if (!dataBase)
        return;
    for (const UID uid : uids) {
        if (uid != kInvalidUID && dataBase->IsValidUID(uid))
            dataBase->DeleteUID(uid);
    }
}

} // namespace

void PanelMgr::ShowPanel(ActionID action, bool activate)
{
    if (disabled_)
        return;
    const std::int32_t index = FindEntryByActionID(action);
    IControlView* panel = PanelOfEntry(index);
    if (!panel)
        return;
    if (const InterfacePtr<IPanelShowPermission> permission(panel); permission && !permission->MayShow())
        return;
    // Making the panel may have reordered the registry.
    Internal_ShowPanelByIndex(FindEntryByActionID(action), activate);
}

void PanelMgr::ShowPanelByWidgetID(WidgetID widget, bool activate)
{
    if (disabled_)
        return;
    if (const std::int32_t index = FindEntryByWidgetID(widget); index >= 0)
        Internal_ShowPanelByIndex(index, activate);
}

void PanelMgr::Internal_ShowPanelByExtensionId(const ZqString& extension, const ZqString& panel, bool activate)
{
    if (extension.IsEmpty())
        ASSERT_FAIL("PanelMgr::Internal_ShowPanelByExtensionId - empty Id!");
    const auto registry = FromSession<IZekPanelManager>();
    if (const auto found = registry ? registry->QueryPanel(extension.GetUTF8String(), panel.GetUTF8String())
                                    : InterfacePtr<IZekPanel>{})
        ShowPanel(found->GetActionID(), activate);
}

void PanelMgr::Internal_ShowPanelByIndex(std::int32_t index, bool activate)
{
    const PanelEntry* indexed = EntryAt(index);
    if (!indexed)
        return ASSERT_FAIL("PanelMgr::Internal_ShowPanelByIndex - invalid index");
    // A panel that the user brings up takes the place of the start screen; one shown while panels are adopted does
    // not. The workspace manager, whose loading would keep the start screen too, is built on the panels and is not
    // asked from here: a workspace that loads places its panels through their palettes, and shows none from here.
    if (const Utils<IHomeScreenUtils> home; home && !IsAdoptingPanels() && home->IsHomeScreenShown())
        home->ShowHomeScreen(false);
    // Making a waiting panel may reorder the registry, so the panel is known by its widget id from here on.
    const WidgetID widget = indexed->widgetID;
    IControlView* panel = PanelOfEntry(index);
    const PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    if (!panel || !entry || !entry->container.IsValid())
        return ASSERT_FAIL("PanelMgr::Internal_ShowPanelByIndex - failed to get TARN parent.");

    PaletteRef container = entry->container;
    openedPanels_.insert(entry->widgetID);
    if (!PaletteRefUtils::IsPaletteVisible(container)) {
        PaletteRefUtils::ShowHidePalette(container, true);
        if (PaletteRefUtils::GetIsClosed(container))
            ASSERT_FAIL("Showing palette didn't unclose it?");
    }
    if (PaletteRefUtils::IsTabPanelContainer(container)) {
        const PaletteRef group = PaletteRefUtils::GetParentOfPalette(container);
        if (!PaletteRefUtils::IsTabGroup(group)) {
            ASSERT_FAIL("Couldn't get tab group from tarn palette?");
        } else {
            void* active = nullptr;
            TARN_CHECKRESULT(::TarnTabGroupGetSelectedTabItem(group.control, &active));
            if (active != container.control)
                TARN_CHECKRESULT(::TarnTabGroupChangeSelectedTabItem(group.control, container.control));
            container = group;
        }
    }
    if (activate) {
        const InterfacePtr<IWidgetParent> parent(panel);
        if (!parent || !parent->GetParent())
            ASSERT_FAIL("PanelMgr::Internal_ShowPanelByIndex: Can't get the panels parent boss.");
        // An extension panel takes the keyboard, for the control that its view marks or that had it last, so that
        // the user goes on without the mouse. The host's own panels leave it where it is: the context bar and the
        // others that the host shows on its own would take it from the document.
        else if (const auto active = parent->QueryParent<IActiveChildWidget>(); active && IsExtensionPanel(*entry)) {
            const InterfacePtr<IControlView> widget = active->GetActiveChild();
            active->SetActiveChild(widget.get(), true);
            // A text field that takes the keyboard has all its text selected, to be typed over.
            if (const InterfacePtr<ITextRangeSelection> range{widget.get()})
                range->SelectTextRange(0, -1);
        }
    }
    if (PaletteRefUtils::IsPaletteFloating(container))
        PaletteRefUtils::BringPaletteToFront(container);
}

void PanelMgr::HidePanelByActionID(ActionID action)
{
    if (!disabled_)
        HidePanel(FindEntryByActionID(action));
}

void PanelMgr::HidePanelByWidgetID(WidgetID widget)
{
    if (!disabled_)
        HidePanel(FindEntryByWidgetID(widget));
}

void PanelMgr::HidePanel(std::int32_t index)
{
    if (index < 0)
        return ASSERT_FAIL("PanelMgr::HidePanel - invalid index");
    // A panel that waits for its first use is hidden already, and is not made to be hidden.
    if (const PanelEntry& entry = entries_[std::size_t(index)]; entry.make && !entry.instance)
        return;
    // A panel made from its view resource for this run only (the host's own) has no UID, but it has its instance.
    if (const PanelEntry& entry = entries_[std::size_t(index)]; entry.panelUID == kInvalidUID && !entry.instance)
        ASSERT_FAIL("PanelMgr::HidePanel - panel UID is not valid");
    IControlView* panel = PanelOfEntry(index);
    if (!panel)
        return ASSERT_FAIL("PanelMgr::HidePanel - can't instantiate panel");
    // A control of the panel that has the keyboard gives it up, so that the keys do not go on to a hidden panel; its
    // window keeps the system's focus.
    if (const auto focus = FromApplication<IKeyFocusArbiter>(); focus && focus->GetFocusOwner()) {
        const InterfacePtr<IWidgetParent> parent(panel);
        const auto window = parent ? parent->QueryParent<IWindow>() : InterfacePtr<IWindow>{};
        const HWND panelWindow =
            window && window->GetSysWindow() ? window->GetSysWindow() : entries_[std::size_t(index)].wrapperWindow;
        const HWND focusWindow = focus->GetFocusOwnerWindow();
        if (panelWindow && focusWindow && (focusWindow == panelWindow || ::IsChild(panelWindow, focusWindow)))
            focus->ReleaseFocus(true);
    }
    PaletteRefUtils::ShowHidePalette(GetPaletteRefContainingPanel(panel), false);
}

bool PanelMgr::IsPanelShown(ActionID action)
{
    if (disabled_)
        return false;
    const PanelEntry* entry = EntryAt(FindEntryByActionID(action));
    if (!entry) {
        ASSERT_FAIL("PanelMgr::IsPanelShown - invalid id");
        return false;
    }
    if (!entry->wrapperWindow)
        return false;
    if (!entry->container.IsValid()) {
        ASSERT_FAIL("PanelMgr::IsPanelWithMenuIDShown unable to get TarnPalette");
        return false;
    }
    return PaletteRefUtils::IsPaletteVisible(entry->container) && entry->instance && entry->instance->IsVisible();
}

bool PanelMgr::IsPanelWithWidgetIDShown(WidgetID widget)
{
    if (disabled_)
        return false;
    const PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    if (!entry || !entry->wrapperWindow || !entry->container.IsValid()
        || !PaletteRefUtils::IsPaletteVisible(entry->container))
        return false;
    return entry->instance && entry->instance->IsVisible();
}

void PanelMgr::ArePanelsWithMenuIDMostlyVisible(std::span<const ActionID> actions, std::vector<bool>& results)
{
    if (disabled_)
        return;
    if (actions.size() != results.size())
        ASSERT_FAIL("ArePanelsWithMenuIDMostlyVisible needs 2 vectors of same size.");

    // What is covered is read once for all the panels asked of; a second time only when there is more of it than
    // the usual room.
    std::vector<TarnControlRef> occluded(50);
    std::uint16_t occludedCount = 50;
    TARN_CHECKRESULT(::TarnWidgetGetOccludedWidgets(occluded.data(), &occludedCount));
    if (occludedCount > occluded.size()) {
        const std::uint16_t preCount = occludedCount;
        occluded.resize(preCount);
        TARN_CHECKRESULT(::TarnWidgetGetOccludedWidgets(occluded.data(), &occludedCount));
        if (occludedCount != preCount)
            ASSERT_FAIL("occludedCount == preCount");
    }
    occluded.resize(std::min<std::size_t>(occludedCount, occluded.size()));

    const std::size_t answered = std::min(actions.size(), results.size());
    for (std::size_t i = 0; i < answered; ++i) {
        const PanelEntry* entry = EntryAt(FindEntryByActionID(actions[i]));
        bool visible = false;
        if (entry && entry->wrapperWindow && entry->container.IsValid()) {
            TARN_CHECKRESULT(::TarnWidgetGetEffectiveVisibility(entry->container.control, &visible));
            visible = visible && std::ranges::find(occluded, entry->container.control) == occluded.end();
        }
        results[i] = visible;
    }
}

bool PanelMgr::IsPanelWithMenuIDMostlyVisible(ActionID action)
{
    if (disabled_)
        return false;
    std::vector<bool> results(1);
    ArePanelsWithMenuIDMostlyVisible(std::span(&action, 1), results);
    return results.front();
}

void PanelMgr::MovePanel(const PaletteRef& destination, IControlView* panel)
{
    if (!destination.IsValid())
        ASSERT_FAIL("PanelMgr::MovePanel destination palette parameter is invalid");
    if (!panel)
        ASSERT_FAIL("PanelMgr::MovePanel panel parameter is invalid");
    if (disabled_ || !destination.IsValid() || !panel)
        return;
    PreDirty();

    if (RunsWithKindChanges()) {
        const PaletteRefType target = PaletteRefUtils::IsToolbar(destination)      ? PaletteRefType::kToolbar
                                      : PaletteRefUtils::IsControlBar(destination) ? PaletteRefType::kControlBar
                                                                                   : PaletteRefType::kTabPanelContainer;
        const PaletteRef current = GetPaletteRefContainingPanel(panel);
        if (current.IsValid() && current.type != target && CanPanelLiveInContainerType(panel, target)) {
            PaletteRef transformed;
            Internal_TransformPanelIntoNewContainer(transformed, panel, target);
            // The old container goes only once the panel has a new one; otherwise the panel stays where it was.
            if (!transformed.IsValid()) {
                ASSERT_FAIL("PanelMgr::MovePanel: call to Internal_TransformPanelIntoNewContainer failed!");
            } else {
                RemoveTarnEventHandlers(current.control);
                TARN_CHECKRESULT(::TarnWidgetDestroy(current.control));
            }
        }
    }

    const std::int32_t index = FindEntryByWidgetID(panel->GetWidgetID());
    PanelEntry* entry = EntryAt(index);
    const PaletteRef current = entry ? entry->container : PaletteRef{};
    if (!current.IsValid())
        return ASSERT_FAIL("PanelMgr::MovePanel: panel has no valid container");
    if (!PaletteRefUtils::IsTabPanelContainer(current)) {
        if (!PaletteRefUtils::IsToolbar(destination) && !PaletteRefUtils::IsControlBar(destination))
            return;
        if (current.control == destination.control)
            return FixupPanelOrigin(panel, destination);
        // The bar's panel goes into the other bar, which takes its size and carries its window from now on; the
        // bar it leaves, now empty, goes.
        if (entry->wrapperWindow)
            PlaceWrapperWindowInPalette(entry->wrapperWindow, destination.control);
        PreDirty();
        entry->container = destination;
        const HWND wrapperWindow = entry->wrapperWindow;
        Internal_SizeBarForPanel(destination.control, *panel);
        if (wrapperWindow)
            FollowPaletteWithWrapper(destination.control);
        InstallTarnPaletteHandlers(destination.control);
        if (TarnIsToolbar(current.control) || TarnIsControlBar(current.control)) {
            RemoveTarnEventHandlers(current.control);
            TARN_CHECKRESULT(::TarnWidgetDestroy(current.control));
        }
        return FixupPanelOrigin(panel, destination);
    }

    if (!PaletteRefUtils::IsTabGroup(destination))
        return ASSERT_FAIL("MovePanel was expecting a tab group to put this palette into");
    TARN_CHECKRESULT(::TarnWidgetMove(current.control, destination.control, nullptr));
}

void PanelMgr::Internal_TransformPanelIntoNewContainer(PaletteRef& result, IControlView* panel, PaletteRefType type)
{
    result = {};
    if (!panel)
        return ASSERT_FAIL("PanelMgr::Internal_TransformPanelIntoNewContainer: invalid argument: panelView");
    if (type != PaletteRefType::kTabPanelContainer && type != PaletteRefType::kControlBar)
        return ASSERT_FAIL("PanelMgr::Internal_TransformPanelIntoNewContainer: invalid argument: newContainerType");
    const WidgetID widget = panel->GetWidgetID();
    PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    if (!entry)
        return;
    PreDirty();
    const PaletteRef previous = entry->container;
    const PaletteRefType previousType = entry->paletteType;
    const bool previousResizable = entry->resizable;
    // A minimized palette is restored before its panel leaves it. One that went with an earlier layout is not asked.
    if (PaletteRefUtils::IsTabPanelContainer(previous) && TarnIsPalette(previous.control)) {
        bool minimized = false;
        TARN_CHECKRESULT(::TarnPaletteGetIsMinimized(previous.control, &minimized));
        if (minimized)
            TARN_CHECKRESULT(::TarnPaletteChangeIsMinimized(previous.control, false));
    }

    // The panel leaves its old wrapper, which goes with its window: each load of a workspace makes new ones.
    const InterfacePtr<IControlView> old = WrapperOf(*entry);
    if (old) {
        if (const InterfacePtr<IPanelControlData> children{old}) {
            if (const std::int32_t at = children->GetIndex(panel); at >= 0)
                children->RemoveWidget(at);
        }
        CloseWrapperWindow(old);
    }
    // The old container hears nothing more for this panel.
    if (previous.IsValid())
        RemoveTarnEventHandlers(previous.control);
    if (entry->wrapperWindow)
        DetachWrapperWindow(entry->wrapperWindow);
    wrappers_.erase(widget);
    DisposeOfWrapper(old);
    entry->wrapperUID = kInvalidUID;
    entry->wrapperWindow = nullptr;
    entry->container = {};
    // The panel fills whichever wrapper it is put in next.
    panel->SetFrameBinding(IControlView::kBindLeft | IControlView::kBindTop | IControlView::kBindRight
                           | IControlView::kBindBottom);

    // The panel shows itself in the layout of its new kind of container; that layout decides its resizability. A
    // panel without a layout for that kind keeps the resizability it was registered with.
    bool resizable = entry->resizable;
    const InterfacePtr<IKit> kits{panel};
    const std::int32_t previousKit = kits ? kits->GetActiveKit() : 0;
    if (kits) {
        std::int32_t kit = 0;
        if (type == PaletteRefType::kTabPanelContainer)
            kit = IKit::kTabPanelKit;
        else if (kits->HasKit(IKit::kHorizontalKit))
            kit = IKit::kHorizontalKit;
        else if (kits->HasKit(IKit::kVerticalWideKit))
            kit = IKit::kVerticalWideKit;
        if (kit != 0) {
            kits->SetActiveKit(kit);
            resizable = kits->IsKitResizable(kit);
        }
    }
    entry->resizable = resizable;
    // A panel folded to no height takes the height of its level again.
    if (const InterfacePtr<IPanelDetailLevel> level{panel}; level && panel->GetFrame().Height() == 0)
        level->SetDetailLevel(level->GetDetailLevel());

    const InterfacePtr<IControlView> wrapper = Internal_CreatePanelWrapperForPanel(panel, type);
    entry->paletteType = type;
    entry->wrapperUID = wrapper ? GetUID(wrapper.get()) : kInvalidUID;
    entry->wrapperWindow = wrapper ? GetPlatformWindowOfView(wrapper.get()) : nullptr;
    wrappers_[widget] = wrapper;
    Internal_EmbedPanelInTarnParent(entry);

    PanelEntry* embedded = EntryAt(FindEntryByWidgetID(widget));
    result = embedded ? embedded->container : PaletteRef{};
    if (result.IsValid())
        return;
    ASSERT_FAIL("PanelMgr::Internal_TransformPanelIntoNewContainer: invalid resultingPalette value");
    // The callers keep the old container when no new one could be made; the panel goes back into it rather than be
    // left in none, where nothing could show it again.
    if (!embedded || !previous.IsValid() || !PaletteRefUtils::GetPaletteRefFromTarnPalette(previous.control).IsValid())
        return;
    if (kits && previousKit != 0)
        kits->SetActiveKit(previousKit);
    embedded->paletteType = previousType;
    embedded->resizable = previousResizable;
    embedded->container = previous;
    InstallTarnPaletteHandlers(previous.control);
    if (embedded->wrapperWindow) {
        PlaceWrapperWindowInPalette(embedded->wrapperWindow, previous.control);
        FollowPaletteWithWrapper(previous.control);
    }
    if (previousType == PaletteRefType::kToolbar || previousType == PaletteRefType::kControlBar) {
        Internal_SizeBarForPanel(previous.control, *panel);
        FixupPanelOrigin(panel, previous);
    }
    if (const InterfacePtr<IWindow> window{wrapper})
        window->OpenWindow();
    if (embedded->wrapperWindow)
        ShowWindow(embedded->wrapperWindow, SW_SHOW);
}

bool PanelMgr::CanPanelLiveInContainerType(IControlView* panel, PaletteRefType type)
{
    const InterfacePtr<IKit> kits(panel);
    if (!kits)
        return false;
    switch (type) {
    case PaletteRefType::kControlBar:
        return kits->HasKit(IKit::kHorizontalKit) || kits->HasKit(IKit::kVerticalWideKit);
    case PaletteRefType::kTabPanelContainer:
        return kits->HasKit(IKit::kTabPanelKit);
    default:
        return false;
    }
}

void PanelMgr::DestroyPanel(UID panelUID)
{
    if (disabled_)
        return;
    PreDirty();
    const PanelEntry* entry = EntryAt(FindEntryByPanelUID(panelUID));
    if (!entry)
        return ASSERT_FAIL("PanelMgr::DestroyPanel - attempting to destroy invalid panel");
    if (!entry->wrapperWindow || !entry->instance)
        return ASSERT_FAIL("PanelMgr::DestroyPanel - attempting to destroy panel, thats not instantiated");

    // What follows runs menus and the palette's handlers, which may look panels up and so reorder the registry: the
    // entry is known by its panel from here on.
    const WidgetID widget = entry->widgetID;
    const ActionID action = entry->actionID;
    const HWND window = entry->wrapperWindow;
    const PaletteRef container = entry->container;
    const InterfacePtr<IControlView> wrapper = WrapperOf(*entry);
    if (ApplicationMenus* menus = ApplicationMenus::Current(); menus && menus->actions.IsRegistered(action))
        menus->actions.RemoveAction(action);
    CloseWrapperWindow(wrapper);
    if (container.IsValid())
        RemoveTarnEventHandlers(container.control);
    DetachWrapperWindow(window);
    if (container.IsValid())
        TARN_CHECKRESULT(::TarnWidgetDestroy(container.control));

    openedPanels_.erase(widget);
    closedPanels_.erase(widget);
    if (const std::int32_t at = FindEntryByPanelUID(panelUID); at >= 0)
        entries_.erase(entries_.begin() + at);
    wrappers_.erase(widget);

    DisposeOfWrapper(wrapper);
}

void PanelMgr::RecordPanelClosed(const PaletteRef& container)
{
    const std::int32_t index = FindEntryByContainer(container);
    if (index >= 0 && index < GetPanelCount())
        closedPanels_.insert(entries_[std::size_t(index)].widgetID);
}

void PanelMgr::ReportPanelUsage()
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (!logger || !logger->IsEnabled())
        return;
    const auto report = [this, &logger](const std::set<WidgetID>& panels, std::string_view nameEvent,
                                        std::string_view countEvent) {
        int count = 0;
        for (const WidgetID widget : panels) {
            const PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
            if (!entry || entry->name.IsEmpty())
                continue;
            ++count;
            logger->LogEvent("PropertiesPanel", nameEvent, entry->name.GetUTF8String());
        }
        logger->LogEvent("PropertiesPanel", countEvent, std::to_string(count));
    };
    report(openedPanels_, "OpenedPanelName", "OpenedPanel");
    report(closedPanels_, "ClosedPanelName", "ClosedPanel");
}
