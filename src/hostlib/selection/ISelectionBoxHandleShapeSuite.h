#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class GraphicsData;

/// A selection suite: the handles of the selection's box, drawn over the view and picked by the mouse. `view` is
/// the boss of the view; `handle` one of the box's handles, 0 its top left and on clockwise; `point` in the view's
/// coordinates.
class ISelectionBoxHandleShapeSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{419};
    /// What the box's handles show when its selection names no cursor of its own.
    static constexpr uint32_t kDefaultHandleCursor = 276;

    virtual ErrorCode DrawHandles(const IZqUnknown* view, int32_t flags) = 0;
    virtual ErrorCode EraseHandles(const IZqUnknown* view, int32_t flags) = 0;
    /// Whether the box shows its handles in the view of `data`, as its free-transform handles.
    [[nodiscard]] virtual bool HasHandles(const GraphicsData& data) = 0;
    virtual ErrorCode ShowHandles(const IZqUnknown* view, int16_t show) = 0;
    [[nodiscard]] virtual bool CanResize() = 0;
    [[nodiscard]] virtual int32_t GetHandleSize(const IZqUnknown* view, int32_t handle) = 0;
    [[nodiscard]] virtual int32_t GetHandleCount(const IZqUnknown* view) = 0;
    /// Which handle lies within `tolerance` of the point, and where its centre is; 0 when none.
    [[nodiscard]] virtual int32_t HitTestHandle(const IZqUnknown* view, ZqPoint point, int32_t tolerance,
                                                int32_t* handle, ZqPoint* center) = 0;
    [[nodiscard]] virtual bool IsOverHandle(const IZqUnknown* view, ZqPoint point, int32_t* handle, int32_t* modifiers,
                                            int32_t tolerance, int32_t along, int32_t across) = 0;
    [[nodiscard]] virtual bool IsOverSelection(const IZqUnknown* view, ZqPoint point, int32_t tolerance,
                                               int32_t modifiers) = 0;
    [[nodiscard]] virtual CursorSpec GetHandleCursor(const IZqUnknown* view, ZqPoint point, int32_t handle,
                                                     int32_t modifiers) = 0;
    /// The box's corners in the view.
    virtual ZqPolygon4 GetBoxPolygon(ZqPolygon4& polygon, const IZqUnknown* view) = 0;
};
