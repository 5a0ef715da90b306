// The application's hand-over to resize corners: the resize cursor over them, and the resizing of their window. A
// floating palette or document window is resized through the palette library, which lays out what is in it; any
// other window directly.
#include "hostlib/cursors/IResizeCornerHandOver.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>

namespace {

/// No window shrinks below what shows its title strip and a little of what it holds.
constexpr LONG kMinimumWidth = 320;
constexpr LONG kMinimumHeight = 200;

TarnControlRef FloatingGroupOf(HWND window)
{
    TarnControlRef group = nullptr;
    if (!window || TarnWindowGetGroup(window, &group) != kTarnNoError)
        return nullptr;
    return group;
}

class ResizeCornerHandOver final : public CZqUnknown<IResizeCornerHandOver> {
public:
    using CZqUnknown::CZqUnknown;

    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override { return {.cursorID = CursorSpec::kSizeNWSE}; }
    bool LocationAffectsCursor(HRGN) override { return false; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec&) override { }

    SIZE GetResizableSize(HWND window) override
    {
        const HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
        if (!top)
            return {};
        if (const TarnControlRef group = FloatingGroupOf(top)) {
            TarnIntRect bounds{};
            if (TarnWidgetGetGlobalBounds(group, &bounds) != kTarnNoError)
                return {};
            return {bounds.width, bounds.height};
        }
        RECT frame{};
        GetWindowRect(top, &frame);
        return {frame.right - frame.left, frame.bottom - frame.top};
    }

    bool ResizeWindow(HWND window, SIZE size) override
    {
        const HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
        if (!top)
            return false;
        const SIZE wanted{std::max(size.cx, kMinimumWidth), std::max(size.cy, kMinimumHeight)};
        if (wanted == GetResizableSize(top))
            return false;
        if (const TarnControlRef group = FloatingGroupOf(top)) {
            TarnIntRect bounds{};
            TarnWidgetGetGlobalBounds(group, &bounds);
            const TarnRect resized{float(bounds.x), float(bounds.y), float(wanted.cx), float(wanted.cy)};
            return TarnWidgetChangeGlobalBounds(group, &resized) == kTarnNoError;
        }
        return SetWindowPos(top, nullptr, 0, 0, wanted.cx, wanted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
};

constexpr ImplementationOf<IResizeCornerHandOver> kResizeCornerHandOverImpl{"ResizeCornerHandOver"};
REGISTER_IMPLEMENTATION(ResizeCornerHandOver, kResizeCornerHandOverImpl);
const AddIn kHandOverOnApplication{kApplicationBoss, {kResizeCornerHandOverImpl}};

} // namespace
