/*
 * Drives the extension host through the interfaces the rest of the program uses, with a fake
 * script engine in place of a real one. The fixture writes two extensions to a temporary folder,
 * and a test calls Start when it wants the host to read them. Commands and events then go in
 * through the controller and the event manager, and come out as JSON in the engine's delivered
 * lists or as entries in LocalExtensions. Engine, host, locale, editor offer and LocalExtensions
 * are shared by the whole process, so the fixture's destructor puts them back after each test.
 */
#include "FakeEngine.h"

#include "host/services/LocalExtensions.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/extensions/ExtensionHost.h"
#include "plugin/extensions/ZekEventPayload.h"
#include "plugin/extensions/ZekPanel.h"
#include "plugin/generative/api/IEditImageBrioPluginBindings.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// These ids must stay equal to the ones in the manifests that the fixture writes, since lookups go
// by the manifest's id.
constexpr char kSample[] = "com.example.sample";
constexpr char kOther[] = "com.example.other";

/// The image editor's bindings, which offer the editor or not as a test sets, and count how often they were asked.
struct EditorOffer {
    bool available = true;
    int asked = 0;
};
// The stub is created by the object model, so a test has no pointer to it. Both sides reach the
// same static object here instead. It outlives a test, which is why the fixture resets it.
EditorOffer& Offer()
{
    static EditorOffer offer;
    return offer;
}

class StubEditorBindings final : public CZqUnknown<IEditImageBrioPluginBindings> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEditorAvailable() override
    {
        ++Offer().asked;
        return Offer().available;
    }
    void LaunchEditor(const std::string&, const std::string&) override { }
};

// Puts the stub on the session's boss for the whole run, so the tests that don't care about the
// editor have it as well, with the editor offered by default.
const AddIn kOnSession{kSessionBoss, {Implementation<StubEditorBindings>()}};

class ZekControllerTest : public testing::Test {
protected:
    // Only prepares the engine and the files. Start is left to the test, so that a test can first
    // add another extension, change the editor's offer or call the controller while the host is
    // not running.
    ZekControllerTest()
    {
        auto owned = std::make_unique<FakeEngine>();
        // The raw pointer has to be taken before the move. Ownership then lies with
        // SetExtensionEngine, and the pointer is good only until the destructor replaces the
        // engine.
        engine = owned.get();
        SetExtensionEngine(std::move(owned));
        folder.Write("sample/main.js", "");
        // Two panels, so that the numbering of panels can be told apart from the numbering of
        // extensions. The second has no title.
        folder.Write("sample/manifest.json", R"({"id": "com.example.sample", "version": "25.3.2", "main": "main.js",
            "panels": [{"id": "main", "title": "Sample"}, {"id": "more"}]})");
        folder.Write("other/main.js", "");
        folder.Write("other/manifest.json",
                     R"({"id": "com.example.other", "version": "1.0", "main": "main.js", "panels": [{"id": "p"}]})");
    }
    ~ZekControllerTest() override
    {
        // The host stops before the engine is replaced, because a running fake script holds a
        // reference into the engine's own map of scripts. This body runs before the members are
        // destroyed, so the context and the folder still exist while the host stops.
        if (ExtensionHost* host = ExtensionHost::Current())
            host->Stop();
        SetExtensionEngine(nullptr);
        LocalExtensions::Instance().Reset();
        WLocaleSetting::SetLocale(locale);
        Offer() = {};
    }

    void Start() { ExtensionHost::Current()->Start({folder.Path()}, nullptr); }

    // The context is declared before the controller, so it is there when the controller is looked
    // up and goes away after it.
    ExecutionContext context;
    ZqLocaleId locale = WLocaleSetting::GetLocale();
    TempFolder folder;
    FakeEngine* engine = nullptr;
    InterfacePtr<IZekController> controller = FromApplication<IZekController>();
};

TEST_F(ZekControllerTest, ACommandStartsTheExtensionsScriptAndReachesIt)
{
    ASSERT_TRUE(controller);
    Start();
    EXPECT_TRUE(engine->started.empty()) << "finding the extensions starts no script";

    controller->ExecuteCommand(kSample, "refresh", R"({"full":true})");
    controller->ExecuteCommand(kSample, "reset", std::nullopt);

    EXPECT_EQ(engine->started, (std::vector<std::string>{kSample})) << "once, for the extension called";
    // A reference, not a copy, so it would show later deliveries too.
    const auto& delivered = engine->scripts.at(kSample).delivered;
    ASSERT_EQ(delivered.size(), 2u);
    // The payload arrives as the text it was given, not as a parsed object. Events differ: their
    // data is parsed where it is JSON.
    EXPECT_EQ(delivered[0], json({{"kind", "command"}, {"command", "refresh"}, {"payload", R"({"full":true})"}}));
    // A command without a payload still carries the key, with a JSON null as its value.
    EXPECT_EQ(delivered[1]["payload"], nullptr);
    EXPECT_EQ(LocalExtensions::Instance().commands.size(), 2u);
}

TEST_F(ZekControllerTest, ACommandThatCannotBeHandedOnIsDroppedWithItsAssertion)
{
    {
        // The inner block ends the expectation before Start, so this assertion is expected only
        // while the host is not running.
        ExpectedAssertions expected{"ZEK is not initialized"};
        controller->ExecuteCommand(kSample, "refresh", std::nullopt);
    }
    Start();
    // The last case differs from the sample's id only in capitals: ids are matched exactly.
    const struct {
        const char* extension;
        const char* command;
        const char* assertion;
    } cases[] = {
        {kSample, "", "Extension command should not be empty when invoking ExecuteCommand"},
        {"com.example.missing", "refresh", "This extension is not loaded by Tessary yet."},
        {"com.example.SAMPLE", "refresh", "This extension is not loaded by Tessary yet."},
    };
    // Each case has its own expectation, which ends with the loop's body, so one case's assertion
    // cannot satisfy another's.
    for (const auto& c : cases) {
        ExpectedAssertions expected{c.assertion};
        controller->ExecuteCommand(c.extension, c.command, std::nullopt);
    }
    EXPECT_TRUE(engine->started.empty());
    EXPECT_TRUE(LocalExtensions::Instance().commands.empty());
}

TEST_F(ZekControllerTest, LoadedExtensionsAndTheirVersionsComeFromTheirManifests)
{
    Start();
    // The string starts out filled and holds an earlier call's business by the second one, so the
    // empty answer for an unknown extension is not just an untouched empty string.
    std::string version = "stale";
    EXPECT_EQ(controller->GetExtensionVersion(version, kSample), "25.3.2");
    EXPECT_EQ(controller->GetExtensionVersion(version, "com.example.missing"), "");
    EXPECT_TRUE(controller->IsExtensionLoaded(kOther, false));
    EXPECT_FALSE(controller->IsExtensionLoaded("com.example.missing", false)) << "asked without an assertion";
    ExpectedAssertions expected{"This extension is not loaded by Tessary yet."};
    EXPECT_FALSE(controller->IsExtensionLoaded("com.example.missing", true));
}

TEST_F(ZekControllerTest, TheImageEditorsExtensionLoadsOnlyWhereItsBindingsOfferIt)
{
    folder.Write("editor/main.js", "");
    folder.Write("editor/manifest.json", R"({"id": "com.corvane.tessary.briointessary", "version": "1.0",
        "main": "main.js", "panels": [{"id": "editor"}]})");
    // Must come before Start, since the question is put while the extensions load.
    Offer().available = false;
    Start();
    EXPECT_FALSE(controller->IsExtensionLoaded(kEditImageBrioExtensionID, false));
    EXPECT_FALSE(ExtensionHost::Current()->PanelOfExtension(kEditImageBrioExtensionID));
    // Only the editor's extension is asked about; the others load as they are.
    EXPECT_EQ(Offer().asked, 1);
    EXPECT_TRUE(controller->IsExtensionLoaded(kSample, false));
    EXPECT_TRUE(controller->IsExtensionLoaded(kOther, false));
}

TEST_F(ZekControllerTest, TheImageEditorsExtensionLoadsWhereItIsOffered)
{
    folder.Write("editor/main.js", "");
    folder.Write("editor/manifest.json", R"({"id": "com.corvane.tessary.briointessary", "version": "1.0",
        "main": "main.js", "panels": [{"id": "editor"}]})");
    Start();
    EXPECT_TRUE(controller->IsExtensionLoaded(kEditImageBrioExtensionID, false));
    // The count shows that the bindings were really asked: an extension loaded without asking
    // would pass the check above.
    EXPECT_EQ(Offer().asked, 1);
}

TEST_F(ZekControllerTest, EachPanelHasTheActionAndWidgetOfItsNumberAndIsFoundByItsExtension)
{
    Start();
    const auto panels = FromSession<IZekPanelManager>();
    ASSERT_TRUE(panels);
    // Folders are read by name: "other" before "sample".
    const auto other = panels->QueryPanelByExtensionID(kOther);
    const auto sample = panels->QueryPanelByExtensionID(kSample);
    ASSERT_TRUE(other && sample);
    // Panels are numbered from 0 across all extensions, and the number is added to 137323. "other"
    // has panel 0, and the sample's "main" and "more" are 1 and 2, which gives 137323, 137324 and
    // 137325.
    EXPECT_EQ(other->GetActionID(), ActionID{137323});
    EXPECT_EQ(sample->GetActionID(), ActionID{137324}) << "an extension's first panel";
    EXPECT_EQ(sample->GetWidgetID(), WidgetID{137324});
    EXPECT_EQ(panels->QueryPanelByActionID(ActionID{137325})->GetExtensionID(), kSample);
    // The numbers just outside the three panels find nothing, on either side.
    EXPECT_FALSE(panels->QueryPanelByActionID(ActionID{137326}));
    EXPECT_FALSE(panels->QueryPanelByActionID(ActionID{137322}));
    // The beginning of an id is not enough to find a panel.
    EXPECT_FALSE(panels->QueryPanelByExtensionID("com.example"));

    const auto registry = FromSession<ILegacyExtensionServices>();
    ASSERT_TRUE(registry);
    // The older registry leads to the same first panel, here by way of its action number.
    const auto learn = registry->QueryExtensionPanel(ZqString::Literal(kSample));
    ASSERT_TRUE(learn);
    EXPECT_EQ(learn->GetPanelIds().action, ActionID{137324});
    EXPECT_FALSE(registry->QueryExtensionPanel(ZqString::Literal("com.example.missing")));
}

TEST_F(ZekControllerTest, APanelNumberPastTheLastActionAsserts)
{
    // 137323 + 148 = 137471 is the last action number allowed. Panel 149 would get 137472, and
    // making it is still quiet: the assertions come when its numbers are asked for, one for the
    // action and one for the widget.
    EXPECT_EQ(ZekPanel::Make(148, kSample, "p")->GetActionID(), ActionID{137471});
    const auto last = ZekPanel::Make(149, kSample, "p");
    ExpectedAssertions expected{"kFirstZekPanelActionID + fPanelID <= kLastZekPanelActionID",
                                "kFirstZekPanelWidgetID + fPanelID <= kLastZekPanelWidgetID"};
    (void)last->GetActionID();
    (void)last->GetWidgetID();
}

TEST_F(ZekControllerTest, AScriptThatCannotStartOrFailsIsLoggedWithItsIdAndTheHostGoesOn)
{
    Start();
    engine->refuse = true;
    // The engine lists an id only after it has accepted the script, so a refused start leaves no
    // trace there. That the second command does not try again shows in the problems below, which
    // hold a single "not started" line for two commands.
    controller->ExecuteCommand(kSample, "refresh", std::nullopt);
    controller->ExecuteCommand(kSample, "refresh", std::nullopt);
    engine->refuse = false;
    controller->ExecuteCommand(kOther, "go", std::nullopt);
    // Errors are sent through the callback the host gave the engine at the start. The second shows
    // that a script's first error does not stop later ones from being logged.
    engine->scripts.at(kOther).callbacks.onError("main.js:3: TypeError: x is not a function");
    engine->scripts.at(kOther).callbacks.onError("main.js:9: the script ran past its time limit");

    EXPECT_EQ(engine->started, (std::vector<std::string>{kOther})) << "a script that failed to start is not retried";
    EXPECT_THAT(LocalExtensions::Instance().problems,
                testing::ElementsAre(HasSubstr("extension com.example.sample: not started: it has a syntax error"),
                                     HasSubstr("extension com.example.other: script error: main.js:3: TypeError"),
                                     HasSubstr("extension com.example.other: script error: main.js:9: the script")));
}

TEST_F(ZekControllerTest, WhatAScriptSendsIsNotedAndWhatIsNotUnderstoodIsDropped)
{
    Start();
    controller->ExecuteCommand(kSample, "refresh", std::nullopt);
    engine->Send(kSample, {{"kind", "received"}, {"message", {{"command", "refresh"}}}});
    engine->Send(kSample, {{"kind", "log"}, {"text", "hello"}});
    engine->Send(kSample, {{"kind", "view"}, {"panel", "nowhere"}, {"view", {{"type", "label"}}}});
    engine->Send(kSample, {{"kind", "raise"}, {"type", 3}});
    auto& callbacks = engine->scripts.at(kSample).callbacks;
    // Send turns JSON into text and so cannot produce a broken message; these two go straight to
    // the callback.
    callbacks.onMessage("not json");
    // The text around the letters is 25 bytes before and 2 after, so the message has 2097152 + 27
    // = 2097179 bytes, the size reported below. It is well-formed, which leaves its length as the
    // reason for dropping it.
    callbacks.onMessage(R"({"kind": "log", "text": ")" + std::string(2 * 1024 * 1024, 'a') + R"("})");

    const auto& notes = LocalExtensions::Instance().scriptNotes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].kind, "received");
    // Compared as parsed JSON, so spacing and the order of keys in the note do not matter.
    EXPECT_EQ(json::parse(notes[0].what), json({{"command", "refresh"}}));
    EXPECT_EQ(notes[1].kind, "did");
    EXPECT_THAT(LocalExtensions::Instance().problems,
                testing::ElementsAre(HasSubstr("a view for the panel \"nowhere\", which it does not have"),
                                     HasSubstr("a message with a value of the wrong kind was dropped"),
                                     HasSubstr("a message that is not understood was dropped"),
                                     HasSubstr("a message of 2097179 bytes was dropped")));
}

// Listeners are plain functions and cannot capture a test's variables, so they write to this
// shared list. A test has to clear it before use.
std::vector<std::string> heard;
void FirstListener(const ZekEvent* event)
{
    heard.push_back("first:" + event->extensionId + ":" + event->data);
}
void SecondListener(const ZekEvent* event)
{
    heard.push_back("second:" + event->type);
}

TEST_F(ZekControllerTest, AnExtensionsEventReachesTheHostsListenersInFilingOrder)
{
    // The event manager accepts an application's code only if the feature set of the locale
    // includes it. With this one "TYPX" is accepted and "QRLY" is not.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    heard.clear();
    const auto events = FromApplication<IZekEventManager>();
    ASSERT_TRUE(events);
    events->AddEventListener("picked", SecondListener);
    // Filed between two filings of the other listener, so the result tells filing order from an
    // order by name or address, and shows that a listener filed twice is called twice.
    events->AddEventListener("picked", FirstListener);
    events->AddEventListener("picked", SecondListener);
    Start();
    controller->ExecuteCommand(kSample, "go", std::nullopt);
    engine->Send(kSample, {{"kind", "raise"}, {"type", "picked"}, {"data", R"({"id":7})"}});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"second:picked", "first:com.example.sample:{\"id\":7}", "second:picked"}));

    // Each removal takes away one filing. The two of SecondListener go with the first and third
    // calls, so the fourth fails. A type that has no listeners at all counts as a success.
    EXPECT_EQ(events->RemoveEventListener("picked", SecondListener), kSuccess);
    EXPECT_EQ(events->RemoveEventListener("unfiled", SecondListener), kSuccess);
    EXPECT_EQ(events->RemoveEventListener("picked", SecondListener), kSuccess);
    EXPECT_EQ(events->RemoveEventListener("picked", SecondListener), kFailure) << "filed, but not that listener";
    heard.clear();
    EXPECT_EQ(events->RaiseEvent({"TYPX", kSample, "picked", "x"}), kSuccess);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:com.example.sample:x"}));
    // Raising an event that nobody listens for is a failure, unlike removing a listener from such
    // a type.
    EXPECT_EQ(events->RaiseEvent({"TYPX", kSample, "nobody", "x"}), kFailure);
    ExpectedAssertions expected{"ZekEventManager: Unknown application ID"};
    EXPECT_EQ(events->RaiseEvent({"QRLY", kSample, "picked", "x"}), kFailure);
}

TEST_F(ZekControllerTest, AHostEventReachesOnlyRunningScriptsOfItsApplication)
{
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    Start();
    const auto events = FromApplication<IZekEventManager>();
    // Success here means that the event was accepted, not that a script received it: none is
    // running yet, and the event is not kept for later either, as the count of two below shows.
    EXPECT_EQ(events->SendEventToExtension({"TYPX", kSample, "mode", R"({"on":true})"}), kSuccess);
    EXPECT_TRUE(engine->started.empty()) << "an event starts no script";

    controller->ExecuteCommand(kSample, "go", std::nullopt);
    EXPECT_EQ(events->SendEventToExtension({"TYPX", kSample, "mode", R"({"on":true})"}), kSuccess);
    EXPECT_EQ(events->SendEventToExtension({"QRLY", kSample, "mode", "{}"}), kFailure);
    const auto& delivered = engine->scripts.at(kSample).delivered;
    // One command and one event. The event for "QRLY" was refused and left nothing.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(
        delivered[1],
        json({{"kind", "event"},
              {"type", "mode"},
              {"event", {{"appId", "TYPX"}, {"extensionId", kSample}, {"type", "mode"}, {"data", {{"on", true}}}}}}));

    // A workspace's event names no extension: every running script hears it.
    FromSession<ILegacyExtensionServices>()->DispatchEvent({"TYPX", "", "afterWorkspaceChanged", "Essentials"}, 1);
    // "Essentials" is not JSON, so the data stays a plain string, where {"on":true} above became
    // an object.
    EXPECT_EQ(delivered.back()["event"]["data"], "Essentials");
    EXPECT_FALSE(engine->scripts.contains(kOther));
}

TEST_F(ZekControllerTest, AnApplicationCodeNamesTheProductsOfTheFeatureSet)
{
    // The two flags are the expected answers for "TYPX" and "QRLY". The server's feature set
    // answers to neither code, and an unknown code is refused under each of the four.
    const struct {
        ProductFeatureSet product;
        bool layout;
        bool editorial;
    } cases[] = {
        {ProductFeatureSet::kTessary, true, false},
        {ProductFeatureSet::kQuirel, false, true},
        {ProductFeatureSet::kAllProducts, true, true},
        {ProductFeatureSet::kTessaryServer, false, false},
    };
    for (const auto& c : cases) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(c.product, UILanguage::kEnglishUS));
        EXPECT_EQ(NamesRunningApplication("TYPX"), c.layout) << int(c.product);
        EXPECT_EQ(NamesRunningApplication("QRLY"), c.editorial) << int(c.product);
        EXPECT_FALSE(NamesRunningApplication("XXXX"));
    }
}

} // namespace

namespace {

/// The panel manager's boss as far as its observers need it: the subject they attach to.
const BossClass kPanelMgrSubject{kPanelMgrBoss, {kSubjectImpl}};

TEST_F(ZekControllerTest, ThePanelRegistrysShutdownStopsTheExtensionPanelsHearingOfTheirPalettes)
{
    Start();
    // The observer is looked up by the name of its interface and must be the very object the host
    // attached, since IsAttached compares against it.
    const auto observer =
        FromSingleton<IObserver>(kPanelMgrBoss, IdFromName<ZqIID>("IExtensionPanelVisibilityObserver"));
    const auto subject = FromSingleton<ISubject>(kPanelMgrBoss);
    ASSERT_TRUE(observer && subject);
    ASSERT_TRUE(subject->IsAttached(observer.get(), IPrivatePanelMgr::kIID)) << "a started host hears of them";
    // Only the panel manager is shut down here. The host is stopped afterwards by the fixture, so
    // its Stop has to cope with an observer that is already detached.
    FromSession<IZekPanelManager>()->Shutdown();
    EXPECT_FALSE(subject->IsAttached(observer.get(), IPrivatePanelMgr::kIID));
}

} // namespace
