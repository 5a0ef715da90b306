#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/trackers/ITracker.h"

#include <vector>

/// A tracker that remembers what it was told; `kMark` tells the classes of trackers apart.
template <int kMark>
class FakeTracker : public CZqUnknown<ITracker> {
public:
    using CZqUnknown::CZqUnknown;

    bool BeginTracking(IZqUnknown*, const TrackingPoint&) override { return true; }
    void ContinueTracking(const TrackingPoint&) override { }
    void EndTracking(const TrackingPoint&) override { }
    void AbortTracking() override { }
    [[nodiscard]] std::optional<bool> IsOverView(POINT) const override { return over; }
    void HandleMouseStillOutside(POINT global) override { outside.push_back(global); }
    void HandleTimer(uint32_t code) override { timers.push_back(code); }
    [[nodiscard]] int32_t GetTrackingCursor() const override { return kMark; }

    std::optional<bool> over = true;
    std::vector<POINT> outside;
    std::vector<uint32_t> timers;
};
