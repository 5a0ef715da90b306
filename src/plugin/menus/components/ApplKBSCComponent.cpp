/*
 * Puts one keyboard action, the selection's context menu, into the application's action and
 * shortcut tables at startup and takes it out at shutdown. The startup service creates the
 * component and holds it for as long as the action is registered. When the action runs, the
 * component asks the active context for its view and selection, takes the menu's name from the
 * selection's suite, and has the context open that menu at the place that ContextMenuPoint works
 * out.
 */
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/IContextMenuSuite.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/menus/components/ContextMenuPoint.h"

#include <optional>

namespace {

/// Opens the selection's context menu from the keyboard.
constexpr ActionID kContextMenuAction{328};
constexpr char kContextMenuKey[] = "Shift+F10";

// Answers an empty pointer for a suite that the selection does not have enabled, so callers test
// the pointer and need not ask about the suite first.
template <class Suite>
InterfacePtr<Suite> EnabledSuite(const ISelectionManager& manager)
{
    if (!manager.IsSuiteEnabled(Suite::kIID))
        return {};
    return InterfacePtr<Suite>::Adopt(static_cast<Suite*>(manager.QuerySuite(Suite::kIID, false)));
}

/// The selection's rectangle in the window, when it has one.
std::optional<ZqRect> SelectionInWindow(IActiveContext& context, const ISelectionManager& manager)
{
    const auto data = EnabledSuite<ISelectionDataSuitePrivate>(manager);
    ZqRect bounds = kEmptyRect;
    if (data && context.GetContextView())
        data->GetBounds(bounds, context.GetContextView());
    // Bounds that are still empty stand for a missing suite or view as well as for a selection
    // without extent. In each case ContextMenuPoint falls back to the view's corner.
    if (bounds == kEmptyRect)
        return std::nullopt;
    return context.PasteboardToWindow(bounds);
}

/// The application's keyboard actions. Of them the host has only the context menu of the view in front; the others
/// call services that it does not have.
class ApplKBSCComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        // Another action ID falls through and does nothing.
        if (action == kContextMenuAction)
            OpenContextMenu();
    }

private:
    // Gives up silently at the first thing missing: a view in front, a selection manager or a menu
    // name.
    static void OpenContextMenu()
    {
        const auto context = FromSession<IActiveContext>();
        if (!context || !context->GetContextView())
            return;
        const auto manager = context->GetContextSelection();
        if (!manager)
            return;
        const auto suite = EnabledSuite<IContextMenuSuite>(*manager);
        // Without the suite the name stays empty, so the one test below covers both a missing
        // suite and a suite that names no menu.
        const ZqString name = suite ? suite->GetContextMenuName() : ZqString{};
        if (name.IsEmpty())
            return;
        context->PopUpContextMenu(
            name, ContextMenuPoint(context->GetContextViewBounds(), SelectionInWindow(*context, *manager)));
    }
};

constexpr ImplementationOf<IActionComponent> kApplKBSCComponentImpl{442};
constexpr auto kApplKBSCComponentBoss = IdFromName<ClassID>("ApplKBSCComponentBoss");

/// Registers the keyboard's context-menu action and its key once the interface is up.
class ApplKBSCStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        component_ = CreateObject<IActionComponent>(kApplKBSCComponentBoss);
        // With either one missing nothing is registered, and the kit of tables stays as it was.
        if (!application || !component_)
            return;
        const auto title = ZqString::Key("$$$/Menus/ContextMenu").Translated().GetWideString();
        application->actions.AddAction(ComponentAction(*component_, kContextMenuAction, title, "Edit"));
        // If the key's text does not parse, the action is still registered, just without a
        // shortcut.
        if (const auto chord = KeyChord::Parse(kContextMenuKey))
            application->shortcuts.AddShortcut(kContextMenuAction, *chord);
    }

    void Shutdown() override
    {
        if (auto* application = ApplicationMenus::Current()) {
            // Undoes Startup in reverse: the shortcut goes before the action that it refers to,
            // and the component is let go last, since the action was built on it.
            application->shortcuts.RemoveShortcutsOf(kContextMenuAction);
            application->actions.RemoveAction(kContextMenuAction);
        }
        component_ = {};
    }

private:
    InterfacePtr<IActionComponent> component_;
};

constexpr ImplementationOf<IStartupShutdownService> kApplKBSCStartupImpl{"ApplKBSCStartup"};

} // namespace

REGISTER_IMPLEMENTATION(ApplKBSCComponent, kApplKBSCComponentImpl);
const BossClass kApplKBSCComponentClass{kApplKBSCComponentBoss, {kApplKBSCComponentImpl}};
REGISTER_IMPLEMENTATION(ApplKBSCStartup, kApplKBSCStartupImpl);
const BossClass kApplKBSCStartupBoss{IdFromName<ClassID>("ApplKBSCStartupBoss"),
                                     {kApplKBSCStartupImpl, Provides<kLazyStartupShutdownService>()}};
