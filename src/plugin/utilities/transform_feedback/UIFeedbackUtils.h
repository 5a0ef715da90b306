#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"

#include <vector>

/// Sizes, places and draws the transform readout. Input comes from the mouse unless the touch workspace shows or the
/// system suppresses the cursor for touch or a pen; then the readout takes the touch widths and colours.
class UIFeedbackUtils final : public CZqUnknown<IUIFeedbackUtils> {
public:
    explicit UIFeedbackUtils(IZqUnknown* boss);

    [[nodiscard]] bool IsCursorFeedbackOn() const override;
    [[nodiscard]] bool IsMouseFeedbackMode() const override;
    [[nodiscard]] uint32_t GetMinimumFeedbackWidth() const override { return minimumWidth_; }
    [[nodiscard]] uint32_t GetFeedbackWidth(ZqReal textWidth, uint32_t inset, bool clampToMinimum) const override;
    [[nodiscard]] uint32_t GetFeedbackWidth(const WideString& text, const FeedbackFont* font, uint32_t inset,
                                            bool clampToMinimum) const override;
    [[nodiscard]] ZqPoint GetFeedbackPosition(ZqPoint cursor, const ZqRect& bounds) const override;

    void DrawFeedbackBox(FeedbackPort& port, const ZqRect& box, bool translucent) const override;
    void DrawFeedbackText(FeedbackPort& port, const WideString& text, ZqReal x, ZqReal y,
                          const FeedbackFont* font) const override;
    ErrorCode DrawFeedback(ZqPoint where, FeedbackPort* port, FeedbackKind kind, const FeedbackLayout& layout,
                           ZqRect* outBox, const FeedbackFont* font, const IZqUnknown* panel, bool force,
                           bool translucent) const override;
    ErrorCode DrawFeedbackCached(ZqPoint where, FeedbackPort* port, FeedbackKind kind, FeedbackCache& cache,
                                 const FeedbackLayout& layout, ZqRect* outBox, const FeedbackFont* font,
                                 const IZqUnknown* panel, bool force, bool translucent) const override;
    ErrorCode DrawCursorFeedback(FeedbackPort* port, ZqRect* outBox, const IZqUnknown* panel,
                                 std::optional<FeedbackFont>& fontCache, ZqPoint where,
                                 FeedbackKind kind) const override;
    [[nodiscard]] InterfacePtr<IControlView> InitCursor() const override;

    /// The minimum width for an interface locale's feature set.
    [[nodiscard]] static uint32_t MinimumWidthFor(uint16_t featureSet, bool mouse);
    /// A scale readout's value: cut to two decimals when it is long, then made a percentage.
    [[nodiscard]] static WideString ScaleText(WideString value);

private:
    [[nodiscard]] bool IsTouchWorkspaceActive() const;

    /// What one drawing shows: its lines, and how its box is measured.
    struct Readout {
        std::vector<WideString> lines;
        /// A box of this right edge whatever the text; none to measure the lines.
        std::optional<uint32_t> fixedRight;
        bool clampToMinimum = true;
        bool capped = true;
        bool angleSign = false;
        /// Whether the box is checked against the maxima.
        bool checked = true;
    };

    /// The readout of a kind for the panel's values, written back to the cache; none when nothing is to be drawn.
    [[nodiscard]] std::optional<Readout> Prepare(FeedbackKind kind, FeedbackCache& cache, const FeedbackLayout& layout,
                                                 const IZqUnknown* panel, bool force) const;
    [[nodiscard]] std::optional<Readout> PrepareSize(FeedbackKind kind, FeedbackCache& cache, const IZqUnknown* panel,
                                                     bool force) const;
    ErrorCode Draw(const Readout& readout, ZqPoint where, FeedbackPort& port, const FeedbackLayout& layout,
                   ZqRect* outBox, const FeedbackFont* font, bool translucent) const;
    void DrawAngleSign(FeedbackPort& port, ZqPoint where, const FeedbackLayout& layout) const;

    uint32_t minimumWidth_;
    /// The cursor panel, made once for the session.
    mutable InterfacePtr<IControlView> cursorPanel_;
};
