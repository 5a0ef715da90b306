/*
 * Tests the handler that offers paste and auto-style options on the canvas after text is pasted or
 * imported. Test doubles for the session's services, the panel manager and the utilities are
 * registered at namespace scope; they take their answers from one shared World and write what they
 * are asked to do back into it. A test sets World, builds a handler, drives it through calls such
 * as ShouldShowOptions, PrepareTray, HandleTrayOption and ProcessDeferredOption, and compares
 * World's lists with the sequence it expects. The fixture resets World before a test body runs,
 * and loops that compare those lists reset it again for each case.
 */
#include "plugin/context_bar/on_canvas/OnCanvasOptionsHandlerForText.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/document/ITextPositionUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IAutoStyleService.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IClipboardPreferences.h"
#include "hostlib/selection/IPasteModePrefs.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/IOnCanvasOptionsWidgetHelper.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubPanelMgr.h"
#include "tests/support/StubSelectionManager.h"
#include "tests/support/StubTouchWSUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace OnCanvasOptions;
using testing::ElementsAre;
using testing::IsEmpty;
using Helper = IOnCanvasOptionsWidgetHelper;

/// The session's preferences and services as a test sets them, and what the handler did with them.
struct World {
    // Tests build a World with designated initializers, which must follow the order of declaration
    // here, so moving a field can stop a test from compiling. Fields a test leaves out keep these
    // defaults: paste options wanted, auto style not wanted, nothing found to style.
    bool pasteOptionsPreference = true;
    bool formattingByDefault = true;
    bool autoStylePreference = false;
    /// Whether the styling service finds anything to style.
    bool analysisFinds = false;
    // What the styling service's Apply returns. Setting kFailure lets a test check that a failed
    // style is not followed by preparing the style packs.
    ErrorCode applyResult = kSuccess;
    int32_t pasteMode = IPasteModePrefs::kFollowPreferences;
    bool logging = true;
    /// "category|name|value", in the order logged.
    std::vector<std::string> logged;
    /// What the handler did: the actions it performed with the paste mode in force, and the styles applied.
    std::vector<std::string> calls;
    /// The test's frames: their bounds, and those that hold a picture rather than text.
    std::map<UID, ZqRect> bounds;
    std::set<UID> pictures;
    bool touchMode = false;
    bool stylePacksExtensionLoaded = false;
    /// The text selected in the front view, and whether its selection offers the text suite.
    std::optional<TextRange> selectedText;
    // Matters once selectedText is set, when it picks which of two selection classes the context
    // creates.
    bool textSuite = true;
};
// The doubles are created through the object model rather than by the tests, so they are not
// handed their state but fetch it here. The one object lives as long as the program, which is why
// the fixture has to overwrite it before a test.
World& Seen()
{
    static World world;
    return world;
}

class TestClipboardPreferences final : public CZqUnknown<IClipboardPreferences> {
public:
    using CZqUnknown::CZqUnknown;
    bool ShowsPasteOptionsOnCanvas() const override { return Seen().pasteOptionsPreference; }
    void SetShowsPasteOptionsOnCanvas(bool show) override { Seen().pasteOptionsPreference = show; }
    bool PastesWithFormattingByDefault() const override { return Seen().formattingByDefault; }
    void SetPastesWithFormattingByDefault(bool keep) override { Seen().formattingByDefault = keep; }
};

class TestAutoStylePrefs final : public CZqUnknown<IAutoStylePrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool OffersAutoStyleOnCanvas() const override { return Seen().autoStylePreference; }
};

class TestPasteMode final : public CZqUnknown<IPasteModePrefs> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetPasteMode() const override { return Seen().pasteMode; }
    // Writes through to World, so the menu actions, which read pasteMode when they run, note the
    // mode the handler has just put in force.
    void SetPasteMode(int32_t mode) override { Seen().pasteMode = mode; }
};

/// Only hears that the clipboard changed.
class TestClipboard final : public CZqUnknown<IClipboardController> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsValid() const override { return true; }
    void SetCutting(bool) override { }
    bool IsCutting() const override { return false; }
    bool HasScrap() const override { return false; }
    bool NeedsInternalize() const override { return false; }
    ErrorCode PrepareToPaste() override { return kFailure; }
    ErrorCode CopyItems(const UIDList&) override { return kFailure; }
    ErrorCode PasteInto(IDataBase*, const IZqUnknown*, UIDList&) override { return kFailure; }
    std::string GetScrap() const override { return {}; }
    void SetScrap(std::string) override { }
    ZqString GetClipboardDescription() const override { return {}; }
    void ClipboardChanged(bool changed) override
    {
        // Goes into the same list as the menu actions, so a test can check that the clipboard
        // hears of a change both before the undo and after the paste.
        Seen().calls.push_back(changed ? "clipboard changed" : "clipboard unchanged");
    }
};

class TestAutoStyle final : public CZqUnknown<IAutoStyleService> {
public:
    using CZqUnknown::CZqUnknown;
    bool Analyse(const UIDList&, int32_t mode, Attributes& found) override
    {
        // Recorded whatever the answer, so a test can tell that the analysis ran even where it
        // found nothing.
        Seen().calls.push_back("analyse " + std::to_string(mode));
        // Filled even when the result is false. The exact logs expected with analysisFinds off
        // hold no Paragraphs entry, so the handler must ignore these attributes then. Trigger
        // collides with a name the handler logs itself, and the handler's own value has to
        // survive.
        found = {{"Paragraphs", "3"}, {"Trigger", "overwritten?"}};
        return Seen().analysisFinds;
    }
    ErrorCode Apply(const UIDList&, int32_t mode, uint32_t trigger) override
    {
        // Both arguments are written as numbers: mode 2 with a trigger numbered 0 gives "apply 2
        // 0".
        Seen().calls.push_back("apply " + std::to_string(mode) + " " + std::to_string(trigger));
        return Seen().applyResult;
    }
};

class TestStylePacks final : public CZqUnknown<IStylePackService> {
public:
    using CZqUnknown::CZqUnknown;
    void PrepareStylePacks() override { Seen().calls.push_back("prepare style packs"); }
    void GetStylePackText(const std::string&, std::string& answer) const override { answer.clear(); }
    bool QueryStylePack(const std::string&, std::string& answer) const override
    {
        answer.clear();
        return false;
    }
    void NewStylePack(const UIDList&) override { }
    void EditStylePack(const std::string&) override { }
    void DeleteStylePack(const std::string&) override { }
    bool CheckStyleChange(const StyleEntry&) override { return false; }
};

/// The style-packs extension's panel, under the action of the third extension panel.
class TestStylePacksPanel final : public CZqUnknown<IZekPanel> {
public:
    using CZqUnknown::CZqUnknown;
    // The number by which a test recognises this panel: showing it records "show panel 137325".
    ActionID GetActionID() const override { return ActionID{137325}; }
    WidgetID GetWidgetID() const override { return WidgetID{137325}; }
    std::uint32_t GetPanelNumber() const override { return 2; }
    std::string_view GetExtensionID() const override { return "com.corvane.tessary.stylepackspanel"; }
};
constexpr auto kTestStylePacksPanelBoss = IdFromName<ClassID>("OnCanvasTestStylePacksPanelBoss");
const BossClass kTestStylePacksPanel{kTestStylePacksPanelBoss, {Implementation<TestStylePacksPanel>()}};

class TestZekPanels final : public CZqUnknown<IZekPanelManager> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<IZekPanel> QueryPanelByExtensionID(std::string_view extension) override
    {
        // Both conditions must hold. With the extension not loaded the answer is an empty pointer,
        // and the handler is then expected to show no panel.
        if (!Seen().stylePacksExtensionLoaded || extension != "com.corvane.tessary.stylepackspanel")
            return {};
        return CreateObject<IZekPanel>(kTestStylePacksPanelBoss);
    }
    InterfacePtr<IZekPanel> QueryPanel(std::string_view, std::string_view) override { return {}; }
    InterfacePtr<IZekPanel> QueryPanelByActionID(ActionID) override { return {}; }
    void RefreshPanel(std::string_view) override { }
    void Shutdown() override { }
};

/// Knows no panel of its own, and hears which ones it is asked to show.
class TestPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;
    void ShowPanel(ActionID action, bool activate) override
    {
        // The suffix keeps the activate flag visible in the record: "show panel 137325 forward"
        // when it is set, and the same without " forward" when it is not.
        Seen().calls.push_back("show panel " + std::to_string(ToNumber(action)) + (activate ? " forward" : ""));
    }
};
const BossClass kTestPanelMgr{kPanelMgrBoss, {Implementation<TestPanels>()}};

/// Keeps what is posted to the main thread, with its delay, until the test runs it.
class HeldCalls final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    void Post(std::function<void()> call, unsigned delayMilliseconds) override
    {
        calls.emplace_back(std::move(call), delayMilliseconds);
    }
    // Pairs of a call and its delay in milliseconds, in the order posted. Public, so that a test
    // can check the delay and run the call itself instead of waiting.
    std::vector<std::pair<std::function<void()>, unsigned>> calls;
};

class TestUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsEnabled() const override { return Seen().logging; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        // The views are turned into strings because the joined entry must own its text; the viewed
        // characters need not outlive this call.
        Seen().logged.push_back(std::string(category) + "|" + std::string(name) + "|" + std::string(value));
    }
};

class TestTouch final : public StubTouchWSUtils {
public:
    using StubTouchWSUtils::StubTouchWSUtils;
    bool IsAppInTouchWSMode() const override { return Seen().touchMode; }
};
const AddIn kTouchOnUtils{kUtilsBoss, {Implementation<TestTouch>()}};

/// The front view shows the pasteboard 1000 points right and 2000 down in its window, and is in no window itself.
class TestSelection final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;
    bool SelectionExists(ClassID csb, ExistsKind kind) const override
    {
        // True for one question alone, whether there is text selected in any form; other selection
        // classes and other kinds get false. It does not look at textSuite, so a selection can
        // exist and still lack the suite.
        return csb == kTextCSBBoss && kind == ExistsKind::kAny && Seen().selectedText.has_value();
    }
};

class TestTextSuite final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;
    ClassID GetCSBClass() const override { return kTextCSBBoss; }
    ErrorCode SelectTextRange(const UIDRef&, const TextRange&, int32_t, const TextRange&) override { return kFailure; }
    bool GetTextTarget(UIDRef& story, TextRange& range) const override
    {
        // The story is a placeholder with no database. That works because the text position double
        // ignores the story and looks at the index alone.
        story = UIDRef(nullptr, UID{7});
        // Requires selectedText to be set, as dereferencing an empty optional is undefined. The
        // context keeps to this by handing out no selection while it is empty.
        range = *Seen().selectedText;
        return true;
    }
};

constexpr auto kTestSelectionBoss = IdFromName<ClassID>("OnCanvasTestSelectionBoss");
const BossClass kTestSelectionClass{kTestSelectionBoss,
                                    {Implementation<TestSelection>(), Implementation<TestTextSuite>()}};
// Differs from the class above in having no ITextSelectionSuite: it reports selected text but
// cannot say where that text is.
constexpr auto kTestSuitelessSelectionBoss = IdFromName<ClassID>("OnCanvasTestSuitelessSelectionBoss");
const BossClass kTestSuitelessSelection{kTestSuitelessSelectionBoss, {Implementation<TestSelection>()}};

/// The caret before position N of any text stands N × 10 points from the left, 5 to 17 down.
class TestTextPositions final : public CZqUnknown<ITextPositionUtils> {
public:
    using CZqUnknown::CZqUnknown;
    ZqRect GetTextPositionRect(const UIDRef&, int32_t index) const override
    {
        // Left and right are equal, so the rectangle has no width: index 4 gives {40, 5, 40, 17}.
        // These are pasteboard coordinates, which the context then shifts into the window.
        return {index * 10.0, 5, index * 10.0, 17};
    }
};

const AddIn kTextPositionsOnUtils{kUtilsBoss, {Implementation<TestTextPositions>()}};

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    IZqUnknown* GetContextView() const override { return nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        if (!Seen().selectedText)
            return {};
        // A new object is made on each call. Nothing is lost by that, since the selection keeps
        // its state in World and not in itself.
        return CreateObject<ISelectionManager>(Seen().textSuite ? kTestSelectionBoss : kTestSuitelessSelectionBoss);
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override
    {
        // The argument is const, so a copy is shifted: {40, 5, 40, 17} becomes {1040, 2005, 1040,
        // 2017}.
        ZqRect moved = rect;
        moved.MoveRel({1000, 2000});
        return moved;
    }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

class TestGeometry final : public CZqUnknown<IPageItemGeometry> {
public:
    using CZqUnknown::CZqUnknown;
    // The frame's UID is the key, so frames of this one class can have different bounds. Indexing
    // the map adds an empty rectangle for a frame the test gave no bounds, rather than failing.
    ZqRect GetBoundingBox() const override { return Seen().bounds[GetUID(this)]; }
    ZqRect GetBoundingBox(const ZqMatrix&) const override { return GetBoundingBox(); }
    void SetBoundingBox(const ZqRect& bounds) override { Seen().bounds[GetUID(this)] = bounds; }
};

class TestContent final : public CZqUnknown<IFrameContent> {
public:
    using CZqUnknown::CZqUnknown;
    // A frame counts as text unless its UID was put into pictures, so a test has to name just the
    // exceptions.
    Kind GetKind() const override { return Seen().pictures.contains(GetUID(this)) ? Kind::kPicture : Kind::kText; }
    const ZqString& GetContent() const override { return content_; }
    void SetContent(Kind, const ZqString&) override { }

private:
    // GetContent returns a reference, so the empty string must live in the object and not be a
    // temporary.
    ZqString content_;
};

constexpr auto kTestFrameBoss = IdFromName<ClassID>("OnCanvasTestFrameBoss");
const BossClass kTestFrame{kTestFrameBoss, {Implementation<TestGeometry>(), Implementation<TestContent>()}};

// Puts the doubles on the session. The trigger is the exception: it uses the DataHolder template,
// so what the handler stores there can be read back with FromSession.
const AddIn kOnSession{kSessionBoss,
                       {Implementation<TestClipboardPreferences>(), Implementation<TestAutoStylePrefs>(),
                        Implementation<TestPasteMode>(), Implementation<TestAutoStyle>(),
                        Implementation<TestUsageLog>(), Implementation<TestContext>(), Implementation<TestStylePacks>(),
                        Implementation<TestZekPanels>(), Implementation<DataHolder<IOnCanvasOptionsTrigger>>(),
                        Implementation<TestClipboard>()}};

class OnCanvasOptionsHandlerForTextTest : public testing::Test {
protected:
    OnCanvasOptionsHandlerForTextTest()
    {
        // Discards what an earlier test left behind. It runs before the test body, so a body that
        // wants other settings assigns its own World or changes single fields.
        Seen() = World{};
        // Undo and Paste as the Edit menu has them: each notes the paste mode it ran in.
        for (const auto& [id, name] : {std::pair{ActionID{265}, "undo"}, std::pair{ActionID{271}, "paste"}}) {
            // The name is captured by value because the loop variable is gone when the action
            // runs; the pointer refers to a string literal, which stays valid. The paste mode is
            // read inside the action, so it is the mode at the time of the call, not of
            // registration.
            menus_.actions.AddAction({.id = id, .name = u"x", .perform = [name] {
                                          Seen().calls.push_back(std::string(name) + " in mode "
                                                                 + std::to_string(Seen().pasteMode));
                                      }});
        }
    }

    // The defaults describe the plainest case for paste options: a frame pasted from elsewhere
    // whose formatting can be changed. There are no items and no given position, which suits the
    // tests that do not look at placement.
    static OnCanvasOptionsHandlerForText Handler(uint32_t trigger = Helper::kPasteFrame, bool eligible = true)
    {
        return OnCanvasOptionsHandlerForText(UIDList(), trigger, ZqRect{}, eligible);
    }

    // Keeps the widget IDs in tray order, so that ElementsAre checks the order as well as the
    // content. The tests call PrepareTray first.
    static std::vector<WidgetID> Options(const AbstractOnCanvasOptionsHandler& handler)
    {
        std::vector<WidgetID> widgets;
        for (const auto& option : handler.GetWidgetsInfo())
            widgets.push_back(option.widget);
        return widgets;
    }

    // Members are built in this order and before the constructor body, so menus_ is ready when the
    // body adds actions, and context_ is still there when menus_ is destroyed.
    ExecutionContext context_;
    ApplicationMenus menus_;
};

} // namespace

// Auto style stays off throughout, so the result depends on the paste options alone. The first two
// cases show them; each later case changes one condition of the first two and must hide them.
TEST_F(OnCanvasOptionsHandlerForTextTest, PasteOptionsShowOnlyForAPasteFromElsewhereThatTheyWouldChange)
{
    struct Case {
        const char* what;
        uint32_t trigger;
        bool eligible;
        bool preference;
        bool shown;
    };
    const Case cases[] = {
        {"text pasted as a frame", Helper::kPasteFrame, true, true, true},
        {"text pasted into text", Helper::kPasteText, true, true, true},
        {"a paste without formatting to change", Helper::kPasteFrame, false, true, false},
        {"the preference off", Helper::kPasteFrame, true, false, false},
        {"a paste from this program", Helper::kPasteFrameFromTessary, true, true, false},
        {"an import", Helper::kImportText, true, true, false},
    };
    for (const Case& each : cases) {
        Seen() = World{.pasteOptionsPreference = each.preference};
        auto handler = Handler(each.trigger, each.eligible);
        EXPECT_EQ(handler.ShouldShowOptions(), each.shown) << each.what;
        // The tray's content is checked just for cases that show something.
        if (!each.shown)
            continue;
        handler.PrepareTray();
        EXPECT_THAT(Options(handler), ElementsAre(kPasteTextOnlyWidget, kPasteWithFormattingWidget)) << each.what;
    }
}

TEST_F(OnCanvasOptionsHandlerForTextTest, TheSessionHearsWhatBroughtInTheContentOfEachNewHandler)
{
    for (const uint32_t trigger : {Helper::kImportText, Helper::kPasteFrameFromTessary, Helper::kPasteText}) {
        // The trigger is expected on the session as soon as the handler is built, with no other
        // call made, and each new handler replaces the value of the one before.
        const auto handler = Handler(trigger);
        EXPECT_EQ(FromSession<IOnCanvasOptionsTrigger>()->Get(), trigger);
    }
}

TEST_F(OnCanvasOptionsHandlerForTextTest, TheSelectedOptionIsThePasteModeOrElseTheDefaultPaste)
{
    struct Case {
        int32_t mode;
        bool formattingByDefault;
        WidgetID selected;
    };
    const Case cases[] = {
        {IPasteModePrefs::kFollowPreferences, true, kPasteWithFormattingWidget},
        {IPasteModePrefs::kFollowPreferences, false, kPasteTextOnlyWidget},
        {IPasteModePrefs::kTextOnly, true, kPasteTextOnlyWidget},
        {IPasteModePrefs::kWithFormatting, false, kPasteWithFormattingWidget},
    };
    for (const Case& each : cases) {
        // The last two cases pair a mode with the opposite default, so they would fail if the
        // default won over an explicit mode.
        Seen() = World{.formattingByDefault = each.formattingByDefault, .pasteMode = each.mode};
        auto handler = Handler();
        ASSERT_TRUE(handler.ShouldShowOptions());
        handler.PrepareTray();
        EXPECT_EQ(handler.GetSelectedTrayWidgetId(), each.selected) << "mode " << each.mode;
    }
}

TEST_F(OnCanvasOptionsHandlerForTextTest, WithBothPreferencesOffNothingShowsAndTheFourAttributesAreLogged)
{
    // Auto style is already off by default, so turning this one off leaves nothing to offer.
    Seen() = World{.pasteOptionsPreference = false};
    auto handler = Handler();
    EXPECT_FALSE(handler.ShouldShowOptions());
    // ElementsAre allows no extra entries, so this also checks that nothing is logged about
    // options that were not shown.
    EXPECT_THAT(Seen().logged, ElementsAre("TextOnCanvasOptions|AnythingShown|No",
                                           "TextOnCanvasOptions|AutoStyleOnCanvasPreference|No",
                                           "TextOnCanvasOptions|PasteOptionsOnCanvasPreference|No",
                                           "TextOnCanvasOptions|Trigger|PasteFrame"));
}

TEST_F(OnCanvasOptionsHandlerForTextTest, ShownPasteOptionsAreLoggedOnceEachInKeyOrder)
{
    auto handler = Handler(Helper::kPasteText);
    ASSERT_TRUE(handler.ShouldShowOptions());
    // The order follows the attribute names, from AnythingShown to Trigger, and not the whole
    // strings: the TextCopyPaste entry stands between two of TextOnCanvasOptions. For
    // AutoStyleShown the name takes the place of the category, and the trigger is the value.
    EXPECT_THAT(Seen().logged,
                ElementsAre("TextOnCanvasOptions|AnythingShown|Yes",
                            "TextOnCanvasOptions|AutoStyleOnCanvasPreference|No", "AutoStyleShown|No|PasteText",
                            "TextOnCanvasOptions|PasteOptionsFeatureFlag|Enable",
                            "TextOnCanvasOptions|PasteOptionsOnCanvasPreference|Yes",
                            "TextCopyPaste|PasteOptionsShown|Yes", "TextOnCanvasOptions|Trigger|PasteText"));
}

TEST_F(OnCanvasOptionsHandlerForTextTest, EachPasteOptionUndoesThePasteAndPastesAgainInItsModeThenFollowsThePreferences)
{
    const std::pair<WidgetID, const char*> cases[] = {{kPasteTextOnlyWidget, "PasteTextOnly"},
                                                      {kPasteWithFormattingWidget, "PasteWithFormatting"}};
    for (const auto& [widget, name] : cases) {
        Seen() = World{};
        auto handler = Handler();
        // The number expected in the recorded calls: 1 for text only, 0 for with formatting.
        const int32_t mode = widget == kPasteTextOnlyWidget ? 1 : 0;
        EXPECT_EQ(handler.HandleTrayOption(widget), AbstractOnCanvasOptionsHandler::kCloseTray) << name;
        // The undo already notes the new mode, so the handler must set it before undoing and not
        // just before pasting. No "analyse" entry appears because ShouldShowOptions was not
        // called.
        EXPECT_THAT(Seen().calls, ElementsAre("clipboard changed", "undo in mode " + std::to_string(mode),
                                              "paste in mode " + std::to_string(mode), "clipboard changed"))
            << name;
        // Were the chosen mode left in force, the user's next ordinary paste would use it as well.
        EXPECT_EQ(Seen().pasteMode, IPasteModePrefs::kFollowPreferences) << name;
        EXPECT_THAT(Seen().logged, ElementsAre(std::string("TextFromOther|TrayOptionClicked|") + name));
    }
}

TEST_F(OnCanvasOptionsHandlerForTextTest, TheCloseButtonAndTheNudgeReportWithoutChangingAnything)
{
    auto handler = Handler();
    EXPECT_EQ(handler.HandleTrayOption(kCloseWidget), AbstractOnCanvasOptionsHandler::kCloseTray);
    handler.ReportNudgeClosed(true);
    handler.ReportNudgeClosed(false);
    // An empty list means no undo, no paste and no word to the clipboard.
    EXPECT_THAT(Seen().calls, IsEmpty());
    EXPECT_THAT(Seen().logged, ElementsAre("TextFromOther|TrayOptionClicked|Close", "TextFromOther|Nudge|Clicked",
                                           "TextFromOther|Nudge|NotClicked"));
}

TEST_F(OnCanvasOptionsHandlerForTextTest, WithTheLogOffNothingIsLoggedButTheOptionsStillWork)
{
    Seen().logging = false;
    auto handler = Handler();
    EXPECT_TRUE(handler.ShouldShowOptions());
    (void)handler.HandleTrayOption(kPasteTextOnlyWidget);
    handler.ReportNudgeClosed(true);
    EXPECT_THAT(Seen().logged, IsEmpty());
    // The leading "analyse 1" comes from ShouldShowOptions, so the analysis runs even with the log
    // off. The rest is the same sequence as for a click with the log on.
    EXPECT_THAT(Seen().calls, ElementsAre("analyse 1", "clipboard changed", "undo in mode 1", "paste in mode 1",
                                          "clipboard changed"));
}

TEST_F(OnCanvasOptionsHandlerForTextTest, AutoStyleAloneIsSelectedAndAppliedOnlyOnceTheTrayHasClosed)
{
    // Paste options are off and the content is imported, so auto style is the one option that can
    // appear.
    Seen() = World{.pasteOptionsPreference = false, .autoStylePreference = true, .analysisFinds = true};
    auto handler = Handler(Helper::kImportText);
    ASSERT_TRUE(handler.ShouldShowOptions());
    handler.PrepareTray();
    EXPECT_THAT(Options(handler), ElementsAre(kAutoStyleWidget));
    EXPECT_EQ(handler.GetSelectedTrayWidgetId(), kAutoStyleWidget);
    // What the analysis found is logged with the rest; a name that is taken keeps its value.
    EXPECT_THAT(Seen().logged, testing::Contains("TextOnCanvasOptions|Paragraphs|3"));
    // The analysis double also returns a Trigger attribute with another value; this entry shows
    // that it did not replace the handler's own.
    EXPECT_THAT(Seen().logged, testing::Contains("TextOnCanvasOptions|Trigger|ImportText"));

    // The paste options return kCloseTray because their work is already done. This result instead
    // asks the caller to close the tray and then call ProcessDeferredOption.
    EXPECT_EQ(handler.HandleTrayOption(kAutoStyleWidget), AbstractOnCanvasOptionsHandler::kCloseTrayAndDefer);
    EXPECT_THAT(Seen().calls, ElementsAre("analyse 1")) << "nothing is applied while the tray is open";
    // A paste option is not deferred work, so this call must add nothing; the list checked below
    // holds entries from the auto-style call alone.
    handler.ProcessDeferredOption(kPasteTextOnlyWidget);
    handler.ProcessDeferredOption(kAutoStyleWidget);
    // The analysis used mode 1 and applying uses mode 2. The style packs are prepared after the
    // style is applied, never before.
    EXPECT_THAT(Seen().calls, ElementsAre("analyse 1", "apply 2 0", "prepare style packs"));

    // A style that could not be applied leaves the packs as they were.
    Seen().calls.clear();
    Seen().applyResult = kFailure;
    handler.ProcessDeferredOption(kAutoStyleWidget);
    EXPECT_THAT(Seen().calls, ElementsAre("apply 2 0"));
}

TEST_F(OnCanvasOptionsHandlerForTextTest, AutoStyleIsAnalysedEvenWhenNotOfferedAndNeverOfferedWhenNothingIsFound)
{
    // In the first case there is something to style but the user does not want the offer; in the
    // second it is the other way round.
    const std::pair<bool, bool> cases[] = {{false, true}, {true, false}}; // preference, found
    for (const auto& [preference, found] : cases) {
        Seen() = World{.autoStylePreference = preference, .analysisFinds = found};
        // An import rules out paste options, although their preference is on by default, so false
        // here depends on auto style alone.
        auto handler = Handler(Helper::kImportTextAsFrame);
        EXPECT_FALSE(handler.ShouldShowOptions());
        EXPECT_THAT(Seen().calls, ElementsAre("analyse 1"));
    }
}

TEST_F(OnCanvasOptionsHandlerForTextTest, ImportedFramesPlaceTheNudgeBelowTheLastOnesCornerAndTheirTextIsTheItems)
{
    // Declared first and so destroyed last: the list and the handlers below work with a raw
    // pointer to this database.
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    UIDList frames(dataBase.get());
    // The last frame is also the one that reaches furthest right and down; the expected position
    // is worked out from it.
    for (const ZqRect& bounds : {ZqRect{10, 20, 110, 70}, ZqRect{40, 300, 90, 340}, ZqRect{200, 300, 260, 390}}) {
        const UID frame = dataBase->NewUID(kTestFrameBoss);
        Seen().bounds[frame] = bounds;
        frames.Append(frame);
    }
    {
        OnCanvasOptionsHandlerForText imported(frames, Helper::kImportTextAsFrame, {}, false);
        // Known before PrepareTray is called, so the items come from construction.
        EXPECT_EQ(imported.GetItemList().Length(), 3);
        imported.PrepareTray();
        // From the last frame's right-bottom corner, 28 points down, where the front view shows it.
        EXPECT_EQ(imported.GetNudgePositionRect(), (ZqRect{1260, 2390, 1260, 2418}));
    }

    // A place given by the caller is taken as it is, and kept.
    OnCanvasOptionsHandlerForText placed(frames, Helper::kImportTextAsFrame, {0, 0, 50, 10}, false);
    // The given {0, 0, 50, 10} moves to {1000, 2000, 1050, 2010} in the window, and the bottom
    // gains 28 points: 2038. It holds before PrepareTray, since there is nothing to look up.
    EXPECT_EQ(placed.GetNudgePositionRect(), (ZqRect{1000, 2000, 1050, 2038}));
    // Preparing the tray must not replace the given place by the last frame's corner.
    placed.PrepareTray();
    EXPECT_EQ(placed.GetNudgePositionRect(), (ZqRect{1000, 2000, 1050, 2038}));

    // A picture among them is no text to style: it is left out, and said to be.
    Seen().pictures.insert(frames.At(1));
    // Must be in place before the handler is built, since the assertion it expects is tripped by
    // the picture among that handler's frames.
    const ExpectedAssertions expected{"fUIDList.size() == fGraphicImportUIDList.size()"};
    OnCanvasOptionsHandlerForText mixed(frames, Helper::kImportTextAsFrame, {}, false);
    // Three frames less one picture.
    EXPECT_EQ(mixed.GetItemList().Length(), 2);
}

TEST_F(OnCanvasOptionsHandlerForTextTest, SelectedTextPlacesTheNudgeWhereTheSelectionEnds)
{
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    UIDList frames(dataBase.get());
    const UID frame = dataBase->NewUID(kTestFrameBoss);
    Seen().bounds[frame] = {200, 300, 260, 390};
    frames.Append(frame);
    // Even over imported frames, the end of the selected text wins; the nudge hangs 28 points below it.
    Seen().selectedText = TextRange{1, 4};
    OnCanvasOptionsHandlerForText handler(frames, Helper::kImportTextAsFrame, {}, false);
    handler.PrepareTray();
    // The range ends at 4, so the caret is {40, 5, 40, 17}, or {1040, 2005, 1040, 2017} in the
    // window; 28 more at the bottom gives 2045. The frame's corner would have given 1260 and 2390.
    EXPECT_EQ(handler.GetNudgePositionRect(), (ZqRect{1040, 2005, 1040, 2045}));

    // A text selection without its suite is reported, and gives no place.
    Seen().textSuite = false;
    const ExpectedAssertions expected{"trackerAccess != nil"};
    OnCanvasOptionsHandlerForText unplaced(frames, Helper::kPasteText, {}, false);
    unplaced.PrepareTray();
    // The frame in the list still has bounds, but for text pasted into text the handler is not
    // expected to fall back on them.
    EXPECT_EQ(unplaced.GetNudgePositionRect(), kEmptyRect);
}

TEST_F(OnCanvasOptionsHandlerForTextTest, TheTouchWorkspaceOffersNoOptionsOnTheCanvas)
{
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    UIDList pasted(dataBase.get());
    pasted.Append(dataBase->NewUID(kTestFrameBoss));
    const Utils<Helper> helper;
    ASSERT_TRUE(helper);
    for (const bool touch : {false, true}) {
        // Reset on each pass, or the entries logged in the first would make the second look as if
        // the handler had been asked.
        Seen() = World{.autoStylePreference = true, .touchMode = touch};
        helper->ShowOptionsForText(pasted, Helper::kPasteFrame, {}, false, true);
        // Asked at all, the handler logs what it would offer.
        EXPECT_EQ(Seen().logged.empty(), touch) << touch;
    }
}

TEST_F(OnCanvasOptionsHandlerForTextTest, AppliedAutoStyleShowsTheStylePacksExtensionsPanelALittleLater)
{
    // Tests that applied a style earlier may have left a delayed call waiting; it is dropped
    // before this test's loop is registered.
    lumocore::threads::DiscardWaitingCalls();
    const auto loop = std::make_shared<HeldCalls>();
    lumocore::threads::RegisterMainThread(loop);
    for (const bool loaded : {false, true}) {
        Seen() = World{.autoStylePreference = true, .analysisFinds = true, .stylePacksExtensionLoaded = loaded};
        loop->calls.clear();
        auto handler = Handler(Helper::kImportText);
        // Called directly, without ShouldShowOptions, so no "analyse" entry precedes the others.
        handler.ProcessDeferredOption(kAutoStyleWidget);
        // One call is posted whether or not the extension is loaded, so the panel is looked up
        // when the call runs. The check also has to stop the test on failure, as front() on an
        // empty vector is undefined.
        ASSERT_EQ(loop->calls.size(), 1u);
        EXPECT_EQ(loop->calls.front().second, 1000u);
        EXPECT_THAT(Seen().calls, ElementsAre("apply 2 0", "prepare style packs")) << "nothing shows at once";
        // Runs the held call by hand, so the test does not wait out the 1000 milliseconds.
        loop->calls.front().first();
        if (loaded)
            EXPECT_THAT(Seen().calls, ElementsAre("apply 2 0", "prepare style packs", "show panel 137325 forward"));
        else
            EXPECT_THAT(Seen().calls, ElementsAre("apply 2 0", "prepare style packs"));
    }
    // Takes the held loop out again, so that later tests do not post into it.
    lumocore::threads::RegisterMainThread(nullptr);
}
