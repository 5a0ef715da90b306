/*
 * Works through a fixed list of places beside an anchor and picks the first where the window fits.
 * Place drives a helper of its own: InitPositions rewinds it, then GetNextPosition yields one
 * place per call.
 */
#include "plugin/context_bar/on_canvas/OnCanvasOptionsExpandedTrayPositioningHelper.h"

using namespace lumoui;

void OnCanvasOptionsExpandedTrayPositioningHelper::InitPositions(const RectF& anchor, SizeF size)
{
    anchor_ = anchor;
    size_ = size;
    index_ = -1;
}

bool OnCanvasOptionsExpandedTrayPositioningHelper::GetNextPosition(PointF& position)
{
    // The index stops at the last entry, so further calls repeat that place and return false.
    const auto last = static_cast<int32_t>(kCandidates.size()) - 1;
    if (index_ < last)
        ++index_;
    const float middle = anchor_.y + anchor_.height / 2;
    // With the anchor's middle at 200 and a window 128 high, down spans 186 to 314 and up spans 86
    // to 214.
    const float down = middle - kHalfNudge;
    const float up = middle - size_.height + kHalfNudge;
    switch (kCandidates[static_cast<size_t>(index_)]) {
    case kRightDown:
        position = {anchor_.Right(), down};
        break;
    case kRightUp:
        position = {anchor_.Right(), up};
        break;
    case kLeftDown:
        position = {anchor_.x - size_.width, down};
        break;
    case kLeftUp:
        position = {anchor_.x - size_.width, up};
        break;
    }
    return index_ != last;
}

PointF OnCanvasOptionsExpandedTrayPositioningHelper::Place(const RectF& anchor, SizeF size, const RectF& room)
{
    OnCanvasOptionsExpandedTrayPositioningHelper helper;
    helper.InitPositions(anchor, size);
    PointF position;
    bool more = true;
    while (more) {
        more = helper.GetNextPosition(position);
        const RectF at{position.x, position.y, size.width, size.height};
        // An empty room sets no limits, so the first place is taken.
        if (room.IsEmpty()
            || (at.x >= room.x && at.y >= room.y && at.Right() <= room.Right() && at.Bottom() <= room.Bottom()))
            return position;
    }
    return position;
}
