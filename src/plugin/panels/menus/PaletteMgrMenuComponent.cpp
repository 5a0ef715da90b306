/*
 * Serves the menu items that open and close panels. Choosing an item hides its panel if that is
 * mostly visible; otherwise the panel is shown, with the assistant notified beforehand if the
 * panel is its own, and the opening is logged afterwards. The update pass sets the items' check
 * marks from the same notion of visibility, so a checked item is one that a click would close.
 * Both paths fetch the panel manager on each call and do nothing without it.
 */
#include "plugin/panels/menus/PaletteMgrMenuComponent.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

#include <vector>

REGISTER_IMPLEMENTATION(PaletteMgrMenuComponent, kPaletteMgrMenuComponentImpl);

namespace {

constexpr char kStylePacksExtension[] = "com.corvane.tessary.stylepackspanel";
constexpr char kDesignLibrariesExtension[] = "com.corvane.Plateshelf.angular";
constexpr char kLearnExtension[] = "com.corvane.quorrel.OnBoardingForLearnPanel.extension";

/// The action of the extension panel of that id; none when no such panel is loaded.
std::optional<ActionID> ExtensionPanelAction(std::string_view extension)
{
    const auto panels = FromSession<IZekPanelManager>();
    const auto panel = panels ? panels->QueryPanelByExtensionID(extension) : InterfacePtr<IZekPanel>{};
    return panel ? std::optional(panel->GetActionID()) : std::nullopt;
}

/// The action that the session's extension registry gives the extension; none without the registry or the extension.
std::optional<ActionID> RegistryAction(std::string_view extension)
{
    const auto registry = FromSession<ILegacyExtensionServices>();
    const auto panel =
        registry ? registry->QueryExtensionPanel(ZqString::Literal(extension)) : InterfacePtr<IExtensionPanel>{};
    return panel ? std::optional(panel->GetPanelIds().action) : std::nullopt;
}

/// The assistant hears that its panel opens from the Window menu.
void NoteAssistantOpening(ActionID action)
{
    // An empty optional differs from every action, so a panel that is not loaded ends here as
    // well.
    if (!FeatureFlagStatus::IsCreativeAssistantEnabled() || ExtensionPanelAction(kCreativeAssistantExtension) != action)
        return;
    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->PrepareAssistant();
    if (const Utils<ICreativeAssistantUtils> assistant; assistant)
        assistant->LogAssistantLaunch("Window Menu");
}

} // namespace

const BossClass kPaletteMgrMenuComponentClass{kPaletteMgrMenuComponentBoss, {kPaletteMgrMenuComponentImpl}};

void PaletteMgrMenuComponent::DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!panels)
        return;
    // A panel that is open but largely covered does not count as visible, so choosing its item
    // shows it instead of hiding it. Hiding logs nothing.
    if (panels->IsPanelWithMenuIDMostlyVisible(action)) {
        panels->HidePanelByActionID(action);
        return;
    }
    // Comes before ShowPanel, so that the assistant is prepared by the time its panel appears.
    NoteAssistantOpening(action);
    panels->ShowPanel(action, true);
    LogOpening(action);
}

// Compares the action with the few panels whose opening is recorded; for other panels nothing is
// logged. A lookup that finds no panel gives an empty optional, which equals no action, so its
// branch is skipped.
void PaletteMgrMenuComponent::LogOpening(ActionID action)
{
    const auto usage = FromSession<IUsageEventLogger>();
    // Covers both a session without a logger and a logger that is switched off.
    const bool logging = usage && usage->IsEnabled();
    if (ExtensionPanelAction(kStylePacksExtension) == action) {
        if (logging)
            usage->LogEvent("StylePackPanel", "OpenedFrom", "MainMenu");
        // Returns even when nothing was logged, since the action is identified and the lookups
        // below are not needed.
        return;
    }
    if (ExtensionPanelAction(kGenAIPanelExtension) == action) {
        TySDMEvent event("Creation", "Text To Image", "render", "text-to-image-panel");
        event.AddSDMData("ui.view_type", "Windows Menu");
        // This event goes through the generative utilities, not the usage logger, which is why the
        // test of `logging` stands below this branch.
        if (const Utils<IGeneratedAssetUtils> generative; generative)
            generative->LogAnalyticsEvent(event);
    }
    if (!logging)
        return;
    if (RegistryAction(kDesignLibrariesExtension) == action) {
        usage->LogEvent("DesignLibrary", "DesignLibraryInvocation", "WindowMenu");
        return;
    }
    // Nothing in this session records where the object-styles panel was opened from.
    if (action == kObjectStylesPanelAction)
        usage->LogEvent("ObjectStyle", "panelOpened", "Other");
}

// Copies the actions out of the list, asks about all of them in one call, then writes the states
// back by index. For a list of A, Learn and B with visibility true, true and false, A becomes
// enabled and checked, Learn is left alone and B becomes enabled without a check mark.
void PaletteMgrMenuComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, POINT, IZqUnknown*)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!list || !panels)
        return;
    std::vector<ActionID> actions;
    // A negative length would turn into a huge unsigned number and make reserve throw, hence the
    // lower limit of 0.
    actions.reserve(static_cast<std::size_t>(std::max(list->Length(), 0)));
    for (std::int32_t i = 0; i < list->Length(); ++i)
        actions.push_back(list->GetNthAction(i));
    // Sized to match `actions`, as the two are read side by side by index.
    std::vector<bool> visible(actions.size(), false);
    panels->ArePanelsWithMenuIDMostlyVisible(actions, visible);

    // The Learn panel's item is enabled as its extension's availability says, which this registry does not tell:
    // the item keeps its state.
    const auto learn = RegistryAction(kLearnExtension);
    // The list's length is read again each time round; the second condition keeps the index within
    // the copies made above should the list have grown.
    for (std::int32_t i = 0; i < list->Length() && static_cast<std::size_t>(i) < actions.size(); ++i) {
        // States are paired with items by position alone, so the list must still hold the same
        // actions in the same order.
        if (list->GetNthAction(i) != actions[static_cast<std::size_t>(i)])
            ASSERT_FAIL("mismatch in action lists");
        // Without the Learn extension `learn` is empty and matches no item, so none is skipped.
        if (learn == list->GetNthAction(i))
            continue;
        list->SetNthActionState(i, visible[static_cast<std::size_t>(i)] ? IActionStateList::kEnabledChecked
                                                                        : IActionStateList::kEnabled);
    }
}
