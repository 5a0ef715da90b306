#pragma once

#include "platform/jq/Array.h"
#include "platform/jq/LiveObject.h"

namespace JqCore {

/// A live object that scripts also index, `a[0]`, and whose length they read. Its elements live in an array of
/// its own unless a subclass serves them otherwise.
class LiveArray : public LiveObject {
public:
    explicit LiveArray(String className = {});

    [[nodiscard]] bool isIndexable() const override { return true; }
    [[nodiscard]] std::size_t getLength() const override { return elements_.getLength(); }
    /// Sets the length: shortens or fills with undefined. 0 or an error code.
    virtual int putLength(std::size_t length, Error* error);
    int getByIndex(std::size_t index, Variant& out, Error* error) override;
    int putByIndex(std::size_t index, const Variant& value, Error* error) override;

    int get(std::uint32_t id, Variant& out, Error* error = nullptr) override;
    int put(std::uint32_t id, const Variant& value, Error* error = nullptr) override;
    using LiveObject::get;
    using LiveObject::put;

    /// The elements as text, joined by commas.
    [[nodiscard]] String toString() const override;
    /// Empties the array.
    virtual void reset() { elements_.clear(); }

    [[nodiscard]] Array& elements() { return elements_; }
    [[nodiscard]] const Array& elements() const { return elements_; }

private:
    Array elements_;
};

} // namespace JqCore
