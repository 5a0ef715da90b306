/*
 * Performs the context bar's actions with recording services in place of the host's and compares
 * what was recorded with exact lists of strings. Clicks of the bar are read back from the host's
 * usage log, generative events from GenerativeLogged(), messages to the desktop application from
 * Messages(), and calls to the assistant and the panels from Asked(). These records outlive a
 * test, so the fixture empties them before each one. AssistantLoaded() and TheDocument() work the
 * other way: tests set them to steer what the services answer. Tests that perform an action start
 * the bar's menu component first, within the fixture's open session.
 */
#include "plugin/context_bar/hud/api/ContextBarUsage.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationMessenger.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelWindow.h"
#include "plugin/context_bar/hud/ContextBarHUDViews.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/StubPanelMgr.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The clicks on the bar that the host's usage log holds, each as "CATEGORY/SUBCATEGORY/TYPE|WORKFLOW|ui.view_type=
/// VALUE|doc.id=ID".
std::vector<std::string> Logged()
{
    std::vector<std::string> events;
    for (const TySDMEvent& event : SDMUsageLoggingManager::GetInstance().Events()) {
        // Slashes join the first three parts and bars the rest: "Creation", "Context Bar", "click"
        // and "template" become "Creation/Context Bar/click|template". The data pairs follow in
        // the order GetData() yields them, so the expected strings depend on that order.
        std::string text =
            event.GetCategory() + "/" + event.GetSubcategory() + "/" + event.GetType() + "|" + event.GetWorkflow();
        for (const auto& [key, value] : event.GetData())
            text += "|" + key + "=" + value;
        // The document id goes last and is written even when it is empty, so an event without one
        // still ends in "|doc.id=".
        events.push_back(text + "|doc.id=" + event.GetDocID());
    }
    return events;
}

// The log is reached through a shared instance, so events of an earlier test or table case would
// be compared again without this.
void ClearLogged()
{
    SDMUsageLoggingManager::GetInstance().Clear();
}

/// Keeps each generative event as "TYPE/WORKFLOW/ui.view_type=VALUE", after checking its category and subcategory.
std::vector<std::string>& GenerativeLogged()
{
    // Made on first use and kept until the program ends; callers get a reference, so clear() on
    // the result empties the record itself.
    static std::vector<std::string> events;
    return events;
}

// Catches the events that the bar sends to the generative service rather than to the host's usage
// log. Nothing is filtered here: category and subcategory are written into the text, and a wrong
// one shows when a test compares the strings.
class RecordingGenerativeService final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;
    uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override
    {
        // Unlike Logged(), this uses slashes throughout and leaves the document id out.
        std::string text =
            event.GetCategory() + "/" + event.GetSubcategory() + "/" + event.GetType() + "/" + event.GetWorkflow();
        for (const auto& [key, value] : event.GetData())
            text += "/" + key + "=" + value;
        GenerativeLogged().push_back(text);
    }
};

/// The front document, while a test holds one.
InterfacePtr<IZqUnknown>& TheDocument()
{
    // Holds a counted reference, so the document lives until the pointer is reset or replaced. The
    // fixture resets it after each test.
    static InterfacePtr<IZqUnknown> document;
    return document;
}

// View and document are the same object here, so code that starts from either one reaches the same
// identifier. Both are null until a test fills TheDocument(), and the returned pointer stays owned
// by it.
class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override { return TheDocument().get(); }
    const IZqUnknown* GetFrontDocument() const override { return TheDocument().get(); }
};

// The part of the test document that gives it an identity. The recovery calls do nothing and
// answer with empty, zero or false.
class TestDataBase final : public CZqUnknown<IDataBasePrivate> {
public:
    using CZqUnknown::CZqUnknown;
    BackupFiles GetBackupFilesForRestoration(VerificationKind) const override { return {}; }
    // This is the text expected after "doc.id=" once the document is in front.
    std::string GetDocumentIdentifier() const override { return "4f1d"; }
    void AddRecoveryFlags(uint32_t) override { }
    uint32_t GetRecoveryFlags() const override { return 0; }
    void SetRecoveryInProgress(bool) override { }
    bool IsRecoveryInProgress() const override { return false; }
    void RecordRecoveryFlags() override { }
};

/// Keeps each message as "TYPE|PAYLOAD|TARGET".
std::vector<std::string>& Messages()
{
    static std::vector<std::string> messages;
    return messages;
}

// The views are copied into strings of their own, because the text they point to need not outlive
// the call.
class RecordingMessenger final : public CZqUnknown<IApplicationMessenger> {
public:
    using CZqUnknown::CZqUnknown;
    void SendApplicationMessage(std::string_view type, std::string_view payload, std::string_view target) override
    {
        Messages().push_back(std::string(type) + "|" + std::string(payload) + "|" + std::string(target));
    }
};

/// What the assistant and the panels were asked: "prepare", "entry ACTION" and "show PANEL", with " forward" when the
/// panel was to come to the front.
std::vector<std::string>& Asked()
{
    // The assistant, its usage log and the panel manager write to this one list, so a comparison
    // also checks the order of calls across the three.
    static std::vector<std::string> asked;
    return asked;
}

/// Whether the assistant's extension is loaded.
bool& AssistantLoaded()
{
    // Read at each query for the extension's panel, so a test can switch it between two actions
    // without starting the bar again.
    static bool loaded = false;
    return loaded;
}

class RecordingAssistant final : public CZqUnknown<IAssistantHostUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void PrepareAssistant() override { Asked().push_back("prepare"); }
    // No expected list contains "open", so a call to this makes a comparison of Asked() fail.
    void OpenAssistant(Source, const ZqRect&) override { Asked().push_back("open"); }
    // Dropped without a trace: a test cannot tell from Asked() whether this was called.
    void LogAssistantEvent(const TySDMEvent&) override { }
};

class RecordingAssistantUsage final : public CZqUnknown<ICreativeAssistantUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void LogAssistantLaunch(const std::string& viewType) override { Asked().push_back("launch " + viewType); }
    void LogAssistantEntryPoint(ActionID action) override
    {
        // The action's number is kept so that a test can tell which menu item was reported: item
        // 149104 gives "entry 149104".
        Asked().push_back("entry " + std::to_string(ToNumber(action)));
    }
};

// Ties the panel to the request to show it: the panel gives this as its action, and the assistant
// test expects "show 4712 forward".
constexpr ActionID kAssistantPanel{4712};

class TestAssistantPanel final : public CZqUnknown<IExtensionPanel> {
public:
    using CZqUnknown::CZqUnknown;
    Ids GetPanelIds() const override { return {.action = kAssistantPanel}; }
};

// The class id comes from a name of this test's own. TestExtensions creates the panel from this
// class.
const BossClass kAssistantPanelClass{IdFromName<ClassID>("ContextBarUsageTestAssistantPanel"),
                                     {Implementation<TestAssistantPanel>()}};

class TestExtensions final : public CZqUnknown<ILegacyExtensionServices> {
public:
    using CZqUnknown::CZqUnknown;

    void DispatchEvent(const ZekEvent&, std::int32_t) override { }
    InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) override
    {
        // An extension that is not loaded and an unknown name get the same empty pointer. Callers
        // therefore have to test the result before asking it for its ids.
        if (!AssistantLoaded() || extension.GetUTF8String() != kCreativeAssistantExtension)
            return {};
        return CreateObject<IExtensionPanel>(kAssistantPanelClass.bossClass);
    }
};

// Overrides ShowPanel() alone and inherits the rest from the stub. The activate flag becomes the
// suffix " forward", so showing a panel without activating it gives a different string.
class RecordingPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;
    void ShowPanel(ActionID action, bool activate) override
    {
        Asked().push_back("show " + std::to_string(ToNumber(action)) + (activate ? " forward" : ""));
    }
};

// These objects sit at namespace scope, so they are constructed once and serve every test in turn.
// That is why the recorders keep nothing in themselves and write to the shared lists.
const AddIn kLogger{kSessionBoss, {Implementation<RecordingMessenger>(), Implementation<TestExtensions>()}};
const AddIn kFront{kUtilsBoss,
                   {Implementation<TestFront>(), Implementation<RecordingGenerativeService>(),
                    Implementation<RecordingAssistant>(), Implementation<RecordingAssistantUsage>()}};
const BossClass kPanels{kPanelMgrBoss, {Implementation<RecordingPanels>()}};
constexpr auto kTestDocumentBoss = IdFromName<ClassID>("ContextBarUsageTestDocument");
const BossClass kTestDocument{kTestDocumentBoss, {Implementation<TestDataBase>()}};

// Gives each test an open session on a file in its own temporary folder, with empty records. The
// destructor undoes what tests may have switched on, so that no test depends on the one before it.
class ContextBarUsageTest : public testing::Test {
protected:
    ContextBarUsageTest()
    {
        // The session comes first, and the records are emptied after it, so anything reported
        // while it opens is not counted as the test's.
        session_.Open(folder_ / "Session.tydb");
        ClearLogged();
        GenerativeLogged().clear();
        Messages().clear();
        Asked().clear();
    }
    ~ContextBarUsageTest() override
    {
        AssistantLoaded() = false;
        TyFeatureManager::ClearFeatures();
        // The document is let go while the session is still open, and the session closes last.
        TheDocument().reset();
        session_.Close();
    }

    // Needs the open session, since the active context is fetched from it. The kind set here
    // decides the view type in the clicks that follow.
    static void SetKind(ContextKind kind)
    {
        FromSession<IContextBarActiveContext>()->SetContextKind(std::int32_t(kind));
    }

    /// Starts the bar's actions in `application`, and stops them when it goes.
    struct StartedActions {
        // Declared before the startup service, so the menus exist by the time Startup() runs.
        // Members are destroyed in reverse order after the destructor's body, so they also still
        // exist during Shutdown().
        ApplicationMenus application;
        InterfacePtr<IStartupShutdownService> startup =
            CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarMenuComponentBoss"));
        StartedActions() { startup->Startup(); }
        // Runs as well when a failed ASSERT leaves the test early. The struct is a local of the
        // test, so this comes before the fixture's destructor closes the session.
        ~StartedActions() { startup->Shutdown(); }
    };

    // Declared ahead of the session, so the folder is made before the session's file and removed
    // after the session object is gone.
    TempFolder folder_;
    SessionOnFile session_;
};

TEST_F(ContextBarUsageTest, NamesTheViewTypeOfTheTextKindsAndNoSelectionForTheRest)
{
    // The unsettled text kind belongs with the rest despite its name: it reports "no-selection",
    // as a graphic does.
    const std::pair<ContextKind, const char*> cases[] = {
        {ContextKinds::kTextFrame, "text-frame"},       {ContextKinds::kText, "text"},
        {ContextKinds::kNoSelection, "no-selection"},   {ContextKinds::kGraphic, "no-selection"},
        {ContextKinds::kTextUnsettled, "no-selection"}, {ContextKinds::kNothing, "no-selection"},
    };
    for (const auto& [kind, type] : cases) {
        SetKind(kind);
        EXPECT_EQ(ContextBarUsage::GetContextBarViewType(), type) << kind;
    }
}

TEST_F(ContextBarUsageTest, AClickCarriesTheFrontDocumentsIdOrAnEmptyOne)
{
    ContextBarUsage::LogContextBarClick("template", "text");
    // From here the front document answers with its identifier. The click before it was logged
    // without a document and must keep its empty id.
    TheDocument() = CreateObject<IZqUnknown>(kTestDocumentBoss);
    ASSERT_TRUE(TheDocument());
    ContextBarUsage::LogContextBarClick("properties-panel", "no-selection");
    const std::vector<std::string> expected{
        "Creation/Context Bar/click|template|ui.view_type=text|doc.id=",
        "Creation/Context Bar/click|properties-panel|ui.view_type=no-selection|doc.id=4f1d",
    };
    EXPECT_EQ(Logged(), expected);
}

TEST_F(ContextBarUsageTest, HidingFromTheBarIsReportedAndShowingItAgainIsNot)
{
    ApplicationMenus application;
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarMenuComponentBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    // Makes the expected view type "text-frame", which tells it apart from the "no-selection" that
    // most other kinds give.
    SetKind(ContextKinds::kTextFrame);
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    ASSERT_TRUE(prefs->GetIsVisible());

    application.actions.PerformAction(ContextBarActions::kShowHide);
    // The same action hides and then shows, so the visibility is checked after each step to prove
    // which of the two was reported.
    EXPECT_FALSE(prefs->GetIsVisible());
    application.actions.PerformAction(ContextBarActions::kShowHide);
    EXPECT_TRUE(prefs->GetIsVisible());
    // The options menu's item hides and shows as well, with no click of the bar's reported.
    application.actions.PerformAction(ContextBarActions::kHide);
    EXPECT_FALSE(prefs->GetIsVisible());
    // Three actions leave one click: the first kShowHide hides and is logged, the second shows and
    // is not, and kHide does not reach this log.
    const std::vector<std::string> expected{"Creation/Context Bar/click|hide-cb|ui.view_type=text-frame|doc.id="};
    EXPECT_EQ(Logged(), expected);
    startup->Shutdown();
}

TEST_F(ContextBarUsageTest, TheOptionsMenusHideAndPinAreReportedEachTimeWithTheGenerativeEvents)
{
    ApplicationMenus application;
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarMenuComponentBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();

    // Hiding from the options menu is reported whether it hides or shows the bar; the Window menu's item is not.
    application.actions.PerformAction(ContextBarActions::kHide);
    // The second kHide brings the bar back, so the two kShowHide actions below start from a
    // visible bar and one of them is a real hiding.
    application.actions.PerformAction(ContextBarActions::kHide);
    EXPECT_TRUE(prefs->GetIsVisible());
    application.actions.PerformAction(ContextBarActions::kShowHide);
    application.actions.PerformAction(ContextBarActions::kShowHide);
    application.actions.PerformAction(ContextBarActions::kPin);
    EXPECT_TRUE(prefs->GetIsPinned());
    application.actions.PerformAction(ContextBarActions::kPin);
    EXPECT_FALSE(prefs->GetIsPinned());
    const std::string hide = "Creation/Text To Image/click/hide/ui.view_type=Context Bar HUD";
    const std::string pin = "Creation/Text To Image/click/pin/ui.view_type=Context Bar HUD";
    // Six actions give four events. Both uses of kHide and both of kPin count, whichever way they
    // switch, while the two of kShowHide add nothing.
    EXPECT_EQ(GenerativeLogged(), (std::vector<std::string>{hide, hide, pin, pin}));
    startup->Shutdown();
}

TEST_F(ContextBarUsageTest, ThePinItemSaysWhatItDoesAndIsAlwaysEnabledAndNeverChecked)
{
    ApplicationMenus application;
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarMenuComponentBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    // Compares with the translation of the key rather than with fixed English words, so the check
    // holds in whichever language the strings are loaded.
    const auto translated = [](const char* key) { return ZqString::Key(key).Translated().GetWideString(); };
    // Goes from unpinned to pinned and back, so the name is checked after a change in each
    // direction. The name tells what choosing the item would do: a pinned bar offers to unpin.
    for (const auto& [pinned, key] : {std::pair{false, "kPinContextBarAction"},
                                      {true, "kUnpinContextBarAction"},
                                      {false, "kPinContextBarAction"}}) {
        SCOPED_TRACE(key);
        // The action toggles, so it is performed only when the preference differs from the wanted
        // state; performing it every round would break the pairing with the keys.
        if (FromWorkspace<IContextBarHUDPrefs>()->GetIsPinned() != pinned)
            application.actions.PerformAction(ContextBarActions::kPin);
        const ActionID pin[] = {ContextBarActions::kPin};
        // The name and state are read after an update, since the preference has just changed.
        application.actions.UpdateStates(pin);
        EXPECT_EQ(application.actions.GetName(ContextBarActions::kPin), translated(key));
        // The whole state is compared, with the other fields at their defaults, so a check mark
        // would fail here too.
        EXPECT_EQ(application.actions.GetState(ContextBarActions::kPin), (ActionState{.enabled = true}));
    }
    startup->Shutdown();
}

TEST_F(ContextBarUsageTest, EachEntryOfTheGenerativePanelReportsWhereItWasChosenFrom)
{
    StartedActions started;
    // Each action has a list, because one choice can send more than one event and their order
    // counts.
    const std::pair<ActionID, std::vector<std::string>> cases[] = {
        {ActionID{148992}, {"Creation/Text To Image/render/text-to-image-panel/ui.view_type=Context Bar HUD"}},
        {ActionID{149003}, {"Creation/Text To Image/render/text-to-image-panel/ui.view_type=File Menu"}},
        {ActionID{149006}, {"Creation/Text To Image/render/text-to-image-panel/ui.view_type=Context Menu"}},
        {ActionID{149007}, {"Creation/Text To Image/render/text-to-image-panel/ui.view_type=Properties Panel"}},
        // A fill from the Properties panel's quick actions is its click first, then the panel's render.
        {ActionID{149096},
         {"Creation/Gen Fill/click/quick-action/content.category=",
          "Creation/Gen Fill/render/text-to-image-panel/ui.view_type=Properties Panel"}},
        {ActionID{149100}, {"Creation/Generate Text/click/text-to-image-panel/ui.view_type=Properties Panel"}},
        {ActionID{149101}, {"Creation/Generate Text/click/text-to-image-panel/ui.view_type=Context Menu"}},
    };
    for (const auto& [action, events] : cases) {
        SCOPED_TRACE(ToNumber(action));
        // Cleared for each case, so that a list holds the events of one action alone.
        GenerativeLogged().clear();
        EXPECT_EQ(started.application.actions.PerformAction(action), kSuccess);
        EXPECT_EQ(GenerativeLogged(), events);
    }
    // None of these entries counts as a click of the bar, even the one whose view type is "Context
    // Bar HUD".
    EXPECT_EQ(Logged(), std::vector<std::string>{});
}

TEST_F(ContextBarUsageTest, WhereTheGenerativeFeaturesAreWithheldTheirEntriesKeepTheStateTheyWereGiven)
{
    // No generative service runs here: the features count as withheld.
    StartedActions started;
    auto& actions = started.application.actions;
    const ActionID entries[] = {ActionID{149006}, ActionID{149007}, ActionID{149096},
                                ActionID{149100}, ActionID{149101}, ActionID{149102}};
    // Disabled beforehand, so an update that enabled any of the entries would show in the
    // comparison below.
    for (const ActionID action : entries)
        actions.SetEnabled(action, false);
    actions.UpdateStates(entries);
    for (const ActionID action : entries)
        EXPECT_EQ(actions.GetState(action), (ActionState{.enabled = false})) << ToNumber(action);
}

TEST_F(ContextBarUsageTest, TheTemplatesPageIsAskedOfTheDesktopApplicationAndPropertiesAndTemplatesAreClicksOfTheBar)
{
    StartedActions started;
    SetKind(ContextKinds::kNoSelection);
    EXPECT_EQ(started.application.actions.PerformAction(ContextBarActions::kTemplates), kSuccess);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"qbrn.app.deepLink.request|<data><workflow>routeToPath</workflow>"
                                       "<requestId>Id</requestId><path>/vaulta/templates</path></data>|QBRN"});
    // Changed between the clicks: the first must carry "no-selection" and the two after it
    // "text-frame", which shows that the kind is read at each click.
    SetKind(ContextKinds::kTextFrame);
    EXPECT_EQ(started.application.actions.PerformAction(ContextBarActions::kProperties), kSuccess);
    // The suffix " forward" shows that the Properties panel was asked for with activation.
    EXPECT_EQ(Asked(), std::vector<std::string>{"show 70944 forward"});
    EXPECT_EQ(started.application.actions.PerformAction(ContextBarActions::kTextFrameOptions), kSuccess);
    const std::vector<std::string> expected{
        "Creation/Context Bar/click|template|ui.view_type=no-selection|doc.id=",
        "Creation/Context Bar/click|properties-panel|ui.view_type=text-frame|doc.id=",
        "Creation/Context Bar/click|text-frame-options|ui.view_type=text-frame|doc.id="};
    EXPECT_EQ(Logged(), expected);
    // Clicks of these items go to the usage log alone and send no generative event.
    EXPECT_EQ(GenerativeLogged(), std::vector<std::string>{});
}

TEST_F(ContextBarUsageTest, TheAssistantsItemsReadyItOnlyWithItsFeatureAndBringItsLoadedPanelForward)
{
    StartedActions started;
    const ActionID items[] = {ActionID{149104}, ActionID{149105}, ActionID{149106}, ActionID{149107}};
    // Empties the record, performs the action and returns a copy of what it caused, so each result
    // stands by itself. The action must succeed even when nothing is asked of the assistant.
    const auto choose = [&](ActionID action) {
        Asked().clear();
        EXPECT_EQ(started.application.actions.PerformAction(action), kSuccess);
        return Asked();
    };
    for (const ActionID action : items) {
        SCOPED_TRACE(ToNumber(action));
        AssistantLoaded() = true;
        // The round before left the feature set, so it is cleared again to check that a loaded
        // extension is not enough by itself.
        TyFeatureManager::ClearFeatures();
        EXPECT_EQ(choose(action), std::vector<std::string>{});

        TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
        AssistantLoaded() = false;
        // With the feature but no loaded panel, the assistant is prepared and the action stops
        // there: no entry point is logged and no panel is shown.
        EXPECT_EQ(choose(action), std::vector<std::string>{"prepare"});
        AssistantLoaded() = true;
        // For item 149104 the list is "prepare", "entry 149104", "show 4712 forward", in that
        // order.
        EXPECT_EQ(choose(action),
                  (std::vector<std::string>{"prepare", "entry " + std::to_string(ToNumber(action)),
                                            "show " + std::to_string(ToNumber(kAssistantPanel)) + " forward"}));
    }
    EXPECT_EQ(Logged(), std::vector<std::string>{});
}

TEST_F(ContextBarUsageTest, EnterInAFontFieldIsReportedAsItsClickAndEnterAndEscapeEndTypingInTheBar)
{
    using lumoui::ui::KeyboardEvent;
    namespace keys = lumoui::ui::keys;
    const auto formatting = ContextBarHUDViews::Load(ResourceID{7074});
    const InterfacePtr<IPanelControlData> widgets(formatting.get());
    ASSERT_TRUE(widgets);
    const auto nodeOf = [&](WidgetID widget) {
        // A widget that is missing or has no hosted node gives null. The handler accepts a null
        // node too, as one of the cases below checks.
        const InterfacePtr<IHostedWidgetNode> hosted(widgets->FindWidget(widget, 9999).get());
        return hosted ? hosted->GetNode() : nullptr;
    };
    const lumoui::ui::UI_Node* align = nodeOf(ContextBarWidgets::kAlign);
    // A case pairs the node that has the key with the event. `taken` is expected both as the
    // result and in `handled`; `reported` is the workflow of the click, or null when no click may
    // be logged.
    const struct {
        const lumoui::ui::UI_Node* node;
        KeyboardEvent event;
        bool taken;
        const char* reported;
    } cases[] = {
        {nodeOf(ContextBarWidgets::kFontSize), {.key = keys::kReturn}, true, "font-size"},
        {nodeOf(ContextBarWidgets::kFontStyle), {.key = keys::kReturn}, true, "font-type"},
        {nodeOf(ContextBarWidgets::kFontName), {.key = keys::kReturn}, true, "font-name"},
        // Only the press is reported; another widget's Enter ends typing all the same.
        {nodeOf(ContextBarWidgets::kFontSize),
         {.type = KeyboardEvent::Type::kKeyUp, .key = keys::kReturn},
         true,
         nullptr},
        {align, {.key = keys::kReturn}, true, nullptr},
        {nullptr, {.key = keys::kReturn}, true, nullptr},
        {nodeOf(ContextBarWidgets::kFontSize), {.key = keys::kEscape}, true, nullptr},
        // With a modifier it is no longer the bar's key, nor is Tab.
        {nodeOf(ContextBarWidgets::kFontSize), {.key = keys::kReturn, .modifiers = lumoui::ui::kShift}, false, nullptr},
        {nodeOf(ContextBarWidgets::kFontSize), {.key = keys::kTab}, false, nullptr},
    };
    for (const auto& [node, event, taken, reported] : cases) {
        SCOPED_TRACE(event.key);
        ClearLogged();
        // Starts as false, so a case that expects true proves that the handler set it.
        bool handled = false;
        EXPECT_EQ(ContextBarHUDPanelWindow::HandleDialogKeyEvent(*formatting, node, event, handled), taken);
        EXPECT_EQ(handled, taken);
        std::vector<std::string> expected;
        // The view type is "text" although this test sets no context kind.
        if (reported)
            expected.push_back("Creation/Context Bar/click|" + std::string(reported) + "|ui.view_type=text|doc.id=");
        EXPECT_EQ(Logged(), expected);
    }
}

} // namespace
