/*
 * Declares the implementation, registered on the utilities boss, through which callers work on a
 * view's reference point. Every operation takes the view as its first argument, since the state
 * lives there.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"

/// The reference-point operations of a layout view, over the view's own reference-point data. It keeps nothing.
class RefPointUIUtils final : public CZqUnknown<IRefPointUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Empty for a null view or one without such data; test it before use.
    [[nodiscard]] InterfacePtr<IRefPointData> QueryRefPointData(IZqUnknown* view) override;
    void ShowReferencePoint(IZqUnknown* view) override;
    void HideReferencePoint(IZqUnknown* view) override;
    [[nodiscard]] bool IsReferencePointVisible(IZqUnknown* view) override;
    [[nodiscard]] bool IsReferencePointHeld(IZqUnknown* view) override;
    void HoldReferencePoint(IZqUnknown* view) override;
    void ReleaseReferencePoint(IZqUnknown* view) override;
    void EnableReferencePoint(IZqUnknown* view) override;
    void DisableReferencePoint(IZqUnknown* view) override;
    [[nodiscard]] bool IsReferencePointEnabled(IZqUnknown* view) override;
    // The point follows from the position; use ProcessSetReferencePoint to give both.
    ErrorCode SetReferencePosition(IZqUnknown* view, uint32_t position) override;
    // Returns kFailure when the command cannot be made, otherwise the command's own result.
    ErrorCode ProcessSetReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point,
                                       const ZqRect& frame) override;
    // Writes to the data directly and reports nothing back.
    void StoreReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point) override;
    [[nodiscard]] ZqPoint GetReferencePoint(IZqUnknown* view) override;
    [[nodiscard]] uint32_t GetReferencePosition(IZqUnknown* view) override;
    // Leaves the view untouched when the selection's point is a free one.
    void ResetReferencePointFromSelection(IZqUnknown* view) override;
    void SetReferencePointOffset(IZqUnknown* view, ZqPoint offset) override;
    [[nodiscard]] ZqPoint GetReferencePointOffset(IZqUnknown* view) override;
    void SetReferenceFrame(IZqUnknown* view, const ZqRect& frame) override;
    [[nodiscard]] ZqRect GetReferenceFrame(IZqUnknown* view) override;
    // Expects pasteboard coordinates; the next method expects window coordinates.
    [[nodiscard]] bool HitTestReferencePoint(IZqUnknown* view, ZqPoint point) override;
    [[nodiscard]] bool HitTestReferencePointInWindow(IZqUnknown* view, ZqPoint inWindow) override;
    void SetDefaultState(IZqUnknown* view) override;
    [[nodiscard]] ReferencePointRecord GetReferencePointData(IZqUnknown* view) override;
};
