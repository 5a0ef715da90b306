#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

/// On a frame: how the picture it holds is fitted into it, at whatever size the frame has.
class IFrameFitting : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFrameFitting");

    enum class Fitting : int32_t {
        /// The picture covers the whole frame and keeps its proportions, from the frame's top left corner; what
        /// stands out past the right or the bottom edge is cut off. A frame that was never fitted otherwise.
        kFillProportionally = 0,
        /// The whole picture shows and keeps its proportions, centred in the frame.
        kFitProportionally = 1,
        /// The picture is stretched to the frame, whatever its proportions.
        kContentToFrame = 2,
    };

    [[nodiscard]] virtual Fitting GetFitting() const = 0;
    virtual void SetFitting(Fitting fitting) = 0;
};
