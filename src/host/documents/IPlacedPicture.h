#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On a frame: the picture that File > Place put there, as the bytes of its file (PNG or JPEG), kept with the
/// document, so that the frame shows it wherever the document goes and whatever becomes of the file.
class IPlacedPicture : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPlacedPicture");

    /// Empty for a frame that holds no placed picture.
    [[nodiscard]] virtual const std::string& GetBytes() const = 0;
    virtual void SetBytes(std::string bytes) = 0;
};
