#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// What a frame holds: nothing, a plain text, or a picture named by its file.
class IFrameContent : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFrameContent");

    enum class Kind : int32_t { kEmpty = 0, kText = 1, kPicture = 2 };

    [[nodiscard]] virtual Kind GetKind() const = 0;
    /// The text, or the picture's file name; empty for an empty frame.
    [[nodiscard]] virtual const ZqString& GetContent() const = 0;
    virtual void SetContent(Kind kind, const ZqString& content) = 0;
};
