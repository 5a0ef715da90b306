#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

namespace lumoui::scrivet {
class Scrivet;
}

/// What a tracker shows over the view for the items that it drags, in place of the items themselves: the outline of
/// what the drag would make, and whatever a kind of sprite adds for each item.
class ISprite : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISprite");

    /// The items dragged; none draws no item marks.
    virtual void SetItems(const UIDList& items) = 0;
    /// Nothing of the items is drawn while the flag is 0.
    virtual void SetDrawFlag(int16_t flag) = 0;
    /// How the host marks each item; handed unchanged to the item-mark utility.
    virtual void SetItemMarkMode(int16_t mode) = 0;
    /// The outline of the drag, in the items' coordinates.
    virtual void SetTrackerBounds(const ZqRect& bounds) = 0;

    /// Draws the sprite on `port`; `matrix` maps the items' coordinates, as the drag has them, to the port's.
    virtual void Draw(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix) = 0;
};
