#pragma once

#include "hostlib/base/ZqRect.h"
#include "platform/windows/core/Types.h"

// Between the host's geometry and the window system's, rounding to whole pixels.

[[nodiscard]] inline POINT ToSys(ZqPoint point)
{
    return {ToInt32(point.x), ToInt32(point.y)};
}

[[nodiscard]] inline RECT ToSys(const ZqRect& rect)
{
    return {ToInt32(rect.left), ToInt32(rect.top), ToInt32(rect.right), ToInt32(rect.bottom)};
}

[[nodiscard]] inline ZqPoint ToZqPoint(POINT point)
{
    return {ZqReal(point.x), ZqReal(point.y)};
}

[[nodiscard]] inline ZqRect ToZqRect(const RECT& rect)
{
    return {ZqReal(rect.left), ZqReal(rect.top), ZqReal(rect.right), ZqReal(rect.bottom)};
}
