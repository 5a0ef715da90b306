/*
 * Keeps registrations in a list that broadcasts walk in order, with an index from listener to list
 * positions, while each listener records its sources so that either side can end the link when
 * destroyed. A removal nulls the list entry and drops its index entry at once; the list itself
 * shrinks later, in compact, when no broadcast is walking it.
 */
#include "platform/jq/Broadcaster.h"

#include "platform/jq/LiveFlags.h"

#include <algorithm>

namespace JqCore {

Listener::~Listener()
{
    // A copy, because forget erases from sources_ while this loop runs.
    const auto sources = sources_;
    for (Broadcaster* source : sources)
        source->forget(this);
}

bool Listener::notify(const DataMessage&)
{
    return false;
}

bool Listener::isListeningTo(const Broadcaster& broadcaster, std::uint32_t id) const
{
    return id == 0 ? broadcaster.isListening(this) : broadcaster.isRegistered(this, id);
}

Broadcaster::~Broadcaster()
{
    broadcast(kMessageDeleted, static_cast<Broadcaster*>(this));
    // Each forget erases every index entry of that listener, so the loop ends.
    while (!positions_.empty())
        forget(const_cast<Listener*>(positions_.begin()->first));
}

bool Broadcaster::isRegistered(const Listener* listener, std::uint32_t id) const
{
    const auto [begin, end] = positions_.equal_range(listener);
    return std::any_of(begin, end, [&](const auto& entry) { return listeners_[entry.second].id == id; });
}

void Broadcaster::addListener(Listener* listener, std::uint32_t id)
{
    if (!listener || isRegistered(listener, id))
        return;
    // The size before the push is the position of the new entry.
    positions_.emplace(listener, listeners_.size());
    listeners_.push_back({listener, id});
    ++count_;
    // One back link per broadcaster, however many ids are registered.
    if (std::find(listener->sources_.begin(), listener->sources_.end(), this) == listener->sources_.end())
        listener->sources_.push_back(this);
}

void Broadcaster::unregister(std::size_t position)
{
    listeners_[position].listener = nullptr;
    --count_;
}

void Broadcaster::removeListener(Listener* listener, std::uint32_t id)
{
    if (id == 0) {
        forget(listener);
        return;
    }
    auto [it, end] = positions_.equal_range(listener);
    while (it != end) {
        if (listeners_[it->second].id == id) {
            unregister(it->second);
            it = positions_.erase(it);
        } else {
            ++it;
        }
    }
    // The back link goes with the last id only; until then the listener's destructor needs it to
    // reach this broadcaster.
    if (!positions_.contains(listener))
        std::erase(listener->sources_, this);
    compact();
}

void Broadcaster::forget(Listener* listener)
{
    const auto [begin, end] = positions_.equal_range(listener);
    if (begin == end)
        return;
    for (auto it = begin; it != end; ++it)
        unregister(it->second);
    positions_.erase(begin, end);
    std::erase(listener->sources_, this);
    compact();
}

void Broadcaster::compact()
{
    // Only between broadcasts, and once the removed entries are half the list: positions move.
    if (broadcasting_ > 0 || listeners_.size() - count_ <= count_)
        return;
    // Reached with 4 entries of which 1 is live, but not with 2 live.
    std::erase_if(listeners_, [](const Registration& r) { return r.listener == nullptr; });
    positions_.clear();
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        positions_.emplace(listeners_[i].listener, i);
}

void Broadcaster::broadcast(std::uint32_t id, void* data)
{
    broadcast(DataMessage(id, data ? data : static_cast<void*>(this)));
}

void Broadcaster::broadcast(const DataMessage& message)
{
    // Entries added meanwhile lie beyond the end taken here; removed ones are null.
    ++broadcasting_;
    const std::size_t end = listeners_.size();
    for (std::size_t i = 0; i < end; ++i) {
        // Copied, since notify may add listeners and make the vector reallocate.
        const Registration r = listeners_[i];
        if (r.listener && (r.id == 0 || r.id == message.getID()))
            r.listener->notify(message);
    }
    // Inside a nested broadcast the count stays above 0, so compacting waits for the outermost
    // one.
    --broadcasting_;
    compact();
}

} // namespace JqCore
