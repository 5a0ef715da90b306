#pragma once

// A session with a database, the palette library on an offscreen display, and panels whose wrappers have windows of
// their own, for the panel manager's tests.

#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

inline constexpr auto kTestPanelBoss = IdFromName<ClassID>("TestPanelBoss");

class PanelMgrTest : public testing::Test {
protected:
    PanelMgrTest();
    ~PanelMgrTest() override;

    /// A panel of that size in the database, not yet adopted.
    InterfacePtr<IControlView> MakePanel(std::uint32_t widget, float width = 200, float height = 300);
    /// Makes and adopts a panel; its action is its widget id plus 1000.
    InterfacePtr<IControlView> Adopt(std::uint32_t widget, PaletteRefType type = PaletteRefType::kTabPanelContainer,
                                     const char* name = "Panel");
    /// A second manager on the same database, as the next run of the program has.
    PanelMgr& NextRun();

    [[nodiscard]] PanelMgr& Manager() { return *manager_; }
    [[nodiscard]] const PanelEntry* EntryOf(std::uint32_t widget) const;
    [[nodiscard]] static ActionID ActionOf(std::uint32_t widget) { return ActionID{widget + 1000}; }

    display::OffscreenDisplay display_;
    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TESTPANL"});
    PanelMgr* manager_ = nullptr;
    InterfacePtr<IPrivatePanelMgr> next_;
};

/// The application's keyboard focus as the tests set it: a holder in a window, and the releases asked of it, each
/// of which takes the focus from its holder.
struct TestKeyFocus {
    static inline lumoui::ui::UI_Node* holder = nullptr;
    static inline HWND window = nullptr;
    /// What each release was told: whether the window keeps the system's focus.
    static inline std::vector<bool> releases;
    /// A holder that keeps the focus whatever the release, as a control that takes it back at once does.
    static inline bool stubborn = false;
};

/// Runs a callback whenever the palette library sends `kind` to `widget`'s handlers, while it lives, as the plug-in's
/// own handlers of the library's events may call back into the panel manager.
class WhileTarnSends {
public:
    WhileTarnSends(TarnControlRef widget, TarnHostEventType kind, std::function<void()> during);
    ~WhileTarnSends();
    WhileTarnSends(const WhileTarnSends&) = delete;
    WhileTarnSends& operator=(const WhileTarnSends&) = delete;

    /// The widget that stands for the whole workspace, to which the library sends the events of widgets added.
    [[nodiscard]] static TarnControlRef Workspace();

private:
    static std::int32_t OnEvent(TarnHostEventType kind, void* callRef, void* self, TarnDictionary arguments);

    std::function<void()> during_;
    TarnHostEventTarget target_ = nullptr;
};
