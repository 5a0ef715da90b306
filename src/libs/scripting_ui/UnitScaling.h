#pragma once

#include <cstdint>

/// Conversions between the units that scripts use and the device's. The factors live in one record that the global
/// object hands out (getUnitScaleRecord); the library never changes it, so with both factors at 1.0 every
/// conversion returns its input.
namespace Velt {

/// Six words, in this order: zero, the address of a zero word, zero, zero, the horizontal and the vertical factor.
struct UnitScaleRecord {
    std::intptr_t reserved0 = 0;
    const std::intptr_t* zeroWord = nullptr;
    std::intptr_t reserved2 = 0;
    std::intptr_t reserved3 = 0;
    double horizontal = 1.0;
    double vertical = 1.0;
};

[[nodiscard]] UnitScaleRecord& getUnitScaleRecord();

struct IntPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
struct IntRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
struct UIntPoint {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
};
struct UIntRect {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t right = 0;
    std::uint32_t bottom = 0;
};
struct DoubleRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The whole part of a number, truncated toward zero and held within 32 bits; not a number is 0.
[[nodiscard]] std::int32_t toWholePixels(double value);

/// Logical units divide by the factors, device units multiply; horizontal values take the horizontal factor,
/// vertical ones the vertical; a single double is vertical. Integer results are truncated toward zero.
[[nodiscard]] double toLogicalUnits(double value);
[[nodiscard]] IntPoint toLogicalUnits(IntPoint value);
[[nodiscard]] IntRect toLogicalUnits(IntRect value);
[[nodiscard]] UIntPoint toLogicalUnits(UIntPoint value);
[[nodiscard]] UIntRect toLogicalUnits(UIntRect value);
[[nodiscard]] DoubleRect toLogicalUnits(DoubleRect value);
[[nodiscard]] double toDeviceUnits(double value);
[[nodiscard]] IntPoint toDeviceUnits(IntPoint value);
[[nodiscard]] IntRect toDeviceUnits(IntRect value);
[[nodiscard]] UIntPoint toDeviceUnits(UIntPoint value);
[[nodiscard]] UIntRect toDeviceUnits(UIntRect value);
[[nodiscard]] DoubleRect toDeviceUnits(DoubleRect value);

} // namespace Velt
