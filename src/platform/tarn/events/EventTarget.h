#pragma once

// Where a widget's events go: the handlers installed on it, each for a set of event kinds. A target is counted: the
// widget holds one reference while it lives and each installer may hold more, so a handler that removes itself after
// the widget is gone still finds its target.

#include <cstdint>
#include <functional>
#include <vector>

namespace tarn {

class EventTarget {
public:
    /// A handler as the library's callers give it: their data and their procedure, compared as a pair.
    struct Handler {
        void* userData = nullptr;
        void* procedure = nullptr;
        std::vector<std::uint32_t> kinds;
    };

    explicit EventTarget(void* widget)
        : widget_(widget)
    {
    }

    [[nodiscard]] void* Widget() const { return widget_; }
    /// The widget is gone; events are no longer sent, but the target lives while it is retained.
    void Orphan() { widget_ = nullptr; }

    void Install(Handler handler) { handlers_.push_back(std::move(handler)); }
    /// False when no handler has that pair.
    bool Remove(void* userData, void* procedure);
    /// The handlers for `kind`, most recently installed first: the newest has the first say.
    [[nodiscard]] std::vector<Handler> HandlersFor(std::uint32_t kind) const;
    [[nodiscard]] std::size_t HandlerCount() const { return handlers_.size(); }

    void Retain() { ++references_; }
    /// Answers whether that was the last reference.
    bool Release() { return --references_ <= 0; }
    [[nodiscard]] int References() const { return references_; }

private:
    void* widget_;
    std::vector<Handler> handlers_;
    int references_ = 1;
};

} // namespace tarn
