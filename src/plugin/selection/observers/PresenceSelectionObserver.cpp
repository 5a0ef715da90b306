#include "plugin/selection/observers/PresenceSelectionObserver.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/presence/IPresenceSelectionSink.h"
#include "hostlib/session/ISession.h"
#include "plugin/selection/observers/ObserverIDs.h"

REGISTER_IMPLEMENTATION(PresenceSelectionObserver, kPresenceSelectionObserverImpl);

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
        if (!DBUtils::IsOpen(document_.GetDataBase()))
            return;
        const InterfacePtr<IDocument> document(document_);
        if (!document)
            return;
        if (!accepted) {
            if (const auto roster = FromSession<IPresenceRoster>())
                roster->ResetSelection(document);
            return;
        }
        if (!item_.ExistsInDB())
            return;
        if (const auto sink = FromSession<IPresenceSelectionSink>())
            sink->PublishSelection(document, UIDList(item_));
    }

private:
    UIDRef document_;
    UIDRef item_;
};

} // namespace

ZqString PresenceSelectionObserver::ItemIdentifier(const UIDRef& item)
{
    return ZqString::AsNumber(static_cast<int64_t>(ToNumber(item.GetUID())));
}

void PresenceSelectionObserver::SelectionChanged(const IDocument* document, const UIDRef& selected,
                                                 bool keepsSelection) const
{
    const auto roster = FromSession<IPresenceRoster>();
    if (!document || !roster || !roster->IsAvailable() || !roster->IsShared(document))
        return;
    if (!selected) {
        if (!keepsSelection)
            roster->SendEmptySelection(document, [](bool) {});
        return;
    }
    const ZqString cloudID = roster->GetCloudID(document);
    ZqString deltaKey = cloudID;
    deltaKey += ":";
    deltaKey += ItemIdentifier(selected);
    roster->SendSelectionDelta(cloudID, deltaKey, DeltaDone(GetUIDRef(document), selected));
}
