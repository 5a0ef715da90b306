#pragma once

#include "libs/scripting_ui/GeometryValue.h"

namespace Velt {

/// A location: x and y.
class Point : public GeometryValue {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("PtID");

    Point();
    Point(std::int32_t x, std::int32_t y);
    /// Each value to the nearest whole pixel.
    Point(double x, double y);
    Point(const Point& other);
    /// Throws RuntimeError for a value that is no point.
    explicit Point(const JqCore::Variant& value);
    ~Point() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveArray::get;
    using LiveArray::put;

    [[nodiscard]] std::int32_t x() const { return element(0); }
    [[nodiscard]] std::int32_t y() const { return element(1); }

protected:
    void readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const override;
    [[nodiscard]] bool takesPoint() const override { return true; }
};

} // namespace Velt
