// Publishes this user's selection in the front cloud document to the collaborators present in it, whenever the
// presence service asks.
#include "plugin/app_bar/PresenceUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/presence/IPresenceSelectionSink.h"
#include "hostlib/presence/IPresenceUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"

namespace {

// Null stands for a missing context as well as for a context without a document.
IDocument* FrontDocument()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextDocument() : nullptr;
}

// The registered callback holds a bare pointer to this object, so the registration must not
// outlive it; the destructor ends it.
class PresenceUtils final : public CZqUnknown<IPresenceUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ~PresenceUtils() override
    {
        // An instance that never reached the service has set no callback and leaves the service
        // alone.
        if (registered_)
            if (const auto service = FromSession<IPresenceService>())
                service->UnregisterDocumentCallback();
    }

    // Answers 0 whether or not the service was there, so the result does not tell whether a
    // callback is in place.
    int32_t RegisterPresenceCallback() override
    {
        const auto service = FromSession<IPresenceService>();
        if (!service)
            return 0;
        registered_ = true;
        service->RegisterDocumentCallback(
            [this](IPresenceService::DocumentGetter getter) { RefreshPresenceSelection(std::move(getter)); });
        return 0;
    }

    void SendPresenceSelection(IPresenceService::DocumentGetter getter) override
    {
        SendAppBarPresenceSelection(getter);
    }

    // The selection goes out only if the front document has a cloud ID and at least one
    // collaborator is present in it.
    void RefreshPresenceSelection(IPresenceService::DocumentGetter getter) override
    {
        const auto roster = FromSession<IPresenceRoster>();
        const IDocument* front = FrontDocument();
        // A missing roster and a missing document both end as an empty ID, so past the check below
        // the roster is known not to be null.
        const ZqString cloudID = roster && front ? roster->GetCloudID(front) : ZqString();
        if (cloudID.IsEmpty())
            return;
        std::vector<std::string> present;
        roster->GetPresentCollaborators(cloudID, present);
        if (!present.empty())
            SendPresenceSelection(getter);
    }

private:
    bool registered_ = false;
};

class PresenceStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // The query on this object finds the presence utilities because the boss below carries
        // both implementations.
        if (const InterfacePtr<IPresenceUtils> utils(this); utils)
            (void)utils->RegisterPresenceCallback();
    }
    void Shutdown() override
    {
        if (const auto service = FromSession<IPresenceService>())
            service->UnregisterDocumentCallback();
    }
};

const BossClass kPresenceUtilsBoss{IdFromName<ClassID>("PresenceUtilsBoss"),
                                   {Implementation<PresenceUtils>(), Implementation<PresenceStartupShutdown>(),
                                    Provides<kLazyStartupShutdownService>()}};

} // namespace

bool SendAppBarPresenceSelection(const IPresenceService::DocumentGetter& getter)
{
    IDocument* document = getter();
    if (!document)
        document = FrontDocument();
    // Without a document there is nothing to publish, and no database to list the items of.
    if (!document)
        return false;
    // A document that the collaboration service does not share has nobody to tell.
    if (const auto roster = FromSession<IPresenceRoster>(); roster && !roster->IsShared(document))
        return false;
    // The list is bound to the document's database before it is filled. With no context, selection
    // or data suite it stays empty, and the empty list is still sent and answered with true.
    UIDList items(::GetDataBase(document));
    if (const auto context = FromSession<IActiveContext>())
        if (const auto selection = context->GetContextSelection())
            if (const InterfacePtr<ISelectionDataSuitePrivate> data(selection.get()); data)
                data->GetItems(items);
    const auto sink = FromSession<IPresenceSelectionSink>();
    if (!sink)
        return false;
    sink->SendSelection(document, PresenceSelectionOf(items));
    return true;
}

// Goes one level deep: a group within a group is added as itself, not opened. With item 10 and
// group 20, which holds 21 and 22, selected, the result is 10, 21, 22. Nothing is filtered, so a
// UID that comes up twice stays twice.
UIDList PresenceSelectionOf(const UIDList& selected)
{
    // A UID has meaning only within its database, so the result takes over that of the input.
    UIDList items(selected.GetDataBase());
    for (int32_t index = 0; index < selected.Length(); ++index) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(selected.GetRef(index));
        // Only a group has page items below it.
        if (!hierarchy || hierarchy->GetChildCount() == 0) {
            items.Append(selected.At(index));
            continue;
        }
        for (int32_t child = 0; child < hierarchy->GetChildCount(); ++child)
            items.Append(hierarchy->GetChildUID(child));
    }
    return items;
}
