#pragma once

#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

class IControlView;

/// Decides which cursor shows over a view at a point, with the modifier keys that are down.
class ICursorProvider : public IZqUnknown {
public:
    static constexpr ZqIID kIID{32769};

    [[nodiscard]] virtual CursorSpec GetCursor(IControlView* view, POINT where, std::uint32_t modifiers) = 0;
    /// Whether moving the mouse within the region (the view's bounds; null for no view) can change the cursor.
    [[nodiscard]] virtual bool LocationAffectsCursor(HRGN region) = 0;
    /// Whether pressing or releasing a modifier key there can change it.
    [[nodiscard]] virtual bool ModifiersAffectCursor(HRGN region) = 0;
    [[nodiscard]] virtual bool HasLockedState() = 0;
    /// For providers of one fixed cursor.
    virtual void SetSingleCursor(const CursorSpec& spec) = 0;
};
