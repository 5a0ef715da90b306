#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"

/// Sizes and places the transform readout. This system has no touch workspace and reads no pen state, so input is
/// taken to come from the mouse.
class UIFeedbackUtils final : public CZqUnknown<IUIFeedbackUtils> {
public:
    explicit UIFeedbackUtils(IZqUnknown* boss);

    [[nodiscard]] bool IsCursorFeedbackOn() const override;
    [[nodiscard]] bool IsMouseFeedbackMode() const override { return true; }
    [[nodiscard]] uint32_t GetMinimumFeedbackWidth() const override { return minimumWidth_; }
    [[nodiscard]] uint32_t GetFeedbackWidth(ZqReal textWidth, uint32_t inset, bool clampToMinimum) const override;
    [[nodiscard]] ZqPoint GetFeedbackPosition(ZqPoint cursor, const ZqRect& bounds) const override;

    /// The minimum width for an interface locale's feature set.
    [[nodiscard]] static uint32_t MinimumWidthFor(uint16_t featureSet, bool mouse);

private:
    uint32_t minimumWidth_;
};
