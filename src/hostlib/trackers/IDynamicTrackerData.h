#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The protocol on which observers of the front document and of the front layout view hear that a tracker has
/// published new points; they read them through `IDynamicTrackerData`.
inline constexpr ZqIID kTrackerDataProtocol{118824};
inline constexpr ClassID kTrackerDataChangedMessage{11471};

/// What a tracker publishes while it tracks. Its meaning is agreed between the trackers and their observers.
class IDynamicTrackerData : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDynamicTrackerData");

    // Each point setter tells the observers.
    virtual void SetOnePoint(ZqPoint point, uint32_t value) = 0;
    /// `a` is the first point, `b` the third and `c` the second.
    virtual void SetThreePoints(ZqPoint a, ZqPoint b, ZqPoint c, uint32_t value) = 0;
    virtual void SetTwoPoints(ZqPoint a, ZqPoint b, uint32_t value) = 0;
    virtual void SetTwoPointsKind3(ZqPoint a, ZqPoint b, uint32_t value) = 0;

    [[nodiscard]] virtual ZqPoint GetFirstPoint() const = 0;
    [[nodiscard]] virtual ZqPoint GetSecondPoint() const = 0;
    [[nodiscard]] virtual ZqPoint GetThirdPoint() const = 0;
    [[nodiscard]] virtual uint32_t GetDataKind() const = 0;
    [[nodiscard]] virtual uint32_t GetDataValue() const = 0;

    virtual void SetFlag(bool flag) = 0;
    virtual void SetFirstCode(uint32_t code) = 0;
    virtual void SetSecondCode(uint32_t code) = 0;
    virtual void SetFirstRect(ZqReal left, ZqReal top, ZqReal right, ZqReal bottom) = 0;
    virtual void SetFirstReal(ZqReal value) = 0;
    virtual void SetSecondReal(ZqReal value) = 0;
    virtual void SetSecondRect(const ZqRect& rect) = 0;

    [[nodiscard]] virtual bool GetFlag() const = 0;
    [[nodiscard]] virtual uint32_t GetFirstCode() const = 0;
    [[nodiscard]] virtual uint32_t GetSecondCode() const = 0;
    [[nodiscard]] virtual const ZqRect& GetFirstRect() const = 0;
    [[nodiscard]] virtual ZqReal GetFirstReal() const = 0;
    [[nodiscard]] virtual ZqReal GetSecondReal() const = 0;
    [[nodiscard]] virtual const ZqRect& GetSecondRect() const = 0;
};
