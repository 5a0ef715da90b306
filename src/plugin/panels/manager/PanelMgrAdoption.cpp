/*
 * Creates panel views, wraps them, registers them and embeds them in palettes of the Tarn library.
 * A panel enters the registry with its view through AdoptPanel, or as a mere recipe through
 * AdoptPanelOnFirstUse; Internal_QueryPanelViewFromPanelEntry later turns a recipe or a saved UID
 * into a view. These paths meet in Internal_EmbedPanelInTarnParent, which finds or makes the
 * palette, places the wrapper's window in it and records the container. Calls into the library can
 * run handlers that look panels up and reorder the registry, so an entry is found again by its
 * widget id after them.
 */
#include "hostlib/base/Resources.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/panels/api/IPaletteFactory.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/hosting/PaletteFollower.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/manager/PanelWindows.h"

#include <cmath>
#include <utility>

namespace {

RECT BoundsOf(const IControlView& view)
{
    // The casts cut fractions off toward zero: a right edge of 199.6 becomes 199.
    const ZqRect frame = view.GetFrame();
    return {LONG(frame.left), LONG(frame.top), LONG(frame.right), LONG(frame.bottom)};
}

ZqString TitleOf(const IControlView& panel)
{
    const InterfacePtr<ITextControlData> title(&panel);
    return title ? title->GetString().Translated() : ZqString{};
}

TarnSize SizeOf(const ZqRect& frame)
{
    return {float(frame.right - frame.left), float(frame.bottom - frame.top)};
}

/// A panel counts in layout units, the palette library in the display's pixels, as the panel's fit does.
TarnSize PixelSizeOf(const TarnSize& units)
{
    // Cut to whole numbers twice, before and after scaling. At a scale of 1.5, a width of 33.7
    // becomes 33, then 49.5, then 49; scaling it directly would give 50.55 and so 50, one pixel
    // more than the panel's own fit.
    const double scale = GetViewScaleFactorReal();
    return {float(TruncateZqRealToInt32(TruncateZqRealToInt32(units.width) * scale)),
            float(TruncateZqRealToInt32(TruncateZqRealToInt32(units.height) * scale))};
}

TarnSize PixelSizeOf(const RECT& bounds)
{
    return PixelSizeOf(TarnSize{float(bounds.right - bounds.left), float(bounds.bottom - bounds.top)});
}

/// The toolbar variant that shows a kit: by its id, or else by its shape.
std::int32_t VariantOfKit(std::int32_t kit, const TarnSize& size, const char* unknown)
{
    switch (kit) {
    case IKit::kVerticalWideKit:
        return TarnToolbarSizeVariant_VerticalWide;
    case IKit::kVerticalNarrowKit:
        return TarnToolbarSizeVariant_VerticalNarrow;
    case IKit::kHorizontalKit:
        return TarnToolbarSizeVariant_Horizontal;
    default:
        ASSERT_FAIL(unknown);
        // An unknown kit is judged by its shape. 100 by 100 counts as horizontal, 40 by 300 as
        // narrow and 41 by 300 as wide. The size is expected in layout units, not pixels.
        if (size.height <= size.width)
            return TarnToolbarSizeVariant_Horizontal;
        return size.width < 41 ? TarnToolbarSizeVariant_VerticalNarrow : TarnToolbarSizeVariant_VerticalWide;
    }
}

/// Makes the first kit active when none is.
void EnsureActiveKit(IKit& kits)
{
    // An active kit of 0 is taken to mean that none is active. A panel without kits is left alone.
    if (kits.GetActiveKit() == 0 && kits.GetKitCount() > 0)
        kits.SetActiveKit(kits.GetNthKit(0));
}

/// A panel restored smaller than its content allows takes the smallest size it may have.
void GiveRestoredPanelItsMinimumSize(IControlView& panel)
{
    // Asking for a tiny 10 by 10 makes the panel answer with the least size it accepts. One
    // dimension that falls short is enough to apply both: with a minimum of 200 by 120, a frame of
    // 300 by 80 becomes 200 by 120. The tolerance keeps rounding differences from causing a
    // resize.
    const ZqPoint minimum = panel.ConstrainDimensions({10, 10});
    const ZqRect frame = panel.GetFrame();
    if (minimum.x - frame.Width() > kRealTolerance || minimum.y - frame.Height() > kRealTolerance)
        panel.Resize(minimum, false);
}

} // namespace

PaletteRef MakePalette(PaletteRefType type, const PaletteRef& parent, const CreationParameters* parameters)
{
    // The first factory that accepts the type makes the container, so the order of the services
    // decides between two that could. When none accepts it the result is an empty reference, which
    // callers can detect with IsValid.
    for (const auto& factory : QueryServices<IPaletteFactory>(kPaletteFactoryService)) {
        if (factory->CanCreate(type))
            return factory->Create(type, parent, parameters);
    }
    return {};
}

PaletteRef MakeFloatingTabGroup()
{
    // The cluster has no parent and therefore floats; the tab group is made inside it. The group
    // is what comes back, since that is where tab panels are added.
    const PaletteRef floating = MakePalette(PaletteRefType::kTabGroupCluster, {}, nullptr);
    return MakePalette(PaletteRefType::kTabGroup, floating, nullptr);
}

InterfacePtr<IControlView> PanelMgr::CreateControlView(std::uint32_t, ResourceID resource, PluginID)
{
    // A view resource is a file named by its number in a resource folder; the interface language picks its translated
    // variant there.
    const auto files = Resources::FindAll("/" + std::to_string(ToNumber(resource)) + ".view");
    InterfacePtr<IControlView> view;
    if (!files.empty()) {
        // The result holds either the parsed widgets or something else. In the second case no view
        // is made, and the call ends in the assertion below with an empty pointer.
        auto parsed = ViewResource::LoadWidgets(files.front());
        // A control may name the class of its widget, as a panel's own observer or a widget's does.
        if (auto* widgets = std::get_if<ViewResource::Widgets>(&parsed))
            view = WidgetFactory::MakeWidgetTree(widgets->top, [widgets](const lumoui::ui::UI_Node& node) {
                // Classes are found by the address of their node, so `parsed` must stay alive and
                // in place while the tree is built. A node that names no class gets the invalid
                // one.
                const auto found = widgets->classes.find(&node);
                return found != widgets->classes.end() ? found->second : kInvalidClass;
            });
    }
    if (!view) {
        ASSERT_FAIL("Cannot create the appropriate control view.");
        return {};
    }
    // A view from a resource has no size until it is laid out; it starts at the size its content asks for.
    if (const InterfacePtr<IHostedWidgetNode> hosted(view); hosted && hosted->GetNode()) {
        auto* node = hosted->GetNode();
        // One missing dimension is enough to replace both. Rounding up leaves room for the
        // content: a preferred width of 120.2 becomes 121.
        if (node->GetBounds().width <= 0 || node->GetBounds().height <= 0) {
            const auto size = lumoui::controls::PreferredSizeOf(*node);
            node->SetBounds({0, 0, std::ceil(size.width), std::ceil(size.height)});
        }
    }
    return view;
}

// Registers a panel whose view exists already. The wrapper comes first because the entry records
// its UID and window; the entry must be in the registry before embedding, because
// Internal_CreateTarnPaletteForPanel refuses a widget id it cannot find there.
void PanelMgr::AdoptPanel(PaletteRefType paletteType, IControlView* panel, bool resizable, const ZqString& name,
                          ActionID action, const ZqString& menuPath, double menuPosition, std::uint32_t panelKind,
                          PluginID iconPlugin, ResourceID iconResource)
{
    InitTarnThemeStrings();
    if (disabled_ || !panel)
        return;
    SetAdoptingPanels(true);

    const InterfacePtr<IControlView> wrapper = Internal_CreatePanelWrapperForPanel(panel, paletteType);
    const HWND window = wrapper ? GetPlatformWindowOfView(wrapper.get()) : nullptr;
    // A missing window is reported but does not stop the adoption: the panel is registered all the
    // same, and embedding leaves out the steps that need a window.
    if (!window)
        ASSERT_FAIL("PanelMgr::AdoptPanel: Shim Panel has empty panelWrapperPlatformView!");

    PreDirty();
    if (panel->GetWidgetID() == kInvalidWidgetID)
        ASSERT_FAIL("Panel has bogus widget ID");
    if (action == kInvalidActionID)
        ASSERT_FAIL("Panel has bogus action ID");

    // Growing the vector may move it, so pointers to other entries are void from here on.
    PanelEntry& entry = entries_.emplace_back();
    entry.actionID = action;
    entry.panelUID = GetUID(panel);
    entry.wrapperUID = wrapper ? GetUID(wrapper.get()) : kInvalidUID;
    entry.widgetID = panel->GetWidgetID();
    entry.name = name;
    entry.panelKind = panelKind;
    entry.paletteType = paletteType;
    entry.resizable = resizable;
    entry.iconPluginID = iconPlugin;
    entry.iconRsrcID = iconResource;
    entry.wrapperWindow = window;
    entry.instance = InterfacePtr<IControlView>::Retain(panel);
    // The new entry stands at the end whatever its action is, so a binary search could miss it
    // until the next sort.
    entriesSorted_ = false;
    // This reference keeps the wrapper alive; the entry itself holds just its UID and window.
    // WrapperOf looks here before it tries the database.
    wrappers_[entry.widgetID] = wrapper;

    Internal_AddPanelMenuItem(name, action, menuPath, menuPosition);
    // The menu may have looked panels up and so reordered the registry.
    Internal_EmbedPanelInTarnParent(EntryAt(FindEntryByWidgetID(panel->GetWidgetID())));
    SetAdoptingPanels(false);
}

// Registers only what is needed to find and name the panel, along with the means to make it. The
// entry has no view, wrapper, window or container until Internal_AdoptWaitingPanel fills them in,
// yet its menu item and the lookups by action and widget id work at once.
void PanelMgr::AdoptPanelOnFirstUse(WidgetID widget, bool resizable, const ZqString& name, ActionID action,
                                    PanelMaker make, PanelAdopted adopted)
{
    if (disabled_ || !make)
        return;
    if (widget == kInvalidWidgetID)
        ASSERT_FAIL("Panel has bogus widget ID");
    if (action == kInvalidActionID)
        ASSERT_FAIL("Panel has bogus action ID");
    PreDirty();
    PanelEntry& entry = entries_.emplace_back();
    entry.actionID = action;
    entry.widgetID = widget;
    entry.name = name;
    entry.paletteType = PaletteRefType::kTabPanelContainer;
    entry.resizable = resizable;
    entry.make = std::move(make);
    entry.adopted = std::move(adopted);
    entriesSorted_ = false;
    Internal_AddPanelMenuItem(name, action, {}, 0);
}

bool PanelMgr::Internal_AdoptWaitingPanel(WidgetID widget)
{
    PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    // A panel that has its view already counts as success, so asking twice does no harm. An
    // unknown widget id, or an entry with neither a view nor a recipe, gives false.
    if (disabled_ || !entry || entry->instance || !entry->make)
        return entry && entry->instance;
    // Taken first: a panel is made once, and whatever making it looks up finds it not waiting any more.
    const auto make = std::exchange(entry->make, {});
    const auto adopted = std::exchange(entry->adopted, {});
    const InterfacePtr<IControlView> panel = make();
    // The widget id is how the entry is found again after each step, so a panel that carries
    // another id could not be matched to its entry. The recipe is used up by then, and later calls
    // return false.
    if (!panel || panel->GetWidgetID() != widget) {
        ASSERT_FAIL("PanelMgr::Internal_AdoptWaitingPanel: the panel made on first use is not the one registered");
        return false;
    }
    InitTarnThemeStrings();
    SetAdoptingPanels(true);
    const InterfacePtr<IControlView> wrapper = Internal_CreatePanelWrapperForPanel(panel.get(), entry->paletteType);
    const HWND window = wrapper ? GetPlatformWindowOfView(wrapper.get()) : nullptr;
    if (!window)
        ASSERT_FAIL("PanelMgr::AdoptPanel: Shim Panel has empty panelWrapperPlatformView!");
    PreDirty();
    entry = EntryAt(FindEntryByWidgetID(widget));
    if (!entry) {
        // This early way out has to clear the flag itself; left set, panels that the user shows
        // later would pass for panels adopted at start-up.
        SetAdoptingPanels(false);
        return false;
    }
    entry->panelUID = GetUID(panel.get());
    entry->wrapperUID = wrapper ? GetUID(wrapper.get()) : kInvalidUID;
    entry->wrapperWindow = window;
    entry->instance = panel;
    wrappers_[widget] = wrapper;
    // A palette that a workspace saved for it keeps the state the workspace gives it; a new one waits, hidden, as
    // an adopted panel that nobody has shown does.
    const bool placed = DelayedCreationData() && DelayedCreationData()->GetDelayedPanelLeafControl(widget);
    Internal_EmbedPanelInTarnParent(entry);
    SetAdoptingPanels(false);
    entry = EntryAt(FindEntryByWidgetID(widget));
    if (!entry || !entry->instance)
        return false;
    // The container is tested because embedding can end without a palette, and then there is
    // nothing to hide.
    if (!placed && entry->container.IsValid())
        PaletteRefUtils::ShowHidePalette(entry->container, false);
    // Called last, when the view, the container and the hidden state are settled, so the listener
    // may look the panel up. The local reference keeps the view alive even if the listener removes
    // the entry.
    if (adopted)
        adopted(*panel);
    return true;
}

InterfacePtr<IControlView> PanelMgr::Internal_CreatePanelWrapperForPanel(IControlView* panel, PaletteRefType)
{
    InterfacePtr<IControlView> wrapper;
    // With a database the wrapper gets a UID there, by which Internal_RestorePanelEntry can load
    // it in a later run. Without one it is a plain object that lives as long as something, such as
    // wrappers_, refers to it.
    if (IDataBase* dataBase = GetDataBase(this))
        wrapper = InterfacePtr<IControlView>(dataBase->Instantiate(dataBase->NewUID(kPanelWrapperBoss)).get());
    else
        wrapper = CreateObject<IControlView>(kPanelWrapperBoss);
    if (!wrapper) {
        ASSERT_FAIL("PanelMgr::Internal_CreatePanelWrapperForPanel: Failed to create shim panel view!");
        return {};
    }
    // Being the wrapper's child is also what lets GetPaletteRefContainingPanel climb from a view
    // inside the panel to the wrapper, and from there to the entry.
    if (const InterfacePtr<IPanelControlData> children(wrapper); children && panel)
        children->AddWidget(InterfacePtr<IControlView>::Retain(panel));
    return wrapper;
}

void PanelMgr::Internal_EmbedPanelInTarnParent(PanelEntry* entry)
{
    if (disabled_ || !entry)
        return;
    const InterfacePtr<IControlView> wrapper = WrapperOf(*entry);
    if (!entry->instance)
        ASSERT_FAIL("PanelMgr::Internal_EmbedPanelInTarnParent: containedPanel is missing!");
    if (!wrapper)
        ASSERT_FAIL("PanelMgr::Internal_EmbedPanelInTarnParent: panelWrapperView is missing!");

    PaletteRef& defaultGroup = DefaultTabGroup();
    // Only a cold start makes a shared home, and only for the first panel that gets here: the
    // panels adopted after it during start-up find the group valid and join it as tabs. After a
    // warm start the group is not made here.
    if (startingUp_ && !restoredFromSaved_ && !defaultGroup.IsValid())
        defaultGroup = MakeFloatingTabGroup();

    // Making containers runs the library's handlers, which may look panels up and so reorder the registry: the entry
    // is known by its widget id from here until it is looked up again.
    const InterfacePtr<IControlView> instance = entry->instance;
    IControlView* panel = instance.get();
    const RECT bounds = panel ? BoundsOf(*panel) : RECT{};
    const WidgetID widget = entry->widgetID;
    const HWND window = entry->wrapperWindow;
    void* palette = nullptr;
    switch (entry->paletteType) {
    case PaletteRefType::kTabPanelContainer:
        // A placeholder from a saved workspace takes precedence over a new palette, so the panel
        // appears where the workspace had it.
        if (void* saved = DelayedCreationData() ? DelayedCreationData()->GetDelayedPanelLeafControl(widget) : nullptr) {
            palette = saved;
            Internal_ApplyPanelToSavedPalette(palette, panel);
        } else {
            // Outside start-up a new tab panel floats in a palette of its own.
            const PaletteRef group = defaultGroup.IsValid() ? defaultGroup : MakeFloatingTabGroup();
            palette = Internal_CreateTarnPaletteForPanel(group.control, 0, widget, panel ? TitleOf(*panel) : ZqString{},
                                                         bounds);
        }
        break;
    case PaletteRefType::kToolbar:
        palette = Internal_CreateToolbarForPanel(*entry);
        break;
    case PaletteRefType::kControlBar:
        TARN_CHECKRESULT(::TarnControlBarCreate(&palette));
        // The bar is made closed, so embedding a panel does not bring it on screen; showing it is
        // a separate step.
        TARN_CHECKRESULT(::TarnWidgetChangeIsClosed(palette, true));
        if (panel)
            Internal_SizeBarForPanel(palette, *panel);
        break;
    default:
        ASSERT_FAIL("PanelMgr::Internal_EmbedPanelInTarnParent: PaletteType for panel must be either Toolbar, "
                    "ControlBar or TabPanelContainer!");
        // The entry stays registered but gets no container, window placement or handlers.
        return;
    }

    if (wrapper && window && palette)
        PlaceWrapperWindowInPalette(window, palette);

    entry = EntryAt(FindEntryByWidgetID(widget));
    if (entry) {
        PreDirty();
        // Recorded before the handlers are installed, so that a handler which looks for a panel by
        // its container can find this one.
        entry->container = PaletteRefUtils::GetPaletteRefFromTarnPalette(palette);
        if (wrapper && entry->wrapperWindow && palette)
            FollowPaletteWithWrapper(palette);
        InstallTarnPaletteHandlers(palette);
    }
    if (!entry || !entry->instance)
        return;
    if (entry->paletteType == PaletteRefType::kTabPanelContainer && palette) {
        TARN_CHECKRESULT(::TarnPaletteChangeStateCount(palette, 1));
        // The last argument is true when the panel names a popup menu, so the entry must have its
        // view by now; the return above sees to that.
        TARN_CHECKRESULT(::TarnPaletteChangeMenu(palette, nullptr, !GetPanelPopupMenuName(entry->instance).IsEmpty()));
    }
    if (entry->paletteType != PaletteRefType::kTabPanelContainer)
        FixupPanelOrigin(entry->instance, entry->container);
    if (const InterfacePtr<IWindow> hostWindow(wrapper); hostWindow && palette)
        hostWindow->OpenWindow();
    // A container is made at the panel's size; a resizable panel that has one then gives it the limits of its own.
    if (palette && IsPanelResizable(widget) && bounds.right > bounds.left && bounds.bottom > bounds.top)
        SetPanelResizabilityByWidgetID(widget, true);
    if (window)
        ShowWindow(window, SW_SHOW);
}

void* PanelMgr::Internal_CreateTarnPaletteForPanel(void* tabGroup, std::uint32_t flags, WidgetID widget,
                                                   const ZqString& title, const RECT& bounds)
{
    if (FindEntryByWidgetID(widget) < 0) {
        ASSERT_FAIL("CreateTarnPalette panelEntry not present for this widgetID");
        return nullptr;
    }
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        ASSERT_FAIL("CreateTarnPalette will fail: new panel bounds are 0,0");

    // One pixel size serves all the size arguments, so the palette starts out fixed at the panel's
    // size. 200 by 300 units at a scale of 1.25 give 250 by 375. For a resizable panel,
    // Internal_EmbedPanelInTarnParent sets wider limits afterwards.
    const TarnSize size = PixelSizeOf(bounds);
    void* palette = nullptr;
    const TARNResult result = ::TarnPaletteCreate(tabGroup, flags, title.GetWideString().c_str(), &size, &size, &size,
                                                  &size, &size, nullptr, true, &palette);
    // Success is judged by the palette, not by the result code; the code only chooses the text of
    // the assertion below.
    if (palette) {
        // Looked up again: the library's handlers of the new palette may have reordered the registry.
        if (const PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget)))
            Internal_SetTarnPaletteIcon(palette, *entry);
        return palette;
    }
    ASSERT_FAIL(result != kTarnNoError ? "PanelMgr::Internal_CreateTarnPaletteForPanel: TarnCreatePalette failed with "
                                         "error code!"
                                       : "PanelMgr::Internal_CreateTarnPaletteForPanel: TarnCreatePalette failed!");
    return nullptr;
}

void* PanelMgr::Internal_CreateToolbarForPanel(PanelEntry& entry)
{
    // Taken first: the library's handlers of the new toolbar may reorder the registry under the entry.
    const InterfacePtr<IControlView> panel = entry.instance;
    // Without a view the size is 0 by 0; the toolbar is still created, and the sizing below is
    // left out.
    const TarnSize size = PixelSizeOf(panel ? BoundsOf(*panel) : RECT{});
    void* toolbar = nullptr;
    TARN_CHECKRESULT(::TarnToolbarCreate(&size, &toolbar));
    TARN_CHECKRESULT(::TarnWidgetChangeIsClosed(toolbar, true));
    if (panel && toolbar)
        Internal_SizeBarForPanel(toolbar, *panel);
    return toolbar;
}

void PanelMgr::Internal_SizeBarForPanel(void* bar, IControlView& panel)
{
    const InterfacePtr<IKit> kits(&panel);
    if (kits && kits->GetKitCount() > 0)
        EnsureActiveKit(*kits);
    // Measured after a kit has been made active, since that may change the panel's frame.
    const TarnSize size = PixelSizeOf(BoundsOf(panel));
    if (TarnIsControlBar(bar)) {
        // A bar is as large as the layout it shows the panel in, or as the panel without layouts.
        const TarnSize shown =
            kits && kits->GetKitCount() > 0 ? PixelSizeOf(SizeOf(kits->GetKitFrame(kits->GetActiveKit()))) : size;
        TARN_CHECKRESULT(::TarnControlBarChangeSizes(bar, &shown, &shown, &shown));
        return;
    }
    if (!TarnIsToolbar(bar))
        return;
    void* toolbar = bar;
    // A single kit is treated like none: the size comes from the panel's frame, not from the
    // kit's.
    if (!kits || kits->GetKitCount() < 2) {
        // One layout: the panel's own size serves every variant.
        for (const auto variant : {TarnToolbarSizeVariant_VerticalWide, TarnToolbarSizeVariant_VerticalNarrow,
                                   TarnToolbarSizeVariant_Horizontal})
            TARN_CHECKRESULT(::TarnToolbarChangeVariantSize(toolbar, variant, &size));
        return;
    }
    for (std::int32_t i = 0; i < kits->GetKitCount(); ++i) {
        const std::int32_t kit = kits->GetNthKit(i);
        const TarnSize kitSize = SizeOf(kits->GetKitFrame(kit));
        // The variant is chosen from layout units, before scaling. An unknown kit of 36 by 300 is
        // narrow on any display; judged in pixels at a scale of 2 it would be 72 wide and count as
        // wide.
        const std::int32_t variant =
            VariantOfKit(kit, kitSize, "PanelMgr::AdoptPanel: Unknown kitID found in a Toolbar panel.");
        const TarnSize pixels = PixelSizeOf(kitSize);
        TARN_CHECKRESULT(::TarnToolbarChangeVariantSize(toolbar, variant, &pixels));
    }
    // Two kits can fall on the same variant, and then the later one overwrites the earlier one's
    // size. Setting the active kit's size again after the loop makes sure that the variant on show
    // fits the kit on show.
    const std::int32_t active = kits->GetActiveKit();
    const TarnSize activeSize = SizeOf(kits->GetKitFrame(active));
    const std::int32_t variant =
        VariantOfKit(active, activeSize, "PanelMgr::AdoptPanel: Unknown active kitID found in a Toolbar panel.");
    const TarnSize activePixels = PixelSizeOf(activeSize);
    TARN_CHECKRESULT(::TarnToolbarChangeVariantSize(toolbar, variant, &activePixels));
    // The switch comes after the sizes, so the toolbar changes to a variant whose size is already
    // right.
    TARN_CHECKRESULT(::TarnToolbarChangeSizeVariant(toolbar, variant));
}

void PanelMgr::Internal_ApplyPanelToSavedPalette(void* palette, IControlView* panel)
{
    if (!panel)
        return;
    // The placeholder keeps the size it was saved with; the panel's own size bounds it.
    const TarnSize size = PixelSizeOf(BoundsOf(*panel));
    // The placeholder was saved without the panel's title; one that has none is named when the wrapper follows it.
    if (const ZqString title = TitleOf(*panel); !title.IsEmpty())
        TARN_CHECKRESULT(::TarnPaletteChangeLabel(palette, TarnPaletteLabel_Title, title.GetWideString().c_str()));
    // Equal limits pin the palette to the panel's size. For a resizable panel, the embedding that
    // called this replaces them at its end.
    TARN_CHECKRESULT(::TarnPaletteChangeMaximumSize(palette, &size));
    TARN_CHECKRESULT(::TarnPaletteChangeMinimumSize(palette, &size));
}

bool PanelMgr::Internal_RestorePanelEntry(IDataBase* dataBase, PanelEntry& entry)
{
    const WidgetID widget = entry.widgetID;
    // Restoring a panel can lead to a lookup that asks for the same panel again. Answering true
    // stops that recursion, and the outer call finishes the work.
    if (restoringWidgetID_ == widget)
        return true;
    restoringWidgetID_ = widget;
    // Run on the spot as a lambda, so that each early return inside still passes the line below
    // that clears restoringWidgetID_. If it stayed set, the next request for this panel would be
    // answered true without any work.
    const auto restored = [this, dataBase, &entry] {
        if (!dataBase)
            return false;
        const InterfacePtr<IControlView> wrapper(dataBase->Instantiate(entry.wrapperUID).get());
        const InterfacePtr<IControlView> panel(dataBase->Instantiate(entry.panelUID).get());
        if (entry.instance)
            ASSERT_FAIL("panelEntry->GetInstance() == nil");
        // The entry is left as it was, so a later request tries the database again.
        if (!panel)
            return false;
        // Set before embedding, so that a lookup made meanwhile finds the view and does not start
        // another restoration.
        entry.instance = panel;
        GiveRestoredPanelItsMinimumSize(*panel);
        if (!wrapper) {
            ASSERT_FAIL("PanelMgr::Startup - failed to restore the panelWrapperView.");
            return false;
        }
        wrappers_[entry.widgetID] = wrapper;
        // A database opened afresh has the two objects but not the link between them, which lives only in memory.
        if (const InterfacePtr<IPanelControlData> children(wrapper); children && children->GetIndex(panel.get()) < 0)
            children->AddWidget(panel);
        const HWND window = GetPlatformWindowOfView(wrapper.get());
        if (!window) {
            ASSERT_FAIL("PanelMgr::ReadWrite - failed to restore the panelWrapperPlatformView.");
            return false;
        }
        if (entry.wrapperWindow)
            ASSERT_FAIL("Already have a panel wrapper for this panel");
        entry.wrapperWindow = window;
        Internal_EmbedPanelInTarnParent(&entry);
        return true;
    }();
    restoringWidgetID_ = kInvalidWidgetID;
    // Embedding may have reordered the registry; the panel counts as restored once it has its view.
    const PanelEntry* after = EntryAt(FindEntryByWidgetID(widget));
    return restored && after && after->instance;
}

bool PanelMgr::RestorePanelByWidgetID(WidgetID widget)
{
    if (disabled_)
        return false;
    PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    if (!entry)
        return false;
    // A recipe means that the panel was registered in this run and not made yet, so the database
    // holds no objects to restore for it.
    if (entry->make)
        return Internal_AdoptWaitingPanel(widget);
    return Internal_RestorePanelEntry(GetDataBase(this), *entry);
}

// Returns the entry's view and creates it first when it is missing: from the recipe if there is
// one, otherwise from the saved UID. An entry with none of the three gives an empty pointer. The
// result holds its own reference.
InterfacePtr<IControlView> PanelMgr::Internal_QueryPanelViewFromPanelEntry(PanelEntry& entry)
{
    if (!entry.instance && entry.make) {
        // Copied before anything is created, because `entry` refers to a slot in the vector that
        // may hold another panel afterwards.
        const WidgetID widget = entry.widgetID;
        // One that a workspace left a placeholder for is made into it, and then takes the state saved with it.
        const Utils<IPrivatePanelMgrUtils> utils;
        if (utils && DelayedCreationData() && DelayedCreationData()->GetDelayedPanelLeafControl(widget))
            utils->CreateDelayedPanel(widget);
        else
            Internal_AdoptWaitingPanel(widget);
        // Adopting it may have reordered the registry.
        PanelEntry* found = EntryAt(FindEntryByWidgetID(widget));
        return found ? found->instance : nullptr;
    }
    if (!entry.instance && entry.panelUID != kInvalidUID) {
        if (!restoredFromSaved_)
            ASSERT_FAIL("PanelMgr::Internal_QueryPanelViewFromPanelEntry panel should not be instantiated this way for "
                        "cold launch");
        const WidgetID widget = entry.widgetID;
        const Utils<IPrivatePanelMgrUtils> utils;
        // The utilities come first, since they deal with placeholders too; without them the panel
        // is restored directly.
        const bool created = utils ? utils->CreateDelayedPanel(widget) : RestorePanelByWidgetID(widget);
        if (!created)
            ASSERT_FAIL("PanelMgr::Internal_QueryPanelViewFromPanelEntry - failed to restore the panel");
        // Creating it may have reordered the registry.
        PanelEntry* found = EntryAt(FindEntryByWidgetID(widget));
        return found ? found->instance : nullptr;
    }
    return entry.instance;
}

IDelayedPanelCreationData* PanelMgr::DelayedCreationData() const
{
    return disabled_ ? nullptr : InterfacePtr<IDelayedPanelCreationData>(this).get();
}

InterfacePtr<IControlView> PanelMgr::WrapperOf(const PanelEntry& entry) const
{
    const auto found = wrappers_.find(entry.widgetID);
    // The stored pointer is tested as well, because adoption records an empty one when the wrapper
    // could not be made.
    if (found != wrappers_.end() && found->second)
        return found->second;
    IDataBase* dataBase = GetDataBase(this);
    // Without a database or a saved UID there is nowhere else to look. Callers must therefore
    // expect an empty pointer.
    if (!dataBase || entry.wrapperUID == kInvalidUID)
        return {};
    return InterfacePtr<IControlView>(dataBase->Instantiate(entry.wrapperUID).get());
}
