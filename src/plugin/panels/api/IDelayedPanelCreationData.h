#pragma once

// The palettes that a workspace restore left as placeholders, each waiting for its panel to be made: by the panel's
// widget id, and by the placeholder's leaf control.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/widgets/panels/PaletteRef.h"

#include <memory>

/// What the workspace restore keeps of one palette until its panel exists, shared by every copy of its record.
class PaletteRestorationData {
public:
    virtual ~PaletteRestorationData() = default;

    /// Finishes the palette of a panel that now exists: its place, size and state as saved.
    virtual void HandlePaletteRestore(PaletteRefType paletteType) = 0;
};

/// One placeholder palette.
struct DelayedPanelEntryData {
    void* fPaletteTarnLeafControlRef = nullptr;
    std::shared_ptr<PaletteRestorationData> restoration;
    PaletteRefType paletteType = PaletteRefType::kTabPanelContainer;
};

class IDelayedPanelCreationData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91255};

    /// Replaces the widget's record; the leaf control then names this widget, whatever it named before.
    virtual void AddDelayedPanel(WidgetID widget, const DelayedPanelEntryData& record) = 0;
    virtual void RemoveDelayedPanel(WidgetID widget) = 0;
    virtual bool GetDelayedPanel(WidgetID widget, DelayedPanelEntryData& record) const = 0;
    [[nodiscard]] virtual void* GetDelayedPanelLeafControl(WidgetID widget) const = 0;
    [[nodiscard]] virtual std::int32_t GetDelayedPanelCount() const = 0;
    /// The record of the smallest widget id.
    virtual bool GetFirstDelayedPanel(WidgetID& widget, DelayedPanelEntryData& record) const = 0;
    [[nodiscard]] virtual bool IsDelayedLeafControl(void* leaf) const = 0;
    virtual bool GetDelayedPanelForLeafControl(void* leaf, WidgetID& widget) const = 0;
};

/// The slot of the idle task that makes delayed panels, on the panel manager's boss.
inline constexpr ZqIID kDelayedPanelIdleTaskIID{91256};
