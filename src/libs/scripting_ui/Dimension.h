#pragma once

#include "libs/scripting_ui/GeometryValue.h"

namespace Velt {

/// A width and a height; -1 in either means not given.
class Dimension : public GeometryValue {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("DmID");
    static constexpr std::int32_t kNotGiven = -1;

    Dimension();
    Dimension(std::int32_t width, std::int32_t height);
    /// Each value to the nearest whole pixel.
    Dimension(double width, double height);
    Dimension(const Dimension& other);
    /// Throws RuntimeError for a value that is no dimension.
    explicit Dimension(const JqCore::Variant& value);
    ~Dimension() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveArray::get;
    using LiveArray::put;

    [[nodiscard]] std::int32_t width() const { return element(0); }
    [[nodiscard]] std::int32_t height() const { return element(1); }
    [[nodiscard]] bool isWidthGiven() const { return width() != kNotGiven; }
    [[nodiscard]] bool isHeightGiven() const { return height() != kNotGiven; }

    /// Each component greater than the other's takes the other's; whether anything changed.
    bool lowerTo(const Dimension& other);
    /// Each component smaller than the other's takes the other's; whether anything changed.
    bool raiseTo(const Dimension& other);
    /// As above, with the other Dimension held by a variant; nothing changes for a variant that holds none.
    bool lowerTo(const JqCore::Variant& other);
    bool raiseTo(const JqCore::Variant& other);

protected:
    void readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const override;
};

} // namespace Velt
