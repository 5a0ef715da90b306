#pragma once

// The workspaces as the user meets them: the panel manager with three panels, one floating, the Window > Workspace
// menu of a running session, its dialogs on the offscreen display, and alerts answered as the test says.

#include "hostlib/base/FileUtils.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/PumpMessages.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class WorkspaceTest : public PanelMgrTest {
protected:
    WorkspaceTest();
    ~WorkspaceTest() override;

    /// Two panels in a group at the right edge, the third floating at 300, 200.
    void Arrange();
    [[nodiscard]] IPaletteWorkspace& Workspaces() { return *workspaces_; }
    [[nodiscard]] std::filesystem::path UserFolder() const { return profile_.Path() / "Workspaces"; }
    [[nodiscard]] bool HasFile(const std::string& name) const { return std::filesystem::exists(UserFolder() / name); }
    [[nodiscard]] std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& text) const;

    /// Where the floating palette of panel 103 stands, and a place to move it to.
    [[nodiscard]] std::pair<std::int32_t, std::int32_t> FloatingPosition();
    void MoveFloating(std::int32_t x, std::int32_t y);

    /// The titles of Window > Workspace as the menu shows them, a check mark before the checked one.
    [[nodiscard]] std::vector<std::string> MenuTitles();
    ErrorCode Choose(const std::string& titles);
    /// Chooses the item; once its dialog is up, `input` does the user's part.
    void ChooseWithDialog(const std::string& titles, const std::function<void()>& input);
    /// Types into the focused field, replacing what it holds, and presses OK.
    void TypeNameAndConfirm(const std::u16string& name);
    void Click(WidgetID widget);
    void Settle() { PumpMessages(display_); }
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const;

    /// What alerts said, translated, and the buttons the next ones answer with (then the first).
    std::vector<std::string> alerts_;
    std::vector<std::int32_t> answers_;
    InterfacePtr<IDialog> dialog_;
    display::InputInjector hands_{display_};

private:
    TempFolder profile_;
    HWND owner_ = nullptr;
    std::optional<ApplicationMenus> menus_;
    InterfacePtr<IStartupShutdownService> menuStartup_;
    InterfacePtr<IPaletteWorkspace> workspaces_;
    std::vector<InterfacePtr<IControlView>> panels_;
    CAlert::Presenter presenter_;
    CAlert::DialogPresenter dialogPresenter_;
};
