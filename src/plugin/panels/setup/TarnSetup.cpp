/*
 * Starts the Tarn palette library, writes its theme sizes and keeps a record of the host event
 * handlers it installs so that they can be taken off again. InitializeTarn turns away a second
 * start and hands the frame window to InitializeTarnLibrary, where the library must be initialised
 * before the theme, the tab heights, the workspace handlers and the tab areas are set. Installs go
 * through TarnWorkspace_InstallEventHandler, which fills one registry that the remove and count
 * functions read. Replacement workspace procedures must therefore be set before initialisation to
 * take part in it.
 */
#include "plugin/panels/api/TarnSetup.h"

#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/tabs/PaletteTabAreas.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <map>

namespace {

std::int16_t gInitialized = 0;
// Number of TarnLayoutEngineHint objects alive at the moment, so nested hints add up.
std::int32_t gLayoutDepth = 0;
// Read when the workspace handlers are installed; a null procedure leaves its group of events
// without a handler. Changing these later does not touch handlers already installed.
TarnHostEventHandlerProc gHostEventsProc = &TarnWorkspaceHostEvents_HandlerProc;
TarnHostEventHandlerProc gPersistenceProc = &TarnWorkspacePersistence_HandlerProc;

struct Installed {
    // Kept so that removal can use and release the very target the handler was installed on,
    // without asking the widget for it again.
    TarnHostEventTarget target = nullptr;
    TarnHostEventHandlerProc procedure = nullptr;
};

/// Every handler the plug-in installed, by widget; each holds one retain of its target.
std::multimap<TarnControlRef, Installed>& Registry()
{
    // Built on first use, so it does not depend on the order in which static objects of other
    // files are constructed.
    static std::multimap<TarnControlRef, Installed> registry;
    return registry;
}

// The length passed at install is taken with std::size, so a code added to one of these lists is
// subscribed to without any other change.
constexpr TarnHostEventType kWorkspaceKinds[] = {
    TarnMakeCode("dck+"), TarnMakeCode("ctb+"), TarnMakeCode("tlb+"), TarnMakeCode("tgc+"), TarnMakeCode("tbg+"),
    TarnMakeCode("plt+"), TarnMakeCode("fld+"), TarnMakeCode("doc+"), TarnMakeCode("gdsf"), TarnMakeCode("new "),
    TarnMakeCode("open"), TarnMakeCode("dabg"), TarnMakeCode("daed"), TarnMakeCode("dczf"), TarnMakeCode("rshf"),
    TarnMakeCode("wsvf"), TarnMakeCode("wrsf"), TarnMakeCode("wrtf"), TarnMakeCode("shui"), TarnMakeCode("wlcp"),
    TarnMakeCode("mdst"), TarnMakeCode("mdcp"), TarnMakeCode("shtt"), TarnMakeCode("hdtt"), TarnMakeCode("cnpd"),
    TarnMakeCode("updc"), TarnMakeCode("wkus"), TarnMakeCode("wwad"), TarnMakeCode("wdrd"),
};
constexpr TarnHostEventType kPersistenceKinds[] = {TarnMakeCode("cbrs"), TarnMakeCode("pres"), TarnMakeCode("tbrs")};
constexpr TarnHostEventType kApplicationContainerKinds[] = {
    TarnMakeCode("wucl"), TarnMakeCode("wedi"), TarnMakeCode("acde"), TarnMakeCode("acdr"), TarnMakeCode("wilo")};

void ReportError(const char* call, TARNResult error)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s returned error: %d\n", call, static_cast<int>(error));
    ASSERT_FAIL(text);
}

void Remove(TarnControlRef widget, const Installed& installed)
{
    // Rebuilt from the registry's key and procedure, the same pair that was given at install,
    // because the handler structure used there was a local.
    const TarnHostEventHandler handler{widget, installed.procedure};
    if (const TARNResult error = TarnHostEventRemoveHandler(installed.target, &handler); error != kTarnNoError)
        ReportError("TarnHostEventRemoveHandler", error);
    // Comes after the removal, which still needs the target, and runs even if the removal failed,
    // so that the retain made at install is balanced.
    TarnHostEventTargetRelease(installed.target);
}

// Evaluates the call once and passes its result on with the source text of the call and its place.
#define CHECK(call) TarnCheckResult("TARN_CHECKRESULT", (call), kTarnNoError, #call, __FILE__, __LINE__)

} // namespace

void InitializeTarn(HWND frameWindow)
{
    // The flag is set in InitializeTarnLibrary, so a direct start through that function also makes
    // this one do nothing.
    if (gInitialized)
        return;
    if (!frameWindow)
        ASSERT_FAIL("InitializeTarn: Couldn't locate the appFrameWindow!");
    TarnInitParameters parameters;
    parameters.applicationFrame = frameWindow;
    InitializeTarnLibrary(parameters);
    // Changed only where the theme knows this setting, which can be asked only after the library
    // has been started.
    if (TarnThemeHasBoolean(TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION))
        CHECK(::TarnThemeChangeBoolean(TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION, true));
    // Windows would stop ghosting hung windows here; this system draws no ghosts.
}

void InitializeTarnLibrary(const TarnInitParameters& parameters)
{
    // TarnInitialize takes a pointer to parameters it may write to, while the caller's are const,
    // so it gets a copy.
    TarnInitParameters initParameters = parameters;
    CHECK(::TarnInitialize(&initParameters));
    gInitialized = 1;
    CHECK(::TarnThemeChangeFloat(TARN_FLOAT_FLOATINGDOCUMENT_STATUSBAR_HEIGHT, 0.0f));
    CHECK(::TarnThemeChangeFloat(TARN_FLOAT_APPLICATIONCONTAINER_STATUSBAR_HEIGHT, 0.0f));
    CHECK(::TarnThemeInstallVorelleTheme());
    // The tab heights and the tab frames below are written after the theme is installed, so that
    // the theme does not replace them.
    UpdateTarnTabHeights();
    CHECK(::TarnThemeChangeFloat("float:ui.tabgroup.palettetab.frame.left", 12));
    CHECK(::TarnThemeChangeFloat("float:ui.tabgroup.palettetab.frame.right", 12));
    CHECK(::TarnThemeChangeFloat("float:ui.tabgroup.documenttab.frame.left", 14));
    CHECK(::TarnThemeChangeFloat("float:ui.tabgroup.documenttab.frame.right", 31));
    InstallTarnWorkspaceEventHandlers();
    InstallPaletteTabAreas();
}

bool IsTarnInitialized()
{
    return gInitialized != 0;
}

void UpdateTarnTabHeights(bool largeTabs)
{
    CHECK(::TarnThemeChangeFloat(TARN_FLOAT_PALETTETAB_HEIGHT,
                                 largeTabs ? kTarnPanelTabHeightLarge : kTarnPanelTabHeightSmall));
    CHECK(::TarnThemeChangeFloat(TARN_FLOAT_DOCUMENTTAB_HEIGHT,
                                 largeTabs ? kTarnDocumentTabHeightLarge : kTarnDocumentTabHeightSmall));
    // One layout after both heights are in place, so that the palettes and documents are laid out
    // once with the new values.
    CHECK(::TarnWorkspacePerformLayout());
}

void UpdateTarnTabHeights()
{
    // Without the preferences the condition is false and the small heights are used.
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    UpdateTarnTabHeights(preferences && preferences->GetPanelTabHeight());
}

void TarnWorkspace_InstallEventHandler(TarnControlRef widget, TarnHostEventHandlerProc procedure, std::int32_t count,
                                       const TarnHostEventType* kinds)
{
    if (!widget)
        ASSERT_FAIL("TarnWorkspace_InstallEventHandler passed nil Tarn widget");
    if (!procedure)
        ASSERT_FAIL("TarnWorkspace_InstallEventHandler passed nil TarnHostEventHandlerProc");
    if (count == 0)
        ASSERT_FAIL("TarnWorkspace_InstallEventHandler passed bad inNumTypes count");
    if (!kinds)
        ASSERT_FAIL("TarnWorkspace_InstallEventHandler passed nil TarnHostEventType list");
    // The assertion above may return, so a null widget is turned away here before its target is
    // asked for.
    if (!widget)
        return;
    TarnHostEventTarget target = nullptr;
    CHECK(::TarnWidgetGetHostEventTarget(widget, &target));
    const TarnHostEventHandler handler{widget, procedure};
    // The library takes the count as 16 bits; the lists in this file hold 29, 3 and 5 kinds.
    if (const TARNResult error =
            TarnHostEventInstallHandler(target, &handler, static_cast<std::uint16_t>(count), kinds);
        error != kTarnNoError) {
        // A failed install is neither retained nor recorded, so there is nothing to undo later.
        ReportError("TarnHostEventInstallHandler", error);
        return;
    }
    TarnHostEventTargetRetain(target);
    // A widget may have several entries: with both workspace procedures installed, the workspace
    // has two, and CountTarnEventHandlers returns 2 for it.
    Registry().insert({widget, {target, procedure}});
}

void SetTarnWorkspaceHandlerProcs(TarnHostEventHandlerProc hostEvents, TarnHostEventHandlerProc persistence)
{
    gHostEventsProc = hostEvents;
    gPersistenceProc = persistence;
}

void InstallTarnWorkspaceEventHandlers()
{
    TarnControlRef workspace = nullptr;
    // With no workspace there is nothing to attach to, and this is not reported as an error.
    if (TarnGetWorkspaceTarget(&workspace) != kTarnNoError || !workspace)
        return;
    if (gHostEventsProc)
        TarnWorkspace_InstallEventHandler(workspace, gHostEventsProc, std::size(kWorkspaceKinds), kWorkspaceKinds);
    if (gPersistenceProc)
        TarnWorkspace_InstallEventHandler(workspace, gPersistenceProc, std::size(kPersistenceKinds), kPersistenceKinds);
}

void InstallTarnApplicationContainerEventHandler(TarnControlRef container, TarnHostEventHandlerProc procedure)
{
    TarnWorkspace_InstallEventHandler(container, procedure, std::size(kApplicationContainerKinds),
                                      kApplicationContainerKinds);
}

void RemoveTarnEventHandlers(TarnControlRef widget)
{
    // A widget without handlers gives an empty range, so the call then does nothing. The entries
    // are erased only after the loop, which keeps its iterators valid.
    const auto [first, last] = Registry().equal_range(widget);
    for (auto it = first; it != last; ++it)
        Remove(widget, it->second);
    Registry().erase(first, last);
}

void RemoveAllTarnEventHandlers()
{
    for (const auto& [widget, installed] : Registry())
        Remove(widget, installed);
    Registry().clear();
}

std::size_t CountTarnEventHandlers(TarnControlRef widget)
{
    // A null widget asks for the total over all widgets.
    return widget ? Registry().count(widget) : Registry().size();
}

TarnLayoutEngineHint::TarnLayoutEngineHint()
{
    ++gLayoutDepth;
}

TarnLayoutEngineHint::~TarnLayoutEngineHint()
{
    // The count is put back to 0 after an unmatched destruction, so that later hints start from a
    // correct depth.
    if (--gLayoutDepth < 0) {
        ASSERT_FAIL("~TarnLayoutEngineHint <= 0!");
        gLayoutDepth = 0;
    }
}

std::int32_t TarnLayoutEngineHint::Depth()
{
    return gLayoutDepth;
}
