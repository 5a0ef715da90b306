#pragma once

#include "libs/torv_layout/UI_Plim.h"

/// The one image provider through which the layout engine of the touch views loads the PNG and SVG images that their
/// layouts name.
class CFrontisIconsProvider final : public lumotorvplim::PlimResourceManager {
public:
    static CFrontisIconsProvider& Get();

    /// The name gets ".png" for the type "png" and ".svg" for "svg"; the resource of that name is appended whole. A
    /// double-size name ("...@2x") that has no resource appends nothing, unreported.
    void GetBinary(const std::u16string& name, const std::u16string& type, std::vector<std::uint8_t>& bytes) override;
    /// Exactly "png" and "svg".
    [[nodiscard]] bool HandlesResourceType(const std::u16string& type) const override;
};
