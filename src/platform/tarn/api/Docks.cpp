#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/view/PaletteView.h"

using tarn::Library;
using tarn::PaletteView;

namespace {

PaletteView View()
{
    PaletteView view(Library::Get().tree(), lumoui::theme::CurrentTheme());
    if (const auto pointer = Library::Get().pointer)
        view.SetPointer(lumoui::PointF{pointer->x, pointer->y});
    return view;
}

} // namespace

TARNResult TarnWorkspacePaintDocks(lumoui::scrivet::Scrivet& target, float originX, float originY, float scale)
{
    if (!(scale > 0))
        return kTarnBadParameter;
    // The docks are laid out in the screen's pixels.
    const auto saved = target.Save();
    target.Scale(1 / scale);
    View().PaintDocked(target, {originX, originY});
    TarnRect zone;
    TarnWorkspaceGetDropZone(&zone);
    View().PaintDropZone(target, {zone.left, zone.top, zone.width, zone.height}, {originX, originY});
    return kTarnNoError;
}

bool TarnWorkspaceIsOnDockChrome(float screenX, float screenY)
{
    return View().IsOnDockChrome({screenX, screenY});
}

bool TarnWorkspaceClickDocks(float screenX, float screenY)
{
    tarn::Widget* tab = View().TabAt({screenX, screenY});
    if (!tab)
        return false;
    Library::Get().tree().Select(*tab);
    return true;
}

void TarnWorkspaceSetLayoutListener(void (*listener)(void* context), void* context)
{
    Library::Get().SetLayoutListener(listener, context);
}
