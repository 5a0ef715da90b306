#pragma once

// An application whose main window is a touch window, and a session whose objects live in a session file, so that a
// test can close it, open it again and see what was kept.

#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/app/AppInitArgs.h"
#include "platform/lumo/app/OS_AppBase.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/app/Workspace.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

class TouchTestWorkspace final : public nalu::workspace::Workspace {
public:
    void CreateMainWindow() override
    {
        auto window = lumocore::MakeRef<lumoworkspace::workspace::TouchTopLevelWindow>(
            *this, lumoworkspace::workspace::TopLevelWindowArgs{}, true, 0u);
        window->SetBounds({0, 0, 1000, 700});
        ChildPushBack(window);
    }
};

class TouchTestApp final : public nalu::app::OS_AppBase {
public:
    int RunMainLoop() override { return 0; }
    std::u16string GetAppName() const override { return u"Test"; }
    std::u16string GetAppVersionString() const override { return u"1.0"; }
    std::u16string GetAppMajorVersionString() const override { return u"1.0"; }
    std::u16string GetCompanyName() const override { return u"Test"; }
    std::u16string GetAppBuildString() const override { return u"1"; }

protected:
    lumocore::IntrusivePtr<nalu::workspace::Workspace> CreateWorkspace() override
    {
        return lumocore::MakeRef<TouchTestWorkspace>();
    }
    bool InitApplication(nalu::app::AppInitArgs&) override { return true; }
    void TerminateApplication() override { }
};

/// The touch window of a running application, and a session on a file.
class TouchTest : public testing::Test {
protected:
    TouchTest()
    {
        nalu::app::AppInitArgs args;
        app_.Initialize(args, u"", true);
        session_.Open(folder_.Path() / "session");
    }
    ~TouchTest() override
    {
        if (session_.IsOpen())
            session_.Close();
        app_.Terminate();
    }

    /// Saves the session and opens it again, as a new start does.
    void Restart()
    {
        session_.Close();
        session_.Open(folder_.Path() / "session");
    }

    [[nodiscard]] lumoworkspace::workspace::TouchTopLevelWindow& Window() const
    {
        return dynamic_cast<lumoworkspace::workspace::TouchTopLevelWindow&>(*app_.GetWorkspace()->GetMainWindow());
    }

    TempFolder folder_;
    TouchTestApp app_;
    SessionOnFile session_;
};
