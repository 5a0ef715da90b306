#include "tests/plugin/panels/PanelMgrFixture.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/windows/Windows.h"
#include "plugin/panels/api/IPlatformWindowNode.h"
#include "plugin/panels/api/TarnSetup.h"

#include <algorithm>

namespace {

constexpr char16_t kWrapperClass[] = u"TestPanelWrapper";

/// Stands for the container that a palette adopts: a node with a window of its own.
class WindowNode final : public lumoui::ui::UI_Node, public IPlatformWindowNode {
public:
    WindowNode()
    {
        static const ATOM registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = DefWindowProcW;
            windowClass.lpszClassName = kWrapperClass;
            return RegisterClassW(&windowClass);
        }();
        (void)registered;
        window_ =
            CreateWindowExW(0, kWrapperClass, nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    ~WindowNode() override { DestroyWindow(window_); }

    HWND GetPlatformWindow(bool) override { return window_; }

private:
    HWND window_ = nullptr;
};

/// The wrapper's node, made with the wrapper.
class WrapperNode final : public CZqUnknown<IHostedWidgetNode> {
public:
    explicit WrapperNode(IZqUnknown* boss)
        : CZqUnknown(boss)
        , node_(lumoui::IntrusivePtr<lumoui::ui::UI_Node>(new WindowNode))
    {
    }

    void SetNode(lumoui::IntrusivePtr<lumoui::ui::UI_Node> node) override { node_ = std::move(node); }
    [[nodiscard]] lumoui::ui::UI_Node* GetNode() const override { return node_.get(); }
    void SetMuted(bool muted) override { muted_ = muted; }
    [[nodiscard]] bool IsMuted() const override { return muted_; }

private:
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node_;
    bool muted_ = false;
};

const BossClass kTestWrapper{
    kPanelWrapperBoss, {kControlViewImpl, Implementation<WrapperNode>(), kWidgetParentImpl, kPanelControlDataImpl}};
const BossClass kTestPanel{kTestPanelBoss,
                           {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl}};

} // namespace

PanelMgrTest::PanelMgrTest()
{
    const TarnInitParameters parameters;
    TarnInitialize(&parameters);
    TarnThemeInstallVorelleTheme();
    context_.SetSingletonSource(
        [this](ClassID bossClass) { return dataBase_->Instantiate(dataBase_->NewUID(bossClass)); });
    const auto manager = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    manager_ = dynamic_cast<PanelMgr*>(manager.get());
}

PanelMgrTest::~PanelMgrTest()
{
    DefaultTabGroup() = {};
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
    manager_->AdoptPanel(type, panel, false, ZqString::Literal(name), ActionOf(widget), {}, 0, 0, {}, {});
    return panel;
}

PanelMgr& PanelMgrTest::NextRun()
{
    next_ = InterfacePtr<IPrivatePanelMgr>(dataBase_->Instantiate(dataBase_->NewUID(kPanelMgrBoss)).get());
    return *dynamic_cast<PanelMgr*>(next_.get());
}

const PanelEntry* PanelMgrTest::EntryOf(std::uint32_t widget) const
{
    const auto& entries = manager_->GetEntries();
    const auto found = std::ranges::find(entries, WidgetID{widget}, &PanelEntry::widgetID);
    return found != entries.end() ? &*found : nullptr;
}
