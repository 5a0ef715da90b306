#pragma once

#include "libs/scripting_ui/GeometryValue.h"

namespace Velt {

/// Four inner distances: left, top, right, bottom.
class Margins : public GeometryValue {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("MrID");

    Margins();
    Margins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    /// Each value to the nearest whole pixel.
    Margins(double left, double top, double right, double bottom);
    Margins(const Margins& other);
    /// Also takes one number for all four. Throws RuntimeError for a value that is no margins.
    explicit Margins(const JqCore::Variant& value);
    ~Margins() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveArray::get;
    using LiveArray::put;

    [[nodiscard]] std::int32_t left() const { return element(0); }
    [[nodiscard]] std::int32_t top() const { return element(1); }
    [[nodiscard]] std::int32_t right() const { return element(2); }
    [[nodiscard]] std::int32_t bottom() const { return element(3); }
    [[nodiscard]] std::array<double, 4> toDoubles() const;

protected:
    void readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const override;
    [[nodiscard]] bool takesRect() const override { return true; }
    [[nodiscard]] bool takesNumber() const override { return true; }
};

} // namespace Velt
