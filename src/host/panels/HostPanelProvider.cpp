/*
 * Registers the sample panels with the panel manager and keeps them in step with the front
 * document. RegisterPanels adds the panels and the Layers menu, then attaches the observers it
 * finds on its own boss; UnregisterPanels takes back the menu and the attachments. From then on
 * HostPanelsObserver reacts to the panel manager, the document list, the front view, the watched
 * document and the toolbar buttons. Manager and button messages are dealt with on their own, while
 * the others end in Refresh, which passes the front document's database to SamplePanels.
 */
#include "host/panels/HostPanelProvider.h"

#include "host/documents/DocumentList.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "host/panels/DataMergePanel.h"
#include "host/panels/GeometryPanel.h"
#include "host/panels/LayersMenu.h"
#include "host/panels/SampleKit.h"
#include "host/panels/SamplePanels.h"
#include "host/panels/StartLayout.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

namespace {

using HostPanels::FrontDocument;

// The panel manager's boss announces, on its own protocol, that it has started.
constexpr ZqIID kPanelMgrProtocol{344};
constexpr ClassID kPanelMgrStartedUp{91264};

// The provider and its observer share one boss, which lets RegisterPanels reach the observer by
// querying itself.
const BossClass kHostPanelProviderClass{HostPanelProvider::kBoss,
                                        {Implementation<HostPanelProvider>(), Implementation<HostPanelsObserver>(),
                                         Provides<kPanelProviderService, kKitRegisterService>()}};

// Gives null when the manager, the toolbar or the widget is missing, so callers have to test the
// result.
InterfacePtr<IControlView> ButtonOf(const SamplePanels::ToolButton& button)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    IControlView* toolbar = panels ? panels->GetPanelFromActionID(SamplePanels::ToolbarAction()) : nullptr;
    const InterfacePtr<IPanelControlData> children(toolbar);
    return children ? children->FindWidget(WidgetIdFromName(button.widget), 16) : InterfacePtr<IControlView>{};
}

IDataBase* FrontDataBase()
{
    IDocument* front = FrontDocument();
    return front ? DocumentList::DataBaseOf(*front) : nullptr;
}

} // namespace

void HostPanelProvider::RegisterPanels()
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!panels)
        return;
    // Comes before the observers attach, because WatchButtons looks for its buttons in the toolbar
    // panel and passes over those it cannot find.
    SamplePanels::Register(*panels);
    if (auto* application = ApplicationMenus::Current())
        LayersMenu::Install(*application, SamplePanels::LayersAction(), [] {
            // The manager is looked up at each call, so the callback holds no pointer to it
            // between menu choices.
            if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss))
                SamplePanels::Refresh(*manager, FrontDataBase());
        });
    // This query names no identifier and so reaches the observer under the interface's default
    // one; the two below ask for theirs by name, since all sit on one boss.
    if (const InterfacePtr<IObserver> observer{this})
        observer->AutoAttach();
    if (const InterfacePtr<IObserver> geometry{this, GeometryPanelObserver::kIID})
        geometry->AutoAttach();
    if (const InterfacePtr<IObserver> dataMerge{this, DataMergePanelObserver::kIID})
        dataMerge->AutoAttach();
}

void HostPanelProvider::UnregisterPanels()
{
    // The panels stay registered with the manager, which saves them; only the refreshing and their menus stop.
    if (auto* application = ApplicationMenus::Current())
        LayersMenu::Remove(*application);
    if (const InterfacePtr<IObserver> observer{this})
        observer->AutoDetach();
    if (const InterfacePtr<IObserver> geometry{this, GeometryPanelObserver::kIID})
        geometry->AutoDetach();
    if (const InterfacePtr<IObserver> dataMerge{this, DataMergePanelObserver::kIID})
        dataMerge->AutoDetach();
}

HostPanelsObserver::~HostPanelsObserver()
{
    // The listener captures this object, so it must not outlive it, even if AutoDetach was not
    // called.
    LayoutView::RemoveFrontListener(this);
}

void HostPanelsObserver::AutoAttach()
{
    if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        AttachTo(manager.get(), kPanelMgrProtocol);
    if (const auto list = FromApplication<IOpenDocumentList>())
        AttachTo(list.get(), IOpenDocumentList::kIID);
    // The panels describe the document of the front window, whichever window the user brings forward.
    LayoutView::AddFrontListener(this, [this] {
        // WatchFront returns early when the document is the same and never redraws by itself, so
        // Refresh is called separately.
        WatchFront();
        Refresh();
    });
    WatchFront();
    WatchButtons(true);
    Refresh();
}

void HostPanelsObserver::AutoDetach()
{
    if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        DetachFrom(manager.get(), kPanelMgrProtocol);
    LayoutView::RemoveFrontListener(this);
    WatchButtons(false);
    if (const auto list = FromApplication<IOpenDocumentList>())
        DetachFrom(list.get(), IOpenDocumentList::kIID);
    // This also clears the remembered document; otherwise a later AutoAttach with the same
    // document in front would take it as watched already and not attach.
    StopWatchingFront();
}

void HostPanelsObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    if (protocol == kPanelMgrProtocol) {
        const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        if (change == kPanelMgrStartedUp && manager) {
            StartLayout::Arrange(*manager);
            // After the start-up arrangement, so that the kit floats in a palette of its own.
            SampleKit::Register(*manager);
        }
        // Manager messages stop here, so none of them reaches the refresh at the end.
        return;
    }
    if (protocol == IBooleanControlData::kIID) {
        const InterfacePtr<IControlView> clicked(subject);
        auto* application = ApplicationMenus::Current();
        for (const auto& button : SamplePanels::ToolButtons()) {
            // Only a change to true performs the action; a button going back to false matches
            // nothing here.
            if (change == kTrueStateMessage && application && clicked
                && clicked->GetWidgetID() == WidgetIdFromName(button.widget))
                application->actions.PerformAction(button.action);
        }
        return;
    }
    // Only the close message has changedBy read as a document. When the front one of two documents
    // closes, FrontDocument passes over it and the panels turn to the other.
    const void* closing = change == IOpenDocumentList::kCloseDocumentMessage ? changedBy : nullptr;
    // A content message comes from the document already watched, so only list messages can move
    // the watch; both kinds refresh the rows.
    if (protocol == IOpenDocumentList::kIID)
        WatchFront(closing);
    Refresh(closing);
}

void HostPanelsObserver::WatchButtons(bool watch)
{
    // Detaching finds the views again by the same walk, so no button pointers are stored.
    for (const auto& button : SamplePanels::ToolButtons()) {
        const InterfacePtr<IControlView> view = ButtonOf(button);
        if (!view)
            continue;
        if (watch)
            AttachTo(view.get(), IBooleanControlData::kIID);
        else
            DetachFrom(view.get(), IBooleanControlData::kIID);
    }
}

void HostPanelsObserver::Refresh(const void* closing)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!panels)
        return;
    IDocument* front = FrontDocument(closing);
    // A null database stands for no front document, for which PanelRows returns no rows.
    SamplePanels::Refresh(*panels, front ? DocumentList::DataBaseOf(*front) : nullptr);
}
