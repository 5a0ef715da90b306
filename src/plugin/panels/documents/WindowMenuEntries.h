#pragma once

// Which document window each open-window entry of the Window menu stands for, by the entry's action. The separator
// above the entries holds an action too, which stands for no window.

#include "hostlib/object_model/Ids.h"

#include <map>

class IDocumentPresentation;

class WindowMenuEntries {
public:
    [[nodiscard]] bool IsEmpty() const { return windows_.empty(); }
    [[nodiscard]] int Length() const { return static_cast<int>(windows_.size()); }
    /// The window of the entry; null for the separator and for an action it does not hold.
    [[nodiscard]] IDocumentPresentation* WindowOf(ActionID action) const;
    [[nodiscard]] bool Holds(ActionID action) const { return windows_.contains(action); }
    void Add(ActionID action, IDocumentPresentation* window) { windows_[action] = window; }
    void Remove(ActionID action) { windows_.erase(action); }

private:
    std::map<ActionID, IDocumentPresentation*> windows_;
};
