/*
 * Reads and changes what a window carries with it: its long values, its named properties and its
 * text. Long values and properties are kept directly in the Window record, while text goes through
 * messages, so that the window's procedure has the say over it. Style changes also go through
 * ShowWindow and SyncSurface, so that visibility and the surface follow the record.
 */
#include "platform/windows/window/Windows.h"

#include "platform/windows/detail/Desktop.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/System.h"

#include <optional>

using windows::detail::Checked;
using windows::detail::Find;
using windows::detail::SyncSurface;
using windows::detail::Window;

namespace {

/// A property in a window's list, with the window that holds it.
struct FoundProperty {
    Window* window;
    // Usable only until the entry is erased or the window goes.
    decltype(Window::properties)::iterator at;
};

/// The window's property under `name`; none where the window is gone, the name is null or the window has no such
/// property.
std::optional<FoundProperty> FindProperty(HWND handle, LPCWSTR name)
{
    auto* window = Find(handle);
    if (!window || !name)
        return std::nullopt;
    const auto found = window->properties.find(name);
    if (found == window->properties.end())
        return std::nullopt;
    return FoundProperty{window, found};
}

} // namespace

LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    auto* window = Checked(handle);
    if (!window)
        return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(window->IsChild() ? window->parent : window->owner);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    auto* window = Checked(handle);
    if (!window)
        return 0;
    // Reading the old value also checks the index: for an unknown one GetWindowLongPtrW sets the
    // last error, so the default case below has only to return 0.
    const auto old = GetWindowLongPtrW(handle, index);
    switch (index) {
    case GWLP_WNDPROC:
        window->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HWNDPARENT:
        // A child keeps its parent here, and the call still returns that parent; SetParent is what
        // moves a child.
        if (!window->IsChild())
            window->owner = reinterpret_cast<HWND>(value);
        break;
    case GWL_STYLE: {
        // The visible bit keeps its old value until ShowWindow changes it, because Show and Hide
        // do nothing when the bit is already as wanted. For a visible window and a value without
        // WS_VISIBLE, the bit stays set, the comparison differs, and SW_HIDE then clears it.
        const auto visible = window->style & WS_VISIBLE;
        window->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | visible;
        if ((static_cast<DWORD>(value) & WS_VISIBLE) != visible)
            ShowWindow(handle, visible ? SW_HIDE : SW_SHOWNA);
        SyncSurface(*window);
        break;
    }
    case GWL_EXSTYLE:
        window->exStyle = static_cast<DWORD>(value);
        SyncSurface(*window);
        break;
    case GWLP_USERDATA:
        window->userData = value;
        break;
    default:
        return 0;
    }
    return old;
}

// A null answer means either that there is no such property or that null was stored under the
// name.
HANDLE GetPropW(HWND handle, LPCWSTR name)
{
    const auto property = FindProperty(handle, name);
    return property ? property->at->second : nullptr;
}

BOOL SetPropW(HWND handle, LPCWSTR name, HANDLE value)
{
    auto* window = Checked(handle);
    if (!window || !name)
        return FALSE;
    window->properties[name] = value;
    return TRUE;
}

HANDLE RemovePropW(HWND handle, LPCWSTR name)
{
    const auto property = FindProperty(handle, name);
    if (!property)
        return nullptr;
    // Copied out first, because erasing the entry ends the iterator.
    const HANDLE value = property->at->second;
    property->window->properties.erase(property->at);
    return value;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text)
{
    if (!Checked(handle))
        return FALSE;
    return static_cast<BOOL>(SendMessageW(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}

int GetWindowTextW(HWND handle, LPWSTR buffer, int capacity)
{
    // A negative capacity has to stop here, since the cast to the unsigned WPARAM would turn -1
    // into the largest size.
    if (!Checked(handle) || capacity <= 0)
        return 0;
    return static_cast<int>(
        SendMessageW(handle, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND handle)
{
    if (!Checked(handle))
        return 0;
    return static_cast<int>(SendMessageW(handle, WM_GETTEXTLENGTH, 0, 0));
}
