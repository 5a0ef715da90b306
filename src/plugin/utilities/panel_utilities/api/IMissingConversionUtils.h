#pragma once

// Tells the user, in a small modal dialog, of something that could not be converted.

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class IMissingConversionUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IMissingConversionUtils");

    /// Returns once the user has closed the dialog.
    virtual void ShowMissingConversionMessage(const ZqString& message) = 0;
};

/// The dialog's view, in the plug-in's resource folder "panel_utilities", and its message text.
inline constexpr ResourceID kMissingConversionView{157};
inline constexpr WidgetID kMissingConversionMessageWidget{334};
