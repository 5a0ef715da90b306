// The window object of a document window that the palette library shows. The library frames and places the window,
// so it has no frame box of its own on the screen; its fonts are the theme's document-window fonts.
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/window/AbstractWindow.h"
#include "platform/lumo/theme/ThemeLookup.h"
#include "plugin/panels/presentations/api/WindowTheme.h"

bool SetThemeForWindow(std::array<InterfaceFontInfo, 2>& fonts, int theme)
{
    lm_utils::ThemeFonts faces;
    std::int16_t plain = 0;
    std::int16_t emphasis = 0;
    if (!lm_utils::GetThemeData(theme, faces, plain, emphasis))
        return false;
    const ZqString name = ZqString::Literal(faces.GetFontName(0));
    const auto size = static_cast<std::int32_t>(faces.GetFontSize(0));
    fonts = {InterfaceFontInfo{name, size, static_cast<InterfaceFontStyle>(plain)},
             InterfaceFontInfo{name, size, static_cast<InterfaceFontStyle>(emphasis)}};
    return true;
}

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
