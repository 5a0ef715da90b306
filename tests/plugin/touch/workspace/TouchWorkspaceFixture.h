#pragma once

// The workspaces of a running session, as the workspace tests have them, in an application whose main window is a
// touch window with a native window on the offscreen display, and with the session's usage log noted.

#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "platform/lumo/app/OS_AppBase.h"
#include "platform/lumo/app/TouchInput.h"
#include "platform/lumo/app/Workspace.h"
#include "tests/plugin/workspaces/workspaces/WorkspaceFixture.h"
#include "tests/support/NotedUsage.h"

#include <string>
#include <vector>

/// An application of the framework with a touch main window and nothing else.
class TouchWorkspaceApp final : public nalu::app::OS_AppBase {
public:
    int RunMainLoop() override { return 0; }
    std::u16string GetAppName() const override { return u"Tessary"; }
    std::u16string GetAppVersionString() const override { return u"1.0"; }
    std::u16string GetAppMajorVersionString() const override { return u"1.0"; }
    std::u16string GetCompanyName() const override { return u"Corvane"; }
    std::u16string GetAppBuildString() const override { return u"1"; }

protected:
    lumocore::IntrusivePtr<nalu::workspace::Workspace> CreateWorkspace() override;
};

class TouchWorkspaceTest : public WorkspaceTest {
protected:
    TouchWorkspaceTest();
    ~TouchWorkspaceTest() override;

    [[nodiscard]] ITouchWSSwitcher& Switcher() { return *switcher_; }
    [[nodiscard]] ITouchWSUtils& Touch() { return *touch_; }
    [[nodiscard]] HWND MainWindow() const { return mainWindow_; }
    /// The touch window's containers, by name, with "+" before those that show.
    [[nodiscard]] std::vector<std::string> Containers() const;
    /// The modes that the session workspace announced, in order.
    std::vector<std::int32_t> announced_;

private:
    TouchWorkspaceApp app_;
    HWND mainWindow_ = nullptr;
    InterfacePtr<ITouchWSSwitcher> switcher_;
    Utils<ITouchWSUtils> touch_;
    InterfacePtr<IObserver> modeListener_;
};
