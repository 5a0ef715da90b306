// The window object that carries a panel's wrapper. The palette that holds the wrapper floats over the documents, and
// the panel's texts take the theme's panel fonts.
#include "hostlib/window/AbstractWindow.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"
#include "plugin/panels/presentations/api/WindowTheme.h"

namespace {

class PanelWrapperWindow final : public AbstractWindow {
public:
    using AbstractWindow::AbstractWindow;

    [[nodiscard]] bool DoesFloat() const override { return true; }
    void EnsureWindowTheme() override
    {
        if (!IsThemeApplied())
            SetThemeApplied(SetThemeForWindow(Fonts(), kPanelWindowTheme));
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PanelWrapperWindow, kPanelWrapperWindowImpl);
