// The window object of a document window that the palette library shows. The library frames and places the window,
// so it has no frame box of its own on the screen; its fonts are the theme's document-window fonts.
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/window/AbstractWindow.h"
#include "plugin/panels/presentations/api/WindowTheme.h"

namespace {

class TarnHostedDocumentWindow final : public AbstractWindow {
public:
    using AbstractWindow::AbstractWindow;

    [[nodiscard]] RECT GetFrameBBox() const override { return kEmptySysRect; }
    void EnsureWindowTheme() override
    {
        if (!IsThemeApplied())
            SetThemeApplied(SetThemeForWindow(Fonts(), kDocumentWindowTheme));
    }
};

constexpr ImplementationOf<IWindow> kTarnHostedDocumentWindowImpl{91359};
REGISTER_IMPLEMENTATION(TarnHostedDocumentWindow, kTarnHostedDocumentWindowImpl);
const AddIn kWindowOnPresentations{kDocumentPresentationBoss, {kTarnHostedDocumentWindowImpl}};

} // namespace
