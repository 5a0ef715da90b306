#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class IDialog;
class IWindow;

/// The window that a close-window command closes, or the dialog that a close-dialog command closes.
class ICloseWinCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3589};

    /// Holds a reference to it; null clears it.
    virtual void SetWindow(IWindow* window) = 0;
    [[nodiscard]] virtual IWindow* GetWindow() const = 0;
    /// Holds a reference to it; null clears it.
    virtual void SetDialog(IDialog* dialog) = 0;
    [[nodiscard]] virtual IDialog* GetDialog() const = 0;
};

/// Closes the window named by its `ICloseWinCmdData`.
inline constexpr auto kCloseWinCmdBoss = IdFromName<ClassID>("CloseWinCmdBoss");
/// Closes the dialog named by its `ICloseWinCmdData`, as the code that opened it ends it.
inline constexpr auto kCloseDialogCmdBoss = IdFromName<ClassID>("CloseDialogCmdBoss");
