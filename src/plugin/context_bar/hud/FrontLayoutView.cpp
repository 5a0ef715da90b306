/*
 * Answers where the front layout view lies on the screen, and in which window and at what scale.
 * Every query looks the view up afresh through FindFront, so nothing is cached between calls and
 * all of them fall back under the same conditions.
 */
#include "plugin/context_bar/hud/FrontLayoutView.h"

#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

namespace {

struct Front {
    InterfacePtr<IActiveContext> context;
    HWND window = nullptr;
    float scale = 1;
};

std::optional<Front> FindFront()
{
    auto context = FromSession<IActiveContext>();
    if (!context || !context->GetContextView())
        return std::nullopt;
    const auto* root = context->GetContextRoot();
    const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
    if (!host || !host->GetWindow())
        return std::nullopt;
    // Braces evaluate left to right, so context is already moved from when window and scale are
    // read through host and root.
    return Front{std::move(context), host->GetWindow(), root->GetScale()};
}

/// From the window's layout units to screen pixels.
ZqRect ToScreen(const Front& front, const ZqRect& inWindow)
{
    // The client area's corner is already in screen pixels once converted, so only the rectangle
    // is scaled: origin 100, left 20 and scale 1.5 give 130.
    POINT origin{};
    ClientToScreen(front.window, &origin);
    const ZqReal scale = front.scale;
    return {origin.x + inWindow.left * scale, origin.y + inWindow.top * scale, origin.x + inWindow.right * scale,
            origin.y + inWindow.bottom * scale};
}

} // namespace

namespace FrontLayoutView {

std::optional<ZqRect> GetScreenBounds()
{
    const auto front = FindFront();
    return front ? std::optional(ToScreen(*front, front->context->GetContextViewBounds())) : std::nullopt;
}

std::optional<ZqRect> PasteboardToScreen(const ZqRect& rect)
{
    const auto front = FindFront();
    return front ? std::optional(ToScreen(*front, front->context->PasteboardToWindow(rect))) : std::nullopt;
}

HWND GetWindow()
{
    const auto front = FindFront();
    return front ? front->window : nullptr;
}

float GetScale()
{
    const auto front = FindFront();
    return front ? front->scale : 1.0f;
}

} // namespace FrontLayoutView
