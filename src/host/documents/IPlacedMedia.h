#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a frame: the film or sound that File > Place put there, named by its file, which stays where it is, and how it
/// plays. A frame without media has kind 0.
class IPlacedMedia : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPlacedMedia");

    /// Kinds as `IMediaSuite::MediaKind` numbers them.
    struct Media {
        std::int32_t kind = 0;
        ZqString path;
        bool playOnPageLoad = false;
        bool playsInLoop = false;
        bool hiddenWhenInactive = false;
        std::int32_t poster = 0;

        friend bool operator==(const Media&, const Media&) = default;
    };

    [[nodiscard]] virtual const Media& GetMedia() const = 0;
    virtual void SetMedia(const Media& media) = 0;
};
