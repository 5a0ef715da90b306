#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/drag/DockDrag.h"
#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/tarn/view/PaletteTabArea.h"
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

tarn::DocumentTabsView DocumentTabs()
{
    tarn::DocumentTabsView view(Library::Get().tree(), lumoui::theme::CurrentTheme(), Library::Get().TargetDocument());
    if (const auto pointer = Library::Get().pointer)
        view.SetPointer(lumoui::PointF{pointer->x, pointer->y});
    return view;
}

bool ClickDocumentTabs(lumoui::PointF at)
{
    const tarn::DocumentTabsView::Tab tab = DocumentTabs().TabAt(at);
    if (!tab.document)
        return DocumentTabs().IsOnStrip(at);
    if (tab.closeBox.Contains(at)) {
        Library::Get().RequestDocumentClose(*tab.document);
        return true;
    }
    Library::Get().tree().Show(*tab.document);
    Library::Get().ChangeTargetDocument(tab.document);
    return true;
}

/// The host's tab area behind the library's own interface; the widgets go to it as handles.
class HostedTabArea final : public tarn::PaletteTabArea {
public:
    explicit HostedTabArea(const TarnPaletteTabAreaProcs& procs)
        : procs_(procs)
    {
    }

    [[nodiscard]] std::optional<float> TabWidth(const tarn::Widget& palette) const override
    {
        const float width = procs_.tabWidth(procs_.context, Handle(palette));
        return width > 0 ? std::optional<float>(width) : std::nullopt;
    }

    void PaintTabs(lumoui::scrivet::Scrivet& target, const tarn::Widget& group, lumoui::SizeF strip,
                   const tarn::Widget* hilited) const override
    {
        procs_.paintTabs(procs_.context, Handle(group), target, strip.width, strip.height,
                         hilited ? Handle(*hilited) : nullptr);
    }

    [[nodiscard]] std::u16string TipText(const tarn::Widget& group, lumoui::PointF inStrip) const override
    {
        return procs_.tipText(procs_.context, Handle(group), inStrip.x, inStrip.y);
    }

private:
    static void* Handle(const tarn::Widget& widget) { return const_cast<tarn::Widget*>(&widget); }

    TarnPaletteTabAreaProcs procs_;
};

} // namespace

TARNResult TarnWorkspaceSetPaletteTabArea(const TarnPaletteTabAreaProcs* procs)
{
    if (procs && (!procs->tabWidth || !procs->paintTabs || !procs->tipText))
        return kTarnBadParameter;
    tarn::PaletteTabArea::Install(procs ? std::make_unique<HostedTabArea>(*procs) : nullptr);
    return kTarnNoError;
}

TARNResult TarnWorkspacePaintDocks(lumoui::scrivet::Scrivet& target, float originX, float originY, float scale)
{
    if (!(scale > 0))
        return kTarnBadParameter;
    // The docks are laid out in the screen's pixels.
    const auto saved = target.Save();
    target.Scale(1 / scale);
    View().PaintDocked(target, {originX, originY});
    DocumentTabs().Paint(target, {originX, originY});
    TarnRect zone;
    TarnWorkspaceGetDropZone(&zone);
    View().PaintDropZone(target, {zone.left, zone.top, zone.width, zone.height}, {originX, originY});
    return kTarnNoError;
}

bool TarnWorkspaceIsOnDockChrome(float screenX, float screenY)
{
    // The inner edge of a side dock's column resizes the column: a press there is the docks' own.
    return View().IsOnDockChrome({screenX, screenY}) || DocumentTabs().IsOnStrip({screenX, screenY})
           || tarn::DockDrag::DockEdgeAt(Library::Get().tree(), {screenX, screenY});
}

bool TarnWorkspaceClickDocks(float screenX, float screenY)
{
    tarn::Widget* tab = View().TabAt({screenX, screenY});
    if (!tab)
        return ClickDocumentTabs({screenX, screenY});
    Library::Get().tree().Select(*tab);
    return true;
}

bool TarnWorkspaceClickDocumentTabs(float screenX, float screenY)
{
    return ClickDocumentTabs({screenX, screenY});
}

void TarnWorkspaceSetLayoutListener(void (*listener)(void* context), void* context)
{
    Library::Get().SetLayoutListener(listener, context);
}
