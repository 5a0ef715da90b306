#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/sprites/ISprite.h"
#include "platform/lumo/core/RefCounted.h"
#include "platform/lumo/ui/UI_Node.h"

#include <optional>

/// The common part of every sprite: what it is told to show, the view it is shown over and where on that view it is.
/// Showing, moving, scrolling and hiding it paint nothing themselves: each asks the view to paint again what the sprite
/// covered and what it now covers, and the view's paint draws the sprite through `DrawShapes`. Nothing of the view is
/// saved under the sprite, so there is no separate low-memory way of showing, scrolling or hiding it: one path serves.
/// A kind of sprite draws its selection, the tracker's outline, and may add extras for its items.
class CSprite : public CZqUnknown<ISprite> {
public:
    using CZqUnknown::CZqUnknown;

    void SetItems(const UIDList& items) override;
    void SetDrawFlag(int16_t flag) override;
    void SetItemMarkMode(int16_t mode) override;
    void SetTrackerBounds(const ZqRect& bounds) override;

    void CreateSprite(lumoui::ui::UI_Node& view, const ZqMatrix& toView) override;
    void DestroySprite() override;
    [[nodiscard]] bool ValidSprite() const override { return view_.get() != nullptr; }
    void Show(ZqPoint offset) override;
    void Scroll(const ZqMatrix& toView) override;
    void Erase() override;
    void Hide() override;
    [[nodiscard]] std::optional<lumoui::RectF> GetDeviceBounds() const override;

    void DrawShapes(lumoui::scrivet::Scrivet& port) override;
    void Draw(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix) override { DrawSpriteShapes(port, matrix); }

    /// How far, in the view's units, the sprite's lines may reach beyond its shapes: their width and their smoothing.
    static constexpr float kStandOff = 2;

protected:
    /// The outline of the drag, in the items' coordinates.
    [[nodiscard]] virtual std::optional<ZqRect> GetTrackerBounds() const { return trackerBounds_; }
    /// Draws the tracker's outline; `matrix` maps the items' coordinates to the port's.
    virtual void DrawSelection(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix) = 0;
    /// What a kind of sprite draws for its items after the outline; `matrix` maps them to the port, when given.
    virtual void DrawTrackerExtra(lumoui::scrivet::Scrivet&, uint32_t, const ZqMatrix*) { }

    /// Null when there are no items.
    [[nodiscard]] const UIDList* GetItemList() const { return items_ ? &*items_ : nullptr; }
    [[nodiscard]] int16_t GetDrawFlag() const { return drawFlag_; }
    [[nodiscard]] int16_t GetItemMarkMode() const { return markMode_; }
    /// What the drawing of the items' extras is told.
    [[nodiscard]] uint32_t GetDrawFlags() const { return static_cast<uint32_t>(drawFlag_); }

private:
    void ShowFirstTime(ZqPoint offset);
    void ShowSprite(ZqPoint offset);
    void ScrollSprite(const ZqMatrix& toView);
    void HideSprite();
    /// The sprite's look has changed where it stands: that is painted again.
    void EraseAndRedrawShapes();
    void DrawSpriteShapes(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix);
    /// Keeps the drawing within what the sprite covers of the view, which is what was asked to be painted.
    void ClipToView(lumoui::scrivet::Scrivet& port, const lumoui::RectF& covered) const;
    /// Asks the view to paint a rectangle of it again.
    void InvalidateBBox(const std::optional<lumoui::RectF>& device) const;
    /// Where the tracker's outline lies on the view at `offset`; empty without an outline.
    [[nodiscard]] std::optional<lumoui::RectF> GetShapeDeviceBounds(ZqPoint offset) const;
    /// The shapes' bounds grown by what their lines may reach beyond them.
    [[nodiscard]] static lumoui::RectF GetStandOffBBox(const lumoui::RectF& shapes);
    /// From the items' coordinates, moved by the offset, to the view's.
    [[nodiscard]] ZqMatrix ToView(ZqPoint offset) const { return ZqMatrix::Translation(offset) * toView_; }

    std::optional<UIDList> items_;
    int16_t drawFlag_ = 0;
    int16_t markMode_ = 0;
    std::optional<ZqRect> trackerBounds_;

    lumoui::WeakPtr<lumoui::ui::UI_Node> view_;
    ZqMatrix toView_;
    ZqPoint offset_;
    /// Whether the sprite is on the screen: asked to be painted, and not yet asked to be painted over.
    bool shown_ = false;
};
