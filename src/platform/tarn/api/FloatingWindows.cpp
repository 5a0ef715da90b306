#include "platform/tarn/api/FloatingWindows.h"

#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/Painting.h"
#include "platform/windows/Windows.h"

#include <cmath>

namespace tarn {

namespace {

constexpr char16_t kClassName[] = u"TARNFloatingPalette";

void PaintFloating(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    Library& library = Library::Get();
    cairo_t* cairo = windows::CairoOf(context);
    if (const Widget* dock = library.FloatingDockOf(window); dock && cairo) {
        lumoui::scrivet::Scrivet target(cairo, 1);
        PaletteView(library.tree(), lumoui::theme::CurrentTheme())
            .PaintFloatingDock(target, *dock, {dock->bounds.left, dock->bounds.top});
    }
    EndPaint(window, &paint);
}

LRESULT FloatingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PaintFloating(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterFloatingClass()
{
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = FloatingProcedure;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

int Whole(float value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

std::vector<const Widget*> FloatingWindows::Sync(const Tree& tree, HWND owner)
{
    std::vector<const Widget*> made;
    for (const Widget* child : tree.Root().children) {
        if (!child->Is(WidgetKind::kDock) || child->location != DockLocation::kFloating)
            continue;
        HWND& window = windows_[child];
        if (!window || !IsWindow(window)) {
            RegisterFloatingClass();
            window = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, u"", WS_POPUP, 0, 0, 1, 1, owner, nullptr, nullptr,
                                     nullptr);
            if (window)
                made.push_back(child);
        }
        if (!window)
            continue;
        const Bounds& bounds = child->bounds;
        if (!tree.IsEffectivelyVisible(*child) || bounds.IsEmpty()) {
            ShowWindow(window, SW_HIDE);
            continue;
        }
        SetWindowPos(window, nullptr, Whole(bounds.left), Whole(bounds.top), Whole(bounds.width), Whole(bounds.height),
                     SWP_NOACTIVATE);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        InvalidateRect(window, nullptr, FALSE);
    }
    return made;
}

HWND FloatingWindows::WindowOf(const Widget& dock) const
{
    const auto found = windows_.find(&dock);
    return found == windows_.end() ? nullptr : found->second;
}

const Widget* FloatingWindows::DockOf(HWND window) const
{
    for (const auto& [dock, own] : windows_)
        if (own == window)
            return dock;
    return nullptr;
}

void FloatingWindows::Forget(const Widget& dock)
{
    const auto found = windows_.find(&dock);
    if (found == windows_.end())
        return;
    if (IsWindow(found->second))
        DestroyWindow(found->second);
    windows_.erase(found);
}

void FloatingWindows::Clear()
{
    for (const auto& [dock, window] : windows_)
        if (IsWindow(window))
            DestroyWindow(window);
    windows_.clear();
}

} // namespace tarn
