#include "plugin/panels/documents/AppWindowList.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IHostApplication.h"
#include "platform/tarn/api/TarnWidgets.h"

#include <ranges>

namespace {

/// The system window that shows the window's document widget: its own while it floats, else the application's frame.
HWND SysWindowOf(const IDocumentPresentation& window)
{
    HWND sysWindow = nullptr;
    if (void* document = window.GetPaletteDocument())
        TarnWidgetGetOSWindowContainer(document, &sysWindow);
    return sysWindow;
}

} // namespace

IDocumentPresentation* AppWindowList::GetWindowFromSysWindow(HWND sysWindow) const
{
    if (!sysWindow)
        return nullptr;
    for (IDocumentPresentation* window : std::views::reverse(Windows()))
        if (SysWindowOf(*window) == sysWindow)
            return window;
    return nullptr;
}

IDocumentPresentation* AppWindowList::GetFirstWindow() const
{
    return Windows().empty() ? nullptr : Windows().front();
}

constexpr ImplementationOf<IWindowList> kAppWindowListImpl{"AppWindowList"};
REGISTER_IMPLEMENTATION(AppWindowList, kAppWindowListImpl);
const AddIn kWindowListOnApplication{kApplicationBoss, {kAppWindowListImpl}};
