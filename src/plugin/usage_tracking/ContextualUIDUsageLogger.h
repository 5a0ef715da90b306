#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IContextualUIDUsageLogger.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <cstdint>
#include <map>

class QK_GroupEvent;
class IUsageEventLogger;

/// Holds the counts of what was done to each graphic frame, and to the content of each, by document and item, and
/// sends one group of counts per item to the usage log. A count may ask for an early send through the session's
/// markers: a document with many counted items, an item with many kinds of action, or records held for many
/// documents.
class ContextualUIDUsageLogger final : public CZqUnknown<IContextualUIDUsageLogger> {
public:
    /// The thresholds that ask for an early send.
    static constexpr std::size_t kManyDocuments = 3;
    static constexpr std::size_t kManyItems = 10;
    static constexpr std::size_t kManyActions = 20;

    using CZqUnknown::CZqUnknown;

    bool LogItemAction(int32_t action, const UIDRef& item) override;
    void FlushItem(const UIDRef& item) override;
    void FlushDocument(IDataBase* document) override;
    void FlushAll() override;
    void FlushWhileIdle(const std::function<bool()>& outOfTime) override;
    void DocumentClosing(IDataBase* document) override;

    void EnableLogging() override { enabled_ = true; }
    void DisableLogging() override;
    [[nodiscard]] bool IsLoggingEnabled() const override;

    void BeginSingleLogScope() override { singleScope_ = true; }
    void EndSingleLogScope() override;

    /// How many documents, and items of one document, have records: for the tests.
    [[nodiscard]] std::size_t DocumentCount() const { return documents_.size(); }
    [[nodiscard]] std::size_t ItemCount(IDataBase* document) const;

    /// The name under which an action code is reported.
    [[nodiscard]] static const char* ActionName(int32_t action);

private:
    struct ItemRecord {
        std::map<int32_t, std::uint64_t> counts;
        /// The item itself is the frame; otherwise it is the content of its parent, the frame.
        bool direct = false;
        int32_t frameKind = 0;
        bool viaParent = false;
        UID parent{};
    };
    using ItemMap = std::map<UID, ItemRecord>;

    /// Steers the next idle run after a count on `item`.
    void SteerFlush(const UIDRef& item, const ItemMap& items, const ItemRecord& record) const;
    /// Sends the document's items one by one; false when `outOfTime` stopped it before the last.
    bool SendDocument(IDataBase* document, const std::function<bool()>& outOfTime);
    void SendItem(IUsageEventLogger& usage, IDataBase* document, UID uid, const ItemRecord& record) const;
    /// Forgets a flush target that names the document.
    void ForgetTarget(IDataBase* document) const;

    std::map<IDataBase*, ItemMap> documents_;
    bool enabled_ = true;
    bool singleScope_ = false;
    bool scopeUsed_ = false;
};
