/*
 * Starts the palette library and one panel manager for each test, makes panels for it, and lets a
 * test run a callback while the library sends an event. The constructor starts the library before
 * it asks for the manager, which comes from the test's own database; the destructor drops the
 * objects before it ends the library. The key focus that the application reports is kept in static
 * members of TestKeyFocus, which outlive a test, so the constructor resets them.
 */
#include "tests/plugin/panels/PanelMgrFixture.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPlatformWindowNode.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/PanelIconProvider.h"

#include <algorithm>

namespace {

// Wrappers are the real ones, with a window of their own that the palettes adopt.
const BossClass kTestPanel{kTestPanelBoss,
                           {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl,
                            kPanelIconProviderImpl, kTextControlDataImpl}};

// Holds no state of its own: it answers from TestKeyFocus, so a test can change the focus without
// finding this object.
class TestKeyFocusArbiter final : public CZqUnknown<IKeyFocusArbiter> {
public:
    using CZqUnknown::CZqUnknown;

    void SuspendKeyFocus(bool /*suspend*/) override { }
    [[nodiscard]] bool IsKeyFocusSuspended() const override { return false; }
    [[nodiscard]] lumoui::ui::UI_Node* GetFocusOwner() const override { return TestKeyFocus::holder; }
    [[nodiscard]] HWND GetFocusOwnerWindow() const override
    {
        // A window left set after a release is not reported, because the holder decides.
        return TestKeyFocus::holder ? TestKeyFocus::window : nullptr;
    }
    void ReleaseFocus(bool keepWindow) override
    {
        // Recorded before the holder is looked at, so a release that a stubborn holder ignores is
        // counted too.
        TestKeyFocus::releases.push_back(keepWindow);
        if (!TestKeyFocus::stubborn)
            TestKeyFocus::holder = nullptr;
    }
};

const AddIn kKeyFocusOnApplication{kApplicationBoss, {Implementation<TestKeyFocusArbiter>()}};

} // namespace

PanelMgrTest::PanelMgrTest()
{
    TestKeyFocus::holder = nullptr;
    TestKeyFocus::window = nullptr;
    TestKeyFocus::releases.clear();
    TestKeyFocus::stubborn = false;
    const TarnInitParameters parameters;
    TarnInitialize(&parameters);
    TarnThemeInstallVorelleTheme();
    context_.SetSingletonSource(
        [this](ClassID bossClass) { return dataBase_->Instantiate(dataBase_->NewUID(bossClass)); });
    // The local reference ends with the constructor and manager_ owns nothing, so the pointer is
    // good only while the singleton is held elsewhere.
    const auto manager = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    manager_ = dynamic_cast<PanelMgr*>(manager.get());
}

PanelMgrTest::~PanelMgrTest()
{
    // This state lives outside the fixture, and the next test must not start with a tab group of a
    // library that has ended.
    DefaultTabGroup() = {};
    // Members are destroyed only after this body, which would be after TarnTerminate, so the
    // second manager is let go by hand.
    next_.reset();
    context_.ReleaseObjects();
    RemoveAllTarnEventHandlers();
    TarnTerminate();
}

InterfacePtr<IControlView> PanelMgrTest::MakePanel(std::uint32_t widget, float width, float height)
{
    const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kTestPanelBoss)).get());
    panel->SetWidgetID(WidgetID{widget});
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
    node->SetBounds({0, 0, width, height});
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
    return panel;
}

InterfacePtr<IControlView> PanelMgrTest::Adopt(std::uint32_t widget, PaletteRefType type, const char* name)
{
    auto panel = MakePanel(widget);
    // The third argument is whether the panel is resizable: panels made here start fixed.
    manager_->AdoptPanel(type, panel, false, ZqString::Literal(name), ActionOf(widget), {}, 0, 0, {}, {});
    return panel;
}

PanelMgr& PanelMgrTest::NextRun()
{
    // Each call replaces the manager of the call before, so a reference from an earlier call must
    // not be used again.
    next_ = InterfacePtr<IPrivatePanelMgr>(dataBase_->Instantiate(dataBase_->NewUID(kPanelMgrBoss)).get());
    return *dynamic_cast<PanelMgr*>(next_.get());
}

const PanelEntry* PanelMgrTest::EntryOf(std::uint32_t widget) const
{
    const auto& entries = manager_->GetEntries();
    // The result points into the manager's own list, so look it up again after a call that may add
    // or sort entries.
    const auto found = std::ranges::find(entries, WidgetID{widget}, &PanelEntry::widgetID);
    return found != entries.end() ? &*found : nullptr;
}

WhileTarnSends::WhileTarnSends(TarnControlRef widget, TarnHostEventType kind, std::function<void()> during)
    : during_(std::move(during))
{
    // The library keeps this object's address as the handler's data, which is why the class can't
    // be copied.
    TarnWidgetGetHostEventTarget(widget, &target_);
    const TarnHostEventHandler handler{this, OnEvent};
    TarnHostEventInstallHandler(target_, &handler, 1, &kind);
}

WhileTarnSends::~WhileTarnSends()
{
    // The target of a widget that has gone is gone with it, and the library then refuses the removal.
    const TarnHostEventHandler handler{this, OnEvent};
    // The same pair of object and function that was installed names the handler to remove.
    TarnHostEventRemoveHandler(target_, &handler);
}

TarnControlRef WhileTarnSends::Workspace()
{
    TarnControlRef workspace = nullptr;
    TarnGetWorkspaceTarget(&workspace);
    return workspace;
}

std::int32_t WhileTarnSends::OnEvent(TarnHostEventType, void*, void* self, TarnDictionary)
{
    static_cast<WhileTarnSends*>(self)->during_();
    return kTarnEventNotHandled;
}
