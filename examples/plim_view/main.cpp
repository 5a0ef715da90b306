// plim_view [--shot DIR] [SHEET LAYOUT]
// A bar described by a sheet and a layout: its controls follow and write the sheet's cells, and the actions they raise
// are printed. Shows it in a window of the desktop until it is closed; with --shot, draws it offscreen in the dark and
// the light theme, hovered and with one cell changed, as DIR/plim-view-THEME.png.
// Given the files of a sheet and a layout, shows those instead.

#include "libs/svgterse/SVGHandler.h"
#include "libs/torv_layout/TorvLib.h"
#include "libs/torv_layout/UI_Plim.h"
#include "platform/display/DesktopDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace lumoui;
using corvane::operator""_name;

namespace {

// The names of these cells are what the layout's bind, visible and enabled entries refer to, so a
// cell renamed here must be renamed there too.
constexpr const char* kSheet = R"(
sheet view {
    interface:
        show_rulers : true;
        show_guides : false;
        screen_mode : 0;
        zoom_level : "100%";
        presence : true;
        busy : false;
    output:
        enable_zoom <== !busy;
}
)";

// The Normal and Preview toggles share the cell screen_mode with the values 0 and 1, so switching
// one on switches the other off. The zoom pop-up is enabled by an output of the sheet, which the
// busy checkbox drives.
constexpr const char* kLayout = R"(
layout bar {
    column margin: 8 spacing: 8 {
        row id: "bar" spacing: 8 align: fill {
            button id: "home" title: "Home" action: launch_home;
            separator;
            checkbox id: "rulers" title: "Rulers" bind: show_rulers;
            toggle id: "guides" icon: "gear" tooltip: "Guides" bind: show_guides;
            toggle title: "Normal" bind: screen_mode value: 0;
            toggle title: "Preview" bind: screen_mode value: 1;
            separator;
            text title: "Zoom";
            popup id: "zoom" bind: zoom_level items: ["50%", "100%", "200%"] enabled: enable_zoom;
            spacer;
            panel id: "PresencePanel" visible: presence {
                button title: "Share" action: share;
            }
        }
        group title: "Busy" {
            checkbox title: "Work in the background" bind: busy;
            text bind: zoom_level;
        }
    }
}
)";

// Destroying the window posts the quit message that ends the loop in ShowInWindow. Without it the
// program would keep running with no window.
LRESULT ViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Runs the message loop until the window is closed and returns the program's exit code, which is 1
// when there is no desktop or no window.
int ShowInWindow(ui::UI_RootNode& root)
{
    std::unique_ptr<display::Display> desktop;
    try {
        desktop = display::OpenDesktopDisplay();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << "\nWithout a desktop, --shot DIR draws the bar to files.\n";
        return 1;
    }
    static constexpr char16_t kClass[] = u"PlimView";
    WNDCLASSW windowClass{.style = CS_DBLCLKS, .lpfnWndProc = ViewProcedure, .lpszClassName = kClass};
    RegisterClassW(&windowClass);
    const double scale = desktop->Scale();
    const RectF size = root.GetLocalBounds();
    // The root's size is in unscaled units, so it is multiplied by the desktop's scale and rounded
    // up: 720 wide at a scale of 1.5 asks for 1080 pixels.
    HWND window = CreateWindowExW(0, kClass, u"Described bar", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale)), nullptr,
                                  nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    // The host takes a counted pointer, while the caller passes a plain reference. This adds a
    // reference of its own, so the caller's root outlives the host.
    IntrusivePtr<ui::UI_RootNode> held(&root);
    ui::UI_WindowHost host(window, held);
    ShowWindow(window, SW_SHOW);
    MSG message;
    // GetMessageW returns 0 for the quit message and -1 on an error, and both must end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

// Draws the root once in the given theme. The theme and the scale are set on shared objects and
// stay in force after the return.
bool Shoot(ui::UI_RootNode& root, const fs::path& folder, theme::ThemeKind kind)
{
    theme::ThemeManager::Get().SetTheme(kind);
    const float scale = 2;
    root.SetScale(scale);
    const RectF bounds = root.GetLocalBounds();
    // The image is made in pixels, twice the root's size each way, and is told the scale so that
    // painting can go on in unscaled units. A root 720 wide gives 1440 pixels.
    auto image = scrivet::RasterImage::Create(int(std::ceil(bounds.width * scale)),
                                              int(std::ceil(bounds.height * scale)), scale);
    if (!image)
        return false;
    {
        Scrivet context(*image);
        root.Paint(context, bounds);
    }
    const auto path =
        folder / (std::string("plim-view-") + (kind == theme::ThemeKind::kDark ? "dark" : "light") + ".png");
    std::ofstream output(path, std::ios::binary);
    output << scrivet::EncodePNG(image->GetPixels()) << std::flush;
    std::cout << path.string() << '\n';
    // False when the file could not be opened or written, as the flush has already forced the
    // write.
    return bool(output);
}

} // namespace

int main(int count, char** arguments)
{
    std::optional<fs::path> shots;
    std::vector<std::string> files;
    for (int i = 1; i < count; ++i) {
        // A "--shot" with nothing after it falls through to the files, where a count of one leads
        // to the usage message.
        if (std::string_view(arguments[i]) == "--shot" && i + 1 < count)
            shots = arguments[++i];
        else
            files.emplace_back(arguments[i]);
    }
    if (!files.empty() && files.size() != 2) {
        std::cerr << "usage: plim_view [--shot DIR] [SHEET LAYOUT]\n";
        return 2;
    }

    ui::UI_NodeManager::Get(true)->SetSVGHandler(svgterse::SVGHandler::Create());
    std::stringstream sheetText(kSheet);
    std::stringstream layoutText(kLayout);
    if (!files.empty()) {
        // The temporary file stream lives until the end of the statement, long enough for its
        // buffer to be copied. A file that cannot be opened yields an empty text and no error at
        // this point.
        sheetText.str(std::string(std::istreambuf_iterator<char>(std::ifstream(files[0]).rdbuf()), {}));
        layoutText.str(std::string(std::istreambuf_iterator<char>(std::ifstream(files[1]).rdbuf()), {}));
    }
    std::shared_ptr<corvane::sheet_t> sheet;
    IntrusivePtr<lumotorvplim::UI_LUMOPlimRoot> layout;
    lumotorvplim::UI_Plim engine;
    engine.SetActionHandler([](corvane::name_t action, const corvane::any_regular_t&) {
        std::cout << "action " << action.c_str() << '\n';
    });
    try {
        sheet = lumotorvplim::ParseTorvSheetScript(sheetText, files.empty() ? "view.trv" : files[0]);
        // Outputs such as enable_zoom are computed by the update, so they have values by the time
        // the layout binds to them.
        lumotorvplim::UpdateSheet(*sheet);
        layout = engine.ParsePlimScript(layoutText, sheet, files.empty() ? "bar.plm" : files[1]);
    } catch (const corvane::stream_error_t& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    // Each scoped connection ends its watch when destroyed, so the vector has to last as long as
    // the program runs. Being declared after the sheet, it is destroyed before it.
    std::vector<boost::signals2::scoped_connection> watched;
    for (const corvane::name_t cell : {"show_rulers"_name, "busy"_name}) {
        // A sheet given on the command line may lack these cells.
        if (sheet->has_output(cell))
            watched.emplace_back(lumotorvplim::MonitorSheetValue(
                *sheet, cell, [](corvane::name_t name, const corvane::any_regular_t& value) {
                    std::cout << name.c_str() << " is " << (value == corvane::any_regular_t(true) ? "on" : "off")
                              << '\n';
                }));
    }

    auto root = MakeRef<ui::UI_RootNode>();
    const SizeF size = layout->GetPreferredSize();
    // The root is at least 720 by 32, and the layout is then stretched to the root's width. A
    // layout that prefers 500 by 90 gets 720 by 90.
    root->SetBounds({0, 0, std::max(size.width, 720.f), std::max(size.height, 32.f)});
    root->AddChild(layout->GetTopNode());
    layout->PLIMAdjust(0, int(root->GetBounds().width), int(size.height), true);
    if (!shots)
        return ShowInWindow(*root);

    // Busy disables the zoom pop-up through its expression; the pointer rests on the gear toggle.
    if (sheet->has_input("busy"_name)) {
        // The order matters: the cell is set, the update recomputes enable_zoom from it, and only
        // then does the layout run its behavior on the new values.
        lumotorvplim::SetSheetCellValue(*sheet, "busy"_name, true);
        lumotorvplim::UpdateSheet(*sheet);
        layout->RunRootBehavior();
    }
    // The move event puts the toggle into its hovered state without a real pointer. A layout
    // without a node of that id is drawn unhovered.
    if (auto guides = lumotorvplim::FindPlimNodeByID(layout->GetTopNode(), "guides"))
        root->DispatchMouseEvent({.type = ui::MouseEvent::Type::kMove, .position = guides->GetBoundsInRoot().Center()});

    std::error_code ignored;
    fs::create_directories(*shots, ignored);
    bool ok = true;
    // The &= has no short circuit, so the light picture is drawn even when the dark one fails.
    for (const auto kind : {theme::ThemeKind::kDark, theme::ThemeKind::kLight})
        ok &= Shoot(*root, *shots, kind);
    return ok ? 0 : 1;
}
