#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

/// A selection suite: the film or sound that the selection holds, one selected frame's media.
class IMediaSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{81949};

    /// What the media is; the kinds are those that `GetMediaKind` answers.
    enum MediaKind : std::int32_t {
        kNoMedia = 0,
        kVideo = 1,
        kSound = 2,
        /// Played from an address rather than a file in the document's links.
        kVideoFromURL = 4,
        kSoundFromURL = 5,
    };
    /// How a film is shown before it plays.
    enum PosterKind : std::int32_t { kNoPoster = 0, kStandardPoster = 1, kPosterFromMedia = 2, kProxyImagePoster = 3 };

    /// The attributes that `GetMediaAttribute` answers.
    static constexpr ZqIID kPlayOnPageLoad{81926};
    static constexpr ZqIID kPlaysInLoop{81934};
    /// Sounds only: the sound's frame is not printed or exported.
    static constexpr ZqIID kHiddenWhenInactive{81933};

    [[nodiscard]] virtual MediaKind GetMediaKind() const = 0;
    /// The media's file, as a full path; empty when there is no media.
    [[nodiscard]] virtual std::u16string GetMediaPath() const = 0;
    /// False for an attribute that the media does not have.
    [[nodiscard]] virtual bool GetMediaAttribute(ZqIID attribute) const = 0;
    /// One of `PosterKind`, or another number that a later version saved.
    [[nodiscard]] virtual std::int32_t GetPosterKind() const = 0;
};
