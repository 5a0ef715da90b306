/*
 * Holds what a sprite shows and where, and turns changes into repaint requests to its view. A
 * change of place takes the covered rectangle before and after and asks for both; a change of look
 * asks for the one. While the sprite is hidden or has no view, GetDeviceBounds is empty and those
 * requests do nothing, so items, flags and bounds can be set before it is shown.
 */
#include "hostlib/sprites/CSprite.h"

#include "platform/lumo/scrivet/Scrivet.h"

void CSprite::SetItems(const UIDList& items)
{
    // Lists are not compared, so setting an equal one still asks for a repaint.
    items_ = items;
    EraseAndRedrawShapes();
}

void CSprite::SetDrawFlag(int16_t flag)
{
    if (flag == drawFlag_)
        return;
    drawFlag_ = flag;
    EraseAndRedrawShapes();
}

void CSprite::SetItemMarkMode(int16_t mode)
{
    if (mode == markMode_)
        return;
    markMode_ = mode;
    EraseAndRedrawShapes();
}

void CSprite::SetTrackerBounds(const ZqRect& bounds)
{
    if (trackerBounds_ == bounds)
        return;
    // Painted over where the old outline was, and drawn where the new one is.
    const auto before = GetDeviceBounds();
    trackerBounds_ = bounds;
    InvalidateBBox(before);
    InvalidateBBox(GetDeviceBounds());
}

void CSprite::CreateSprite(lumoui::ui::UI_Node& view, const ZqMatrix& toView)
{
    // Must come before view_ changes, because it is the old view that has to paint over the
    // sprite.
    if (view_.get() != &view)
        DestroySprite();
    view_ = &view;
    toView_ = toView;
}

void CSprite::DestroySprite()
{
    // Hiding needs the view to work out and repaint the covered area, so the view is let go only
    // afterwards.
    Hide();
    view_.reset();
}

void CSprite::Show(ZqPoint offset)
{
    if (!ValidSprite())
        return;
    // After Hide or Erase there is no old place to paint over, so the next Show takes the
    // first-time path again.
    if (shown_)
        ShowSprite(offset);
    else
        ShowFirstTime(offset);
}

void CSprite::ShowFirstTime(ZqPoint offset)
{
    offset_ = offset;
    shown_ = true;
    // Offset and flag are set by now; with the flag still false the bounds would be empty and
    // nothing would be painted.
    InvalidateBBox(GetDeviceBounds());
}

void CSprite::ShowSprite(ZqPoint offset)
{
    if (offset == offset_)
        return;
    const auto before = GetDeviceBounds();
    offset_ = offset;
    InvalidateBBox(before);
    InvalidateBBox(GetDeviceBounds());
}

void CSprite::Scroll(const ZqMatrix& toView)
{
    if (!ValidSprite() || toView == toView_)
        return;
    ScrollSprite(toView);
}

void CSprite::ScrollSprite(const ZqMatrix& toView)
{
    const auto before = GetDeviceBounds();
    toView_ = toView;
    InvalidateBBox(before);
    InvalidateBBox(GetDeviceBounds());
}

void CSprite::Erase()
{
    HideSprite();
}

void CSprite::Hide()
{
    HideSprite();
}

void CSprite::HideSprite()
{
    if (!shown_)
        return;
    // Asked for before the flag is cleared, since a hidden sprite has no bounds.
    InvalidateBBox(GetDeviceBounds());
    shown_ = false;
}

void CSprite::EraseAndRedrawShapes()
{
    InvalidateBBox(GetDeviceBounds());
}

std::optional<lumoui::RectF> CSprite::GetDeviceBounds() const
{
    if (!shown_ || !ValidSprite())
        return std::nullopt;
    const auto shapes = GetShapeDeviceBounds(offset_);
    return shapes ? std::optional(GetStandOffBBox(*shapes)) : std::nullopt;
}

std::optional<lumoui::RectF> CSprite::GetShapeDeviceBounds(ZqPoint offset) const
{
    const auto bounds = GetTrackerBounds();
    if (!bounds)
        return std::nullopt;
    // The offset is applied before the view's matrix: where that matrix doubles sizes, an offset
    // of 5 moves the sprite by 10 on the view.
    const ZqRect box = ToView(offset).Transform(*bounds);
    return lumoui::RectF::FromEdges(static_cast<float>(box.left), static_cast<float>(box.top),
                                    static_cast<float>(box.right), static_cast<float>(box.bottom));
}

lumoui::RectF CSprite::GetStandOffBBox(const lumoui::RectF& shapes)
{
    // A negative inset grows the rectangle: edges at 10 and 50 become 8 and 52.
    return shapes.Inset(-kStandOff);
}

void CSprite::InvalidateBBox(const std::optional<lumoui::RectF>& device) const
{
    // The view is held weakly and may be gone by now.
    if (lumoui::ui::UI_Node* view = view_.get(); view && device)
        view->Invalidate(*device);
}

void CSprite::DrawShapes(lumoui::scrivet::Scrivet& port)
{
    const auto covered = GetDeviceBounds();
    // A paint of some other part of the view ends here.
    if (!covered || !port.GetClipBounds().Intersects(*covered))
        return;
    const auto saved = port.Save();
    ClipToView(port, *covered);
    DrawSpriteShapes(port, ToView(offset_));
}

void CSprite::ClipToView(lumoui::scrivet::Scrivet& port, const lumoui::RectF& covered) const
{
    const lumoui::ui::UI_Node* view = view_.get();
    port.ClipToRect(view ? covered.Intersected(view->GetLocalBounds()) : covered);
}

void CSprite::DrawSpriteShapes(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix)
{
    // The outline goes first, so the extras lie over it. Draw also comes through here, with its
    // caller's matrix and without offset_.
    DrawSelection(port, matrix);
    DrawTrackerExtra(port, GetDrawFlags(), &matrix);
}
