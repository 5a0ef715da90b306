/*
 * Answers questions about the palette library's full-screen mode and palette visibility, changes
 * both, and passes application bar work on to IAppBarUtils. The screen mode methods go in two
 * steps: ContextOf turns a presentation into an activation context, and ModeOf reads that
 * context's mode. SetPalettesVisible and ArePalettesVisible are a pair over the same five
 * switches, the workspace's closed state and four suppressions by kind, so a switch added to one
 * belongs in the other too. The application bar methods look the service up on every call and do
 * nothing without it, or return false where they have an answer to give.
 */
#include "plugin/utilities/panel_utilities/PrivateTarnUtils.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/panels/api/IPalettePresentation.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/panels/api/TarnDocuments.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

namespace {

// Both bits of the tab groups' suppression: those in edge docks and those in floating ones.
constexpr std::uint32_t kAllTabGroupsSuppressed = 3;

} // namespace

void PrivateTarnUtils::Shutdown()
{
    // The application bar is the one thing torn down here; the palettes and the screen mode stay
    // as they are.
    DestroyApplicationBar();
}

void PrivateTarnUtils::CreateApplicationBar()
{
    const Utils<IAppBarUtils> bar;
    if (!bar)
        return;
    // The host view comes first, then search, then home; the first step that fails keeps the later
    // ones from running.
    const bool built = bar->CreateAppBarHostView() && bar->CreateAppBarSearchView() && bar->CreateAppBarHomeView();
    if (built)
        return;
    // A bar that could not be built whole still follows the preference, so that no half of it stands alone.
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    // Without the preferences the bar is enabled.
    bar->SetAppBarEnabled(!preferences || preferences->GetShowAppBar());
}

void PrivateTarnUtils::DestroyApplicationBar()
{
    if (const Utils<IAppBarUtils> bar; bar) {
        // The bar is disabled while its views still exist, and they are released after that.
        bar->SetAppBarEnabled(false);
        bar->ReleaseAppBarViews();
    }
}

// Fills `rect` with the node's left, top, right and bottom edges, converted from whole numbers to
// ZqReal. When there is no application bar service or it does not find the node, the result is
// false and `rect` keeps what the caller had in it.
bool PrivateTarnUtils::GetAppBarNodeGlobalRect(ZqRect& rect, const std::string& node)
{
    const Utils<IAppBarUtils> bar;
    RECT found{};
    if (!bar || !bar->GetAppBarNodeGlobalRect(found, node))
        return false;
    rect = {static_cast<ZqReal>(found.left), static_cast<ZqReal>(found.top), static_cast<ZqReal>(found.right),
            static_cast<ZqReal>(found.bottom)};
    return true;
}

std::uint32_t PrivateTarnUtils::CountTarnDocuments()
{
    return static_cast<std::uint32_t>(GetAllTarnDocuments().size());
}

// Asks about the library's own target context, where IsFullScreenWithoutUI asks about a given
// presentation. No target counts as not full screen.
bool PrivateTarnUtils::IsTargetFullScreenWithoutUI()
{
    TarnActivationContext context = nullptr;
    TARN_CHECKRESULT(::TARNGetTargetActivationContext(&context));
    return context && ModeOf(context) == TARNScreenMode_FullScreenWithoutUI;
}

bool PrivateTarnUtils::IsFullScreenWithoutUI(IZqUnknown* presentation)
{
    const TarnActivationContext context = ContextOf(presentation);
    return context && ModeOf(context) == TARNScreenMode_FullScreenWithoutUI;
}

// Does nothing for a presentation without an activation context, and nothing when the window is
// already as asked.
void PrivateTarnUtils::SetFullScreenWithoutUI(bool on, IZqUnknown* presentation)
{
    const TarnActivationContext context = ContextOf(presentation);
    if (!context)
        return;
    const std::int32_t mode = ModeOf(context);
    // Compares the request with whether the mode is the one without palettes, not with the mode
    // itself. With `on` false and some other full-screen mode, both sides are false and the method
    // returns, so that mode survives; only from FullScreenWithoutUI does turning off lead to
    // Normal.
    if (on == (mode == TARNScreenMode_FullScreenWithoutUI))
        return;
    // Turning off changes only a window that is full screen without palettes; another mode is the user's own.
    const std::int32_t wanted = on ? TARNScreenMode_FullScreenWithoutUI : TARNScreenMode_Normal;
    TARN_CHECKRESULT(::TARNChangeScreenMode(context, wanted));
    if (on)
        ASSERT_MSG(ModeOf(context) == TARNScreenMode_FullScreenWithoutUI, "mode == TARNScreenMode_FullScreenWithoutUI");
    else
        ASSERT_MSG(ModeOf(context) == TARNScreenMode_Normal, "mode == TARNScreenMode_Normal");
}

bool PrivateTarnUtils::IsApplicationMenuActive()
{
    // The palette reference carries its control as an untyped pointer; for the application
    // container it is used as a window handle.
    HWND container = static_cast<HWND>(PaletteRefUtils::GetApplicationContainer().control);
    return ::TARNApplicationContainerIsApplicationMenuActive(container) != 0;
}

std::int32_t PrivateTarnUtils::GetMessageFilterCode()
{
    return ::TARNGetMessageFilterCode();
}

void PrivateTarnUtils::LockDocumentFocus(bool lock)
{
    TARN_CHECKRESULT(::TARNChangeLockDocumentFocus(static_cast<std::uint8_t>(lock)));
}

void PrivateTarnUtils::UpdateLastTargetDisplayRect()
{
    if (const Utils<IPrivatePanelMgrUtils> panels; panels)
        panels->UpdateLastTargetDisplay();
}

// Closes or reopens the target workspace, then sets the suppression of application bars, control
// bars, toolbars and tab groups to match. The library speaks of closed and suppressed, so the flag
// is inverted once at the top and every call takes `hidden`.
void PrivateTarnUtils::SetPalettesVisible(bool show)
{
    const bool hidden = !show;
    TarnControlRef workspace = nullptr;
    // Having no target workspace is an ordinary case, so the result is tested here and not
    // reported; the four kinds are still switched below.
    if (::TARNGetWorkspaceTarget(&workspace) == 0 && workspace) {
        TARN_CHECKRESULT(::TARNResetDisplayCache());
        TARN_CHECKRESULT(::TarnWidgetChangeIsClosed(workspace, hidden));
    }
    TARN_CHECKRESULT(::TARNApplicationBarKindChangeIsSuppressed(hidden));
    TARN_CHECKRESULT(::TARNControlBarKindChangeIsSuppressed(hidden));
    TARN_CHECKRESULT(::TARNToolbarKindChangeIsSuppressed(hidden));
    // Tab groups take a bit mask and not a flag: 3 suppresses the docked and the floating ones
    // together, 0 frees both.
    TARN_CHECKRESULT(::TARNTabGroupKindChangeSuppressionInfo(hidden ? kAllTabGroupsSuppressed : 0));
}

// True as soon as one of the five switches is not hiding its palettes; false needs all of them.
// After SetPalettesVisible(false), freeing just the toolbars makes this true again.
bool PrivateTarnUtils::ArePalettesVisible()
{
    TarnControlRef workspace = nullptr;
    // Stays false when there is no target workspace, and the answer is then true whatever the four
    // kinds say.
    bool closed = false;
    if (::TARNGetWorkspaceTarget(&workspace) == 0 && workspace)
        TARN_CHECKRESULT(::TarnWidgetGetIsClosed(workspace, &closed));
    bool bars = false, controlBars = false, toolbars = false;
    TARN_CHECKRESULT(::TARNApplicationBarKindGetIsSuppressed(&bars));
    TARN_CHECKRESULT(::TARNControlBarKindGetIsSuppressed(&controlBars));
    TARN_CHECKRESULT(::TARNToolbarKindGetIsSuppressed(&toolbars));
    std::uint32_t tabGroups = 0;
    TARN_CHECKRESULT(::TARNTabGroupKindGetSuppressionInfo(&tabGroups));
    // Both tab group bits must be set: a value of 1 gives 1 & 3 = 1, which is not 3, so tab groups
    // of one sort are still free and the palettes count as visible. The mask leaves any further
    // bits out of the comparison.
    const bool allHidden =
        closed && bars && controlBars && toolbars && (tabGroups & kAllTabGroupsSuppressed) == kAllTabGroupsSuppressed;
    return !allHidden;
}

// Tries the presentation as a document window first and as a palette second, and takes the
// library's document from whichever interface it has. Callers must test for null, which comes back
// when it has neither or when no document is attached.
TarnActivationContext PrivateTarnUtils::ContextOf(IZqUnknown* presentation)
{
    void* document = nullptr;
    if (const InterfacePtr<IDocumentPresentation> window(presentation); window)
        document = window->GetPaletteDocument();
    else if (const InterfacePtr<IPalettePresentation> palette(presentation); palette)
        document = palette->GetPaletteRef().control;
    if (!document)
        return nullptr;
    TarnActivationContext context = nullptr;
    TARN_CHECKRESULT(::TARNDocumentGetActivationContext(document, &context));
    return context;
}

std::int32_t PrivateTarnUtils::ModeOf(TarnActivationContext context)
{
    // Preset so that a failed read, which is reported and then passed over, still yields a defined
    // mode.
    std::int32_t mode = TARNScreenMode_Normal;
    TARN_CHECKRESULT(::TARNGetScreenMode(context, &mode));
    return mode;
}

REGISTER_IMPLEMENTATION(PrivateTarnUtils, kPrivateTarnUtilsImpl);

namespace {

// Adds the implementation to the utilities boss, which is where callers look the interface up.
const AddIn kUtilsPrivateTarn{kUtilsBoss, {kPrivateTarnUtilsImpl}};

} // namespace

// This and the methods after it hand their argument unchanged to the application bar service and
// are silently skipped without one.
void PrivateTarnUtils::ApplyAppContainerDocumentLayout(std::int32_t layout)
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->ApplyAppContainerDocumentLayout(layout);
}

void PrivateTarnUtils::InvalidateAppBarShareButton()
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->InvalidateAppBarShareButton();
}

void PrivateTarnUtils::SetTextShareButtonDownState(bool down)
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->SetTextShareButtonDownState(down);
}

void PrivateTarnUtils::SetTextShareButtonIndicator(bool on)
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->SetTextShareButtonIndicator(on);
}

void PrivateTarnUtils::RefreshAIAssistantBlueDot(bool recompute)
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->RefreshAIAssistantBlueDot(recompute);
}

void PrivateTarnUtils::HideUAMAvatarContainerPanel()
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->HideUAMAvatarContainerPanel();
}

void PrivateTarnUtils::InstallUAMAvatarView()
{
    if (const Utils<IAppBarUtils> bar; bar)
        bar->InstallUAMAvatarView();
}
