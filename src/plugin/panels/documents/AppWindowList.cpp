#include "plugin/panels/documents/AppWindowList.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/application/IHostApplication.h"
#include "platform/tarn/api/TarnWidgets.h"

#include <algorithm>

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
    // The newest first. (Clang's ranges cannot yet reverse a view of this library's vector.)
    const auto& windows = Windows();
    const auto found = std::find_if(windows.rbegin(), windows.rend(),
                                    [&](IDocumentPresentation* window) { return SysWindowOf(*window) == sysWindow; });
    return found != windows.rend() ? *found : nullptr;
}

IDocumentPresentation* AppWindowList::GetFirstWindow() const
{
    return Windows().empty() ? nullptr : Windows().front();
}

constexpr ImplementationOf<IWindowList> kAppWindowListImpl{"AppWindowList"};
REGISTER_IMPLEMENTATION(AppWindowList, kAppWindowListImpl);
const AddIn kWindowListOnApplication{kApplicationBoss, {kAppWindowListImpl}};
