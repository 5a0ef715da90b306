#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the panel of a modal dialog: the dialog lets the clipboard commands reach the selection while it is up.
class IClipboardAllowedInDialog : public IZqUnknown {
public:
    static constexpr ZqIID kIID{53765};
};

/// On the widget 18744 of a dialog's panel: a state that, unless it is 1, lets the clipboard commands reach the
/// key focus and the selection while that dialog is in front.
class IDialogTestState : public IZqUnknown {
public:
    static constexpr ZqIID kIID{18706};

    [[nodiscard]] virtual int32_t GetState() const = 0;
};
