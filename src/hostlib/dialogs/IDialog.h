#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/windows/core/Types.h"

/// A dialog made from a view resource: its boss is the top panel of its widgets, and carries its controller, its
/// observer and the values that its opener and its controller share.
class IDialog : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1553};

    enum class Kind : int32_t { kModal = 1, kModeless = 2 };

    /// Initialises the fields, attaches the observer and shows the dialog. A modal one returns when it has closed,
    /// with its owner taking no input meanwhile; a modeless one returns at once and stays while it is open.
    virtual void Open() = 0;
    /// Ends the dialog as its buttons do; the observer and controller have done their part by then.
    virtual void CloseDialog(bool cancelled = false) = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    /// Whether the last close was a cancel.
    [[nodiscard]] virtual bool WasCancelled() const = 0;

    [[nodiscard]] virtual InterfacePtr<IPanelControlData> GetDialogPanel() const = 0;
    [[nodiscard]] virtual Kind GetKind() const = 0;
    /// Null while it is closed.
    [[nodiscard]] virtual HWND GetWindow() const = 0;
    /// Sizes the open dialog's window to its widgets again, after they have been shown, hidden or replaced.
    virtual void FitToContent() = 0;

    /// For an opener that puts a Cancel answer of its own among the dialog's buttons, in place of the standard one:
    /// while this is set, the standard Cancel button stands hidden as the dialog opens, and Escape and the close box
    /// still cancel the dialog through it.
    virtual void SetOwnCancelAnswer(bool own) = 0;
    [[nodiscard]] virtual bool HasOwnCancelAnswer() const = 0;

    /// Set by the dialog manager as it makes the dialog.
    virtual void Prepare(Kind kind, HWND owner, std::u16string title) = 0;

    /// The title of the dialog's window: set before it opens, as while its fields are initialised, or while it is
    /// open. A key is translated.
    virtual void SetTitle(const ZqString& title) = 0;
    [[nodiscard]] virtual ZqString GetTitle() const = 0;
};
