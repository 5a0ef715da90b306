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
    return PaletteView(Library::Get().tree(), lumoui::theme::CurrentTheme());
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
