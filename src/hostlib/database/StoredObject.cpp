/*
 * Keeps the streamed bytes of a boss's implementations in step with the live boss: marks gather in
 * a sorted list without repeats, and each transfer captures the marked ones first.
 */
#include "hostlib/database/StoredObject.h"

#include "hostlib/streams/MemoryStreams.h"

#include <algorithm>

void StoredObject::MarkDirty(ZqIID iid)
{
    const auto at = std::ranges::lower_bound(dirty, iid);
    if (at == dirty.end() || *at != iid)
        dirty.insert(at, iid);
}

void StoredObject::Flush()
{
    // The list is emptied before the captures, so a mark made during one waits for the next flush.
    for (const ZqIID iid : std::exchange(dirty, {}))
        states[iid] = CaptureState(*boss, iid);
}

void StoredObject::ReadWrite(IZqStream& stream)
{
    Flush();
    stream.Xfer(bossClass, states);
}

std::string CaptureState(IControllingUnknown& boss, ZqIID iid)
{
    MemoryWriteStream stream;
    boss.ReadWrite(iid, stream);
    return stream.GetBytes();
}

bool RestoreState(IControllingUnknown& boss, ZqIID iid, std::string state)
{
    MemoryReadStream stream(std::move(state));
    return boss.ReadWrite(iid, stream) && stream.IsGood();
}
