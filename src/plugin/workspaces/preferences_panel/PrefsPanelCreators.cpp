/*
 * Provides the services that tell the Preferences dialog which panels to offer. OfferedPanels()
 * finds them by kPreferencesPanelService, asks each whether to show its panel, and matches the
 * view it names against the table of panels. Two creators leave that answer to CPanelCreator; the
 * touch one decides for itself.
 */
#include "hostlib/dialogs/IPanelCreator.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

// The panels of this plug-in that the Preferences dialog offers.

namespace {

class UserInterfacePrefsPanelCreator final : public CPanelCreator {
public:
    using CPanelCreator::CPanelCreator;
    // Has to equal the view in this panel's row of Panels(); otherwise the panel drops out of the
    // dialog and the menu.
    [[nodiscard]] ResourceID GetPanelRsrcID() const override { return kUserInterfacePrefsView; }
};

class UIScalingPrefsPanelCreator final : public CPanelCreator {
public:
    using CPanelCreator::CPanelCreator;
    [[nodiscard]] ResourceID GetPanelRsrcID() const override { return kUIScalingPrefsView; }
};

/// Offers its panel only where there is a touch workspace to switch to.
class TouchWorkspacePrefsPanelCreator final : public CPanelCreator {
public:
    using CPanelCreator::CPanelCreator;
    [[nodiscard]] ResourceID GetPanelRsrcID() const override { return kTouchWorkspacePrefsView; }
    [[nodiscard]] bool AutoShowPanel() const override
    {
        const Utils<ITouchWSUtils> touch;
        // Without the touch utility the answer is no, and the panel is missing from the list and
        // its item from the Preferences menu.
        return touch && touch->IsTouchWorkspaceRelevant();
    }
};

constexpr ImplementationOf<IPanelCreator> kUserInterfacePrefsPanelCreatorImpl{91150};
constexpr ImplementationOf<IPanelCreator> kUIScalingPrefsPanelCreatorImpl{137366};
constexpr ImplementationOf<IPanelCreator> kTouchWorkspacePrefsPanelCreatorImpl{137300};

} // namespace

REGISTER_IMPLEMENTATION(UserInterfacePrefsPanelCreator, kUserInterfacePrefsPanelCreatorImpl);
REGISTER_IMPLEMENTATION(UIScalingPrefsPanelCreator, kUIScalingPrefsPanelCreatorImpl);
REGISTER_IMPLEMENTATION(TouchWorkspacePrefsPanelCreator, kTouchWorkspacePrefsPanelCreatorImpl);

namespace {

// The service entry is what lets QueryServices find the creator; registering the implementation
// alone would not offer the panel. The order of these three does not matter, since the list
// follows Panels().
const BossClass kUserInterfacePrefsPanel{IdFromName<ClassID>("UserInterfacePrefsPanelBoss"),
                                         {Provides<kPreferencesPanelService>(), kUserInterfacePrefsPanelCreatorImpl}};
const BossClass kUIScalingPrefsPanel{IdFromName<ClassID>("UIScalingPrefsPanelBoss"),
                                     {Provides<kPreferencesPanelService>(), kUIScalingPrefsPanelCreatorImpl}};
const BossClass kTouchWorkspacePrefsPanel{IdFromName<ClassID>("TouchWorkspacePrefsPanelBoss"),
                                          {Provides<kPreferencesPanelService>(), kTouchWorkspacePrefsPanelCreatorImpl}};

} // namespace
