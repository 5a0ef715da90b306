#include "plugin/extensions/client/SmartStylesPanelSelectionObserver.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/extensions/client/PanelObserverIds.h"
#include "plugin/extensions/client/SelectionObserverService.h"

#include <cstdio>
#include <vector>

REGISTER_IMPLEMENTATION(SmartStylesPanelSelectionObserver, kSmartStylesPanelSelectionObserverImpl);

namespace {

using SmartStylesPanelService = SelectionObserverService<SmartStylesPanelSelectionObserver>;
constexpr ImplementationOf<ISelectionSessionService> kSmartStylesPanelServiceImpl{"SmartStylesPanelSelectionService"};
REGISTER_IMPLEMENTATION(SmartStylesPanelService, kSmartStylesPanelServiceImpl);

const BossClass kObserverBoss{SmartStylesPanelSelectionObserver::kBoss, {kSmartStylesPanelSelectionObserverImpl}};
const AddIn kServiceOnSession{kSessionBoss, {kSmartStylesPanelServiceImpl.As(kSmartStylesPanelSelectionObserverIID)}};

/// The two lists, in the order in which it attaches to them.
constexpr ZqIID kStyleProtocols[] = {kStyleListProtocol, IStyleEntryData::kIID};

UIDRef OwnerOf(IDocument* document)
{
    if (document) {
        const InterfacePtr<IDocumentWorkspace> workspace(document);
        return workspace ? workspace->GetWorkspaceRef() : UIDRef();
    }
    const auto session = FromWorkspace<IPreferenceWorkspace>();
    return GetUIDRef(session.get());
}

IDocument* ContextDocument()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextDocument() : nullptr;
}

} // namespace

void SmartStylesPanelSelectionObserver::AutoAttach()
{
    AttachToStyleLists(ContextDocument());
    ActiveSelectionObserver::AutoAttach();
}

void SmartStylesPanelSelectionObserver::AutoDetach()
{
    ActiveSelectionObserver::AutoDetach();
    DetachFromStyleLists();
}

bool SmartStylesPanelSelectionObserver::AttachToStyleLists(IDocument* document)
{
    const UIDRef owner = OwnerOf(document);
    if (!owner.GetDataBase() && owner.GetUID() == kInvalidUID)
        ASSERT_FAIL("No doc and no session workspace?");
    if (owner == owner_)
        return false;
    DetachFromStyleLists();
    const InterfacePtr<ISubject> subject(owner);
    if (!subject)
        return true;
    for (const ZqIID protocol : kStyleProtocols) {
        if (!subject->IsAttached(this, protocol, Attachment::kLazy))
            subject->AttachObserver(this, protocol, Attachment::kLazy);
    }
    owner_ = owner;
    return true;
}

void SmartStylesPanelSelectionObserver::DetachFromStyleLists()
{
    if (!owner_)
        return;
    if (const InterfacePtr<ISubject> subject(owner_); subject) {
        for (const ZqIID protocol : kStyleProtocols) {
            if (subject->IsAttached(this, protocol, Attachment::kLazy))
                subject->DetachObserver(this, protocol, Attachment::kLazy);
        }
    }
    owner_ = UIDRef();
}

void SmartStylesPanelSelectionObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
    if (protocol != IActiveContext::kIID || !changedBy
        || *static_cast<const ZqIID*>(changedBy) != IActiveContext::kContextDocumentChanged)
        return;
    const InterfacePtr<IActiveContext> context(subject);
    AttachToStyleLists(context ? context->GetContextDocument() : nullptr);
}

void SmartStylesPanelSelectionObserver::LazyUpdate(ISubject* subject, ZqIID protocol, const LazyNotificationData* data)
{
    IDataBase* dataBase = ::GetDataBase(subject);
    std::vector<UID> added;
    std::vector<UID> deleted;
    std::vector<UID> changed;
    if (const auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data))
        list->BreakoutChanges(&added, &deleted, &changed);
    if (protocol != kStyleListProtocol && protocol != IStyleEntryData::kIID) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "SmartStylesPanelSelectionObserver::LazyUpdate does not support this protocal (%x)",
                      static_cast<unsigned>(protocol));
        ASSERT_FAIL(text);
        return;
    }
    if (!data || !dataBase)
        return;
    const auto packs = FromSession<IStylePackService>();
    if (!packs)
        return;
    // Added ones first, then changed ones; a deleted style has nothing left to look at.
    added.insert(added.end(), changed.begin(), changed.end());
    for (const UID uid : added) {
        const InterfacePtr<IStyleEntryData> style(UIDRef(dataBase, uid));
        if (style && packs->CheckStyleChange(style->GetValue()))
            return;
    }
}
