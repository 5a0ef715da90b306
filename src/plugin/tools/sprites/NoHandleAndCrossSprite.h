#pragma once

#include "hostlib/sprites/NoHandleSprite.h"

/// The sprite of a move: the handle-less outline, then the host's mark, a cross, for each dragged item, in list order.
class NoHandleAndCrossSprite final : public NoHandleSprite {
public:
    using NoHandleSprite::NoHandleSprite;

protected:
    void DrawTrackerExtra(lumoui::scrivet::Scrivet& port, uint32_t drawFlags, const ZqMatrix* matrix) override
    {
        DrawItemCrosses(port, drawFlags, matrix);
    }

private:
    void DrawItemCrosses(lumoui::scrivet::Scrivet& port, uint32_t drawFlags, const ZqMatrix* matrix);
};
