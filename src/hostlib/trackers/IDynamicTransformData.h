#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <array>

/// The four corners of a transformed box.
using ZqPolygon4 = std::array<ZqPoint, 4>;

/// What a dynamic transform has set so far. A getter fails for a value that was never set and leaves `out` alone.
class IDynamicTransformData : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDynamicTransformData");

    virtual void SetTransformMatrix(const ZqMatrix& matrix) = 0;
    [[nodiscard]] virtual ErrorCode GetTransformMatrix(ZqMatrix* out) const = 0;
    virtual void SetTransformPolygon(const ZqPolygon4& polygon) = 0;
    [[nodiscard]] virtual ErrorCode GetTransformPolygon(ZqPolygon4* out) const = 0;
    virtual void SetTransformPoint(ZqPoint point) = 0;
    [[nodiscard]] virtual ErrorCode GetTransformPoint(ZqPoint* out) const = 0;
};
