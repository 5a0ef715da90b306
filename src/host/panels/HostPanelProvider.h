#pragma once

#include "host/panels/FrontDocumentObserver.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/panels/IPanelProvider.h"

/// Brings the host's sample panels to the panel manager as it starts, and keeps them showing the document in front.
class HostPanelProvider final : public CZqUnknown<IPanelProvider> {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("HostPanelProviderBoss");

    using CZqUnknown::CZqUnknown;

    void RegisterPanels() override;
    void UnregisterPanels() override;
};

/// On the provider's boss: refreshes the panels when a document opens, closes or changes, and performs the action of
/// a toolbar button that is clicked.
class HostPanelsObserver final : public FrontDocumentObserver {
public:
    using FrontDocumentObserver::FrontDocumentObserver;
    ~HostPanelsObserver() override;
    HostPanelsObserver(const HostPanelsObserver&) = delete;
    HostPanelsObserver& operator=(const HostPanelsObserver&) = delete;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

private:
    void WatchButtons(bool watch);
    void Refresh(const void* closing = nullptr);
};
