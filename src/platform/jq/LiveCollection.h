#pragma once

#include "platform/jq/LiveArray.h"

namespace JqCore {

/// A live array of live objects, such as the children of an element. It answers the collection tag 'col '.
class LiveCollection : public LiveArray {
public:
    explicit LiveCollection(String className = u"Collection");

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;

    /// Appends an object (the collection holds a reference through its elements).
    void addItem(LiveObject* item);
    bool removeItem(LiveObject* item);
    /// The object at `index`, or null.
    [[nodiscard]] LiveObject* getItem(std::size_t index) const;
    /// The index of `item`, or -1.
    [[nodiscard]] std::ptrdiff_t indexOf(const LiveObject* item) const;
};

} // namespace JqCore
