/*
 * Tells the collaboration service which page item is selected in the document in front, as long as
 * that document is shared. A session service creates the observer and attaches it; the observer
 * then listens to the active context for a change of view, and to the selection manager of the
 * view in front for changes of selection. A change of the layout selection ends in a delta for the
 * first selected item, in an empty selection or in nothing sent. The answer to a delta comes back
 * through a callback, which sends the selection itself once the delta is accepted.
 */
#include "plugin/selection/observers/PresenceSelectionObserver.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/presence/IPresenceSelectionSink.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/selection/observers/ObserverIDs.h"

#include <utility>

REGISTER_IMPLEMENTATION(PresenceSelectionObserver, kPresenceSelectionObserverImpl);
const BossClass kPresenceSelectionObserverBoss{IdFromName<ClassID>("PresenceSelectionObserverBoss"),
                                               {kPresenceSelectionObserverImpl}};

namespace {

/// Told by the service, perhaps long after the delta was sent: by then the document may have closed. It names the
/// document and the item by reference, and does nothing unless both are still there.
class DeltaDone {
public:
    DeltaDone(const UIDRef& document, const UIDRef& item)
        : document_(document)
        , item_(item)
    {
    }

    void operator()(bool accepted) const
    {
        // Comes first because the document can be looked up only while the database that its
        // reference points to is open.
        if (!DBUtils::IsOpen(document_.GetDataBase()))
            return;
        const InterfacePtr<IDocument> document(document_);
        if (!document)
            return;
        // A refused delta resets the roster's selection for the document, whether or not the item
        // still exists.
        if (!accepted) {
            if (const auto roster = FromSession<IPresenceRoster>())
                roster->ResetSelection(document);
            return;
        }
        // The item may have been deleted while the delta was under way, even though its document
        // is still open.
        if (!item_.ExistsInDB())
            return;
        if (const auto sink = FromSession<IPresenceSelectionSink>())
            sink->SendSelection(document, UIDList(item_));
    }

private:
    UIDRef document_;
    UIDRef item_;
};

/// The document of the view in front; null when no view is in front.
IDocument* FrontDocument()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextDocument() : nullptr;
}

/// Whether the collaboration service has others see what is selected in the document.
bool IsShared(const IDocument* document)
{
    const auto roster = FromSession<IPresenceRoster>();
    return document && roster && roster->IsShared(document);
}

/// The page item that the layout selection names first; nothing when it holds none.
UIDRef SelectedItem(const ISelectionManager& manager)
{
    // Stays empty when the layout selection has no data suite, which gives the same null reference
    // as a selection without items.
    UIDList items;
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{manager.QueryCSB(kLayoutCSBBoss).get()})
        data->GetItems(items);
    return items.IsEmpty() ? UIDRef() : items.GetRef(0);
}

/// The session's service that runs the observer from the application's start until it quits.
class PresenceSelectionService final : public CZqUnknown<ISelectionSessionService> {
public:
    using CZqUnknown::CZqUnknown;

    void Start() override
    {
        // The name must match the one that the boss class above is declared with, since both IDs
        // are made from it.
        if (!observer_)
            observer_ = CreateObject<PresenceSelectionObserver>(IdFromName<ClassID>("PresenceSelectionObserverBoss"),
                                                                IObserver::kIID);
        // A second start stops here, so the observer is not attached twice. When the creation
        // failed, `running_` is not touched and a later start tries again.
        if (!observer_ || std::exchange(running_, true))
            return;
        observer_->AutoAttach();
    }

    void Stop() override
    {
        // The observer itself is kept, and the next start attaches the same one again.
        if (observer_ && std::exchange(running_, false))
            observer_->AutoDetach();
    }

private:
    InterfacePtr<PresenceSelectionObserver> observer_;
    bool running_ = false;
};

constexpr ImplementationOf<ISelectionSessionService> kPresenceSelectionServiceImpl{"PresenceSelectionService"};

} // namespace

REGISTER_IMPLEMENTATION(PresenceSelectionService, kPresenceSelectionServiceImpl);
const AddIn kPresenceSelectionServiceOnSession{kSessionBoss,
                                               {kPresenceSelectionServiceImpl.As(kPresenceSelectionObserverIID)}};

void PresenceSelectionObserver::AutoAttach()
{
    AttachTo(GetExecutionContextSession(), IActiveContext::kIID);
    // Picks up the view already in front without waiting for a first change of view.
    FollowFrontView();
}

void PresenceSelectionObserver::AutoDetach()
{
    DetachFrom(GetExecutionContextSession(), IActiveContext::kIID);
    if (followed_)
        DetachFrom(followed_.get(), kSelectionMessageProtocol);
    followed_.reset();
}

void PresenceSelectionObserver::FollowFrontView()
{
    const auto context = FromSession<IActiveContext>();
    InterfacePtr<ISelectionManager> front;
    // A document that is not shared is not followed: its selection concerns nobody else.
    if (context && IsShared(context->GetContextDocument()))
        front = context->GetContextSelection();
    // The same manager, or null both times, leaves the attachment as it is.
    if (front.get() == followed_.get())
        return;
    // Must come before `followed_` is overwritten, as that is the only record of the manager that
    // the observer is attached to.
    if (followed_)
        DetachFrom(followed_.get(), kSelectionMessageProtocol);
    followed_ = std::move(front);
    if (followed_)
        AttachTo(followed_.get(), kSelectionMessageProtocol);
}

void PresenceSelectionObserver::Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy)
{
    if (protocol == IActiveContext::kIID && change == IActiveContext::kContextViewChanged) {
        FollowFrontView();
        return;
    }
    // The cast below needs a message and `TellSelection` dereferences `followed_`, so both null
    // cases end here, together with the changes of selections other than the layout's.
    if (protocol != kSelectionMessageProtocol || change != kLayoutSelectionBoss || !changedBy || !followed_)
        return;
    // Attributes of what stays selected are no news to collaborators.
    if (static_cast<const SelectionMessage*>(changedBy)->GetMessageType()
        == SelectionMessage::Type::kSelectionAttributesChanged)
        return;
    TellSelection();
}

void PresenceSelectionObserver::TellSelection() const
{
    const UIDRef item = SelectedItem(*followed_);
    // Asked only when no page item was found: something else may still be selected, and then the
    // selection must not be reported as empty.
    const bool keepsSelection = !item && followed_->SelectionExists(kInvalidClass, ISelectionManager::ExistsKind::kAny);
    SelectionChanged(FrontDocument(), item, keepsSelection);
}

// Gives the UID in decimal digits, "300" for UID 300. A UID identifies an item only within its own
// database, so the delta key puts the document's cloud ID before it.
ZqString PresenceSelectionObserver::ItemIdentifier(const UIDRef& item)
{
    return ZqString::AsNumber(static_cast<int64_t>(ToNumber(item.GetUID())));
}

void PresenceSelectionObserver::SelectionChanged(const IDocument* document, const UIDRef& selected,
                                                 bool keepsSelection) const
{
    // Sharing was last checked when the view was followed and may have ended since, so it is asked
    // again before anything is sent.
    const auto roster = FromSession<IPresenceRoster>();
    if (!document || !roster || !roster->IsAvailable() || !roster->IsShared(document))
        return;
    // Without an item, `keepsSelection` decides: false sends an empty selection, whose answer is
    // ignored, and true sends nothing.
    if (!selected) {
        if (!keepsSelection)
            roster->SendEmptySelection(document, [](bool) {});
        return;
    }
    const ZqString cloudID = roster->GetCloudID(document);
    // With cloud ID "abc" and UID 300 the key becomes "abc:300".
    ZqString deltaKey = cloudID;
    deltaKey += ":";
    deltaKey += ItemIdentifier(selected);
    roster->SendSelectionDelta(cloudID, deltaKey, DeltaDone(GetUIDRef(document), selected));
}
