#pragma once

// Tells the user, in the missing conversions dialog, of something that could not be converted.

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class IMissingConversionUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IMissingConversionUtils");

    /// Returns once the user has closed the dialog.
    virtual void ShowMissingConversionMessage(const ZqString& message) = 0;
};
