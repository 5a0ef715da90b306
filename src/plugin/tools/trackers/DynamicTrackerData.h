/*
 * Keeps the values that a tracker shares in two records, which readers query through their
 * interfaces. In the first, the point setters store and then broadcast, while the flag, codes,
 * reals and rectangles are stored silently; one that observers should see together with a point
 * has to be set before that point. The second record sends no notification and tells by an error
 * code whether a value was ever set.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/trackers/IDynamicTrackerData.h"
#include "hostlib/trackers/IDynamicTransformData.h"

#include <optional>

/// The points and values that a tracker publishes; each point setter tells the observers of the front document and
/// of the front view on the tracker-data protocol before it returns.
class DynamicTrackerData final : public CZqUnknown<IDynamicTrackerData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetOnePoint(ZqPoint point, uint32_t value) override;
    // The last argument becomes the second point: after (p, q, r) GetSecondPoint gives r and
    // GetThirdPoint gives q.
    void SetThreePoints(ZqPoint a, ZqPoint b, ZqPoint c, uint32_t value) override;
    void SetTwoPoints(ZqPoint a, ZqPoint b, uint32_t value) override;
    void SetTwoPointsKind3(ZqPoint a, ZqPoint b, uint32_t value) override;

    [[nodiscard]] ZqPoint GetFirstPoint() const override { return first_; }
    [[nodiscard]] ZqPoint GetSecondPoint() const override { return second_; }
    [[nodiscard]] ZqPoint GetThirdPoint() const override { return third_; }
    // 0 until a point setter has run, then 1, 2 or 3. Both SetTwoPoints and SetThreePoints give 2,
    // and the former leaves an earlier third point in place.
    [[nodiscard]] uint32_t GetDataKind() const override { return kind_; }
    [[nodiscard]] uint32_t GetDataValue() const override { return value_; }

    void SetFlag(bool flag) override { flag_ = flag; }
    void SetFirstCode(uint32_t code) override { firstCode_ = code; }
    void SetSecondCode(uint32_t code) override { secondCode_ = code; }
    void SetFirstRect(ZqReal left, ZqReal top, ZqReal right, ZqReal bottom) override
    {
        firstRect_ = ZqRect{left, top, right, bottom};
    }
    void SetFirstReal(ZqReal value) override { firstReal_ = value; }
    void SetSecondReal(ZqReal value) override { secondReal_ = value; }
    void SetSecondRect(const ZqRect& rect) override { secondRect_ = rect; }

    [[nodiscard]] bool GetFlag() const override { return flag_; }
    [[nodiscard]] uint32_t GetFirstCode() const override { return firstCode_; }
    [[nodiscard]] uint32_t GetSecondCode() const override { return secondCode_; }
    // Refers to the member itself, so a later SetFirstRect shows through it; copy the rectangle to
    // keep the old values.
    [[nodiscard]] const ZqRect& GetFirstRect() const override { return firstRect_; }
    [[nodiscard]] ZqReal GetFirstReal() const override { return firstReal_; }
    [[nodiscard]] ZqReal GetSecondReal() const override { return secondReal_; }
    [[nodiscard]] const ZqRect& GetSecondRect() const override { return secondRect_; }

private:
    /// Keeps the two points, the kind of data and its value, and tells the observers.
    void SetPoints(ZqPoint first, ZqPoint second, uint32_t kind, uint32_t value);
    void Broadcast();

    ZqPoint first_;
    ZqPoint second_;
    ZqPoint third_;
    uint32_t kind_ = 0;
    uint32_t value_ = 0;
    // Both codes read 1 until they are set, and both reals 9.0; the getters do not tell such a
    // default from a stored value.
    uint32_t firstCode_ = 1;
    uint32_t secondCode_ = 1;
    ZqRect firstRect_{0, 0, 0, 0};
    ZqReal firstReal_ = 9.0;
    ZqReal secondReal_ = 9.0;
    bool flag_ = false;
    ZqRect secondRect_{0, 0, 0, 0};
};

/// A dynamic transform's matrix, polygon and point, each with whether it was set.
class DynamicTransformData final : public CZqUnknown<IDynamicTransformData> {
public:
    using CZqUnknown::CZqUnknown;

    // A later call replaces the matrix. Nothing empties it again, so once set its getter goes on
    // succeeding.
    void SetTransformMatrix(const ZqMatrix& matrix) override { matrix_ = matrix; }
    [[nodiscard]] ErrorCode GetTransformMatrix(ZqMatrix* out) const override { return Get(matrix_, out); }
    void SetTransformPolygon(const ZqPolygon4& polygon) override { polygon_ = polygon; }
    [[nodiscard]] ErrorCode GetTransformPolygon(ZqPolygon4* out) const override { return Get(polygon_, out); }
    void SetTransformPoint(ZqPoint point) override { point_ = point; }
    [[nodiscard]] ErrorCode GetTransformPoint(ZqPoint* out) const override { return Get(point_, out); }

private:
    // Serves the three getters. An unset value gives kFailure and leaves the output untouched; a
    // null output merely asks whether the value is set.
    template <class Value>
    static ErrorCode Get(const std::optional<Value>& value, Value* out)
    {
        if (!value)
            return kFailure;
        if (out)
            *out = *value;
        return kSuccess;
    }

    // Empty until its setter runs, which keeps "never set" apart from any real matrix.
    std::optional<ZqMatrix> matrix_;
    std::optional<ZqPolygon4> polygon_;
    std::optional<ZqPoint> point_;
};
