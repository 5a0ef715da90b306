/*
 * Drives the context bar through its real panel manager and checks the context kind, widget state,
 * analytics events, icons and visibility that follow. The fakes are added to the session and utils
 * bosses; they take most of their answers from one World and write there what they are told. A
 * test sets up World, features and flags first, because the bar reads them when it is filled, then
 * fills the bar with Show and clicks with Press. Results are read back from World, from the
 * session's context or from the widgets themselves.
 */
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/FrontViewSession.h"
#include "tests/support/StubPanelMgr.h"
#include "tests/support/StubZekGenAIUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ContextKinds;
using testing::IsEmpty;
using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr char16_t kViewClass[] = u"PanelObserverTestView";

/// What the fakes below answer, and what they were told.
struct World {
    // Null means that no view is in front: GetContextView then answers null.
    HWND window = nullptr;
    lumoui::ui::UI_RootNode* root = nullptr;
    // Answers for kInvalidUIDRef alone; asked about a concrete item, the fake says no whatever
    // this holds.
    bool effectAsset = false;
    bool textTarget = false;
    bool textAvailable = false;
    // No value means that the selection is not an effect target. An empty string would still be a
    // target, with an empty category.
    std::optional<std::string> category;
    int textToImageDialogs = 0;
    std::uint32_t textToCopyState = 0;
    // Emptied by Show, unlike the assistant list and the dialog count, which carry on until a test
    // resets them.
    std::vector<TySDMEvent> events;
    /// What the assistant was asked: "prepare", or "open SOURCE" with the anchor's width; where its extension is
    /// installed, "launch" with the view type reported and "show" with the action of the panel shown.
    std::vector<std::string> assistant;
    bool assistantInstalled = false;
    bool assistantOpened = false;
    bool editorUsed = false;
};

// One World serves the fakes and the fixture. It is a local static, so it exists from the first
// call on, even if that call comes while the file's other statics are being built.
World& TheWorld()
{
    static World world;
    return world;
}

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    // The context doubles as the view, so callers that need just some view object get this one.
    // The cast is there because the method is const while its result is not.
    IZqUnknown* GetContextView() const override { return TheWorld().window ? const_cast<TestContext*>(this) : nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return {}; }
    ZqRect GetContextViewBounds() const override { return {0, 0, 700, 500}; }
    // Pasteboard and window coordinates are the same here, so a rectangle keeps its position and
    // size on the way through.
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
    lumoui::ui::UI_RootNode* GetContextRoot() const override { return TheWorld().root; }
};

class TestTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;
    bool HasFlag(uint32_t) const override { return false; }
};

const BossClass kObserverTestTool{IdFromName<ClassID>("PanelObserverTestToolBoss"), {Implementation<TestTool>()}};

/// The layout's default tool is current, and no other tool is registered.
class TestToolBox final : public CZqUnknown<IToolBoxUtils> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<ITool> QueryCurrentTool(ZqIID) override
    {
        // The ID is derived from the name, so this string must stay identical to the one that
        // kObserverTestTool registers.
        return CreateObject<ITool>(IdFromName<ClassID>("PanelObserverTestToolBoss"));
    }
};

class TestGenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;

    bool IsGenerativeEffectAsset(const UIDRef& item) const override
    {
        return item == kInvalidUIDRef && TheWorld().effectAsset;
    }
    bool GetGenerativeEffectTarget(std::string* category) const override
    {
        // The category pointer may be null, and the string is left untouched when World has no
        // category. The return value alone tells a missing target from an empty category.
        if (TheWorld().category && category)
            *category = *TheWorld().category;
        return TheWorld().category.has_value();
    }
    // Leaves the category string unwritten: callers learn only whether there is a text target.
    bool GetTextEffectTarget(std::string*) const override { return TheWorld().textTarget; }
    bool IsGenerativeTextAvailable() const override { return TheWorld().textAvailable; }
    GenAIError InvokeTextToImageModal() override
    {
        ++TheWorld().textToImageDialogs;
        return {};
    }
};

class TestAssets final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;
    uint32_t GetTextToCopyState() const override { return TheWorld().textToCopyState; }
    void LogAnalyticsEvent(TySDMEvent event) override { TheWorld().events.push_back(std::move(event)); }
};

class TestAssistant final : public CZqUnknown<IAssistantHostUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void PrepareAssistant() override { TheWorld().assistant.push_back("prepare"); }
    void OpenAssistant(Source source, const ZqRect& anchor) override
    {
        // Source is recorded as its number and the width is cut to a whole number: source 1 with a
        // width of 30.7 becomes "open 1 30". A test that compares widths has to cut its own the
        // same way.
        TheWorld().assistant.push_back("open " + std::to_string(static_cast<int>(source)) + " "
                                       + std::to_string(int(anchor.Width())));
    }
    void LogAssistantEvent(const TySDMEvent&) override { }
    bool WasAssistantOpened() const override { return TheWorld().assistantOpened; }
};

class TestEditorFirstUse final : public CZqUnknown<IEditImageFirstUseFlag> {
public:
    using CZqUnknown::CZqUnknown;
    bool Get() const override { return TheWorld().editorUsed; }
    void Set(bool used) override { TheWorld().editorUsed = used; }
};

// Shows up in the recorded text as "show 4711 forward"; the test builds its expectation from this
// constant, so the two cannot drift apart.
constexpr ActionID kAssistantPanelAction{4711};

class TestAssistantPanel final : public CZqUnknown<IExtensionPanel> {
public:
    using CZqUnknown::CZqUnknown;
    Ids GetPanelIds() const override { return {.action = kAssistantPanelAction}; }
};

const BossClass kAssistantPanelBoss{IdFromName<ClassID>("PanelObserverTestAssistantPanelBoss"),
                                    {Implementation<TestAssistantPanel>()}};

/// The assistant's extension is installed while the world says so; no other extension is.
class TestExtensions final : public CZqUnknown<ILegacyExtensionServices> {
public:
    using CZqUnknown::CZqUnknown;

    void DispatchEvent(const ZekEvent&, std::int32_t) override { }
    // An empty pointer stands for an extension that is not installed. The click then ends after
    // "prepare" and "open", with no launch reported and no panel shown.
    InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) override
    {
        if (!TheWorld().assistantInstalled || extension.GetUTF8String() != kCreativeAssistantExtension)
            return {};
        return CreateObject<IExtensionPanel>(kAssistantPanelBoss.bossClass);
    }
};

class TestAssistantUsage final : public CZqUnknown<ICreativeAssistantUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void LogAssistantLaunch(const std::string& viewType) override
    {
        // Goes into the same list as the calls to IAssistantHostUtils and to the panel manager, so
        // that the order across the three interfaces can be checked.
        TheWorld().assistant.push_back("launch " + viewType);
    }
    void LogAssistantEntryPoint(ActionID) override { }
};

/// Knows no panel, and only hears which ones it is asked to show.
class TestPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;

    void ShowPanel(ActionID action, bool activate) override
    {
        // The suffix " forward" appears only when activation is asked for, so a panel shown
        // without coming to the front gives a different entry.
        TheWorld().assistant.push_back("show " + std::to_string(ToNumber(action)) + (activate ? " forward" : ""));
    }
};

// The two flags are plain data holders on the session rather than fields of World; tests read and
// write them with FromSession, as the code under test can.
const AddIn kSession{kSessionBoss,
                     {Implementation<TestContext>(), Implementation<TestExtensions>(),
                      Implementation<DataHolder<IGenFillFlag>>(), Implementation<DataHolder<IGenExpandFlag>>(),
                      Implementation<TestEditorFirstUse>()}};
const AddIn kUtils{kUtilsBoss,
                   {Implementation<TestToolBox>(), Implementation<TestGenAI>(), Implementation<TestAssets>(),
                    Implementation<TestAssistant>(), Implementation<TestAssistantUsage>()}};
const BossClass kPanelsClass{kPanelMgrBoss, {Implementation<TestPanels>()}};

/// A session with a view in front, and the bar shown for a step of a generation.
class ContextBarPanelObserverTest : public FrontViewSessionTest<World> {
protected:
    ContextBarPanelObserverTest()
        : FrontViewSessionTest(TheWorld(), kViewClass)
    {
    }

    /// Shows the kind's widgets of that state, as the observers' steps do, and forgets what was reported so far.
    static void Show(ContextKind kind, WidgetState state)
    {
        // Kind and state must be in place before UpdateContextBar, which fills the bar from them.
        // The events are cleared last, so that the render event of this filling is not taken for a
        // result of the click that follows.
        SetKind(kind);
        Manager().SetWidgetState(state);
        Manager().UpdateContextBar();
        TheWorld().events.clear();
    }

    static void SetKind(ContextKind kind) { Context()->SetContextKind(std::int32_t(kind)); }
    static ContextKind Kind() { return ContextKind(Context()->GetContextKind()); }

    /// A click on the bar's button, or its being turned off.
    static void Press(WidgetID widget, bool on = true)
    {
        const auto panel = Manager().GetWindowPanel();
        // A failed assertion here leaves Press but not the test that called it, which goes on to
        // its own checks as if nothing had been clicked.
        ASSERT_TRUE(panel);
        const InterfacePtr<IBooleanControlData> button(panel->FindWidget(widget, 9999).get());
        ASSERT_TRUE(button) << std::uint32_t(widget);
        // Turning on and turning off are separate messages to the bar's observer: Gen Fill answers
        // the second, the other buttons pressed here the first.
        if (on)
            button->Select();
        else
            button->Deselect();
    }

    /// The icon resource that the bar's button shows.
    static ResourceID IconOf(WidgetID widget)
    {
        const auto panel = Manager().GetWindowPanel();
        const auto view = panel ? panel->FindWidget(widget, 9999) : InterfacePtr<IControlView>{};
        // A missing panel or widget gives the default ResourceID, so the caller's comparison fails
        // instead of a null pointer being followed.
        return view ? view->GetRsrcID() : ResourceID{};
    }

    static void SetFlag(ZqIID flag, bool set)
    {
        // An ID other than Gen Fill's lands on Gen Expand's flag, so a third flag would need a
        // branch of its own.
        if (flag == IGenFillFlag::kIID)
            FromSession<IGenFillFlag>()->Set(set);
        else
            FromSession<IGenExpandFlag>()->Set(set);
    }

    static InterfacePtr<IContextBarActiveContext> Context() { return FromSession<IContextBarActiveContext>(); }
    static ContextBarHUDPanelMgr& Manager()
    {
        // The cast is unchecked. It holds as long as the implementation registered for
        // IContextBarHUDPanelMgr is a ContextBarHUDPanelMgr.
        return static_cast<ContextBarHUDPanelMgr&>(*Utils<IContextBarHUDPanelMgr>());
    }
};

// Builds the click event a button is expected to report. Leaving out the data gives the view type
// pair that Back and Done send; passing {} gives an event with no data, as Gen Expand's click has.
TySDMEvent Click(const char* feature, const char* detail, Pairs data = {{"ui.view_type", "Context Bar HUD"}})
{
    TySDMEvent event("Creation", feature, "click", detail);
    for (auto& [key, value] : data)
        event.AddSDMData(key, value);
    return event;
}

/// Whether an event of that detail was reported, and was the one expected.
bool Logged(const char* detail, const std::optional<TySDMEvent>& expected = std::nullopt)
{
    const auto& events = TheWorld().events;
    // Looks at the first event with that detail only; a later one with the same detail is not
    // compared. Without an expected event, its mere presence is enough.
    const auto found = std::ranges::find(events, std::string(detail), &TySDMEvent::GetWorkflow);
    return found != events.end() && (!expected || *found == *expected);
}

TEST_F(ContextBarPanelObserverTest, GenFillAnswersItsButtonTurnedOffAndGenExpandItsClick)
{
    // Starting from kGenExpand makes the later change to kGenFill visible, and shows that the
    // plain click on Gen Fill left the kind alone.
    Show(kGenExpand, kDefaultWidgetState);
    // A click on Gen Fill is not what it answers.
    Press(ContextBarWidgets::kGenFill);
    EXPECT_EQ(Kind(), kGenExpand);
    EXPECT_THAT(TheWorld().events, IsEmpty());

    // Stays set for the rest of the test, so Gen Expand's click below is checked with an effect
    // asset in place and must still keep its own kind.
    TheWorld().effectAsset = true;
    Press(ContextBarWidgets::kGenFill, false);
    EXPECT_EQ(Kind(), kGenFill);
    EXPECT_EQ(Manager().GetWidgetState(), 3u);
    // The category is sent empty when the selection has none.
    EXPECT_TRUE(Logged("gen-fill", Click("Gen Fill", "gen-fill", {{"content.category", ""}})));

    Show(kGenExpand, kDefaultWidgetState);
    Press(ContextBarWidgets::kGenExpand);
    EXPECT_EQ(Kind(), kGenExpand);
    EXPECT_EQ(Manager().GetWidgetState(), 2u);
    EXPECT_TRUE(Logged("gen-expand", Click("Gen Expand", "gen-expand", {})));
}

TEST_F(ContextBarPanelObserverTest, BackLeavesTheStepAndATextFillForItsText)
{
    const struct {
        const char* what;
        ContextKind kind;
        bool textTarget;
        bool textAvailable;
        ContextKind after;
        std::optional<std::string> logged;
    } cases[] = {
        {"generated text", kGenerateText, true, true, kGenerateText, std::nullopt},
        {"a fill of a text frame, with generated text", kGenFill, true, true, kGenerateText, "Gen Fill"},
        {"a fill of a text frame, without", kGenFill, true, false, kTextEffect, "Gen Fill"},
        {"a fill of a shape", kGenFill, false, true, kGenFill, "Gen Fill"},
        {"an expansion", kGenExpand, false, false, kGenExpand, "Gen Expand"},
        {"a kind without a name", kGraphic, false, false, kGraphic, "Text To Image"},
    };
    for (const auto& [what, kind, textTarget, textAvailable, after, logged] : cases) {
        SCOPED_TRACE(what);
        // The bar is filled as a step of Gen Expand, and SetKind afterwards changes the context
        // without filling it again. The same Back button is thus pressed in each round, and its
        // handler has to go by the kind it finds at the click.
        Show(kGenExpand, 2);
        TheWorld().textTarget = textTarget;
        TheWorld().textAvailable = textAvailable;
        SetKind(kind);
        Press(ContextBarWidgets::kBack);
        EXPECT_EQ(Kind(), after);
        EXPECT_EQ(Manager().GetWidgetState(), kDefaultWidgetState);
        // The event is named after the kind before the click. In the second row the kind goes from
        // kGenFill to kGenerateText, yet the event says "Gen Fill". Generated text reports no Back
        // at all, and since Show emptied the list, an event left from an earlier round cannot hide
        // that.
        if (logged)
            EXPECT_TRUE(Logged("back", Click(logged->c_str(), "back")));
        else
            EXPECT_FALSE(Logged("back"));
    }
}

TEST_F(ContextBarPanelObserverTest, DoneKeepsAnApplicableFillAndOtherwiseShowsTheGeneratedImage)
{
    const struct {
        const char* what;
        ContextKind kind;
        bool effectAsset;
        ContextKind after;
        const char* logged;
    } cases[] = {
        {"an applicable fill", kGenFill, true, kGenFill, "Gen Fill"},
        {"an expansion", kGenExpand, false, kGeneratedImage, "Gen Expand"},
        {"an expansion of an effect", kGenExpand, true, kGeneratedImage, "Gen Fill"},
        {"a kind without a name", kNoSelection, false, kGeneratedImage, "Text To Image"},
    };
    for (const auto& [what, kind, effectAsset, after, logged] : cases) {
        SCOPED_TRACE(what);
        Show(kGenExpand, 3);
        // Set in each round because World keeps the value of the row before. The effect asset
        // decides the name ahead of the kind: in the third row the kind is kGenExpand but the
        // event says "Gen Fill", while the kind still moves on to kGeneratedImage.
        TheWorld().effectAsset = effectAsset;
        SetKind(kind);
        Press(ContextBarWidgets::kDone);
        EXPECT_EQ(Kind(), after);
        EXPECT_EQ(Manager().GetWidgetState(), kDefaultWidgetState);
        EXPECT_TRUE(Logged("done", Click(logged, "done")));
    }
}

TEST_F(ContextBarPanelObserverTest, TellsWhatTheBarOffersEachTimeItIsFilled)
{
    const struct {
        const char* what;
        ContextKind kind;
        std::optional<std::string> category;
        const char* name;
        Pairs data;
    } cases[] = {
        {"generated text, even of a frame that takes a fill",
         kGenerateText,
         "TextFrame",
         "Generate Text",
         {{"content.category", "TextFrame"}, {"event.value", "Generative Text"}}},
        {"a fill", kGenFill, "Shape", "Gen Fill", {{"content.category", "Shape"}}},
        {"nothing selected", kNoSelection, std::nullopt, "Text To Image", {}},
    };
    for (const auto& [what, kind, category, name, data] : cases) {
        SCOPED_TRACE(what);
        Show(kGenExpand, 2);
        TheWorld().category = category;
        // The bar is filled step by step here, not with Show, since Show would clear the very
        // event under test. The Show above fills it for another kind first, so that this filling
        // is a real change.
        SetKind(kind);
        Manager().SetWidgetState(kDefaultWidgetState);
        Manager().UpdateContextBar();
        TySDMEvent expected("Creation", name, "render", "context-bar");
        for (const auto& [key, value] : data)
            expected.AddSDMData(key, value);
        // Stops the test before front() is called on an empty list, which would be undefined
        // behaviour.
        ASSERT_FALSE(TheWorld().events.empty());
        // The render event has to come first; further events after it are not checked.
        EXPECT_EQ(TheWorld().events.front(), expected);
    }
}

TEST_F(ContextBarPanelObserverTest, EachEmptySelectionOptionActsWhenChosenAgainAndAgain)
{
    ApplicationMenus application;
    int placed = 0;
    // Gives the host's Place action a body that counts, so the first option can be followed to its
    // end without a file being imported.
    application.actions.AddAction({.id = kPlaceFileAction, .name = u"Place", .perform = [&] { ++placed; }});
    Show(kNoSelection, kDefaultWidgetState);
    const auto panel = Manager().GetWindowPanel();
    ASSERT_TRUE(panel);
    const InterfacePtr<IDropDownSelection> options(panel->FindWidget(ContextBarWidgets::kEmptyOptions, 9999).get());
    ASSERT_TRUE(options);
    EXPECT_EQ(options->GetSelected(), -1) << "nothing is chosen before the user chooses";

    // The host imports a file by placing it.
    for (const int time : {1, 2}) {
        options->Select(0);
        EXPECT_EQ(placed, time);
        // The choice must go back to -1 after it has acted. Were index 0 to stay selected,
        // choosing it a second time would be no change and the second round would place nothing.
        EXPECT_EQ(options->GetSelected(), -1);
    }
    options->Select(1);
    options->Select(1);
    // Two choices of index 1 raise the dialog count to 2, while placed keeps the 2 from the loop:
    // neither option sets off the other.
    EXPECT_EQ(TheWorld().textToImageDialogs, 2);
    EXPECT_EQ(placed, 2);
}

TEST_F(ContextBarPanelObserverTest, GeneratedTextOffersTheTextToCopyButtonOrTheGenerativePanelWithoutAGap)
{
    Show(kGenerateText, kDefaultWidgetState);
    const auto panel = Manager().GetWindowPanel();
    ASSERT_TRUE(panel);
    // The widgets are looked up once and used after each refill, so the test relies on the bar
    // keeping these objects and changing only their visibility and frames.
    const auto group = panel->FindWidget(ContextBarWidgets::kVariationsGroup, 9999);
    const auto textToCopy = panel->FindWidget(ContextBarWidgets::kTextToCopy, 9999);
    const auto openPanel = panel->FindWidget(ContextBarWidgets::kOpenGenerativePanel, 9999);
    ASSERT_TRUE(group && textToCopy && openPanel);

    const struct {
        std::uint32_t state;
        bool offersTextToCopy;
    } cases[] = {{2, true}, {0, false}, {3, true}, {4, true}, {1, false}, {5, false}, {2, true}};
    // Neighbouring rows hold different states, so each round is a change and must add exactly one
    // build. That includes the step from 3 to 4, where the visible button stays the same. The last
    // row leaves state 2 behind for the check after the loop.
    for (const auto& [state, offersTextToCopy] : cases) {
        SCOPED_TRACE(state);
        const int builds = Manager().GetBuildCount();
        TheWorld().textToCopyState = state;
        Manager().UpdateContextBar();
        EXPECT_EQ(Manager().GetBuildCount(), builds + 1) << "a change of the count alone fills the bar again";
        EXPECT_EQ(textToCopy->IsVisible(), offersTextToCopy);
        EXPECT_EQ(openPanel->IsVisible(), !offersTextToCopy);
        // The group is as wide as the one child it shows and its padding on either side: the other child, or a
        // button that draws nothing, would leave a gap in the bar.
        const ZqRect shown = (offersTextToCopy ? textToCopy : openPanel)->GetFrame();
        const ZqRect around = group->GetFrame();
        // For example, with the group's left edge at 100, the shown child's at 106 and a child
        // width of 80, the padding is 6 on each side and the group must be 80 + 12 = 92 wide.
        EXPECT_EQ(around.Width(), shown.Width() + 2 * (shown.left - around.left));
    }
    const int builds = Manager().GetBuildCount();
    Manager().UpdateContextBar();
    EXPECT_EQ(Manager().GetBuildCount(), builds) << "the same count costs nothing";
}

TEST_F(ContextBarPanelObserverTest, ATypeToolThatIsNotThereIsReportedAndTheToolStays)
{
    Show(kNoSelection, kDefaultWidgetState);
    // Has to be alive while the button is pressed, because the assertion is raised during the
    // click. The toolbox fake offers the default tool alone, so the type tool asked for is not
    // found.
    const ExpectedAssertions expected{"tool != nil"};
    Press(ContextBarWidgets::kTypeTool);
}

} // namespace

TEST_F(ContextBarPanelObserverTest, AnAssistantButtonOpensTheAssistantBesideItselfOnlyWithTheFeature)
{
    // Without the feature the button with nothing selected is there but hidden, and nobody listens to it.
    Show(kNoSelection, kDefaultWidgetState);
    // Press reaches the widget through the panel and selects it directly, so it works on a hidden
    // button too. The empty list therefore shows that nothing is listening, not that the click
    // failed to arrive.
    Press(ContextBarWidgets::kAssistantUnselected);
    EXPECT_THAT(TheWorld().assistant, IsEmpty());

    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    // The bar already stands filled for nothing selected, without the feature. Going through
    // another kind makes the next Show a change, so that the bar is filled anew with the feature
    // on.
    Show(kTextFrame, kDefaultWidgetState);
    Show(kNoSelection, kDefaultWidgetState);
    const InterfacePtr<IControlView> unselected(
        Manager().GetWindowPanel()->FindWidget(ContextBarWidgets::kAssistantUnselected, 9999));
    ASSERT_TRUE(unselected);
    EXPECT_TRUE(unselected->IsVisible());
    Press(ContextBarWidgets::kAssistantUnselected);
    // Cut to a whole number just as TestAssistant does it, so that a fractional width still
    // matches.
    const std::string width = std::to_string(int(unselected->GetFrame().Width()));
    EXPECT_EQ(TheWorld().assistant, (std::vector<std::string>{"prepare", "open 1 " + width}));

    // Show does not clear this list, so the entries of the first button have to go by hand before
    // the second is pressed.
    TheWorld().assistant.clear();
    Show(kTextFrame, kDefaultWidgetState);
    Press(ContextBarWidgets::kAssistantSelected);
    ASSERT_EQ(TheWorld().assistant.size(), 2u);
    EXPECT_THAT(TheWorld().assistant[1], testing::StartsWith("open 2 "));
    // The feature is set through a static call and not through World, so the test takes it back
    // itself.
    TyFeatureManager::ClearFeatures();
}

TEST_F(ContextBarPanelObserverTest, WithItsExtensionInstalledTheAssistantsPanelComesForwardAndItsLaunchIsReported)
{
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    TheWorld().assistantInstalled = true;
    const std::string shown = "show " + std::to_string(ToNumber(kAssistantPanelAction)) + " forward";
    struct Case {
        ContextKind kind;
        WidgetID button;
        const char* source;
        const char* viewType;
    };
    for (const Case& c :
         {Case{kNoSelection, ContextBarWidgets::kAssistantUnselected, "open 1 ", "Context Bar Unselected"},
          Case{kTextFrame, ContextBarWidgets::kAssistantSelected, "open 2 ", "Context Bar Selected"}}) {
        // Cleared before Show and not after it, so the count of four below also proves that
        // filling the bar by itself asks nothing of the assistant.
        TheWorld().assistant.clear();
        Show(c.kind, kDefaultWidgetState);
        Press(c.button);
        // The order is fixed: prepare, open, report the launch, then show the panel. The size is
        // asserted first because the checks below index into the list.
        ASSERT_EQ(TheWorld().assistant.size(), 4u) << c.viewType;
        EXPECT_EQ(TheWorld().assistant[0], "prepare");
        EXPECT_THAT(TheWorld().assistant[1], testing::StartsWith(c.source));
        EXPECT_EQ(TheWorld().assistant[2], std::string("launch ") + c.viewType);
        EXPECT_EQ(TheWorld().assistant[3], shown);
    }
    TyFeatureManager::ClearFeatures();
}

TEST_F(ContextBarPanelObserverTest, ThePromptBoxShowsWhileTheObserverIsAttached)
{
    Show(kGenExpand, 2);
    const auto panel = Manager().GetWindowPanel();
    ASSERT_TRUE(panel);
    const auto main = panel->FindWidget(ContextBarWidgets::kMainPanel, 9999);
    const auto prompt = panel->FindWidget(WidgetID{148996}, 9999);
    // The bar's observer is an interface of the main panel's own widget, so it is reached through
    // that widget's pointer.
    const InterfacePtr<IObserver> observer(main.get());
    ASSERT_TRUE(prompt && observer);
    EXPECT_TRUE(prompt->IsVisible());
    // Detaching and attaching are called directly, with no UpdateContextBar between them, so the
    // change in visibility must come from the observer itself.
    observer->AutoDetach();
    EXPECT_FALSE(prompt->IsVisible());
    observer->AutoAttach();
    EXPECT_TRUE(prompt->IsVisible());
}

TEST_F(ContextBarPanelObserverTest, GenFillAndGenExpandShowTheirPlainIconsOnceTakenUp)
{
    const auto button = [](WidgetID widget) { return Manager().GetWindowPanel()->FindWidget(widget, 9999); };
    // The bar is filled with Gen Fill's icon of a fill asked for while its flag is set.
    SetFlag(IGenFillFlag::kIID, true);
    Show(kGenExpand, kDefaultWidgetState);
    const auto fill = button(ContextBarWidgets::kGenFill);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetRsrcID(), ResourceID{7066});
    EXPECT_EQ(IconOf(ContextBarWidgets::kGenExpand), ResourceID{7030});
    Press(ContextBarWidgets::kGenFill, false);
    EXPECT_FALSE(FromSession<IGenFillFlag>()->Get());
    EXPECT_EQ(fill->GetRsrcID(), ResourceID{7065});
    // The plain icon goes back even when the flag was clear.
    Show(kGenExpand, kDefaultWidgetState);
    const auto again = button(ContextBarWidgets::kGenFill);
    // The flag is clear since the last press, so filling the bar gives no marked icon. Setting
    // 7066 by hand makes it visible that the click puts 7065 back regardless of the flag.
    again->SetRsrcID(ResourceID{7066});
    Press(ContextBarWidgets::kGenFill, false);
    EXPECT_EQ(again->GetRsrcID(), ResourceID{7065});

    // Differs from Gen Expand's plain icon 7030, so a button that still shows it after the click
    // was left alone.
    const ResourceID marked{7109};
    for (const bool flagged : {false, true}) {
        SCOPED_TRACE(flagged ? "flag set" : "flag clear");
        Show(kGenExpand, kDefaultWidgetState);
        const auto expand = button(ContextBarWidgets::kGenExpand);
        ASSERT_TRUE(expand);
        expand->SetRsrcID(marked);
        // Set after Show and after the icon was marked, so that only the click can act on the
        // flag. With the flag set the icon goes from 7109 to 7030; with it clear 7109 stays. The
        // flag ends up clear in both rounds.
        SetFlag(IGenExpandFlag::kIID, flagged);
        Press(ContextBarWidgets::kGenExpand);
        EXPECT_FALSE(FromSession<IGenExpandFlag>()->Get());
        // Only a set flag gives Gen Expand its plain icon again; its click is handled either way.
        EXPECT_EQ(expand->GetRsrcID(), flagged ? ResourceID{7030} : marked);
        EXPECT_TRUE(Logged("gen-expand"));
    }
}

TEST_F(ContextBarPanelObserverTest, TheAssistantButtonsShowWhetherTheAssistantWasOpened)
{
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "not opened yet");
        // Read when the bar is filled, so it has to be set before the two Shows. Each round checks
        // both buttons, as they belong to different kinds.
        TheWorld().assistantOpened = opened;
        const ResourceID assistant{opened ? 7116u : 7113u};
        Show(kTextFrame, kDefaultWidgetState);
        EXPECT_EQ(IconOf(ContextBarWidgets::kAssistantSelected), assistant);
        Show(kNoSelection, kDefaultWidgetState);
        EXPECT_EQ(IconOf(ContextBarWidgets::kAssistantUnselected), assistant);
    }
    // Asking for the assistant shows its plain icon again.
    Show(kNoSelection, kDefaultWidgetState);
    // World still says the assistant was opened, so this button was filled with 7116. The 7113
    // found afterwards therefore comes from the click and not from a new answer by the fake.
    Press(ContextBarWidgets::kAssistantUnselected);
    EXPECT_EQ(IconOf(ContextBarWidgets::kAssistantUnselected), ResourceID{7113});
    TyFeatureManager::ClearFeatures();
}

TEST_F(ContextBarPanelObserverTest, TheOnlineEditorsButtonMarksTheEditorNewUntilItIsFirstUsed)
{
    // The editor's group is in the bar while its action can be performed.
    ApplicationMenus menus;
    // The action does nothing when performed; being there is what brings the group into the bar.
    // The menus object has to outlive the loop, since both rounds need the action.
    menus.actions.AddAction({.id = ContextBarActions::kEditOnline, .name = u"x", .perform = [] {}});
    for (const bool used : {false, true}) {
        SCOPED_TRACE(used ? "used" : "not used yet");
        TheWorld().editorUsed = used;
        // Passing through another kind makes the following Show a change in the second round too;
        // otherwise the bar would already stand at kGraphic and might keep the icon chosen before
        // the flag changed.
        Show(kTextFrame, kDefaultWidgetState);
        Show(kGraphic, kDefaultWidgetState);
        EXPECT_EQ(IconOf(WidgetID{149094}), ResourceID{used ? 7109u : 3530u});
    }
}
