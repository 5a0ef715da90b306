#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// The class that a frame's graphic attributes report while it holds nothing: a placeholder, which a fill shows.
inline constexpr ClassID kPlaceholderFrameClass{28171};
/// The class that they report for a frame with content.
inline constexpr auto kContentFrameClass = IdFromName<ClassID>("ContentFrameClass");

/// On a frame: its graphic attributes, the swatch that fills it and the class that tells what the attributes apply to.
class IFrameGraphicAttributes : public IZqUnknown {
public:
    static constexpr ZqIID kIID{28162};

    [[nodiscard]] virtual ClassID GetAttributeClass() const = 0;
    /// The swatch that fills the frame; `kInvalidUID` for none, or when the swatch has gone from its document.
    [[nodiscard]] virtual UID GetFillSwatch() const = 0;
    /// Call inside a command, so that it is undone with it.
    virtual void SetFillSwatch(UID swatch) = 0;
};
