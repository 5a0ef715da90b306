#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

namespace lumoui::scrivet {
class Scrivet;
}

/// Draws the mark of one page item, as a drag shows it, in the port's current coordinates, which are the item's own.
class IItemMarkDrawer : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IItemMarkDrawer");

    virtual void DrawMark(lumoui::scrivet::Scrivet& port, uint32_t drawFlags) = 0;
};

/// A utility of the host: the drawer of each item's mark.
class IItemMarkUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{11321};

    /// Null when the item has no mark in that mode.
    [[nodiscard]] virtual InterfacePtr<IItemMarkDrawer> QueryItemMarkDrawer(int16_t mode, const UIDRef& item) const = 0;
};
