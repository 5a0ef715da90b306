#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// The picture that a picture widget shows: an icon resource of the application's, by its number. A picture widget
/// that has no picture to show stands hidden, so that it takes no room beside what it illustrates.
class IPictureControlData : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPictureControlData");

    /// Shows the picture of that resource, and the widget with it; without such a picture the widget shows nothing and
    /// is hidden. Answers whether the picture was found.
    virtual bool SetPictureResource(ResourceID picture, bool invalidate = true) = 0;
    /// The resource last asked for, found or not.
    [[nodiscard]] virtual ResourceID GetPictureResource() const = 0;
};
