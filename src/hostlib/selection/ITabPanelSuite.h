#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A selection suite: the tab panel that shows what is selected. One concrete selection claims a request: the one
/// that says it shows the panel or has its attributes.
class ITabPanelSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{119569};

    [[nodiscard]] virtual ZqString GetPanelName() = 0;
    [[nodiscard]] virtual ZqString GetPanelState() = 0;
    [[nodiscard]] virtual bool CanApplyAttributes() = 0;
    /// Whether this selection shows the panel; a claim for the name and state.
    [[nodiscard]] virtual int16_t ShowsPanel() = 0;
    /// Whether this selection has attributes for the panel; a claim for applying them.
    [[nodiscard]] virtual int16_t HasAttributes() = 0;
    virtual void PanelShown(int32_t panel) = 0;
    [[nodiscard]] virtual bool ApplyAttribute(int32_t attribute, int16_t value) = 0;
    virtual void PanelHidden() = 0;
};
