#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace JqCore {

class Broadcaster;

/// A message: its id and, for most ids, the object it is about.
class DataMessage {
public:
    explicit DataMessage(std::uint32_t id, void* data = nullptr)
        : id_(id)
        , data_(data)
    {
    }
    virtual ~DataMessage() = default;

    [[nodiscard]] std::uint32_t getID() const { return id_; }
    [[nodiscard]] void* getData() const { return data_; }

private:
    std::uint32_t id_;
    void* data_;
};

/// Receives the messages of the broadcasters it listens to. Destroying either side ends the listening.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener();

    /// Answers whether the message was acted on.
    virtual bool notify(const DataMessage& message);

    /// Whether this listener hears `broadcaster`, for `id` or, with 0, for any id.
    [[nodiscard]] bool isListeningTo(const Broadcaster& broadcaster, std::uint32_t id = 0) const;

private:
    friend class Broadcaster;
    std::vector<Broadcaster*> sources_;
};

/// Sends messages to its listeners, each registered for one id or, with id 0, for all.
class Broadcaster {
public:
    Broadcaster() = default;
    Broadcaster(const Broadcaster&) = delete;
    Broadcaster& operator=(const Broadcaster&) = delete;
    /// Tells every listener 'DELE' with this broadcaster as data, then lets them go.
    virtual ~Broadcaster();

    /// Registers once per id: a second registration of the same pair changes nothing.
    void addListener(Listener* listener, std::uint32_t id = 0);
    /// Ends the listening for `id`, or with 0 for every id.
    void removeListener(Listener* listener, std::uint32_t id = 0);
    /// Sends a message with `data`, this broadcaster when none is given, to the listeners of `id`. A listener that
    /// is removed meanwhile is not told; one added meanwhile waits for the next message.
    void broadcast(std::uint32_t id, void* data = nullptr);
    void broadcast(const DataMessage& message);
    /// Registrations: a listener counts once for each id it listens for.
    [[nodiscard]] std::size_t getListenerCount() const { return count_; }

private:
    friend class Listener;
    struct Registration {
        Listener* listener; // null once removed, until the list is compacted
        std::uint32_t id;
    };
    void forget(Listener* listener);
    void unregister(std::size_t position);
    void compact();
    [[nodiscard]] bool isRegistered(const Listener* listener, std::uint32_t id) const;
    [[nodiscard]] bool isListening(const Listener* listener) const { return positions_.contains(listener); }

    // Many value objects may listen to one object at a time, so a listener is found by its positions.
    std::vector<Registration> listeners_;
    std::unordered_multimap<const Listener*, std::size_t> positions_;
    std::size_t count_ = 0;
    int broadcasting_ = 0;
};

} // namespace JqCore
