// The tool-change suite of an empty selection, with the host's hook, a layout view and the object it shows.

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Seen {
    bool listening = true;
    std::vector<std::string> calls;
    int32_t targetMode = 0;
    uint32_t toolFlags = 0;
};

Seen& State()
{
    static Seen seen;
    return seen;
}

constexpr UID kCurrentObject{42};

class TestTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    bool HasFlag(uint32_t flag) const override { return (State().toolFlags & flag) == flag; }
};

class TestHook final : public CZqUnknown<IToolChangeHookUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsListening() const override { return State().listening; }
    void PointerToolChosen() override { State().calls.emplace_back("hook pointer"); }
    void OtherToolChosen() override { State().calls.emplace_back("hook other"); }
};

constexpr auto kViewBoss = IdFromName<ClassID>("ToolChangeView");
constexpr auto kSpreadBoss = IdFromName<ClassID>("ToolChangeSpread");

class TestAccess final : public CZqUnknown<ISelectionAccessUtils> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZqUnknown> QueryViewObject(const IZqUnknown* view) override
    {
        return view ? CreateObject<IZqUnknown>(kSpreadBoss) : nullptr;
    }
    InterfacePtr<IZqUnknown> QueryTargetInterface(const IZqUnknown* target, ZqIID iid) override
    {
        return InterfacePtr<IZqUnknown>(target, iid);
    }
};

class ViewData final : public CZqUnknown<ILayoutViewData> {
public:
    using CZqUnknown::CZqUnknown;

    UID GetCurrentObject() const override { return kCurrentObject; }
    IDataBase* GetDataBase() const override { return nullptr; }
};

class TargetMode final : public CZqUnknown<IToolTargetMode> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t GetMode() const override { return State().targetMode; }
    void SetMode(int32_t mode) override
    {
        State().targetMode = mode;
        State().calls.push_back("mode " + std::to_string(mode));
    }
};

class Marking final : public CZqUnknown<IItemMarkingSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void MarkItems(const UIDList& items, int32_t how, int32_t options) override
    {
        State().calls.push_back("mark " + std::to_string(ToNumber(items.At(0))) + ' ' + std::to_string(how) + ' '
                                + std::to_string(options));
    }
};

const BossClass kDefault{IdFromName<ClassID>("ToolChangeDefaultCSB"), {kToolChangeSuiteDefaultCSBImpl}};
const BossClass kTool{IdFromName<ClassID>("ToolChangeTool"), {Implementation<TestTool>()}};
const BossClass kView{kViewBoss, {Implementation<ViewData>(), Implementation<TargetMode>()}};
const BossClass kSpread{kSpreadBoss, {Implementation<Marking>()}};
const AddIn kUtilities{kUtilsBoss, {Implementation<TestHook>(), Implementation<TestAccess>()}};

class ToolChangeSuiteDefaultCSBTest : public testing::Test {
protected:
    ToolChangeSuiteDefaultCSBTest() { State() = {}; }
    ~ToolChangeSuiteDefaultCSBTest() override
    {
        SetFeatureSet(before_.featureSet);
        State() = {};
    }

    static void SetFeatureSet(uint16_t code)
    {
        ZqLocaleId locale = WLocaleSetting::GetLocale();
        locale.featureSet = code;
        WLocaleSetting::SetLocale(locale);
    }
    static std::vector<std::string> Calls() { return std::exchange(State().calls, {}); }

    ExecutionContext context_;
    ZqLocaleId before_ = WLocaleSetting::GetLocale();
    InterfacePtr<IToolChangeSuite> suite_ = CreateObject<IToolChangeSuite>(IdFromName<ClassID>("ToolChangeDefaultCSB"));
    InterfacePtr<ITool> tool_ = CreateObject<ITool>(IdFromName<ClassID>("ToolChangeTool"));
    InterfacePtr<IZqUnknown> view_ = CreateObject<IZqUnknown>(kViewBoss);
};

TEST_F(ToolChangeSuiteDefaultCSBTest, APointerToolTellsTheHookAndPutsTheViewInTheModeOfAToolChange)
{
    State().toolFlags = ITool::kPointerFlag;
    suite_->ToolChanged(tool_.get(), view_.get());
    EXPECT_THAT(Calls(), ElementsAre("hook pointer", "mode 2"));
    // Already in that mode: it is left alone.
    suite_->ToolChanged(tool_.get(), view_.get());
    EXPECT_THAT(Calls(), ElementsAre("hook pointer"));

    State().toolFlags = 0;
    suite_->ToolChanged(tool_.get(), view_.get());
    suite_->ToolChanged(nullptr, view_.get());
    EXPECT_THAT(Calls(), ElementsAre("hook other", "hook other"));

    State().listening = false;
    suite_->ToolChanged(tool_.get(), view_.get());
    suite_->ToolChangedForSelection(tool_.get(), nullptr);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ToolChangeSuiteDefaultCSBTest, OnlyAToolOnTheCurrentObjectMarksItAndOnlyInSomeProducts)
{
    State().listening = false;
    const struct {
        uint32_t flags;
        uint16_t featureSet;
        bool marks;
    } cases[] = {
        {ITool::kCurrentObjectFlag, 0x0100, true},
        {ITool::kCurrentObjectFlag, 0xFF07, true},
        {ITool::kCurrentObjectFlag, 0x0200, false},
        {ITool::kCurrentObjectFlag, 0x0001, false},
        {0, 0x0100, false},
    };
    for (const auto& c : cases) {
        State().toolFlags = c.flags;
        SetFeatureSet(c.featureSet);
        suite_->ToolChanged(tool_.get(), view_.get());
        EXPECT_EQ(Calls(), c.marks ? std::vector<std::string>{"mark 42 0 0"} : std::vector<std::string>{})
            << std::hex << c.featureSet;
    }
    // Without a view there is nothing to mark.
    State().toolFlags = ITool::kCurrentObjectFlag;
    SetFeatureSet(0x0100);
    suite_->ToolChanged(tool_.get(), nullptr);
    EXPECT_THAT(Calls(), IsEmpty());
}

} // namespace
