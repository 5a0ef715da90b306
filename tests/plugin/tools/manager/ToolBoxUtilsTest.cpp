/*
 * Checks how the toolbox helper enables and disables tool buttons for a view class, and how the
 * active tool moves off a disabled button. Each stub tool class carries both the tool and its
 * button view, so a button is reached by querying the tool. A filter on the session decides which
 * views suit the pen, and a stub panel manager reports the toolbox as shown for as long as a
 * global pointer to its panel is set.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/ToolMarkers.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "tests/plugin/tools/manager/ToolManagerFixture.h"
#include "tests/support/StubPanelMgr.h"

namespace tool_tests {
namespace {

inline constexpr ClassID kPointer{7300};
/// Under the pointer tool, and only for view class 2.
inline constexpr ClassID kPen{7301};
inline constexpr std::int32_t kPenViews = 2;

/// A toolbox button that only keeps whether it takes clicks.
class ButtonView final : public CZqUnknown<IControlView> {
public:
    using CZqUnknown::CZqUnknown;

    void SetWidgetID(WidgetID) override { }
    [[nodiscard]] WidgetID GetWidgetID() const override { return {}; }
    [[nodiscard]] ZqRect GetFrame() const override { return {}; }
    void Show(bool) override { }
    [[nodiscard]] bool IsVisible() const override { return true; }
    void Enable(bool enable, bool) override { enabled_ = enable; }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }
    void SetFrame(const ZqRect&, bool) override { }
    void Resize(ZqPoint, bool) override { }
    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override { return dimensions; }
    void Invalidate(bool) override { }
    [[nodiscard]] ZqPoint ConvertToWindow(ZqPoint local) const override { return local; }
    [[nodiscard]] ZqPoint ConvertFromWindow(ZqPoint inWindow) const override { return inWindow; }

private:
    // Buttons start enabled, so a disabled one has been turned off by a call.
    bool enabled_ = true;
};

/// A tool with a button; the pen has a restricting option.
class ButtonTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    // Both tool classes share this implementation, so the object's class decides: the pen answers
    // true for 64 alone and the pointer for no flag.
    [[nodiscard]] bool HasFlag(uint32_t flag) const override { return GetClass(this) == kPen && flag == 64; }
};

/// The session's answer of which tools suit a view class: the pen suits its own.
class PenViewsFilter final : public CZqUnknown<IViewClassToolFilter> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] IZqUnknown* QueryToolForViewClass(std::int32_t viewClass, ClassID toolClass) const override
    {
        if (viewClass != kPenViews || toolClass != kPen)
            return nullptr;
        // The result carries its own reference, which the caller releases. Null means that the
        // tool does not suit the view.
        AddRef();
        return const_cast<PenViewsFilter*>(this);
    }
};

/// A panel manager that knows one panel, the toolbox, shown while `gToolBox` is set.
IControlView* gToolBox = nullptr;

class ToolBoxOnlyPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;

    // Known and shown are the same here: clearing the global makes the panel vanish from all four
    // queries.
    IControlView* GetPanelFromWidgetID(WidgetID widget) override { return GetVisiblePanelFromWidgetID(widget); }
    IControlView* GetVisiblePanelFromWidgetID(WidgetID widget) override
    {
        // The pointer is lent without an added reference; the fixture keeps the panel alive.
        return widget == WidgetID{4353} ? gToolBox : nullptr;
    }
    bool HasPanelWithWidgetID(WidgetID widget) override { return GetVisiblePanelFromWidgetID(widget); }
    bool IsPanelWithWidgetIDShown(WidgetID widget) override { return GetVisiblePanelFromWidgetID(widget); }
};

const BossClass kPointerClass{kPointer, {Implementation<ButtonTool>(), Implementation<ButtonView>()}};
const BossClass kPenClass{kPen, {Implementation<ButtonTool>(), Implementation<ButtonView>()}};
const BossClass kToolBoxPanelClass{IdFromName<ClassID>("TestToolBoxPanelBoss"), {Implementation<ButtonView>()}};
const BossClass kPanelsClass{kPanelMgrBoss, {Implementation<ToolBoxOnlyPanels>()}};
// Adds the filter to the session's existing class instead of defining a new one.
const AddIn kFilterOnSession{kSessionBoss, {Implementation<PenViewsFilter>()}};

/// The pointer tool with the pen under it, the pen active, the toolbox shown.
class ToolBoxButtonsTest : public ToolManagerTest {
protected:
    ToolBoxButtonsTest()
    {
        Add(kPointer, 10);
        // The third argument puts the pen under the pointer tool. Both tools are added before the
        // setup call.
        Add(kPen, 20, kPointer);
        tools_->Setup();
        // The pen starts active, so that disabling its button forces a change of tool.
        tools_->SetActiveTool(toolBox_->QueryToolByClass(kPen), kLayoutType);
        gToolBox = toolBoxPanel_.get();
    }
    // Runs before the members are destroyed, so the global is cleared while the panel still
    // exists.
    ~ToolBoxButtonsTest() override { gToolBox = nullptr; }

    [[nodiscard]] bool Enabled(ClassID toolClass)
    {
        // Works only for tools whose class also has a control view, as the result is used without
        // a null check.
        return InterfacePtr<IControlView>(toolBox_->QueryToolByClass(toolClass).get())->IsEnabled();
    }

    Utils<IToolBoxUtils> toolBox_;
    InterfacePtr<IControlView> toolBoxPanel_ = CreateObject<IControlView>(kToolBoxPanelClass.bossClass);
};

TEST_F(ToolBoxButtonsTest, AViewThatASubToolDoesNotSuitDisablesItsButtonAndLeavesItForAnEnabledTool)
{
    ASSERT_EQ(tools_->GetNumSubTools(), 1);
    // View class 1 is not the pen's class 2, so the filter returns null for the pen. It would
    // return null for the pointer too, but that tool reports no restricting option and stays
    // enabled.
    toolBox_->EnableToolsForViewClass(1);
    EXPECT_FALSE(Enabled(kPen));
    EXPECT_TRUE(Enabled(kPointer));
    EXPECT_EQ(Active(), kPointer) << "the first enabled tool takes over";
    EXPECT_FALSE(toolBox_->IsToolEnabled(toolBox_->QueryToolByClass(kPen)));
    // The pen's button is still disabled at this point, so a true answer can only come from the
    // toolbox being gone.
    gToolBox = nullptr;
    EXPECT_TRUE(toolBox_->IsToolEnabled(toolBox_->QueryToolByClass(kPen))) << "with no toolbox shown, every tool is";
    gToolBox = toolBoxPanel_.get();

    toolBox_->EnableToolsForViewClass(kPenViews);
    EXPECT_TRUE(Enabled(kPen)) << "the filter lets the pen into its views";
    // Turned off by hand behind the helper's back: if the repeated call did its work again, the
    // filter would let the pen in and the button would come back on.
    InterfacePtr<IControlView>(toolBox_->QueryToolByClass(kPen).get())->Enable(false, true);
    toolBox_->EnableToolsForViewClass(kPenViews);
    EXPECT_FALSE(Enabled(kPen)) << "the same view class again changes nothing";
}

} // namespace
} // namespace tool_tests
