#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/widgets/panels/IPanelProvider.h"

/// The toolbox: a narrow bar with a button for each top-level tool, the active one highlighted. It docks at the left
/// of the frame, and the Window menu shows and hides it.
class ToolBoxProvider final : public CZqUnknown<IPanelProvider> {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("ToolBoxProviderBoss");
    /// The panel's widget id, by which the tool manager's utilities know whether the toolbox is shown.
    static constexpr WidgetID kToolBoxWidget{4353};
    static constexpr ActionID kToolBoxAction{30315};

    using CZqUnknown::CZqUnknown;

    void RegisterPanels() override;
    void UnregisterPanels() override;
};

/// On the provider's boss: shows each tool switch on the buttons.
class ToolBoxObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
};
