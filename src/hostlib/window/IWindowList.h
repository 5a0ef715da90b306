#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

#include <cstdint>
#include <vector>

class IDocumentPresentation;

/// On the application: its open document windows, in the order in which they opened, and which of them lies in front
/// of which. Each window is its document's presentation; the list holds no reference, since the host keeps each
/// window only as long as it is open and tells the list when it goes. The id is also the protocol under which the
/// application tells that a window opened or closed (`kWindowListProtocol`).
class IWindowList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{272};

    /// Adding a window that is in the list does nothing.
    virtual void AddWindow(IDocumentPresentation* window) = 0;
    /// A window has opened: it joins the list, and lies in front of the others.
    virtual void WindowOpened(IDocumentPresentation* window) = 0;
    /// A window has closed: it leaves the list.
    virtual void WindowClosed(IDocumentPresentation* window) = 0;
    /// Asks a listed window to close; it leaves the list once it has closed.
    virtual void CloseWindow(IDocumentPresentation* window) = 0;
    virtual void CloseAll() = 0;

    /// The listed window shown in that system window, the latest opened when several are; null for none.
    [[nodiscard]] virtual IDocumentPresentation* GetWindowFromSysWindow(HWND sysWindow) const = 0;
    /// Null when the list is empty.
    [[nodiscard]] virtual IDocumentPresentation* GetFirstWindow() const = 0;
    [[nodiscard]] virtual bool IsWindowInList(const IDocumentPresentation* window) const = 0;
    /// Null outside the list.
    [[nodiscard]] virtual IDocumentPresentation* GetNthWindow(std::int32_t index) const = 0;
    [[nodiscard]] virtual std::int32_t WindowCount() const = 0;
    /// The windows that show a document, the front one first.
    [[nodiscard]] virtual std::vector<IDocumentPresentation*> GetZOrderSortedDocumentWindows() const = 0;
    /// The window has come to the front, as when the user brings it there.
    virtual void MakeDocumentWindowTopmost(IDocumentPresentation* window) = 0;
};
