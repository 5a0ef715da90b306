#pragma once

#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Windows.h"
#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"
#include "tests/support/ClickWidget.h"
#include "tests/support/PumpMessages.h"
#include "tests/support/StubTouchWSUtils.h"

#include <functional>
#include <optional>

/// The touch workspace as the preferences meet it: there, unless a test takes it away.
class TestTouchWSUtils final : public StubTouchWSUtils {
public:
    using StubTouchWSUtils::StubTouchWSUtils;
    [[nodiscard]] bool IsTouchWorkspaceRelevant() const override { return available; }
    static inline bool available = true;
};

/// A running session whose preference panels are chosen from the menus over a document window on the offscreen
/// display, and answered by the hands.
class PreferencesPanelTest : public PreferencesTest {
protected:
    PreferencesPanelTest()
    {
        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        owner_ = CreateWindowExW(0, kClass, u"Layout", WS_OVERLAPPEDWINDOW, 40, 40, 900, 700, nullptr, nullptr, nullptr,
                                 nullptr);
        ShowWindow(owner_, SW_SHOW);
        StartMenus();
    }
    ~PreferencesPanelTest() override
    {
        TestTouchWSUtils::available = true;
        DialogWindow::SetRunListener({});
        menus_.reset();
        DestroyWindow(owner_);
        UnregisterClassW(kClass, nullptr);
    }

    void StartMenus()
    {
        FromApplication<IDialogManager>()->SetOwnerWindow(owner_);
        menus_.emplace();
        const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("PreferencesPanelStartupBoss"));
        ASSERT_TRUE(startup);
        startup->Startup();
    }

    void RestartSession()
    {
        menus_.reset();
        Restart();
        StartMenus();
    }

    /// Chooses the menu item; once its panel is up, the hands do their part.
    void OpenPanel(const char* titles, const std::function<void()>& input)
    {
        bool opened = false;
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            if (!running)
                return;
            opened = true;
            dialog_ = FromApplication<IDialogManager>()->GetFrontDialog();
            Settle();
            input();
            dialog_.reset();
        });
        EXPECT_EQ(menus_->menus.ChooseByTitles(titles), kSuccess);
        DialogWindow::SetRunListener({});
        EXPECT_TRUE(opened);
    }

    void Settle() { PumpMessages(display_); }

    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        return dialog_->GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
    }

    /// Clicks the middle of the widget, where it is on the screen at its root's scale.
    void Click(WidgetID widget)
    {
        ClickWidget(hands_, *dialog_, widget);
        Settle();
    }

    static constexpr char16_t kClass[] = u"PreferencesPanelOwner";
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    std::optional<ApplicationMenus> menus_;
    InterfacePtr<IDialog> dialog_;
};
