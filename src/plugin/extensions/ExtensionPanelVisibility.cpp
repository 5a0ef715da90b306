// An extension panel hears when its palette is put away, as it hears when it is shown: the panel manager tells of
// every panel that was shown or hidden, and the panels of extensions pass it on.

#include "plugin/extensions/ExtensionPanelVisibility.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "plugin/extensions/ExtensionPanelNode.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"

namespace {

// The observer is registered and looked up under this id of its own, so that it can be told apart
// from other IObserver implementations on the panel manager.
constexpr auto kExtensionPanelVisibilityIID = IdFromName<ZqIID>("IExtensionPanelVisibilityObserver");

class ExtensionPanelVisibilityObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override { AttachTo(this, IPrivatePanelMgr::kIID); }
    void AutoDetach() override { DetachFrom(this, IPrivatePanelMgr::kIID); }

    // Both showing and hiding are passed on; the node itself ignores a showing, since its drawing
    // reports that.
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        if (protocol != IPrivatePanelMgr::kIID || change != IPrivatePanelMgr::kPanelVisibilityChangedChange)
            return;
        // What changedBy points to depends on the change, so the cast may come only after the test
        // above.
        auto* view = static_cast<IControlView*>(changedBy);
        const InterfacePtr<IHostedWidgetNode> hosted(view);
        // Panels of other kinds have no ExtensionPanelNode, give null here and are passed over.
        auto* node = hosted ? dynamic_cast<ExtensionPanelNode*>(hosted->GetNode()) : nullptr;
        const InterfacePtr<IPanelMgr> panels(this);
        // The notice does not say which way the panel went, so the panel manager is asked for its
        // present state.
        if (node && panels)
            node->NoteVisibility(panels->IsPanelWithWidgetIDShown(view->GetWidgetID()));
    }
};

constexpr ImplementationOf<IObserver> kExtensionPanelVisibilityImpl{"ExtensionPanelVisibilityObserver"};

} // namespace

REGISTER_IMPLEMENTATION(ExtensionPanelVisibilityObserver, kExtensionPanelVisibilityImpl);

const AddIn kExtensionPanelVisibilityOnPanelMgr{kPanelMgrBoss,
                                                {kExtensionPanelVisibilityImpl.As(kExtensionPanelVisibilityIID)}};

// Does nothing when the panel manager does not offer the observer.
void WatchExtensionPanelVisibility(bool watch)
{
    const auto observer = FromSingleton<IObserver>(kPanelMgrBoss, kExtensionPanelVisibilityIID);
    if (!observer)
        return;
    if (watch)
        observer->AutoAttach();
    else
        observer->AutoDetach();
}
