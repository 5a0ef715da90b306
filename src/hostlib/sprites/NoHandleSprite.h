#pragma once

#include "hostlib/sprites/CSprite.h"

namespace lumoui::scrivet {
class Path;
}

/// A sprite without handles: it draws the tracker's outline, a dashed rectangle one pixel wide, and then its extras.
class NoHandleSprite : public CSprite {
public:
    using CSprite::CSprite;

protected:
    void DrawSelection(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix) override;

private:
    /// The outline of `box`, in the port's units, along the middle of its edge pixels.
    [[nodiscard]] static lumoui::scrivet::Path CreateTrackerPaths(const lumoui::scrivet::Scrivet& port,
                                                                  const ZqRect& box);
};
