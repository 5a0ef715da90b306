// palette_layout --shot DIR
// Lays out a frame as the palette library arranges it: a control bar on top, a toolbar on the left, a right dock
// with two tab groups and a pane collapsed to icons, one of whose palettes is open beside it, and a floating palette,
// all with dummy content. Draws it in the dark and the light theme as DIR/palettes-THEME.png, and checks that no two
// palettes shown in one dock overlap and that each is within its size limits.

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace lumoui;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// Creates a palette at least 120 by 80 in the given tab group. One size serves for several of the
// size arguments, and the one left at zero is passed as none.
TarnLeafControlRef AddPalette(TarnControlRef group, const char16_t* title, TarnSize size)
{
    const TarnSize minimum{120, 80}, none{};
    TarnLeafControlRef palette = nullptr;
    TarnPaletteCreate(group, 0, title, &minimum, &size, &none, &size, &size, nullptr, true, &palette);
    return palette;
}

// Palettes added to the same group share it as tabs, so a palette that must show beside another
// needs a group of its own.
TarnControlRef AddGroup(TarnControlRef pane)
{
    TarnControlRef group = nullptr;
    TarnTabGroupCreate(pane, nullptr, &group);
    return group;
}

// Builds from the outside in, because each create call hands back the handle that the next one
// takes as its parent: dock, then pane, then group, then palette. The control bar and the toolbar
// are instead created on their own and moved into place afterwards. LayoutHolds counts the
// palettes that show, so a change here may need a change there.
void BuildWorkspace()
{
    TarnControlRef top = nullptr, row = nullptr, left = nullptr, right = nullptr, floating = nullptr;
    TarnDockCreate(TarnDockLocation_Top, 4, &top);
    TarnControlBarPaneCreate(top, nullptr, &row);
    TarnLeafControlRef bar = nullptr;
    TarnControlBarCreate(&bar);
    // Minimum, preferred and maximum height are all 36, which PaintFields relies on to centre its
    // fields.
    const TarnSize barMinimum{200, 36}, barSize{880, 36}, barMaximum{0, 36};
    TarnControlBarChangeSizes(bar, &barMinimum, &barSize, &barMaximum);
    TarnWidgetMove(bar, row, nullptr);

    TarnDockCreate(TarnDockLocation_Left, 3, &left);
    TarnLeafControlRef toolbar = nullptr;
    const TarnSize toolbarSize{48, 360};
    TarnToolbarCreate(&toolbarSize, &toolbar);
    TarnWidgetMove(toolbar, left, nullptr);

    TarnDockCreate(TarnDockLocation_Right, 3, &right);
    TarnControlRef iconic = nullptr, expanded = nullptr;
    TarnTabPaneCreate(right, nullptr, TarnTabPaneMode_Iconic, &iconic);
    TarnTabPaneCreate(right, nullptr, TarnTabPaneMode_Expanded, &expanded);
    const TarnControlRef pages = AddGroup(expanded);
    AddPalette(pages, u"Pages", {260, 300});
    AddPalette(pages, u"Layers", {260, 300});
    AddPalette(AddGroup(expanded), u"Properties", {260, 260});
    const TarnControlRef icons = AddGroup(iconic);
    AddPalette(icons, u"Swatches", {220, 240});
    const TarnLeafControlRef stroke = AddPalette(icons, u"Stroke", {220, 200});
    AddPalette(icons, u"Character", {220, 240});
    // Stroke belongs to the iconic pane, so showing it opens it as that pane's flyout.
    // PaintDummyContent and LayoutHolds both treat a flyout differently from a docked palette.
    TarnWidgetShow(stroke);

    TarnDockCreate(TarnDockLocation_Floating, 3, &floating);
    TarnControlRef floatingPane = nullptr;
    TarnTabPaneCreate(floating, nullptr, TarnTabPaneMode_Expanded, &floatingPane);
    AddPalette(AddGroup(floatingPane), u"Info", {240, 150});
    const tarn::Bounds frame = tarn::Library::Get().FrameBounds();
    // The bounds are global, so the frame's own corner is added to keep the palette at the same
    // place inside the frame wherever the frame lies.
    const TarnRect placed{frame.left + 380, frame.top + 470, 260, 190};
    TarnWidgetChangeGlobalBounds(floating, &placed);
    TarnLeafControlRef document = nullptr;
    TarnDocumentCreate(nullptr, u"Untitled-1", &document);
}

/// Rows of a list, as a panel of layers or pages shows.
void PaintDummyContent(scrivet::Scrivet& target, const tarn::Widget& palette, PointF origin, const theme::Theme& theme)
{
    // A flyout's bounds take in a tab strip at its top, so its rows start one tab height lower.
    const float tab = tarn::Library::Get().tree().TabHeight();
    // The enclosing pane is used without a test for null. This holds as long as palettes are only
    // created in the group of a tab pane, as BuildWorkspace does.
    const bool flyout = tarn::Tree::Enclosing(palette, tarn::WidgetKind::kTabPane)->flyout == &palette;
    RectF area{palette.bounds.left - origin.x + 8, palette.bounds.top - origin.y + 8 + (flyout ? tab : 0),
               palette.bounds.width - 16, 22};
    const auto& font = theme.CompactFontFor(theme::FontRole::kSmall);
    // Rows are 22 high, 26 apart, and stop 8 short of the bottom. A docked palette 150 high fits
    // five: the fifth ends at 8 + 4 * 26 + 22 = 134, within 142, and a sixth would end at 160.
    for (int row = 0; area.y + area.height <= palette.bounds.Bottom() - origin.y - 8 && row < 8; ++row) {
        if (row == 1)
            target.FillRect(area, theme.Color(theme::ColorRole::kSelection), 2);
        target.FillRect({area.x + 4, area.y + 5, 12, 12}, theme.Color(theme::ColorRole::kAccent), 2);
        // The number is a single character counted up from '1', which works because the loop stops
        // at eight rows.
        const std::u16string label = palette.title + u" " + static_cast<char16_t>(u'1' + row);
        target.DrawText(label, {area.x + 24, area.y, area.width - 28, area.height}, font,
                        theme.Color(theme::ColorRole::kText));
        area.y += 26;
    }
}

// Fills the area and centres a white page in it. Like the other painters, it subtracts the origin
// to turn global bounds into image coordinates.
void PaintDocument(scrivet::Scrivet& target, const tarn::Bounds& area, PointF origin, const theme::Theme& theme)
{
    const RectF local{area.left - origin.x, area.top - origin.y, area.width, area.height};
    target.FillRect(local, theme.Color(theme::ColorRole::kBackground));
    // Leaves 40 above and below the page. An area 800 high gives a page 720 high and 720 * 0.707 =
    // 509 wide.
    const float pageHeight = local.height - 80;
    const RectF page{local.x + (local.width - pageHeight * 0.707f) / 2, local.y + 40, pageHeight * 0.707f, pageHeight};
    target.FillRect(page, {1, 1, 1, 1});
    target.FrameRect(page, theme.Color(theme::ColorRole::kOutline));
}

/// The fields of a control bar: a label and a value each.
void PaintFields(scrivet::Scrivet& target, const tarn::Widget& bar, PointF origin, const theme::Theme& theme)
{
    const auto& font = theme.CompactFontFor(theme::FontRole::kSmall);
    // Each field takes 112: 16 for the label, 80 for the box and 16 of gap. The last box ends 16 +
    // 3 * 112 + 96 = 448 from the bar's left edge, and nothing here checks that against the bar's
    // width. Vertically, 7 + 22 + 7 fills the height of 36.
    float left = bar.bounds.left - origin.x + 16;
    const float top = bar.bounds.top - origin.y + 7;
    for (const char16_t* label : {u"X", u"Y", u"W", u"H"}) {
        target.DrawText(label, {left, top, 14, 22}, font, theme.Color(theme::ColorRole::kDisabledText));
        const RectF field{left + 16, top, 80, 22};
        target.FillRect(field, theme.Color(theme::ColorRole::kBackground), 3);
        target.FrameRect(field, theme.Color(theme::ColorRole::kOutline), 3);
        target.DrawText(u"12 mm", {field.x + 6, field.y, field.width - 12, field.height}, font,
                        theme.Color(theme::ColorRole::kText));
        left += 112;
    }
}

// Draws up to eight buttons, the first one checked, and stops at the toolbar's bottom. At a height
// of 360 all eight fit, as the last ends at 18 + 7 * 40 + 32 = 330. The 8 at the left centres a
// button of 32 in a width of 48.
void PaintTools(scrivet::Scrivet& target, const tarn::Widget& toolbar, PointF origin, const theme::Theme& theme)
{
    float top = toolbar.bounds.top - origin.y + 18;
    for (int tool = 0; tool < 8 && top + 32 <= toolbar.bounds.Bottom() - origin.y; ++tool, top += 40) {
        const RectF button{toolbar.bounds.left - origin.x + 8, top, 32, 32};
        if (tool == 0)
            target.FillRect(button, theme.Color(theme::ColorRole::kCheckedFill), 3);
        target.FrameRect({button.x + 9, button.y + 9, 14, 14}, theme.Color(theme::ColorRole::kText), 2, 1.5f);
    }
}

/// No two palettes shown in one dock overlap, and each lies within its limits.
bool LayoutHolds()
{
    const tarn::Tree& tree = tarn::Library::Get().tree();
    std::vector<const tarn::Widget*> shown;
    // A tab hidden behind another is not effectively visible and drops out here. The open flyout
    // is left out too, since it is not laid out among the docked palettes.
    for (const tarn::Widget* widget : tree.Descendants(tree.Root()))
        if (widget->Is(tarn::WidgetKind::kPalette) && tree.IsEffectivelyVisible(*widget)
            && tarn::Tree::Enclosing(*widget, tarn::WidgetKind::kTabPane)->flyout != widget)
            shown.push_back(widget);
    for (const tarn::Widget* one : shown) {
        if (!one->limits.Holds({one->bounds.width, one->bounds.height})) {
            std::cerr << "a palette breaks its size limits\n";
            return false;
        }
        // Only palettes of the same dock are compared, so the floating one may lie over the
        // others.
        for (const tarn::Widget* other : shown)
            if (one != other
                && tarn::Tree::Enclosing(*one, tarn::WidgetKind::kDock)
                       == tarn::Tree::Enclosing(*other, tarn::WidgetKind::kDock)
                && one->bounds.Overlaps(other->bounds)) {
                std::cerr << "two palettes overlap\n";
                return false;
            }
    }
    // The three are the front tab of the group of Pages and Layers, then Properties and Info.
    // Without the count, a layout that showed nothing would pass.
    return shown.size() == 3;
}

// Paints the frame's content in one theme and writes it as a PNG. The workspace must be laid out
// before, as the bounds are only read here.
bool Shoot(const fs::path& folder, theme::ThemeKind kind, const tarn::Bounds& content)
{
    const theme::Theme& theme = theme::Theme::Of(kind);
    const PointF origin{content.left, content.top};
    auto image = scrivet::RasterImage::Create(int(content.width), int(content.height));
    if (!image)
        return false;
    {
        // The target lives in a block of its own, so it is gone before the pixels are read for the
        // PNG.
        scrivet::Scrivet target(*image);
        const tarn::Tree& tree = tarn::Library::Get().tree();
        // Later painting covers earlier: the document lies at the bottom, the palettes come over
        // it, and their contents come last.
        PaintDocument(target, tree.DocumentArea(), origin, theme);
        tarn::PaletteView(tree, theme).Paint(target, origin);
        for (const tarn::Widget* widget : tree.Descendants(tree.Root())) {
            if (!tree.IsEffectivelyVisible(*widget))
                continue;
            if (widget->Is(tarn::WidgetKind::kPalette))
                PaintDummyContent(target, *widget, origin, theme);
            else if (widget->Is(tarn::WidgetKind::kToolbar))
                PaintTools(target, *widget, origin, theme);
            else if (widget->Is(tarn::WidgetKind::kControlBar))
                PaintFields(target, *widget, origin, theme);
        }
    }
    const auto path =
        folder / (std::string("palettes-") + (kind == theme::ThemeKind::kDark ? "dark" : "light") + ".png");
    std::ofstream output(path, std::ios::binary);
    // The flush brings a failed write to light before the stream is tested. A file that could not
    // be opened fails the same test.
    output << scrivet::EncodePNG(image->GetPixels()) << std::flush;
    if (!output) {
        std::cerr << path.string() << ": cannot be written\n";
        return false;
    }
    std::cout << path.string() << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string_view(argv[1]) != "--shot") {
        std::cerr << "usage: palette_layout --shot DIR\n";
        return 2;
    }
    const fs::path folder = argv[2];
    // The error is not looked at here: if the folder is missing, Shoot fails to write its file and
    // reports that.
    std::error_code error;
    fs::create_directories(folder, error);

    display::OffscreenDisplay display;
    const RECT bounds{0, 0, kWidth, kHeight};
    HWND frame = nullptr;
    if (TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame) != kTARNNoError)
        return 1;
    TarnInitParameters parameters;
    parameters.applicationFrame = frame;
    TarnInitialize(&parameters);
    TarnThemeInstallVorelleTheme();
    BuildWorkspace();
    // Bounds are read from here on, by the check as well as by the pictures, so the layout has to
    // come first.
    TarnWorkspacePerformLayout();

    const tarn::Bounds content = tarn::Library::Get().FrameBounds();
    // The check only sets the result, so the pictures are still drawn when it fails and can show
    // what went wrong.
    const bool holds = LayoutHolds();
    const bool shot =
        Shoot(folder, theme::ThemeKind::kDark, content) && Shoot(folder, theme::ThemeKind::kLight, content);
    // The library was given the frame at the start, so it is shut down before the frame is
    // destroyed.
    TarnTerminate();
    TARNWidgetDestroy(frame);
    return holds && shot ? 0 : 1;
}
