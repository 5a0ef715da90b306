#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/core/Types.h"

#include <functional>

class DialogController;
class DialogWindow;

/// A modal dialog of the caller's content above a row of Cancel and OK buttons, run by a controller: OK applies the
/// fields once they are valid, and a field that is not gets a message and the focus back; Cancel, Escape and the close
/// box drop them.
class ControlledDialog {
public:
    using ShownListener = std::function<void(DialogWindow& dialog)>;

    /// Answers whether the dialog was applied.
    static bool Run(HWND owner, const ZqString& title, lumoui::IntrusivePtr<lumoui::ui::UI_Node> content,
                    DialogController& controller, const ShownListener& onShown = {});
    /// As Run, with the content made from a view resource; a broken one is reported by its file and line, as an
    /// alert, and the dialog does not open.
    static bool RunFromResource(HWND owner, const ZqString& title, const TyFile& view, DialogController& controller,
                                const ShownListener& onShown = {});
};
