/*
 * Drives the tool manager through registration, setup, switching and a restart, then through the
 * toolbox utility and the set-tool command. Doubles added to the application and the utilities
 * record what the code under test sends out: extension events, script events and the layout
 * option. Their records are static and outlive a test, so a test that reads one clears it first.
 * Activations are read from the fixture's log, and tool changes from an observer attached to the
 * manager.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/ICommand.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/scripting/IScriptEventSender.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/tools/IToolCmdData.h"
#include "hostlib/tools/ToolIds.h"
#include "tests/plugin/tools/manager/ToolManagerFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace tool_tests {
namespace {

using testing::ElementsAre;

/// The extensions of the application: the tool-hint extension is loaded while `toolHintLoaded` says so, and the
/// events sent to extensions are kept.
struct Extensions {
    // Shared by the whole program and off by default; the test that turns it on turns it off again
    // before its last check.
    static inline bool toolHintLoaded = false;
    static inline std::vector<ZekEvent> sent;
};

class TestController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;
    void ExecuteCommand(std::string_view, std::string_view, const std::optional<std::string>&) override { }
    [[nodiscard]] bool IsExtensionLoaded(std::string_view extension, bool) const override
    {
        // Both conditions count: with the flag on, other extensions are still reported as not
        // loaded.
        return Extensions::toolHintLoaded && extension == "com.corvane.tessary.toolhint";
    }
    std::string& GetExtensionVersion(std::string& version, std::string_view) const override { return version; }
    void DispatchExtensionEvent(std::string_view, std::string_view, const std::string&) override { }
    void HideHomeScreen() override { }
};

class TestEvents final : public CZqUnknown<IZekEventManager> {
public:
    using CZqUnknown::CZqUnknown;
    void AddEventListener(std::string_view, Listener) override { }
    ErrorCode RemoveEventListener(std::string_view, Listener) override { return kSuccess; }
    ErrorCode SendEventToExtension(const ZekEvent&) override { return kSuccess; }
    ErrorCode RaiseEvent(const ZekEvent&) override { return kSuccess; }
    ErrorCode DispatchEvent(const ZekEvent& event) override
    {
        // Stores a copy, so the test can look at the event after the sender is done with it.
        Extensions::sent.push_back(event);
        return kSuccess;
    }
};

/// The script events that the application's objects sent, each with the properties its data said had changed.
struct ScriptEvents {
    static inline std::vector<std::pair<ClassID, std::vector<ScriptID>>> sent;
};

// Collects the properties that a sender's callback names, in the order they are added and without
// removing duplicates.
class TestMutationData final : public CZqUnknown<IScriptMutationData> {
public:
    using CZqUnknown::CZqUnknown;
    void AddChangedProperty(ScriptID property) override { properties_.push_back(property); }
    [[nodiscard]] const std::vector<ScriptID>& GetChangedProperties() const override { return properties_; }

private:
    std::vector<ScriptID> properties_;
};
// Registered under a name so that the event sender below can create a fresh one for each event.
const BossClass kTestMutationData{IdFromName<ClassID>("ToolTestMutationDataBoss"),
                                  {Implementation<TestMutationData>()}};

class TestScriptEvents final : public CZqUnknown<IScriptEventSender> {
public:
    using CZqUnknown::CZqUnknown;
    // Runs the callback at once on new, empty data and then records what it added, so each entry
    // holds the properties of its own event only.
    ErrorCode DispatchScriptEvent(ClassID event, Callback callback, std::uintptr_t datum) override
    {
        const auto data = CreateObject<IScriptMutationData>(kTestMutationData.bossClass);
        callback(data.get(), 0, datum);
        ScriptEvents::sent.emplace_back(event, data->GetChangedProperties());
        return kSuccess;
    }
    std::int32_t AddScriptEventListener(ClassID, Listener) override { return 0; }
    void RemoveScriptEventListener(std::int32_t) override { }
};

// Adds the three doubles to the application's class for the whole program, so they are present in
// all tests here, including those that never look at them.
const AddIn kOnApplication{
    kApplicationBoss,
    {Implementation<TestController>(), Implementation<TestEvents>(), Implementation<TestScriptEvents>()}};

TEST_F(ToolManagerTest, SetupSortsTheToolsMovesSubToolsUnderTheirParentsAndChoosesEachTypesDefault)
{
    Add(kHand, 30);
    Add(kSelect, 10);
    // Group 2 outweighs the low number: this tool ends up behind number 30 of group 1.
    Add(kOther, 5, {}, 2);
    // With a parent given, the tool is expected among the sub-tools after setup, not in the
    // top-level list.
    Add(kFrame, 20, kSelect);
    // Hand, select and frame share the layout type and only kOther brings a new one, so there are
    // two types and index 1 is the second.
    EXPECT_EQ(tools_->GetNumToolTypes(), 2) << "each type once, in the order first seen";
    EXPECT_EQ(tools_->GetNthToolType(1), kOtherType);

    tools_->Setup();
    EXPECT_THAT(TopLevel(), ElementsAre(kSelect, kHand, kOther)) << "by group, then by number";
    EXPECT_THAT(SubTools(), ElementsAre(kFrame));
    EXPECT_EQ(Active(), kSelect);
    EXPECT_EQ(Active(kOtherType), kOther);
    EXPECT_THAT(Calls(), ElementsAre("+118800", "+7001")) << "activated without deactivating anything";

    // Makes the active tool active once more, then switches to a hand tool that was never added.
    // The second setup therefore starts from a tool outside the lists, and clearing the log leaves
    // only that setup's own calls.
    tools_->SetActiveTool(tools_->QueryActiveTool(kLayoutType), kLayoutType);
    tools_->SetActiveTool(NewTool(kHand), kLayoutType);
    Calls().clear();
    tools_->Setup();
    EXPECT_THAT(TopLevel(), ElementsAre(kSelect, kHand, kOther)) << "a second setup changes no list";
    EXPECT_EQ(Active(), kSelect) << "it chooses the layout type's default again";
    // The hand is the layout tool being replaced, so it is deactivated first. Nothing is logged
    // for kOther, which stays active for its type.
    EXPECT_THAT(Calls(), ElementsAre("-7101", "+118800")) << "and only that type's";
}

/// The layout utility, which keeps what it was told of the default layout tool's option 512.
struct LayoutToolOption {
    // Keeps one entry for each call, so a test sees how often the option was told as well as its
    // value.
    static inline std::vector<bool> told;
};

class TestLayoutUtility final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return nullptr; }
    void SetLayoutToolOption(bool on) override { LayoutToolOption::told.push_back(on); }
};
const AddIn kLayoutUtility{kUtilsBoss, {Implementation<TestLayoutUtility>()}};

/// The default tool of a type of its own, with option 512.
constexpr ClassID kOptionType{7002};
// Answers yes to flag 512 alone. Its type has the same number as its class, as with the other
// default tools here.
class OptionTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool HasFlag(uint32_t flag) const override { return flag == 512; }
    [[nodiscard]] ClassID GetToolType() const override { return kOptionType; }
};
const BossClass kOptionToolClass{kOptionType, {Implementation<OptionTool>()}};

// Three types get a default tool, yet only two calls are expected: false for the layout type's
// tool and true for the tool with the option. The other type's tool lacks it too but causes no
// call, so false is told for the layout type only.
TEST_F(ToolManagerTest, SetupTellsTheLayoutUtilityWhetherADefaultToolHasOption512)
{
    LayoutToolOption::told.clear();
    Add(kSelect, 10);
    Add(kOther, 5, {}, 2);
    Add(kOptionType, 6, {}, 2);
    tools_->Setup();
    // The layout type's default lacks the option, the other type's default has none to tell, the third has it.
    EXPECT_THAT(LayoutToolOption::told, ElementsAre(false, true));

    LayoutToolOption::told.clear();
    tools_->Setup();
    EXPECT_THAT(LayoutToolOption::told, ElementsAre(false)) << "a later setup chooses only the layout type's default";
}

// Covers the two ways a parent can fail, a tool naming itself and a tool whose parent is no longer
// at the top level, and then the calls that are reported after setup.
TEST_F(ToolManagerTest, SetupReportsToolsItCannotPlace)
{
    Add(kSelect, 10);
    // Group 0 would sort the hand before the select tool of group 1. It is expected after it
    // instead, which fits the group number 25 it is given as an orphan.
    Add(kHand, 30, kFrame, 0);
    // Number 20, its own parent: it leaves the top-level list, and that is what leaves the hand
    // without a parent.
    Add(kFrame, 20, kFrame);
    {
        // The tool that is its own parent is still looked up, finds itself and goes under itself; the tool under it
        // then finds no parent among the top-level tools.
        const ExpectedAssertions expected{"Tool can't be it's own parent!", "parent tool not found!",
                                          "Parent of this subtool could not be found"};
        tools_->Setup();
    }
    EXPECT_THAT(TopLevel(), ElementsAre(kSelect, kHand)) << "an orphan stays a top-level tool";
    EXPECT_THAT(SubTools(), ElementsAre(kFrame));
    ToolRecord hand;
    ASSERT_TRUE(tools_->GetToolRecordByClass(kHand, hand));
    EXPECT_EQ(hand.GetGroupNum(), 25) << "in the group of orphans";

    // The first two messages come from the two late additions: the null tool is reported both as
    // late and as nil. The last two belong to the type index 9 and the unknown class.
    const ExpectedAssertions expected{"can't add tools after calling setup!", "can't add tools after calling setup!",
                                      "Can't add nil tool to toolmgr!", "asking for tooltype out of bounds",
                                      "tool not found!"};
    Add(kOther, 40);
    EXPECT_EQ(TopLevel().back(), kOther) << "added anyway, at the end";
    tools_->AddTool(nullptr, 1, 1, {}, 0, 0, {});
    // Select and hand remained after setup and kOther was added late, which makes three; the null
    // tool adds nothing.
    EXPECT_EQ(tools_->GetNumTools(), 3) << "no record for no tool";
    EXPECT_EQ(tools_->GetNthToolType(9), kInvalidClass);
    ToolRecord none;
    EXPECT_FALSE(tools_->GetToolRecordByClass(ClassID{1}, none));
}

// Follows one type through first use, a switch, the same tool again and no tool, checking the
// previous tool after each step.
TEST_F(ToolManagerTest, ASwitchDeactivatesTheOutgoingToolAndRemembersItAsThePreviousOne)
{
    // Neither tool is added to the manager and setup is not run: a tool need not be listed to
    // become active.
    const auto select = NewTool(kSelect);
    const auto frame = NewTool(kFrame);

    tools_->SetActiveTool(select, kLayoutType);
    EXPECT_EQ(GetClass(tools_->QueryPreviousActiveTool(kLayoutType)), kSelect) << "the first is its own previous";
    tools_->SetActiveTool(frame, kLayoutType);
    EXPECT_EQ(GetClass(tools_->QueryPreviousActiveTool(kLayoutType)), kSelect);
    tools_->SetActiveTool(frame, kLayoutType);
    EXPECT_EQ(GetClass(tools_->QueryPreviousActiveTool(kLayoutType)), kFrame) << "the same tool again is its own";
    tools_->SetActiveTool(nullptr, kLayoutType);
    EXPECT_FALSE(tools_->QueryActiveTool(kLayoutType)) << "the type now has no tool";
    EXPECT_EQ(GetClass(tools_->QueryPreviousActiveTool(kLayoutType)), kFrame);
    // Traced by step: select gives +118800; frame gives -118800 and +7100; frame again gives -7100
    // and +7100, as a repeat is not skipped; null gives the last -7100.
    EXPECT_THAT(Calls(), ElementsAre("+118800", "-118800", "+7100", "-7100", "+7100", "-7100"));
    EXPECT_FALSE(tools_->QueryActiveTool(kOtherType));
}

TEST_F(ToolManagerTest, TheToolListsAndActiveToolsSurviveARestartInTheirStoredOrder)
{
    Add(kHand, 30);
    Add(kSelect, 10);
    Add(kFrame, 20);
    tools_->Setup();
    // Index 2 counts in sorted order, 10, 20, 30, so this is the hand, although it was added
    // first. Select, chosen by setup, becomes the previous tool.
    tools_->SetActiveTool(tools_->GetNthToolRecord(2).QueryTool(), kLayoutType);
    // From here on the manager is the one read from the saved file, so the checks below see stored
    // state only.
    Restart();

    EXPECT_THAT(TopLevel(), ElementsAre(kSelect, kFrame, kHand));
    EXPECT_EQ(Active(), kHand);
    EXPECT_EQ(GetClass(tools_->QueryPreviousActiveTool(kLayoutType)), kSelect);
    EXPECT_EQ(tools_->GetNumToolTypes(), 1);
    // That setup has run is stored as well, so the reopened manager still reports an added tool as
    // late.
    const ExpectedAssertions expected{"can't add tools after calling setup!"};
    Add(kOther, 1);
}

/// Observes the tool manager's tool changes, keeping what the command that came with each carried.
class ToolChangeObserver final : public CObserver {
public:
    using CObserver::CObserver;

    // Notes the tool's class instead of keeping the tool, so the record does not depend on how
    // long the command lives.
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // A void pointer carries no type, so this relies on the sender passing an ICommand. It
        // goes back to that type first, and only then is the command asked for its tool data.
        const InterfacePtr<IToolCmdData> data{static_cast<IZqUnknown*>(static_cast<ICommand*>(changedBy))};
        // A change whose command has no tool data is still recorded, with an empty class.
        seen.push_back({change, protocol, data ? GetClass(data->GetTool()) : ClassID{}});
    }

    struct Seen {
        ClassID change;
        ZqIID protocol;
        ClassID tool;
        // Lets the matchers compare whole entries, so change, protocol and tool must all agree.
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> seen;
};

const BossClass kObserverClass{IdFromName<ClassID>("ToolChangeObserverBoss"), {Implementation<ToolChangeObserver>()}};

// Checks which switches send an event, which application code the event carries for each product,
// and that nothing is sent without the extension.
TEST_F(ToolManagerTest, TheToolHintExtensionHearsOfEachNewLayoutToolThatWasAnnounced)
{
    Add(kSelect, 10);
    Add(kFrame, 20);
    Add(kOther, 5, {}, 2);
    Extensions::sent.clear();
    // Switched on before setup, so the empty list afterwards is due to setup itself and not to a
    // missing extension.
    Extensions::toolHintLoaded = true;
    tools_->Setup();
    EXPECT_TRUE(Extensions::sent.empty()) << "choosing the default tools announces nothing";

    const auto frame = NewTool(kFrame);
    tools_->SetActiveTool(frame, kLayoutType);
    tools_->SetActiveTool(frame, kLayoutType);
    // A different object of the class that is already active: the comparison goes by class, not by
    // object.
    tools_->SetActiveTool(NewTool(kFrame), kLayoutType);
    tools_->SetActiveTool(NewTool(kOther), kOtherType);
    ASSERT_EQ(Extensions::sent.size(), 1U) << "the same class again, or another type, is not announced";
    const ZekEvent& event = Extensions::sent[0];
    EXPECT_EQ(event.extensionId, "com.corvane.tessary.toolhint");
    EXPECT_EQ(event.type, "com.corvane.tessary.events.ToolChanged");
    EXPECT_EQ(event.data, "");

    struct Case {
        ProductFeatureSet product;
        const char* application;
    };
    // Each round starts with a frame tool active, so select and then frame are both changes and
    // give two events. The frame's event, at index 1, is the one checked.
    for (const Case& c : {Case{ProductFeatureSet::kTessary, "TYPX"}, Case{ProductFeatureSet::kAllProducts, "TYPX"},
                          Case{ProductFeatureSet::kQuirel, "QRLY"}}) {
        const ZqLocaleId before = WLocaleSetting::GetLocale();
        WLocaleSetting::SetLocale(ZqLocaleId::Of(c.product, UILanguage::kEnglishUS));
        Extensions::sent.clear();
        tools_->SetActiveTool(NewTool(kSelect), kLayoutType);
        tools_->SetActiveTool(NewTool(kFrame), kLayoutType);
        // Restored before the checks, because a failing ASSERT leaves the test at once and would
        // keep the changed locale for later tests.
        WLocaleSetting::SetLocale(before);
        ASSERT_EQ(Extensions::sent.size(), 2U);
        EXPECT_EQ(Extensions::sent[1].appId, c.application);
    }

    Extensions::toolHintLoaded = false;
    Extensions::sent.clear();
    // The frame tool was active, so this is a real change of class; only the unloaded extension
    // keeps it from being sent.
    tools_->SetActiveTool(NewTool(kSelect), kLayoutType);
    EXPECT_TRUE(Extensions::sent.empty()) << "nothing is sent while the extension is not loaded";
}

// Setup leaves select active. Of the four switches only select to frame and frame back to select
// change the layout tool's class, hence two events, each naming a single property.
TEST_F(ToolManagerTest, ScriptsHearOfEachNewLayoutToolThatWasAnnouncedAsAChangeOfItsName)
{
    Add(kSelect, 10);
    Add(kFrame, 20);
    Add(kOther, 5, {}, 2);
    ScriptEvents::sent.clear();
    tools_->Setup();
    EXPECT_TRUE(ScriptEvents::sent.empty()) << "choosing the default tools announces nothing";

    const auto frame = NewTool(kFrame);
    tools_->SetActiveTool(frame, kLayoutType);
    tools_->SetActiveTool(frame, kLayoutType);
    tools_->SetActiveTool(NewTool(kOther), kOtherType);
    tools_->SetActiveTool(NewTool(kSelect), kLayoutType);
    constexpr ScriptID kToolName{0x746C4E6D};
    using Sent = std::pair<ClassID, std::vector<ScriptID>>;
    EXPECT_THAT(ScriptEvents::sent, ElementsAre(Sent{ClassID{30555}, {kToolName}}, Sent{ClassID{30555}, {kToolName}}))
        << "the same class again, or another type, is not announced";
}

TEST_F(ToolManagerTest, TheToolBoxAnnouncesEachSwitchWithTheCommandThatCarriesTheTool)
{
    Add(kSelect, 10);
    // As a sub-tool it is counted after the top-level list: one top-level tool and one sub-tool
    // make two, with the frame at index 1.
    Add(kFrame, 20, kSelect);
    tools_->Setup();
    const Utils<IToolBoxUtils> toolBox;
    ASSERT_TRUE(toolBox);
    EXPECT_EQ(toolBox->GetNumTools(), 2);
    EXPECT_EQ(GetClass(toolBox->QueryToolByClass(kFrame)), kFrame) << "a sub-tool is found after the top-level ones";
    EXPECT_EQ(GetClass(toolBox->QueryNthTool(1)), kFrame);

    const auto observer = CreateObject<IObserver>(kObserverClass.bossClass);
    const InterfacePtr<ISubject> subject{tools_.get()};
    // Attached only after setup, and for the tool change protocol alone, so the record begins with
    // the switches below.
    subject->AttachObserver(observer, tool_ids::kToolChangeProtocol);
    EXPECT_TRUE(toolBox->SetActiveToolAndNotify(toolBox->QueryToolByClass(kFrame), kLayoutType));
    EXPECT_EQ(GetClass(toolBox->QueryCurrentTool(IToolBoxUtils::kLayoutToolType)), kFrame);
    // Set on purpose to show that the result reports the global error state; the fixture's
    // destructor clears it again.
    ErrorUtils::ZqSetGlobalErrorCode(kFailure);
    EXPECT_FALSE(toolBox->SetActiveToolAndNotify(toolBox->QueryToolByClass(kSelect), kLayoutType))
        << "an error set before fails it, though it switches";
    subject->DetachObserver(observer, tool_ids::kToolChangeProtocol);

    // The observer was created from kObserverClass, which lists ToolChangeObserver as its
    // implementation, so the cast gets back to its record.
    const auto& seen = static_cast<ToolChangeObserver&>(*observer).seen;
    // Both switches are there: the one that returned false was announced like the other.
    EXPECT_THAT(seen, ElementsAre(ToolChangeObserver::Seen{ClassID{321}, ZqIID{296}, kFrame},
                                  ToolChangeObserver::Seen{ClassID{321}, ZqIID{296}, kSelect}));

    // Valid indices are 0 and 1, so 2 is the first one past the end; it is reported and gives no
    // tool.
    const ExpectedAssertions expected{"bad index"};
    EXPECT_FALSE(toolBox->QueryNthTool(2));
}

// Takes the path below the toolbox: the command is created, filled and processed by hand, and must
// both switch the tool and notify with itself as the carrier.
TEST_F(ToolManagerTest, TheSetToolCommandSwitchesAndTellsTheToolManagersObservers)
{
    Add(kSelect, 10);
    Add(kFrame, 20);
    tools_->Setup();
    const auto observer = CreateObject<IObserver>(kObserverClass.bossClass);
    const InterfacePtr<ISubject> subject{tools_.get()};
    subject->AttachObserver(observer, tool_ids::kToolChangeProtocol);

    const auto command = CmdUtils::CreateCommand(tool_ids::kSetToolCmdBoss);
    ASSERT_TRUE(command);
    const InterfacePtr<IToolCmdData> data{command.get()};
    ASSERT_TRUE(data);
    // Held in a local until the test ends, so the tool that the command points to stays alive
    // while it is processed.
    const auto frame = Utils<IToolBoxUtils>()->QueryToolByClass(kFrame);
    data->Set(frame, kLayoutType);
    EXPECT_EQ(data->GetTool(), frame.get()) << "the very tool, kept by its caller";
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    subject->DetachObserver(observer, tool_ids::kToolChangeProtocol);

    EXPECT_EQ(Active(), kFrame);
    EXPECT_THAT(static_cast<ToolChangeObserver&>(*observer).seen,
                ElementsAre(ToolChangeObserver::Seen{ClassID{321}, ZqIID{296}, kFrame}));
}

} // namespace
} // namespace tool_tests
