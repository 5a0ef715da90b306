#pragma once

#include "platform/jq/LiveObject.h"

namespace Velt {

/// The library's own compatibility flags: panel coordinates as the first version gave them, and the linear layout
/// in place of the automatic one.
inline constexpr const char16_t* kCompatibilityPanelCoordinates = u"ve1PanelCoordinates";
inline constexpr const char16_t* kCompatibilityLayoutManager = u"ve2LayoutManager";

/// The global object's compatibility flags, such as "ve2LayoutManager": each is made by its first assignment and
/// never changes afterwards.
class CompatibilityDict : public JqCore::LiveObject {
public:
    CompatibilityDict() = default;

    /// A flag that already has a value is refused with 1, "Cannot redefine NAME".
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::put;

    /// Whether the flag is defined and true.
    [[nodiscard]] bool isEnabled(const JqCore::String& name);
};

} // namespace Velt
