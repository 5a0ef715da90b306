#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The application's keyboard: the state kept while windows of other programs are modal over it, and the script of
/// the keyboard layout in use.
class IKeyBoard : public IZqUnknown {
public:
    static constexpr ZqIID kIID{267};

    /// The script number when the layout's language has none of ours.
    static constexpr int32_t kNoScript = 0x40000000;

    /// Each open is matched by one close; the states come back in the reverse order.
    virtual void OpenExternalModalWindow(bool keepCursor) = 0;
    virtual void CloseExternalModalWindow() = 0;
    /// `codePage` is -1 when the layout's locale names none.
    virtual void GetKeyboardScriptAndCodePage(int32_t& script, int32_t& codePage) const = 0;
};
