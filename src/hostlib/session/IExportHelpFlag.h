#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On the session workspace: set while the alert that the background-task alerts dialog is about to hear of comes
/// from an interchange export, whose help page then stands behind the dialog's help link in place of the page on
/// exporting in the background. The dialog clears it once it has heard.
class IExportHelpFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{111642};

    /// Announced with the alerts dialog's refresh, for the dialog to read the flag.
    static constexpr ClassID kExportHelpChange{1939};

    virtual void SetExportHelp(bool interchange) = 0;
    [[nodiscard]] virtual bool IsExportHelp() const = 0;
};
