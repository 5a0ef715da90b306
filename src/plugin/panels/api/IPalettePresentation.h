#pragma once

#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/PaletteRef.h"

/// Marks a panel's wrapper, and answers the host's questions about the palette that holds the panel.
class IPalettePresentation : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91193};

    /// No reference is added; null when the wrapper holds no panel.
    [[nodiscard]] virtual IControlView* GetPalettePanel() const = 0;
    [[nodiscard]] virtual PaletteRef GetPaletteRef() const = 0;
    virtual void BringToFront() = 0;
    [[nodiscard]] virtual bool IsFloating() const = 0;
};
