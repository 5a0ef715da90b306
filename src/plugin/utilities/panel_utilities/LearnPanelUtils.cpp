/*
 * Shows the Learn panel when it is hidden and hides it when it is shown, and passes the visibility
 * of its application bar cell on to the bar's utilities. The panel manager is asked for the
 * current state on each toggle, so nothing is remembered here. Both outcomes of a toggle are
 * reported to the usage log.
 */
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/utilities/panel_utilities/api/ILearnPanelUtils.h"

#include <string>

namespace {

/// Tells the usage log that the user opened or closed the panel from the application bar, when the log is on.
void LogToggle(std::int32_t usageID, std::string_view what)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (!logger || !logger->IsEnabled())
        return;
    QK_GroupEvent event;
    // The group starts from the usage id, and the same variable and event then go to AddToGroup,
    // so the entry belongs to the group just set up.
    std::int32_t group = usageID;
    // A nonzero result ends the logging here, before an entry is added.
    if (!logger->NewDataGroup("Experimentation_Results", "Experimentation Results", "Experimentation_Results", group,
                              event))
        return;
    logger->AddToGroup(group, what, "App bar icon", event);
}

class LearnPanelUtils final : public CZqUnknown<ILearnPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ToggleLearnPanel() override
    {
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        const auto extensions = FromSession<ILegacyExtensionServices>();
        const auto learn = extensions ? extensions->QueryExtensionPanel(ZqString::Literal(kLearnPanelExtensionID))
                                      : InterfacePtr<IExtensionPanel>{};
        // Both are checked before anything changes, so a toggle without them does nothing and logs
        // nothing.
        if (!panels || !learn)
            return;
        const IExtensionPanel::Ids ids = learn->GetPanelIds();
        if (!panels->IsPanelShown(ids.action)) {
            panels->ShowPanel(ids.action, false);
            LogToggle(ids.usage, "Learn Panel shown");
            return;
        }
        // Set before the panel is hidden, so code that runs during the hiding already finds it
        // set. Showing the panel does not reset it, and without the flag the panel is still
        // hidden.
        if (const auto closed = FromSession<ILearnPanelClosedFlag>())
            closed->SetClosed(true);
        panels->HidePanelByActionID(ids.action);
        LogToggle(ids.usage, "Learn Panel closed");
    }

    void SetLearnVisible(bool visible) override
    {
        if (const Utils<IAppBarUtils> bar; bar)
            bar->SetAppBarLearnVisibleCell(visible);
    }
};

constexpr ImplementationOf<ILearnPanelUtils> kLearnPanelUtilsImpl{67389};

REGISTER_IMPLEMENTATION(LearnPanelUtils, kLearnPanelUtilsImpl);

const AddIn kUtilsLearnPanel{kUtilsBoss, {kLearnPanelUtilsImpl}};

} // namespace
