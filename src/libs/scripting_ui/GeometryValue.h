#pragma once

#include "platform/jq/LiveArray.h"
#include "platform/jq/LiveFlags.h"

#include <array>
#include <cstdint>

namespace Velt {

/// What the four geometry values share: a live array of whole-pixel 32-bit integers, of a fixed length, with a
/// type tag that getAs answers. Its elements are its own element array; the named members come from shared
/// components (GeometryValueProperties.h).
class GeometryValue : public JqCore::LiveArray {
public:
    [[nodiscard]] std::size_t getLength() const override { return length_; }
    int putLength(std::size_t length, JqCore::Error* error) override;
    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    /// True for a value of the same class with the same identity number and the same elements.
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    /// Index access is the named members in element order, so an index write keeps the class's rules (whole
    /// numbers, fixed length, write-back) as a write by name does.
    int getByIndex(std::size_t index, JqCore::Variant& out, JqCore::Error* error) override;
    int putByIndex(std::size_t index, const JqCore::Variant& value, JqCore::Error* error) override;

    [[nodiscard]] std::uint32_t getTag() const { return tag_; }
    /// Element `index` as an integer.
    [[nodiscard]] std::int32_t element(std::size_t index) const { return elements().get(index).getInteger(); }
    void setElement(std::size_t index, std::int32_t value) { elements().set(index, JqCore::Variant(value)); }

    /// A double as a whole pixel: the nearest integer, halves rounded up (-2.5 gives -2), held within 32 bits.
    [[nodiscard]] static std::int32_t roundToPixel(double value);

protected:
    GeometryValue(JqCore::String className, std::size_t length, std::uint32_t tag);

    /// Reads a script value into `out` (length_ integers) by the conversion that every geometry class shares.
    /// Throws RuntimeError: 19 for a value of the right kind without its parts, 47 for a kind not taken.
    void convert(const JqCore::Variant& value, std::array<std::int32_t, 4>& out) const;
    /// The named members read from a live object that is no collection.
    virtual void readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const = 0;
    /// Whether the core's rectangle, point or a lone number are taken.
    [[nodiscard]] virtual bool takesRect() const { return false; }
    [[nodiscard]] virtual bool takesPoint() const { return false; }
    [[nodiscard]] virtual bool takesNumber() const { return false; }

    /// Ends a successful put: the value writes itself back to where it came from.
    int stored(JqCore::Error* error) { return invokeAutostore(error); }

private:
    [[nodiscard]] std::uint32_t elementID(std::size_t index) const;

    std::size_t length_;
    std::uint32_t tag_;
};

/// Reads a named member of a live object: true with the integer when it is there and defined.
bool ReadNamedInteger(JqCore::LiveObject& object, const char16_t* name, std::int32_t& out);

} // namespace Velt
