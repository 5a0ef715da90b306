/*
 * Registers a window class, shows one window of it and paints a centred title with Cairo and
 * Pango. The window procedure turns a close into destruction and destruction into the quit message
 * that ends the message loop. The destructor undoes the constructor's steps in reverse order.
 */
#include "host/app/startup/MainWindow.h"

#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

constexpr char16_t kClassName[] = u"TessaryMainWindow";
constexpr char16_t kTitle[] = u"Tessary";
constexpr int kWidth = 960;
constexpr int kHeight = 640;

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    cairo_t* cairo = windows::CairoOf(context);
    RECT client{};
    GetClientRect(window, &client);

    cairo_set_source_rgb(cairo, 0.13, 0.14, 0.16);
    cairo_paint(cairo);

    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Sans 20");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Tessary", -1);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // Centres the text by its measured size: in a client area 960 wide, a text 200 wide starts at
    // 380.
    cairo_move_to(cairo, (client.right - width) / 2.0, (client.bottom - height) / 2.0);
    cairo_set_source_rgb(cairo, 0.86, 0.87, 0.89);
    pango_cairo_show_layout(cairo, layout);
    // The layout took its own copy of the font description, so this one is freed separately.
    pango_font_description_free(font);
    g_object_unref(layout);

    EndPaint(window, &paint);
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_CLOSE:
        // DestroyWindow sends WM_DESTROY before it returns, so the quit message is posted there
        // and not here.
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

MainWindow::MainWindow()
{
    WNDCLASSW windowClass;
    // Any change of size repaints the whole client area; the centred text would otherwise stay
    // partly at its old place.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);

    window_ = CreateWindowExW(WS_EX_ACCEPTFILES, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                              CW_USEDEFAULT, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
}

MainWindow::~MainWindow()
{
    // The user may have closed the window already, and then the handle no longer names one.
    if (IsWindow(window_))
        DestroyWindow(window_);
    // Comes last, since a class cannot be unregistered while a window of it exists.
    UnregisterClassW(kClassName, nullptr);
}
