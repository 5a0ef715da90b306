/*
 * Keeps one popup per caller-held handle, created on demand and reused after hiding.
 */
#include "platform/tarn/api/LibraryPopup.h"

#include "platform/tarn/api/Library.h"

namespace tarn {

HWND LibraryPopup(HWND& window, const char16_t* className, WNDPROC procedure, DWORD extendedStyle)
{
    // Destroying the owner frame destroys its popup too, so a non-null handle may be stale.
    if (window && IsWindow(window))
        return window;
    WNDCLASSW windowClass{};
    // Registering a name twice fails, so later popups of the class keep its first `procedure`.
    if (!GetClassInfoW(nullptr, className, &windowClass)) {
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = className;
        if (!RegisterClassW(&windowClass))
            return nullptr;
    }
    window = CreateWindowExW(extendedStyle, className, u"", WS_POPUP, 0, 0, 1, 1, Library::Get().Frame(), nullptr,
                             nullptr, nullptr);
    return window;
}

void HideLibraryPopup(HWND window)
{
    if (window && IsWindow(window))
        ShowWindow(window, SW_HIDE);
}

void DestroyLibraryPopup(HWND& window)
{
    if (window && IsWindow(window))
        DestroyWindow(window);
    // Cleared even for a dead window, since Windows reuses handle values.
    window = nullptr;
}

} // namespace tarn
