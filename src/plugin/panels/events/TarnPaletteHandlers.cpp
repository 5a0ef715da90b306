// The handlers of palettes, control bars and toolbars that are not about tabs: visibility and bounds, destruction,
// toolbar shapes, closing, and turning a palette into a bar.

#include "plugin/panels/api/TarnPaletteHandlers.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/IToolbarSizer.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"
#include "plugin/panels/api/IPanelWrapperView.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/events/EventArguments.h"

#include <cmath>

using namespace tarn_events;

namespace {

// Sizes come from whole pixels divided by the view scale and are seldom exact, so two lengths
// closer than this count as equal.
constexpr double kTolerance = 1e-8;

/// A container's size in the panels' layout units.
ZqPoint PaletteSize(void* widget)
{
    // The library reports whole pixels, while panels are measured in layout units. At a view scale
    // of 1.5, bounds of 300 by 150 pixels come back as 200 by 100. Callers may compare the result
    // directly with a frame's dimensions, but must not divide by the scale again.
    TarnIntRect bounds;
    TARN_CHECKRESULT(TarnWidgetGetGlobalBounds(widget, &bounds));
    const double scale = ViewScale();
    return {bounds.width / scale, bounds.height / scale};
}

// Both axes must agree; a change in width alone makes the sizes differ.
bool SameSize(ZqPoint one, ZqPoint other)
{
    return std::abs(one.x - other.x) < kTolerance && std::abs(one.y - other.y) < kTolerance;
}

// Carries the library's visibility over to the window around the panel, fits that window when it
// appears, and then tells the manager's observers. A container that holds no panel is passed over
// without a report.
void OnVisibilityChanged(TarnDictionary arguments)
{
    // Held until the function returns, so that panels fitted by the calls below wait until the
    // library's layout is over.
    const TarnLayoutEngineHint hint;
    void* widget = DirectObject(arguments);
    const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(widget);
    const bool visible = Get<bool>(arguments, TarnEventParam_Visibility, TarnDataTypeID_Boolean).value_or(false);
    const auto manager = Manager();
    if (!manager || !PanelIn(*manager, container))
        return;
    IControlView* panel = manager->GetPanelFromPaletteContainer(container);
    if (!panel) {
        ASSERT_FAIL("TarnPalette_Common_HandlerProc:TarnHostEvent_WidgetEffectiveVisibilityChanged can't find Tez "
                    "panel.");
        return;
    }
    InterfacePtr<IControlView> windowView;
    // The window is sought upwards from the panel. Without one, the showing and sizing are
    // skipped, but the panel is still redrawn and the change still broadcast.
    if (const InterfacePtr<IWidgetParent> parent{panel}) {
        if (const auto window = parent->QueryParent<IWindow>()) {
            // 5 and 0 are the values of SW_SHOW and SW_HIDE in Windows. The window's stored show
            // state gets the same command as the window itself, so the two agree.
            const std::int32_t command = visible ? 5 : 0;
            window->Show(command, true);
            window->SetShowState(command);
            windowView = InterfacePtr<IControlView>(window.get());
        }
    }
    // Size matters only on the way to being shown, and a panel that can't be resized keeps its
    // own.
    if (visible && windowView && manager->IsPanelResizable(panel->GetWidgetID())) {
        const ZqPoint size = PaletteSize(widget);
        // A widget of 0 by 0 or 1 by 1 units is taken as not laid out yet. Fitting the window to
        // it would collapse the panel, so the present size stays.
        const bool placeholder = SameSize(size, {0, 0}) || SameSize(size, {1, 1});
        if (!placeholder && !SameSize(size, panel->GetFrame().Dimensions()))
            windowView->Resize(size, true);
    }
    if (visible)
        panel->Invalidate();
    // Sent for hiding as well as showing, and last, so that observers find the window already
    // shown or hidden and sized.
    BroadcastChange(manager.get(), IPrivatePanelMgr::kPanelVisibilityChangedChange, IPrivatePanelMgr::kIID, panel);
}

// Fits the wrapper view around a panel to the palette's new bounds. The wrapper is resized rather
// than the panel, and only when the size really differs.
void OnBoundsChanged(TarnDictionary arguments)
{
    void* widget = TarnCastToControlRef(DirectObject(arguments));
    bool visible = false;
    // Bounds of a hidden palette are ignored, as are those whose visibility can't be read.
    // OnVisibilityChanged fits a resizable panel when its palette is shown.
    if (!widget || TarnWidgetGetEffectiveVisibility(widget, &visible) != kTarnNoError || !visible)
        return;
    const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(widget);
    const auto manager = Manager();
    IControlView* panel = manager ? PanelIn(*manager, container) : nullptr;
    // A palette restored for a panel that is made on its first use holds none yet; its size is the panel's once it
    // comes. Any other palette without a panel is a fault.
    if (!panel) {
        const InterfacePtr<IDelayedPanelCreationData> waiting =
            manager ? InterfacePtr<IDelayedPanelCreationData>(manager.get())
                    : InterfacePtr<IDelayedPanelCreationData>{};
        if (waiting && waiting->IsDelayedLeafControl(widget))
            return;
    }
    InterfacePtr<IControlView> wrapper;
    // The wrapper is found through the panel, so a missing manager or panel also leaves it null
    // and ends in the report below.
    if (const InterfacePtr<IWidgetParent> parent{panel})
        if (const auto found = parent->QueryParent<IPanelWrapperView>())
            wrapper = InterfacePtr<IControlView>(found.get());
    if (!container.IsValid()) {
        ASSERT_FAIL("Helper_HandlePaletteBoundsChangedEvent passed bad paletteRef");
        return;
    }
    if (!wrapper) {
        ASSERT_FAIL("Helper_HandlePaletteBoundsChangedEvent passed nil panelWrapper");
        return;
    }
    const ZqPoint size = PaletteSize(widget);
    // Bounds events also come for mere moves; with the size unchanged there is nothing to lay out
    // or redraw.
    if (SameSize(size, wrapper->GetFrame().Dimensions()))
        return;
    wrapper->Resize(size, true);
    wrapper->Invalidate();
}

} // namespace

// Serves palettes, control bars and toolbars alike. It reports each event as not handled, since it
// only follows what the library does and answers no question. At destruction the handlers are
// removed through the user data, so a null there is reported.
std::int32_t TarnPalette_Common_HandlerProc(TarnHostEventType kind, void*, void* userData, TarnDictionary arguments)
{
    if (kind == TarnHostEvent_WidgetEffectiveVisibilityChanged) {
        OnVisibilityChanged(arguments);
    } else if (kind == TarnHostEvent_WidgetBoundsChanged) {
        OnBoundsChanged(arguments);
    } else if (kind == TarnHostEvent_ObjectDestruct) {
        if (userData)
            RemoveTarnEventHandlers(userData);
        else
            ASSERT_FAIL("TarnPalette_Common_HandlerProc called for TarnHostEvent_ObjectDestruct with null user data");
    } else {
        ASSERT_FAIL("TarnPalette_Common_HandlerProc got unexpected message");
    }
    return kTarnEventNotHandled;
}

// Passes a toolbar's new shape on to the panel inside it. A toolbar without a panel is ignored,
// but a panel that has no sizer is reported.
std::int32_t TarnToolbar_HandlerProc(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    if (kind != TarnHostEvent_ToolbarSizeVariantChanged) {
        ASSERT_FAIL("TarnToolbar_HandlerProc got unexpected message");
        return kTarnEventNotHandled;
    }
    void* toolbar = DirectObject(arguments);
    std::int32_t variant = -1;
    TARN_CHECKRESULT(TarnToolbarGetSizeVariant(toolbar, &variant));
    const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(toolbar);
    const auto manager = Manager();
    if (!container.IsValid() || !manager || !PanelIn(*manager, container))
        return kTarnEventNotHandled;
    IControlView* panel = manager->GetPanelFromPaletteContainer(container);
    if (!panel) {
        ASSERT_FAIL("TarnToolbar_HandlerProc: can't find contained panel.");
        return kTarnEventNotHandled;
    }
    const InterfacePtr<IToolbarSizer> sizer(panel);
    if (!sizer) {
        ASSERT_FAIL("TarnToolbar_HandlerProc - missing IToolbarSizer interface!");
        return kTarnEventNotHandled;
    }
    // The library numbers the shapes narrow, wide, horizontal; the panel wide, narrow, horizontal.
    switch (variant) {
    // The variant can't be passed straight through, because the two vertical shapes are swapped:
    // narrow becomes setting 1 and wide becomes 0.
    case TarnToolbarSizeVariant_VerticalNarrow:
        sizer->SetSizeSetting(1);
        break;
    case TarnToolbarSizeVariant_VerticalWide:
        sizer->SetSizeSetting(0);
        break;
    case TarnToolbarSizeVariant_Horizontal:
        sizer->SetSizeSetting(2);
        break;
    // An unknown shape leaves the panel's setting as it was.
    default:
        ASSERT_FAIL("unknown toolbar variant");
        break;
    }
    return kTarnEventNotHandled;
}

namespace {

// Searches the dock's tree depth first and stops at the first document. For a dock holding a group
// that holds a document, the group itself is no document, but the recursive call finds one inside
// it. A dock whose children can't be counted is treated as having no documents.
bool IsDocumentDock(void* dock)
{
    std::uint32_t count = 0;
    if (TarnWidgetGetChildCount(dock, &count) != kTarnNoError)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        TarnControlRef child = nullptr;
        if (TarnWidgetGetChild(dock, i, &child) == kTarnNoError && (TarnIsDocument(child) || IsDocumentDock(child)))
            return true;
    }
    return false;
}

/// Every palette inside a container, at any depth.
void CollectPalettes(void* widget, std::vector<void*>& palettes)
{
    // The walk ends at a palette, bar or toolbar and does not look inside it. A container that is
    // itself one of these therefore yields just itself.
    if (TarnIsPalette(widget) || TarnIsControlBar(widget) || TarnIsToolbar(widget)) {
        palettes.push_back(widget);
        return;
    }
    std::uint32_t count = 0;
    // A branch that can't be counted is left out; palettes gathered before it stay in the list.
    if (TarnWidgetGetChildCount(widget, &count) != kTarnNoError)
        return;
    for (std::uint32_t i = 0; i < count; ++i) {
        TarnControlRef child = nullptr;
        if (TarnWidgetGetChild(widget, i, &child) == kTarnNoError)
            CollectPalettes(child, palettes);
    }
}

} // namespace

/// A palette closes: the panel manager notes its panel as closed by the user.
void NotifyPaletteIsClosing(const PaletteRef& palette)
{
    // Without a manager or a valid reference there is nothing to record, and the call does
    // nothing.
    if (const auto manager = Manager(); manager && palette.IsValid())
        manager->RecordPanelClosed(palette);
}

/// A container closes with every palette in it.
void NotifyPaletteContainerIsClosing(const PaletteRef& container)
{
    std::vector<void*> palettes;
    // The whole tree is walked before the first closing is recorded, so the manager's work can't
    // disturb the walk.
    CollectPalettes(container.control, palettes);
    for (void* palette : palettes)
        NotifyPaletteIsClosing(PaletteRefUtils::GetPaletteRefFromTarnPalette(palette));
}

// Turns the library's closings into records with the panel manager. A closed container counts for
// each palette collected from it, a closed palette for itself alone.
std::int32_t TarnWidgetClosed_HandlerProc(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    if (kind == TarnHostEvent_WidgetClosed) {
        const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(DirectObject(arguments));
        // A dock with documents in it is the document area, and its closing must not mark palettes
        // as closed by the user.
        const bool dock = container.type == PaletteRefType::kDock && !IsDocumentDock(container.control);
        // Containers of other kinds are passed over without a report.
        if (PaletteRefUtils::IsTabGroup(container) || container.type == PaletteRefType::kControlBarPane
            || container.type == PaletteRefType::kTabPane || dock)
            NotifyPaletteContainerIsClosing(container);
    } else if (kind == TarnHostEvent_PaletteClosed) {
        NotifyPaletteIsClosing(PaletteRefUtils::GetPaletteRefFromTarnPalette(DirectObject(arguments)));
    } else {
        ASSERT_FAIL("TarnWidgetClosed_HandlerProc got unexpected message");
    }
    return kTarnEventNotHandled;
}

// Tells whether this product lets palettes change their kind. It is asked both when handlers are
// installed and when an event arrives.
bool CanTransformPalettes()
{
    const ProductFeatureSet product = WLocaleSetting::GetLocale().GetProductFS();
    // Only the upper byte of the feature set decides: 0x0204 gives 0x02 and passes, 0x0104 gives
    // 0x01 and does not. The unsigned 16-bit cast keeps the shifted value between 0 and 0xFF, so
    // the comparison with 0xFF can hold.
    const auto high = static_cast<std::uint16_t>(product) >> 8;
    return high == 0xFF || high == 0x02;
}

namespace {

PaletteRefType TargetType(TarnDictionary arguments)
{
    // An absent kind reads as 0 and, like any number other than 1 or 2, means a tab panel
    // container.
    switch (Get<std::uint16_t>(arguments, TarnEventParam_WidgetKind, TarnDataTypeID_UInt16).value_or(0)) {
    case 1:
        return PaletteRefType::kControlBar;
    case 2:
        return PaletteRefType::kToolbar;
    default:
        return PaletteRefType::kTabPanelContainer;
    }
}

// The utilities are an interface of the panel manager, so without a manager the result is null and
// callers must test it.
InterfacePtr<IPrivatePanelMgrUtils> Utilities()
{
    const auto manager = Manager();
    return manager ? InterfacePtr<IPrivatePanelMgrUtils>(manager.get()) : InterfacePtr<IPrivatePanelMgrUtils>{};
}

} // namespace

// Answers two events of one exchange: whether a widget may become another kind of container, and
// the change itself. Both read the wanted kind from the arguments and write their answer back
// under the result parameter.
std::int32_t TarnWidget_TransformInto_HandlerProc(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    if (kind != TarnHostEvent_WidgetCanTransformInto && kind != TarnHostEvent_WidgetTransformInto)
        return kTarnEventNotHandled;
    void* widget = DirectObject(arguments);
    // The application container's own control bar is not a palette to be changed, so its events
    // stay unanswered here.
    if (!widget || TarnIsApplicationContainerControlBar(widget))
        return kTarnEventNotHandled;
    const PaletteRefType target = TargetType(arguments);
    const bool transformable = TarnIsControlBar(widget) || TarnIsPalette(widget);
    const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(widget);
    const auto manager = Manager();
    const auto utilities = Utilities();
    IControlView* panel = manager ? PanelIn(*manager, container) : nullptr;

    // The question is answered even when the answer is no, and so counts as handled. The product
    // and the widget's kind are checked before the panel's utilities are asked.
    if (kind == TarnHostEvent_WidgetCanTransformInto) {
        const bool can = CanTransformPalettes() && transformable && utilities
                         && utilities->CanPanelLiveInContainerType(panel, target) != 0;
        Put(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, can);
        return kTarnEventHandled;
    }
    if (!transformable)
        ASSERT_FAIL("TarnWidget_TransformInto_HandlerProc: TarnHostEvent_WidgetTransformInto has wrong type of tarn "
                    "container.");
    // Stays null unless the panel is really moved, so the library gets a null container when the
    // product, the utilities or the panel is missing.
    void* host = nullptr;
    if (!CanTransformPalettes()) {
        ASSERT_FAIL("kTarnEventWidgetTransformInto received - only supported in Quirel.");
    } else if (utilities && panel) {
        // The call fills in the reference of the new container, and its control is what the
        // library receives.
        PaletteRef result;
        utilities->TransformPanelIntoNewContainer(result, panel, target);
        host = result.control;
    }
    // The same parameter carried a Boolean for the question; here it is a control reference, so
    // the type id must change with the event.
    Put(arguments, TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef, host);
    return kTarnEventHandled;
}

// Installs handlers by the widget's kind. A palette gets the tab, closing and common handlers, a
// toolbar the toolbar and common ones, and a control bar the common one alone; the transform
// handler joins the common one where the product allows it. Other widgets get none.
void InstallTarnPaletteHandlers(TarnControlRef widget)
{
    if (!widget)
        return;
    // Each list has to match its handler: the common, toolbar and closing handlers report any kind
    // they don't know, so a new entry needs a branch there too.
    static constexpr TarnHostEventType kCommon[] = {TarnHostEvent_WidgetEffectiveVisibilityChanged,
                                                    TarnHostEvent_WidgetBoundsChanged, TarnHostEvent_ObjectDestruct};
    static constexpr TarnHostEventType kTabPalette[] = {TarnHostEvent_PaletteMinimizedChanged,
                                                        TarnHostEvent_PaletteSwitchLayout,
                                                        TarnHostEvent_PaletteGetNormalizedSize,
                                                        TarnHostEvent_PaletteGetNextNormalizedSize,
                                                        TarnHostEvent_PaletteGetWantedSize,
                                                        TarnHostEvent_PaletteShowFlyoutMenu,
                                                        TarnHostEvent_WidgetShowMenu,
                                                        TarnHostEvent_PaletteWillBeShown,
                                                        TarnHostEvent_PaletteWouldAcceptDrop,
                                                        TarnHostEvent_PaletteOpened,
                                                        TarnHostEvent_PaletteDelayedShowIfNeeded};
    static constexpr TarnHostEventType kToolbar[] = {TarnHostEvent_ToolbarSizeVariantChanged};
    static constexpr TarnHostEventType kClosing[] = {TarnHostEvent_PaletteClosed, TarnHostEvent_WidgetClosed};
    static constexpr TarnHostEventType kTransform[] = {TarnHostEvent_WidgetCanTransformInto,
                                                       TarnHostEvent_WidgetTransformInto};
    const bool palette = TarnIsPalette(widget);
    if (palette) {
        TarnWorkspace_InstallEventHandler(widget, &TarnTabPalette_HandlerProc, std::size(kTabPalette), kTabPalette);
        TarnWorkspace_InstallEventHandler(widget, &TarnWidgetClosed_HandlerProc, std::size(kClosing), kClosing);
    }
    if (TarnIsToolbar(widget))
        TarnWorkspace_InstallEventHandler(widget, &TarnToolbar_HandlerProc, std::size(kToolbar), kToolbar);
    if (palette || TarnIsControlBar(widget) || TarnIsToolbar(widget)) {
        TarnWorkspace_InstallEventHandler(widget, &TarnPalette_Common_HandlerProc, std::size(kCommon), kCommon);
        // Where the product doesn't allow the change, the transform events are not even subscribed
        // to.
        if (CanTransformPalettes())
            TarnWorkspace_InstallEventHandler(widget, &TarnWidget_TransformInto_HandlerProc, std::size(kTransform),
                                              kTransform);
    }
}
