#pragma once

#include "libs/scripting_ui/GeometryValue.h"

#include "platform/jq/Rect.h"

namespace Velt {

/// A rectangle by its edges: left, top, right, bottom, also read as x, y, width and height. Unset edges hold -2000
/// (left, top) and -2001 (right, bottom); while left (or top) is unset, right (or bottom) holds a width (height).
class Bounds : public GeometryValue {
public:
    static constexpr std::int32_t kUnsetLeading = -2000;
    static constexpr std::int32_t kUnsetTrailing = -2001;
    static constexpr std::uint32_t kTag = JqCore::FourCC("BdID");

    /// Wholly unset.
    Bounds();
    Bounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    /// Each value to the nearest whole pixel.
    Bounds(double left, double top, double right, double bottom);
    Bounds(const Bounds& other);
    /// Throws RuntimeError for a value that is no bounds.
    explicit Bounds(const JqCore::Variant& value);
    ~Bounds() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveArray::get;
    using LiveArray::put;

    [[nodiscard]] std::int32_t left() const { return element(0); }
    [[nodiscard]] std::int32_t top() const { return element(1); }
    [[nodiscard]] std::int32_t right() const { return element(2); }
    [[nodiscard]] std::int32_t bottom() const { return element(3); }
    [[nodiscard]] bool isFullyDefined() const;
    [[nodiscard]] JqCore::Rect toRect() const;

protected:
    void readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const override;
    [[nodiscard]] bool takesRect() const override { return true; }

private:
    void share();
    void set(std::array<std::int32_t, 4> values);
};

} // namespace Velt
