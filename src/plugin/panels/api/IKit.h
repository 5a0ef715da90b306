#pragma once

// The layouts ("kits") a panel can show itself in: the tab-panel layout, and the bar layouts that a toolbar or control
// bar shows it in, each with its own frame.

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IKit : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1634};

    static constexpr std::int32_t kTabPanelKit = 257;
    static constexpr std::int32_t kVerticalWideKit = 258;
    static constexpr std::int32_t kHorizontalKit = 259;
    static constexpr std::int32_t kVerticalNarrowKit = 260;

    /// 0 when none is active yet.
    [[nodiscard]] virtual std::int32_t GetActiveKit() const = 0;
    virtual void SetActiveKit(std::int32_t kit) = 0;
    [[nodiscard]] virtual bool HasKit(std::int32_t kit) const = 0;
    [[nodiscard]] virtual ZqRect GetKitFrame(std::int32_t kit) const = 0;
    [[nodiscard]] virtual bool IsKitResizable(std::int32_t kit) const = 0;
    [[nodiscard]] virtual std::int32_t GetKitCount() const = 0;
    [[nodiscard]] virtual std::int32_t GetNthKit(std::int32_t index) const = 0;
};
