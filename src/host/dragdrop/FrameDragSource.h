#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/dataexchange/IDragDropSource.h"

class LayoutView;

/// On the boss of a drag's source: where the dragged frames come from and where they were grabbed.
class IFrameDragOrigin : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFrameDragOrigin");

    virtual void Set(LayoutView* view, UIDList items, ZqPoint grab) = 0;
    [[nodiscard]] virtual LayoutView* GetView() const = 0;
    [[nodiscard]] virtual const UIDList& GetItems() const = 0;
    [[nodiscard]] virtual ZqPoint GetGrab() const = 0;
};

inline constexpr auto kFrameDragSourceBoss = IdFromName<ClassID>("FrameDragSourceBoss");
