#pragma once

#include "platform/windows/core/Types.h"

#include <string>

/// The states of a custom control of a file dialog, as bits: CDCS_ENABLEDVISIBLE shows a control that the user can
/// use, CDCS_VISIBLE alone shows it disabled, CDCS_INACTIVE hides it.
using CDCONTROLSTATEF = DWORD;
inline constexpr CDCONTROLSTATEF CDCS_INACTIVE = 0;
inline constexpr CDCONTROLSTATEF CDCS_ENABLED = 1;
inline constexpr CDCONTROLSTATEF CDCS_VISIBLE = 2;
inline constexpr CDCONTROLSTATEF CDCS_ENABLEDVISIBLE = 3;

/// The controls that a caller adds to an open or save dialog, below its name field, each known by the caller's id.
/// Controls come in the order they are added; those added between StartVisualGroup and EndVisualGroup stand under the
/// group's label. Every call answers E_INVALIDARG for an id that is taken or unknown, or of a control of another kind.
class IFileDialogCustomize {
public:
    virtual ~IFileDialogCustomize() = default;

    virtual HRESULT StartVisualGroup(DWORD id, LPCWSTR label) = 0;
    virtual HRESULT EndVisualGroup() = 0;

    virtual HRESULT AddRadioButtonList(DWORD id) = 0;
    /// Adds an item to a radio-button list; none of its items is chosen until one is set.
    virtual HRESULT AddControlItem(DWORD id, DWORD item, LPCWSTR label) = 0;
    virtual HRESULT SetSelectedControlItem(DWORD id, DWORD item) = 0;
    /// E_FAIL while no item is chosen.
    virtual HRESULT GetSelectedControlItem(DWORD id, DWORD* item) = 0;

    virtual HRESULT AddCheckButton(DWORD id, LPCWSTR label, BOOL checked) = 0;
    virtual HRESULT GetCheckButtonState(DWORD id, BOOL* checked) = 0;
    virtual HRESULT SetCheckButtonState(DWORD id, BOOL checked) = 0;

    virtual HRESULT AddPushButton(DWORD id, LPCWSTR label) = 0;
    virtual HRESULT AddText(DWORD id, LPCWSTR text) = 0;

    virtual HRESULT SetControlState(DWORD id, CDCONTROLSTATEF state) = 0;
    virtual HRESULT GetControlState(DWORD id, CDCONTROLSTATEF* state) = 0;
    /// The name typed in the dialog's name field so far; E_FAIL while the dialog is not shown.
    virtual HRESULT GetFileName(std::u16string& name) = 0;
};
