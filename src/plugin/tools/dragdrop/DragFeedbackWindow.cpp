#include "plugin/tools/dragdrop/DragFeedbackWindow.h"

#include "platform/display/Region.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Painting.h"
#include "platform/windows/Regions.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t kClassName[] = u"FrontisDragFeedback";
/// See-through enough that what lies under a dragged image stays readable.
constexpr BYTE kImageOpacity = 170;
/// How much of the accent colour tints a dragged image's inside.
constexpr float kImageTint = 0.4f;
/// The band of a highlight, in pixels at 96 dots an inch.
constexpr int kHighlightBand = 3;

int ScreenScaled(int pixels)
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return std::max(1, static_cast<int>(std::lround(pixels * (dpi > 0 ? dpi / 96.0 : 1.0))));
}

/// The pixels of `shape` within `width` of its edge.
display::Region EdgeOf(const display::Region& shape, int width)
{
    display::Region inside = shape;
    for (const display::Point step : {display::Point{width, 0}, {-width, 0}, {0, width}, {0, -width}})
        inside &= shape.MovedBy(step);
    display::Region edge = shape;
    edge -= inside;
    return edge;
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (cairo_t* cairo = windows::CairoOf(context)) {
        const auto& theme = lumoui::theme::CurrentTheme();
        lumoui::scrivet::Scrivet target(cairo, 1);
        RECT client{};
        GetClientRect(window, &client);
        // The window's shape is the feedback, in the accent colour. A dragged image is a tint edged in the colour
        // itself, so that each of its parts stands out from what it passes over.
        const lumoui::RectF whole{0, 0, static_cast<float>(client.right), static_cast<float>(client.bottom)};
        const auto accent = theme.Color(lumoui::theme::ColorRole::kAccent);
        const display::Region* shape = windows::WindowShapeOf(window);
        if (!shape
            || GetWindowLongPtrW(window, GWLP_USERDATA)
                   != static_cast<LONG_PTR>(DragFeedbackWindow::Look::kDragImage)) {
            target.FillRect(whole, accent);
        } else {
            target.FillRect(whole, lumoui::scrivet::kWhite);
            target.FillRect(whole, accent.Faded(kImageTint));
            for (const display::Rect& rect : EdgeOf(*shape, ScreenScaled(1)).Rects())
                target.FillRect({static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                                 static_cast<float>(rect.height)},
                                accent);
        }
    }
    EndPaint(window, &paint);
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    Paint(window);
    return 0;
}

bool RegisterFeedbackClass()
{
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

/// The band just inside the box of `region`; the whole box when it is too small to have an inside.
HRGN HighlightBand(HRGN region)
{
    RECT box{};
    GetRgnBox(region, &box);
    HRGN outer = CreateRectRgnIndirect(&box);
    const int band = ScreenScaled(kHighlightBand);
    if (box.right - box.left <= 2 * band || box.bottom - box.top <= 2 * band)
        return outer;
    HRGN inner = CreateRectRgn(box.left + band, box.top + band, box.right - band, box.bottom - band);
    CombineRgn(outer, outer, inner, RGN_DIFF);
    DeleteObject(inner);
    return outer;
}

} // namespace

DragFeedbackWindow::~DragFeedbackWindow()
{
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

HWND DragFeedbackWindow::EnsureWindow()
{
    if (window_ && IsWindow(window_))
        return window_;
    if (!RegisterFeedbackClass())
        return nullptr;
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_LAYERED,
                              kClassName, u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!window_)
        return nullptr;
    SetWindowLongPtrW(window_, GWLP_USERDATA, static_cast<LONG_PTR>(look_));
    if (look_ == Look::kDragImage)
        SetLayeredWindowAttributes(window_, 0, kImageOpacity, LWA_ALPHA);
    return window_;
}

void DragFeedbackWindow::Show(HRGN region, POINT origin)
{
    HRGN shape = look_ == Look::kTargetHighlight ? HighlightBand(region) : region;
    if (shape != region)
        DeleteObject(region);
    RECT box{};
    const HWND window = EnsureWindow();
    if (!window || GetRgnBox(shape, &box) == NULLREGION || box.right <= box.left || box.bottom <= box.top) {
        DeleteObject(shape);
        Hide();
        return;
    }
    offset_ = {box.left, box.top};
    OffsetRgn(shape, -box.left, -box.top);
    SetWindowPos(window, HWND_TOPMOST, origin.x + offset_.x, origin.y + offset_.y, box.right - box.left,
                 box.bottom - box.top, SWP_NOACTIVATE);
    // The window owns its shape from here on.
    SetWindowRgn(window, shape, FALSE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    InvalidateRect(window, nullptr, FALSE);
}

void DragFeedbackWindow::MoveTo(POINT origin)
{
    if (IsShown())
        SetWindowPos(window_, HWND_TOPMOST, origin.x + offset_.x, origin.y + offset_.y, 0, 0,
                     SWP_NOACTIVATE | SWP_NOSIZE);
}

void DragFeedbackWindow::Hide()
{
    if (IsShown())
        ShowWindow(window_, SW_HIDE);
}

bool DragFeedbackWindow::IsShown() const
{
    return window_ && IsWindow(window_) && IsWindowVisible(window_);
}
