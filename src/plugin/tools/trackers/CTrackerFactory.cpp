#include "plugin/tools/trackers/CTrackerFactory.h"

#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/trackers/ITrackerRegister.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>

namespace {

constexpr size_t kInitialRoom = 20;

/// Keys compare as unsigned numbers, the tracked class first.
bool KeyLess(const CTrackerFactory::Entry& entry, std::pair<ClassID, ClassID> key)
{
    return std::pair(entry.tracked, entry.tool) < key;
}

} // namespace

CTrackerFactory::CTrackerFactory(IZqUnknown* boss)
    : CZqUnknown(boss)
{
    entries_.reserve(kInitialRoom);
}

void CTrackerFactory::RegisterTrackers()
{
    // A table restored with the session is not filled again.
    if (!entries_.empty())
        return;
    for (const auto& provider : QueryServices<ITrackerRegister>(kTrackerRegisterService))
        provider->Register(*this);
}

void CTrackerFactory::Insert(const Entry& entry)
{
    // Before any entry with an equal key, so that the one installed last is found first.
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair(entry.tracked, entry.tool), KeyLess);
    entries_.insert(at, entry);
}

void CTrackerFactory::InstallTracker(ClassID tracked, ClassID tool, ClassID tracker)
{
    PreDirty();
    Insert({tracked, tool, tracker});
}

void CTrackerFactory::RemoveTracker(ClassID tracked, ClassID tool)
{
    PreDirty();
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair(tracked, tool), KeyLess);
    if (at != entries_.end() && at->tracked == tracked && at->tool == tool)
        entries_.erase(at);
}

const CTrackerFactory::Entry* CTrackerFactory::Find(ClassID tracked, ClassID tool) const
{
    const ObjectModel* model = GetObjectModelInstance();
    while (tracked != kInvalidClass) {
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair(tracked, tool), KeyLess);
        if (at != entries_.end() && at->tracked == tracked && at->tool == tool)
            return &*at;
        const auto parent = model ? model->GetParentClass(tracked) : std::nullopt;
        if (!parent)
            return nullptr;
        tracked = *parent;
    }
    return nullptr;
}

bool CTrackerFactory::IsTrackerRegistered(ClassID tracked, ClassID tool) const
{
    return Find(tracked, tool) != nullptr;
}

InterfacePtr<ITracker> CTrackerFactory::QueryTracker(ClassID tracked, ClassID tool) const
{
    const Entry* entry = Find(tracked, tool);
    if (!entry)
        return nullptr;
    auto tracker = CreateObject<ITracker>(entry->tracker);
    ASSERT_MSG(tracker != nullptr, "theTracker != NULL");
    return tracker;
}

void CTrackerFactory::ReadWrite(IZqStream& stream)
{
    int32_t count = static_cast<int32_t>(entries_.size());
    stream.Xfer(count);
    if (stream.IsWriting()) {
        for (Entry& entry : entries_)
            stream.Xfer(entry.tracked, entry.tool, entry.tracker);
        return;
    }
    entries_.clear();
    // The count is not trusted: three ids of four bytes each must be there for every entry.
    constexpr size_t kEntryBytes = 3 * sizeof(uint32_t);
    if (count <= 0 || static_cast<size_t>(count) > stream.GetRemaining() / kEntryBytes)
        return;
    entries_.reserve(std::max(kInitialRoom, static_cast<size_t>(count)));
    for (int32_t i = 0; i < count && stream.IsGood(); ++i) {
        Entry entry;
        stream.Xfer(entry.tracked, entry.tool, entry.tracker);
        // Written with the one installed last first among equal keys: read back in that same order.
        const auto at =
            std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& read, const Entry& held) {
                return std::pair(read.tracked, read.tool) < std::pair(held.tracked, held.tool);
            });
        entries_.insert(at, entry);
    }
}
