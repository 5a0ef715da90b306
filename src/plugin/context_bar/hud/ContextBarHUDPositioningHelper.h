#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/window/IPositioningHelper.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// Where the context bar may go beside its anchor, the selection's bounds: below it first, then above, each centred
/// and then pulled back inside the front view from the right or from the left. A pinned bar has only its stored place.
class ContextBarHUDPositioningHelper : public CZqUnknown<IPositioningHelper> {
public:
    using CZqUnknown::CZqUnknown;

    void ResetPositions() override { index_ = -1; }
    void InitPositions(const ZqRect& anchor) override;
    bool GetNextPosition(ZqPoint& topLeft) override;
    [[nodiscard]] std::vector<std::int64_t> GetReservedPoints() const override { return reserved_; }

    /// What the helper reads of its surroundings; the defaults read the bar's window, its preferences and the front
    /// layout view.
    struct Surroundings {
        std::function<ZqRect()> windowFrame;
        std::function<std::optional<ZqPoint>()> pinnedPosition;
        /// The front view on the screen; all zero without one.
        std::function<ZqRect()> viewBounds;
        std::function<ZqReal()> scale;
    };
    void SetSurroundings(Surroundings surroundings) { surroundings_ = std::move(surroundings); }

private:
    [[nodiscard]] ZqPoint Candidate(std::int32_t index) const;

    Surroundings surroundings_;
    ZqRect frame_;
    ZqRect anchor_;
    std::int32_t index_ = 0;
    ZqReal width_ = 0;
    ZqReal height_ = 0;
    std::vector<std::int32_t> candidates_;
    std::vector<std::int64_t> reserved_;
};

inline constexpr ImplementationOf<IPositioningHelper> kContextBarHUDPositioningHelperImpl{137408};
