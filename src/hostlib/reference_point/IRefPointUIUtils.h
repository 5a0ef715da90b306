#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/reference_point/IRefPointData.h"

/// The command that sets a view's reference point, and what it is told.
inline constexpr ClassID kSetReferencePointCmdBoss{118837};

class ISetReferencePointCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118814};

    /// `view` is the boss of the layout view.
    virtual void Set(IZqUnknown* view, uint32_t position, ZqPoint point, const ZqRect& frame) = 0;
    [[nodiscard]] virtual IZqUnknown* GetView() const = 0;
    [[nodiscard]] virtual uint32_t GetPosition() const = 0;
    [[nodiscard]] virtual ZqPoint GetPoint() const = 0;
    [[nodiscard]] virtual ZqRect GetFrame() const = 0;
};

/// What the transform code is told of a view's reference point: the point about which it turns, scales and shears,
/// and how it was found.
struct ReferencePointRecord {
    static constexpr int32_t kPlacedPoint = 0;
    static constexpr int32_t kStandardPoint = 1;

    /// `kStandardPoint` for one of the nine points of the selection's frame, `kPlacedPoint` for any other.
    int32_t kind = kPlacedPoint;
    /// From the frame's own coordinates to the pasteboard's: frames here are never turned, so always the identity.
    ZqMatrix frameToPasteboard;
    /// The standard position (0 to 8); 0 for a placed point.
    int32_t position = 0;
    /// How many points the record stands for: always one.
    int32_t count = 1;
    /// In pasteboard units.
    ZqPoint point;

    friend bool operator==(const ReferencePointRecord&, const ReferencePointRecord&) = default;
};

/// A utility: the reference-point operations of a layout view, given as the view's boss. A view without reference-
/// point data reads as having none (position 10, the point (0, 0), flags off) and takes no changes.
class IRefPointUIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91161};

    [[nodiscard]] virtual InterfacePtr<IRefPointData> QueryRefPointData(IZqUnknown* view) = 0;
    virtual void ShowReferencePoint(IZqUnknown* view) = 0;
    virtual void HideReferencePoint(IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool IsReferencePointVisible(IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool IsReferencePointHeld(IZqUnknown* view) = 0;
    virtual void HoldReferencePoint(IZqUnknown* view) = 0;
    virtual void ReleaseReferencePoint(IZqUnknown* view) = 0;
    virtual void EnableReferencePoint(IZqUnknown* view) = 0;
    virtual void DisableReferencePoint(IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool IsReferencePointEnabled(IZqUnknown* view) = 0;
    /// Takes the point of a standard position from the view's selection and sets it by command.
    virtual ErrorCode SetReferencePosition(IZqUnknown* view, uint32_t position) = 0;
    /// Sets position, point and frame by command; the command's result, or kFailure when there is no such command.
    virtual ErrorCode ProcessSetReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point,
                                               const ZqRect& frame) = 0;
    /// Stores position and point at once, without a command, as a tracker does while it follows the mouse.
    virtual void StoreReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point) = 0;
    [[nodiscard]] virtual ZqPoint GetReferencePoint(IZqUnknown* view) = 0;
    [[nodiscard]] virtual uint32_t GetReferencePosition(IZqUnknown* view) = 0;
    /// The selection's own position, keeping a freely placed point.
    virtual void ResetReferencePointFromSelection(IZqUnknown* view) = 0;
    virtual void SetReferencePointOffset(IZqUnknown* view, ZqPoint offset) = 0;
    [[nodiscard]] virtual ZqPoint GetReferencePointOffset(IZqUnknown* view) = 0;
    virtual void SetReferenceFrame(IZqUnknown* view, const ZqRect& frame) = 0;
    [[nodiscard]] virtual ZqRect GetReferenceFrame(IZqUnknown* view) = 0;

    /// Whether a point, in pasteboard units, lies on the marker: within two and a half pixels of the view.
    [[nodiscard]] virtual bool HitTestReferencePoint(IZqUnknown* view, ZqPoint point) = 0;
    /// Whether a point of the view's window lies on the marker: within three pixels.
    [[nodiscard]] virtual bool HitTestReferencePointInWindow(IZqUnknown* view, ZqPoint inWindow) = 0;
    /// Enables the marker while the selection has a reference point, and sets the point of the view's position
    /// again, or of the selection's own position when the view keeps none or the selection lets it keep none.
    virtual void SetDefaultState(IZqUnknown* view) = 0;
    /// The record of the selection's reference position: a standard position's own, else the view's stored point.
    [[nodiscard]] virtual ReferencePointRecord GetReferencePointData(IZqUnknown* view) = 0;
};
