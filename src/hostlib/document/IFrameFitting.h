#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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

/// Where a picture of `width` by `height` pixels lies once fitted into `box` so: filled proportionally, it stands out
/// past the right or the bottom edge where its proportions differ from the box's; fitted proportionally, it leaves a
/// band on two sides uncovered. Empty for a picture or a box without width or height.
[[nodiscard]] inline ZqRect FittedPictureBounds(const ZqRect& box, double width, double height,
                                                IFrameFitting::Fitting fitting)
{
    if (!(width > 0) || !(height > 0) || !(box.Width() > 0) || !(box.Height() > 0))
        return kEmptyRect;
    switch (fitting) {
    case IFrameFitting::Fitting::kContentToFrame:
        return box;
    case IFrameFitting::Fitting::kFitProportionally: {
        const double scale = std::min(box.Width() / width, box.Height() / height);
        const ZqPoint leftTop{box.left + (box.Width() - width * scale) / 2,
                              box.top + (box.Height() - height * scale) / 2};
        return ZqRect::FromSize(leftTop, width * scale, height * scale);
    }
    case IFrameFitting::Fitting::kFillProportionally:
        break;
    }
    const double scale = std::max(box.Width() / width, box.Height() / height);
    return ZqRect::FromSize(box.LeftTop(), width * scale, height * scale);
}

/// On a frame that shows a picture: where the picture lies, fitted into the frame.
class IFittedPicture : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFittedPicture");

    /// In the frame's own coordinates, the spread's, as `FittedPictureBounds` places it in the frame's bounds; none
    /// for a frame that shows no picture, or one whose size is not known.
    [[nodiscard]] virtual std::optional<ZqRect> GetPictureBounds() const = 0;
};
