#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

#include <cstdint>
#include <optional>

/// Where the mouse is while a tracker follows it.
struct TrackingPoint {
    /// In the tracked view's own coordinates.
    ZqPoint where;
    /// On the screen.
    POINT global{};
    /// The keys held, as the view's mouse events give them.
    uint32_t modifiers = 0;
};

/// Follows the mouse while a tool acts on what is under it, from the press to the release.
class ITracker : public IZqUnknown {
public:
    static constexpr ZqIID kIID{291};

    /// The timer codes that `HandleTimer` receives.
    static constexpr uint32_t kPatientUserTimer = 128;
    static constexpr uint32_t kDynamicPauseTimer = 256;

    /// The press. `view` is the boss of the view that is tracked. False when the tracker has nothing to do there.
    virtual bool BeginTracking(IZqUnknown* view, const TrackingPoint& at) = 0;
    virtual void ContinueTracking(const TrackingPoint& at) = 0;
    /// The release: what the drag did becomes one step of the document's history.
    virtual void EndTracking(const TrackingPoint& at) = 0;
    /// The drag ends without an edit, as when the view goes away.
    virtual void AbortTracking() = 0;

    /// Whether a point of the screen lies over the tracked view; empty without a view.
    [[nodiscard]] virtual std::optional<bool> IsOverView(POINT global) const = 0;
    /// Called while the mouse rests outside the view during a drag, so that the view can scroll towards it.
    virtual void HandleMouseStillOutside(POINT global) = 0;
    virtual void HandleTimer(uint32_t code) = 0;

    /// The cursor to show while tracking: a cursor id of the view's cursor provider.
    [[nodiscard]] virtual int32_t GetTrackingCursor() const = 0;
};
