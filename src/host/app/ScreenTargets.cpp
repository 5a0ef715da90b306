#include "host/app/ScreenTargets.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

std::vector<HWND> VisibleWindowsFrontToBack()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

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

} // namespace

std::optional<display::Point> ScreenTargets::FindNode(std::string_view id)
{
    return FirstFound([id](HWND window) -> std::optional<display::Point> {
        const auto* host = lumoui::ui::UI_WindowHost::FromWindow(window);
        auto* node = host ? host->GetRoot().FindNode(id) : nullptr;
        if (!node || !node->IsVisibleInTree())
            return std::nullopt;
        // The tree is laid out in units of the root's scale; the screen is in pixels.
        const auto centre = node->GetBoundsInRoot().Scaled(host->GetRoot().GetScale()).Center();
        const POINT origin = ClientOrigin(window);
        return display::Point{origin.x + static_cast<int>(std::lround(centre.x)),
                              origin.y + static_cast<int>(std::lround(centre.y))};
    });
}

std::optional<display::Point> ScreenTargets::FindText(std::string_view text)
{
    const std::u16string wanted = lumocore::ToUTF16(text);
    return FirstFound([&wanted](HWND window) -> std::optional<display::Point> {
        RECT bounds{};
        GetWindowRect(window, &bounds);
        const POINT client = ClientOrigin(window);
        if (TitleOf(window) != wanted || client.y <= bounds.top)
            return std::nullopt;
        return display::Point{(bounds.left + bounds.right) / 2, (bounds.top + client.y) / 2};
    });
}
