#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// Offers one panel to a dialog made of panels, as the Preferences dialog is: it names the panel's view and says
/// whether the dialog is to show it at all. Each creator is a provider of the dialog's panel service.
class IPanelCreator : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPanelCreator");

    /// The view the panel is made from.
    [[nodiscard]] virtual ResourceID GetPanelRsrcID() const = 0;
    /// False leaves the panel out, as where what it sets does not exist.
    [[nodiscard]] virtual bool AutoShowPanel() const = 0;
};

/// The base of a panel creator, whose panel is always shown.
class CPanelCreator : public CZqUnknown<IPanelCreator> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool AutoShowPanel() const override { return true; }
};

/// The service whose providers offer the Preferences dialog its panels.
inline constexpr auto kPreferencesPanelService = IdFromName<ServiceID>("PreferencesPanelService");
