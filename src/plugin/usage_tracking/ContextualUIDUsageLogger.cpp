#include "plugin/usage_tracking/ContextualUIDUsageLogger.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/document/IFrameKind.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "plugin/usage_tracking/UsageTrackingIds.h"

#include <string>

namespace {

constexpr ImplementationOf<IContextualUIDUsageLogger> kContextualUIDUsageLoggerImpl{137334};

/// The frame kinds that are counted, and the name each is reported under.
constexpr int32_t kCountedFrameKind = IFrameKind::kGraphicFrame;
constexpr char kCountedFrameKindName[] = "graphicFrame";

constexpr const char* kActionNames[] = {"scale",
                                        "rotate",
                                        "translate",
                                        "skew",
                                        "transform",
                                        "flip",
                                        "resize",
                                        "contentAwareFit_Auto",
                                        "contentAwareFit_onDemand",
                                        "contentAwareFit_EngineFail"};

InterfacePtr<IBooleanValue> FlushEverything()
{
    return FromSession<IBooleanValue>(kUsageFlushEverythingIID);
}

InterfacePtr<IObjectReferenceValue> FlushTarget()
{
    return FromSession<IObjectReferenceValue>(kUsageFlushTargetIID);
}

bool IsFlushEverything()
{
    const auto marker = FlushEverything();
    return marker && marker->Get();
}

UIDRef GetFlushTarget()
{
    const auto marker = FlushTarget();
    return marker ? marker->Get() : kInvalidUIDRef;
}

void SetMarkers(bool everything, const UIDRef& target)
{
    if (const auto marker = FlushEverything())
        marker->Set(everything);
    if (const auto marker = FlushTarget())
        marker->Set(target);
}

/// What the frame-kind interface says of the item, or of its parent when the item is a frame's content.
struct FrameFacts {
    bool direct = false;
    int32_t kind = 0;
    bool viaParent = false;
    UID parent{};
};

FrameFacts FactsOf(const UIDRef& item)
{
    if (const InterfacePtr<IFrameKind> kind{item})
        return {.direct = true, .kind = kind->GetFrameKind()};
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    if (!hierarchy)
        return {};
    const UIDRef parent(item.GetDataBase(), hierarchy->GetParentUID());
    if (const InterfacePtr<IFrameKind> kind(parent); kind && parent)
        return {.kind = kind->GetFrameKind(), .viaParent = true, .parent = parent.GetUID()};
    return {};
}

std::string DocumentIdentifierOf(IDataBase* document)
{
    const InterfacePtr<IDocument> root(UIDRef(document, document->GetRootUID()));
    const InterfacePtr<IDocumentIdentifier> identifier(root.get());
    return identifier ? identifier->GetIdentifier().GetUTF8String() : std::string();
}

} // namespace

REGISTER_IMPLEMENTATION(ContextualUIDUsageLogger, kContextualUIDUsageLoggerImpl);
const AddIn kUsageLoggingOnSession{kSessionBoss,
                                   {kContextualUIDUsageLoggerImpl, kBooleanValueImpl.As(kUsageFlushEverythingIID),
                                    kObjectReferenceValueImpl.As(kUsageFlushTargetIID)}};

const char* ContextualUIDUsageLogger::ActionName(int32_t action)
{
    return action >= 0 && action < static_cast<int32_t>(std::size(kActionNames)) ? kActionNames[action] : "unknown";
}

bool ContextualUIDUsageLogger::IsLoggingEnabled() const
{
    const auto usage = FromSession<IUsageEventLogger>();
    return enabled_ && usage && usage->IsEnabled();
}

bool ContextualUIDUsageLogger::LogItemAction(int32_t action, const UIDRef& item)
{
    if (!IsLoggingEnabled())
        return false;
    // The scope's one action is spent on the first call, counted or not.
    if (singleScope_ && std::exchange(scopeUsed_, true))
        return false;
    const FrameFacts facts = FactsOf(item);
    if (facts.kind != kCountedFrameKind)
        return false;

    ItemMap& items = documents_[item.GetDataBase()];
    const auto [found, added] = items.try_emplace(item.GetUID());
    ItemRecord& record = found->second;
    if (added) {
        record.direct = facts.direct;
        record.frameKind = facts.kind;
        record.viaParent = facts.viaParent;
        record.parent = facts.parent;
    }
    ++record.counts[action];
    SteerFlush(item, items, record);
    return true;
}

void ContextualUIDUsageLogger::SteerFlush(const UIDRef& item, const ItemMap& items, const ItemRecord& record) const
{
    if (IsFlushEverything())
        return;
    if (documents_.size() >= kManyDocuments) {
        SetMarkers(true, kInvalidUIDRef);
        return;
    }
    const bool manyItems = items.size() >= kManyItems;
    const bool manyActions = record.counts.size() >= kManyActions;
    const UIDRef target = GetFlushTarget();
    IDataBase* document = item.GetDataBase();
    if (target.GetDataBase() && target.GetDataBase() != document) {
        // Another document waits already: this one's early send makes it two, which the next run sends at once.
        if (manyItems || manyActions)
            SetMarkers(true, kInvalidUIDRef);
        return;
    }
    if (target.GetDataBase() == document && (manyItems || target.GetUID() != item.GetUID())) {
        SetMarkers(false, UIDRef(document, kInvalidUID));
        return;
    }
    if (!target.GetDataBase() && manyItems) {
        SetMarkers(false, UIDRef(document, kInvalidUID));
        return;
    }
    if (manyActions)
        SetMarkers(false, item);
}

void ContextualUIDUsageLogger::SendItem(IUsageEventLogger& usage, IDataBase* document, UID uid,
                                        const ItemRecord& record) const
{
    QK_GroupEvent event;
    std::int32_t group = 0;
    const std::string uidText = "uid:" + std::to_string(ToNumber(uid));
    if (!usage.NewDataGroup(uidText, "docId:" + DocumentIdentifierOf(document), "pageItemActionsGroup", group, event))
        return;
    if (record.viaParent)
        usage.AddToGroup(group, "parentUID", "uid:" + std::to_string(ToNumber(record.parent)), event);
    const std::string kind = record.frameKind == kCountedFrameKind ? kCountedFrameKindName : "unknown";
    usage.AddToGroup(group, "frameType", record.direct ? kind : "contentOf:" + kind, event);
    for (const auto& [action, count] : record.counts)
        usage.AddToGroup(group, ActionName(action), std::to_string(static_cast<int32_t>(count)), event);
}

void ContextualUIDUsageLogger::FlushItem(const UIDRef& item)
{
    if (!IsLoggingEnabled())
        return;
    const auto document = documents_.find(item.GetDataBase());
    if (document == documents_.end())
        return;
    const auto record = document->second.find(item.GetUID());
    if (record == document->second.end())
        return;
    if (const auto usage = FromSession<IUsageEventLogger>(); usage && DBUtils::IsOpen(document->first))
        SendItem(*usage, document->first, record->first, record->second);
    document->second.erase(record);
    if (document->second.empty())
        documents_.erase(document);
}

bool ContextualUIDUsageLogger::SendDocument(IDataBase* document, const std::function<bool()>& outOfTime)
{
    const auto found = documents_.find(document);
    if (found == documents_.end())
        return true;
    const auto usage = FromSession<IUsageEventLogger>();
    // A document that is no longer open cannot be read: what is left of it goes unsent.
    const bool readable = usage && DBUtils::IsOpen(document);
    ItemMap& items = found->second;
    while (!items.empty()) {
        if (readable)
            SendItem(*usage, document, items.begin()->first, items.begin()->second);
        items.erase(items.begin());
        if (!items.empty() && outOfTime && outOfTime())
            return false;
    }
    ForgetTarget(document);
    documents_.erase(found);
    return true;
}

void ContextualUIDUsageLogger::ForgetTarget(IDataBase* document) const
{
    if (document && GetFlushTarget().GetDataBase() == document)
        if (const auto marker = FlushTarget())
            marker->Set(kInvalidUIDRef);
}

void ContextualUIDUsageLogger::FlushDocument(IDataBase* document)
{
    if (IsLoggingEnabled())
        SendDocument(document, {});
}

void ContextualUIDUsageLogger::FlushAll()
{
    FlushWhileIdle({});
}

void ContextualUIDUsageLogger::FlushWhileIdle(const std::function<bool()>& outOfTime)
{
    if (!IsLoggingEnabled())
        return;
    while (!documents_.empty()) {
        if (!SendDocument(documents_.begin()->first, outOfTime))
            return;
        if (!documents_.empty() && outOfTime && outOfTime())
            return;
    }
    SetMarkers(false, kInvalidUIDRef);
}

void ContextualUIDUsageLogger::DocumentClosing(IDataBase* document)
{
    if (!document)
        return;
    FlushDocument(document);
    // With tracking off nothing was sent; the records go all the same, for a later database may take the address.
    documents_.erase(document);
    ForgetTarget(document);
}

void ContextualUIDUsageLogger::DisableLogging()
{
    FlushAll();
    enabled_ = false;
}

void ContextualUIDUsageLogger::EndSingleLogScope()
{
    singleScope_ = false;
    scopeUsed_ = false;
}

std::size_t ContextualUIDUsageLogger::ItemCount(IDataBase* document) const
{
    const auto found = documents_.find(document);
    return found == documents_.end() ? 0 : found->second.size();
}
