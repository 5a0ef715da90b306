/*
 * Looks up a point on the screen, in pixels, for a node's id or for a text. One helper walks the
 * visible top-level windows from front to back and stops at the first answer; another, built on
 * it, also enters the windows inside each. Ids are looked for in the node trees that these windows
 * host, texts first in title bars and then in labels. Nothing is kept between calls, so a point
 * holds only while the windows stay where they are.
 */
#include "host/app/driver/ScreenTargets.h"

#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <functional>
#include <vector>

std::vector<HWND> ScreenTargets::VisibleWindowsFrontToBack()
{
    std::vector<HWND> windows;
    // The callback must be a plain function pointer, so the lambda captures nothing and the list
    // travels through the LPARAM. EnumWindows returns only after the last callback, so the local
    // vector outlives its use.
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            // FALSE would end the enumeration at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> ScreenTargets::WindowAndWithin(HWND window)
{
    // The window itself comes first, then its descendants at every depth. Hidden ones are
    // included, so callers test visibility themselves.
    std::vector<HWND> windows{window};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

namespace {

using ScreenTargets::VisibleWindowsFrontToBack;

std::optional<display::Point> FirstFound(const std::function<std::optional<display::Point>(HWND)>& find)
{
    for (const HWND window : VisibleWindowsFrontToBack()) {
        if (const auto point = find(window))
            return point;
    }
    return std::nullopt;
}

std::u16string TitleOf(HWND window)
{
    // One more than the length, for the null that GetWindowTextW writes; resizing to the count it
    // returns drops that again. A window without a title gives an empty string.
    std::u16string title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    return title;
}

POINT ClientOrigin(HWND window)
{
    POINT origin{};
    ClientToScreen(window, &origin);
    return origin;
}

/// The first visible label in the tree that reads `text` exactly.
const lumoui::ui::UI_Node* LabelReading(const lumoui::ui::UI_Node& node, const std::u16string& text)
{
    // A hidden node ends the search of its whole branch.
    if (!node.IsVisibleInTree())
        return nullptr;
    if (const auto* label = dynamic_cast<const lumoui::controls::Label*>(&node); label && label->GetText() == text)
        return &node;
    for (const auto& child : node.GetChildren()) {
        if (const auto* found = LabelReading(*child, text))
            return found;
    }
    return nullptr;
}

std::optional<display::Point> CentreOf(HWND window, const lumoui::ui::UI_WindowHost& host,
                                       const lumoui::ui::UI_Node& node)
{
    // The tree is laid out in units of the root's scale; the screen is in pixels.
    const auto centre = node.GetBoundsInRoot().Scaled(host.GetRoot().GetScale()).Center();
    // The root's origin is taken as the corner of the client area, not of the frame. With a scale
    // of 1.5, a centre at (100, 20) becomes (150, 30), and a client area at (200, 100) puts it at
    // (350, 130).
    const POINT origin = ClientOrigin(window);
    return display::Point{origin.x + static_cast<int>(std::lround(centre.x)),
                          origin.y + static_cast<int>(std::lround(centre.y))};
}

/// As FirstFound, looking in each window and then in the windows within it, where panels are hosted.
std::optional<display::Point> FirstFoundWithin(const std::function<std::optional<display::Point>(HWND)>& find)
{
    return FirstFound([&find](HWND window) -> std::optional<display::Point> {
        // All windows within one top-level window are tried before the next one behind it, so the
        // front window's panels win.
        for (const HWND shown : ScreenTargets::WindowAndWithin(window)) {
            if (const auto point = find(shown))
                return point;
        }
        return std::nullopt;
    });
}

} // namespace

namespace {

/// The first node with the id that shows: a hidden one of that id, as a tool's button in a place of a bar that shows
/// another tool, is passed over.
lumoui::ui::UI_Node* ShownNodeWithId(lumoui::ui::UI_Node& node, std::string_view id)
{
    if (!node.IsVisible())
        return nullptr;
    // A node is tested before its children, so the outermost of several with the same id is found.
    if (node.GetNodeId() == id)
        return &node;
    for (const auto& child : node.GetChildren())
        if (auto* found = ShownNodeWithId(*child, id))
            return found;
    return nullptr;
}

} // namespace

std::optional<display::Point> ScreenTargets::FindNode(std::string_view id)
{
    return FirstFoundWithin([id](HWND window) -> std::optional<display::Point> {
        const auto* host = lumoui::ui::UI_WindowHost::FromWindow(window);
        auto* node = host ? ShownNodeWithId(host->GetRoot(), id) : nullptr;
        // The search down the tree tests each node by itself; the window may still be hidden,
        // since child windows are listed whether they show or not.
        if (!node || !node->IsVisibleInTree() || !IsWindowVisible(window))
            return std::nullopt;
        return CentreOf(window, *host, *node);
    });
}

std::optional<display::Point> ScreenTargets::FindText(std::string_view text)
{
    const std::u16string wanted = lumocore::ToUTF16(text);
    const auto title = FirstFound([&wanted](HWND window) -> std::optional<display::Point> {
        RECT bounds{};
        GetWindowRect(window, &bounds);
        const POINT client = ClientOrigin(window);
        // Only a window with a strip above its client area has a title bar to point at. With
        // bounds from 200 to 800 across and a top of 100, a client area that starts at 130 gives
        // (500, 115).
        if (TitleOf(window) == wanted && client.y > bounds.top)
            return display::Point{(bounds.left + bounds.right) / 2, (bounds.top + client.y) / 2};
        return std::nullopt;
    });
    // A title wins over a label of the same text, even over one in a window further to the front.
    if (title)
        return title;
    // Panels are hosted in windows of their own within the frame.
    const auto labelIn = [&wanted](HWND window) -> std::optional<display::Point> {
        const auto* host = lumoui::ui::UI_WindowHost::FromWindow(window);
        const auto* label = host && IsWindowVisible(window) ? LabelReading(host->GetRoot(), wanted) : nullptr;
        // A label is found only where there is a host, so the host can be dereferenced here.
        return label ? CentreOf(window, *host, *label) : std::nullopt;
    };
    return FirstFoundWithin(labelIn);
}
