#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// Whether the application switches between the touch and the classic workspace as a keyboard is detached or
/// attached, and whether the touch workspace has ever been used. The session workspace's instance counts and is saved
/// with it; change it through its command, which carries another instance as its data.
class ITouchWorkspacePrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91233};

    [[nodiscard]] virtual bool GetAutoSwitch() const = 0;
    virtual void SetAutoSwitch(bool on) = 0;
    [[nodiscard]] virtual bool GetTouchUsed() const = 0;
    virtual void SetTouchUsed(bool used) = 0;
};
