#pragma once

#include "hostlib/document/TextStyle.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On a frame: the look of its text, kept with the document. A frame that holds no text keeps it too, for the text
/// it may hold later.
class IFrameTextStyle : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFrameTextStyle");

    [[nodiscard]] virtual const TextStyle& GetStyle() const = 0;
    /// Call inside a command, so that it is undone with it.
    virtual void SetStyle(const TextStyle& style) = 0;
};
