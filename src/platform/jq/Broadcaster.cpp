#include "platform/jq/Broadcaster.h"

#include "platform/jq/LiveFlags.h"

#include <algorithm>

namespace JqCore {

Listener::~Listener()
{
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
    return std::any_of(broadcaster.listeners_.begin(), broadcaster.listeners_.end(),
                       [&](const auto& r) { return r.listener == this && (id == 0 || r.id == id); });
}

Broadcaster::~Broadcaster()
{
    broadcast(kMessageDeleted, static_cast<Broadcaster*>(this));
    while (!listeners_.empty())
        forget(listeners_.back().listener);
}

void Broadcaster::addListener(Listener* listener, std::uint32_t id)
{
    if (!listener || isRegistered(listener, id))
        return;
    listeners_.push_back({listener, id});
    if (std::find(listener->sources_.begin(), listener->sources_.end(), this) == listener->sources_.end())
        listener->sources_.push_back(this);
}

void Broadcaster::removeListener(Listener* listener, std::uint32_t id)
{
    if (id == 0) {
        forget(listener);
        return;
    }
    std::erase_if(listeners_, [&](const auto& r) { return r.listener == listener && r.id == id; });
    if (listener && !listener->isListeningTo(*this))
        std::erase(listener->sources_, this);
}

void Broadcaster::forget(Listener* listener)
{
    std::erase_if(listeners_, [&](const auto& r) { return r.listener == listener; });
    if (listener)
        std::erase(listener->sources_, this);
}

bool Broadcaster::isRegistered(const Listener* listener, std::uint32_t id) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& r) { return r.listener == listener && r.id == id; });
}

void Broadcaster::broadcast(std::uint32_t id, void* data)
{
    broadcast(DataMessage(id, data ? data : static_cast<void*>(this)));
}

void Broadcaster::broadcast(const DataMessage& message)
{
    const auto snapshot = listeners_;
    for (const auto& r : snapshot) {
        if (r.id != 0 && r.id != message.getID())
            continue;
        if (isRegistered(r.listener, r.id))
            r.listener->notify(message);
    }
}

} // namespace JqCore
