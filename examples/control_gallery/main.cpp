// control_gallery [--shot DIR]
// Lays out every control in one view and checks that none is cut short or overlaps another and that no text is a raw
// string key; then shows the view in a window of the desktop until it is closed. With --shot, instead, draws the view
// offscreen in the dark and the light theme at scales 1, 1.5 and 2, as DIR/gallery-THEME-SCALEx.png, and checks that
// each picture has the theme's ground and ink.

#include "Gallery.h"

#include "libs/svgterse/SVGHandler.h"
#include "platform/display/DesktopDisplay.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string_view>

namespace fs = std::filesystem;
using namespace lumoui;

namespace {

/// The hand of a user on the view: the mouse on a button, the keyboard in a field, a tool tip showing.
void PutInUse(ui::UI_RootNode& root)
{
    if (auto* cancel = root.FindNode("cancel")) {
        const PointF at = cancel->GetBoundsInRoot().Center();
        root.DispatchMouseEvent({.type = ui::MouseEvent::Type::kMove, .position = at});
    }
    if (auto* field = root.FindNode("focused"))
        root.SetFocusedNode(field, ui::FocusReason::kTab);
    if (auto* gear = dynamic_cast<controls::Control*>(root.FindNode("gear")))
        (void)controls::ToolTip::ShowFor(*gear);
}

/// A key that should have been looked up: "$$$/Dialog/OK", "dialog.ok" or "kOKButton".
bool IsRawKey(std::u16string_view text)
{
    const std::string utf8(text.begin(), text.end());
    static const std::regex key(R"(^(\$\$\$/.*|[a-z]+(\.[A-Za-z_]+)+|k[A-Z][A-Za-z0-9]*)$)");
    return std::regex_match(utf8, key);
}

/// Premultiplied 0xAARRGGBB of an opaque colour.
std::uint32_t PixelOf(ColorRGBA color)
{
    const auto channel = [](float value) { return std::uint32_t(std::lround(value * 255)); };
    return 0xFF000000u | channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
}

/// The ground shows at the corner, and the theme's ink covers a fair part of the picture: text and icons were drawn.
bool LooksDrawn(const scrivet::RasterImage& image, const theme::Theme& theme)
{
    const int width = int(image.GetSize().width * image.GetScale());
    const int height = int(image.GetSize().height * image.GetScale());
    if (image.GetPixel(0, 0) != PixelOf(theme.Color(theme::ColorRole::kBackground)))
        return false;
    const auto ink = PixelOf(theme.Color(theme::ColorRole::kText));
    long inked = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            inked += image.GetPixel(x, y) == ink;
    }
    // Text of one colour covers whole pixels only in its stems: a quarter of a percent at scale 1 is plenty.
    return inked * 500 > long(width) * height;
}

std::string ShotName(theme::ThemeKind kind, float scale)
{
    std::string number = scale == std::floor(scale) ? std::to_string(int(scale)) : "1.5";
    return std::string("gallery-") + (kind == theme::ThemeKind::kDark ? "dark" : "light") + "-" + number + "x.png";
}

bool Shoot(ui::UI_RootNode& root, const fs::path& folder, theme::ThemeKind kind, float scale)
{
    theme::ThemeManager::Get().SetTheme(kind);
    root.SetScale(scale);
    const RectF bounds = root.GetLocalBounds();
    auto image = scrivet::RasterImage::Create(int(std::ceil(bounds.width * scale)),
                                              int(std::ceil(bounds.height * scale)), scale);
    if (!image)
        return false;
    {
        Scrivet context(*image);
        root.Paint(context, bounds);
    }
    if (!LooksDrawn(*image, theme::CurrentTheme())) {
        std::cerr << ShotName(kind, scale) << ": the theme's ground or ink is missing\n";
        return false;
    }
    const auto path = folder / ShotName(kind, scale);
    std::ofstream output(path, std::ios::binary);
    output << scrivet::EncodePNG(image->GetPixels()) << std::flush;
    if (!output) {
        std::cerr << path.string() << ": cannot be written\n";
        return false;
    }
    std::cout << path.string() << '\n';
    return true;
}

LRESULT GalleryProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int ShowInWindow(ui::UI_RootNode& root)
{
    std::unique_ptr<display::Display> desktop;
    try {
        desktop = display::OpenDesktopDisplay();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << "\nWithout a desktop, --shot DIR draws the gallery to files.\n";
        return 1;
    }
    static constexpr char16_t kClass[] = u"ControlGallery";
    WNDCLASSW windowClass{.style = CS_DBLCLKS, .lpfnWndProc = GalleryProcedure, .lpszClassName = kClass};
    RegisterClassW(&windowClass);
    const double scale = desktop->Scale();
    const RectF size = root.GetLocalBounds();
    HWND window = CreateWindowExW(0, kClass, u"Control gallery", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale)), nullptr,
                                  nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    IntrusivePtr<ui::UI_RootNode> held(&root);
    ui::UI_WindowHost host(window, held);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace

int main(int count, char** arguments)
{
    std::optional<fs::path> shots;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--shot" && i + 1 < count) {
            shots = arguments[++i];
        } else {
            std::cerr << "usage: control_gallery [--shot DIR]\n";
            return 2;
        }
    }

    ui::UI_NodeManager::Get(true)->SetSVGHandler(svgterse::SVGHandler::Create());
    auto gallery = gallery::BuildGallery();
    int status = 0;
    for (const auto& problem : gallery::FindLayoutProblems(*gallery.root)) {
        std::cerr << "layout: " << problem << '\n';
        status = 1;
    }
    for (const auto& text : gallery.texts) {
        if (IsRawKey(text)) {
            std::cerr << "a raw key is shown: " << std::string(text.begin(), text.end()) << '\n';
            status = 1;
        }
    }
    if (!shots)
        return status ? status : ShowInWindow(*gallery.root);

    PutInUse(*gallery.root);
    std::error_code reportedOnWrite;
    fs::create_directories(*shots, reportedOnWrite);
    for (const auto kind : {theme::ThemeKind::kDark, theme::ThemeKind::kLight}) {
        for (const float scale : {1.f, 1.5f, 2.f}) {
            if (!Shoot(*gallery.root, *shots, kind, scale))
                status = 1;
        }
    }
    return status;
}
