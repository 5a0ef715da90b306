#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "platform/lumo/scrivet/Types.h"

#include <cstdint>
#include <optional>

namespace lumoui::scrivet {
class Scrivet;
}
namespace lumoui::ui {
class UI_Node;
}

/// What a tracker shows over the view for the items that it drags, in place of the items themselves: the outline of
/// what the drag would make, and whatever a kind of sprite adds for each item. The sprite shows, moves and hides
/// itself by asking its view to paint again only where it was and where it now is; the view's paint draws it.
class ISprite : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISprite");

    /// The items dragged; none draws no item marks.
    virtual void SetItems(const UIDList& items) = 0;
    /// Nothing of the items is drawn while the flag is 0.
    virtual void SetDrawFlag(int16_t flag) = 0;
    /// How the host marks each item; handed unchanged to the item-mark utility.
    virtual void SetItemMarkMode(int16_t mode) = 0;
    /// The outline of the drag, in the items' coordinates; every mark of the items lies within it.
    virtual void SetTrackerBounds(const ZqRect& bounds) = 0;

    /// Ties the sprite to the view that it is shown over; `toView` maps the items' coordinates to the view's. Nothing
    /// is shown until `Show`.
    virtual void CreateSprite(lumoui::ui::UI_Node& view, const ZqMatrix& toView) = 0;
    /// Takes the sprite off the screen and lets go of its view.
    virtual void DestroySprite() = 0;
    /// Whether the sprite is tied to a view.
    [[nodiscard]] virtual bool ValidSprite() const = 0;
    /// Shows the items moved by `offset`, in their coordinates. Only where the sprite was and where it now is is
    /// painted again; a step that moves nothing paints nothing.
    virtual void Show(ZqPoint offset) = 0;
    /// The view has scrolled or zoomed under the sprite, which stays over the same items: `toView` is its new matrix.
    virtual void Scroll(const ZqMatrix& toView) = 0;
    /// Takes the sprite off the screen for the moment, as while what it covers is drawn anew; the next `Show` puts it
    /// back.
    virtual void Erase() = 0;
    /// Takes the sprite off the screen at the end of its showing. Either way only where it stood is painted again.
    virtual void Hide() = 0;
    /// What the sprite covers of the view, in the view's coordinates; empty while it is not on the screen.
    [[nodiscard]] virtual std::optional<lumoui::RectF> GetDeviceBounds() const = 0;

    /// The view's paint: draws the sprite where it is shown, on the view's port, clipped to what it covers.
    virtual void DrawShapes(lumoui::scrivet::Scrivet& port) = 0;
    /// Draws the sprite on `port` wherever `matrix` maps the items' coordinates to, shown or not.
    virtual void Draw(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix) = 0;
};
