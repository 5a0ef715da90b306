#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/sprites/ISprite.h"

#include <optional>

/// A sprite without handles: it draws the tracker's outline, a dashed rectangle one pixel wide, and then its extras.
class NoHandleSprite : public CZqUnknown<ISprite> {
public:
    using CZqUnknown::CZqUnknown;

    void SetItems(const UIDList& items) override { items_ = items; }
    void SetDrawFlag(int16_t flag) override { drawFlag_ = flag; }
    void SetItemMarkMode(int16_t mode) override { markMode_ = mode; }
    void SetTrackerBounds(const ZqRect& bounds) override { bounds_ = bounds; }
    void Draw(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix) override;

protected:
    /// What a kind of sprite draws for its items after the outline; `matrix` maps them to the port, when given.
    virtual void DrawItemCrosses(lumoui::scrivet::Scrivet& port, uint32_t drawFlags, const ZqMatrix* matrix);

    /// Null when there are no items.
    [[nodiscard]] const UIDList* GetItemList() const { return items_ ? &*items_ : nullptr; }
    [[nodiscard]] int16_t GetDrawFlag() const { return drawFlag_; }
    [[nodiscard]] int16_t GetItemMarkMode() const { return markMode_; }

private:
    std::optional<UIDList> items_;
    int16_t drawFlag_ = 0;
    int16_t markMode_ = 0;
    std::optional<ZqRect> bounds_;
};
