#include "hostlib/actions/CActionComponent.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "plugin/feedback/aboutbox/AboutBoxContent.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"

namespace {

bool IsCommandKeyPressed()
{
    return GetKeyState(VK_CONTROL) < 0;
}

void OpenComponentInformation()
{
    const auto dialogs = FromApplication<IDialogManager>();
    if (const auto dialog =
            dialogs ? dialogs->CreateNewDialog(kFrontisPluginID, kAppInfoView) : InterfacePtr<IDialog>{})
        dialog->Open();
}

/// Help > About: the about box, or with Ctrl held the component information.
class AboutMenuComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        ASSERT_MSG(action == kAboutAction, "bogus actionID - I don't know what to do!");
        if (IsCommandKeyPressed()) {
            OpenComponentInformation();
            return;
        }
        ShowAboutBox(MainWindow());
    }

private:
    static HWND MainWindow()
    {
        const auto window = FromApplication<IWindow>();
        return window ? window->GetSysWindow() : nullptr;
    }
};

} // namespace

REGISTER_IMPLEMENTATION(AboutMenuComponent, kAboutMenuComponentImpl);
