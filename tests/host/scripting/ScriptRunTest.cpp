/*
 * Checks how scripts are run and how their ends are told: through alerts, from files, beside the
 * recording of user actions and through the plug-in interface. ShownAlerts takes the person's
 * place: while one lives, an alert is kept and answered with a fixed button, so no run waits for a
 * hand. The last test works without the fixture and follows the engine's keeper from before it
 * exists until after it is gone.
 */
#include "tests/host/scripting/ScriptingFixture.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"
#include "hostlib/scripting/IScriptRecorder.h"
#include "hostlib/scripting/SelectionAutomationContext.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "tests/support/TempFolder.h"

#include <vector>

namespace {

/// Answers every alert with `answer` and keeps what each asked.
class ShownAlerts {
public:
    // The presenter set before is kept in before_. requests is declared ahead of before_, so it is
    // ready when the lambda that writes to it is installed.
    explicit ShownAlerts(int32_t answer = 1)
        : before_(CAlert::SetDialogPresenter([this, answer](const CAlert::Request& request) {
            requests.push_back(request);
            return CAlert::Answer{.button = answer};
        }))
    {
    }
    // Puts the earlier presenter back. Of two nested objects the later one has to go first, as
    // locals of one scope do.
    ~ShownAlerts() { CAlert::SetDialogPresenter(before_); }
    // The installed lambda holds this object's address, so a copy would not be the one that
    // receives the alerts.
    ShownAlerts(const ShownAlerts&) = delete;
    ShownAlerts& operator=(const ShownAlerts&) = delete;

    std::vector<CAlert::Request> requests;

private:
    CAlert::DialogPresenter before_;
};

class ScriptRunTest : public ScriptingFixture { };

TEST_F(ScriptRunTest, AlertAndConfirmAskThroughTheApplicationsAlerts)
{
    // Button 2 is the second one, which means no, so both confirmations answer false.
    const ShownAlerts alerts(2);
    EXPECT_EQ(Text("alert('Done.', 'Title', true); alert('Note.'); [confirm('Go on?'), confirm('Sure?', true)].join()"),
              "false,false");
    ASSERT_EQ(alerts.requests.size(), 4u);
    EXPECT_EQ(alerts.requests[0].message.GetUTF8String(), "Done.");
    EXPECT_EQ(alerts.requests[0].kind, CAlert::Kind::kError);
    EXPECT_EQ(alerts.requests[1].kind, CAlert::Kind::kInformation);
    EXPECT_EQ(alerts.requests[2].message.GetUTF8String(), "Go on?");
    EXPECT_EQ(alerts.requests[2].buttons.size(), 2u);
    EXPECT_EQ(alerts.requests[2].defaultButton, 1);
    // With noAsDefault, Enter answers no.
    EXPECT_EQ(alerts.requests[3].defaultButton, 2);

    // From here this object answers in place of the first, and its button 1 means yes.
    const ShownAlerts yes(1);
    EXPECT_EQ(Text("confirm('Go on?')"), "true");
}

TEST_F(ScriptRunTest, AFailedRunIsToldInAnAlertThatNamesTheScriptAndTheLine)
{
    const ShownAlerts alerts;
    // A run that succeeds shows no alert, not even for its value of 2.
    EXPECT_TRUE(engine_.RunAndReport(u"1 + 1", u"fine.js"));
    EXPECT_TRUE(alerts.requests.empty());
    EXPECT_FALSE(engine_.RunAndReport(u"var a = 1;\napp.activeDocument.pageItems.item(7);\n", u"broken.js"));
    ASSERT_EQ(alerts.requests.size(), 1u);
    EXPECT_EQ(alerts.requests[0].kind, CAlert::Kind::kError);
    EXPECT_EQ(alerts.requests[0].message.GetUTF8String(),
              "The script \"broken.js\" failed at line 2: Value out of range index");
}

TEST_F(ScriptRunTest, AScriptFileRunsUnderItsNameAndOneThatCannotBeReadIsTold)
{
    const ShownAlerts alerts;
    const TempFolder folder;
    const auto script = folder.Write("frames.js", "var frames = app.activeDocument.pageItems.length;\nnull.x;\n");
    // The engine words the reason for null.x, so the check compares just the start of the message,
    // where the file appears by its name without the folder.
    EXPECT_FALSE(engine_.RunFile(script));
    ASSERT_EQ(alerts.requests.size(), 1u);
    EXPECT_TRUE(alerts.requests[0].message.GetUTF8String().starts_with("The script \"frames.js\" failed at line 2: "))
        << alerts.requests[0].message.GetUTF8String();

    // Neither a missing file nor a folder can be read as a script. Each adds an alert, 1 + 2 = 3,
    // and the missing file is named there with its full path.
    EXPECT_FALSE(engine_.RunFile(folder / "missing.js"));
    EXPECT_FALSE(engine_.RunFile(folder.Path()));
    ASSERT_EQ(alerts.requests.size(), 3u);
    EXPECT_EQ(alerts.requests[1].message.GetUTF8String(),
              "The script \"" + (folder / "missing.js").string() + "\" cannot be read.");
}

TEST_F(ScriptRunTest, WhatAPersonDoesIsRecordedAndWhatAScriptDoesIsNot)
{
    const Utils<IScriptRecorder> recorder;
    ASSERT_TRUE(recorder);
    // One user action, answering whether it was recorded. The request may be null, hence the test
    // before its element is set.
    const auto act = [] {
        SelectionAutomationContext context(SelectionAutomationContext::kSelectionCategory);
        if (ScriptRequestData* request = context.CreateNewScriptRequestData())
            request->SetElement(ScriptID{91227});
        context.SetEventName(ZqString::Literal("Select All"));
        return context.RecordUserEvent();
    };
    EXPECT_FALSE(act()); // recording is off
    recorder->SetRecording(true);
    EXPECT_TRUE(act());
    // Between the begin and the end of a script run an action counts as the script's, and is left
    // out although recording is on.
    recorder->BeginScriptRun();
    EXPECT_FALSE(act());
    recorder->EndScriptRun();
    // A script that fails ends its run too.
    EXPECT_NE(Run("throw 1").code, 0);
    EXPECT_TRUE(recorder->ShouldRecord());
    // One of the three actions was kept: the first came before recording was on, the last during a
    // script run.
    ASSERT_EQ(recorder->GetRecordedEvents().size(), 1u);
    EXPECT_EQ(recorder->GetRecordedEvents()[0].name.GetUTF8String(), "Select All");
    EXPECT_EQ(recorder->GetRecordedEvents()[0].category, 257);
    // The recorder comes from Utils and is not made by this test, so it is left off and empty for
    // later users.
    recorder->SetRecording(false);
    recorder->ClearRecordedEvents();
}

TEST_F(ScriptRunTest, ThePlugInRunsItsScriptsInTheEngineMainAndHearsHowTheyEnded)
{
    const UIDRef frame = Frame({10, 20, 110, 70});
    const Utils<IOmbrelUtils> ombrel;
    ASSERT_TRUE(ombrel);
    ZqString result;
    ZqString error;
    // The list of strings reaches the script as arguments: a and b joined, then the count of the
    // one frame, give a+b 1.
    EXPECT_EQ(ombrel->RunScript("main",
                                ZqString::Literal("app.activeDocument.pageItems[0].move(undefined, [5, 0]);"
                                                  "arguments.join('+') + ' ' + app.activeDocument.pageItems.length"),
                                {ZqString::Literal("a"), ZqString::Literal("b")}, result, error),
              kSuccess);
    EXPECT_EQ(result.GetUTF8String(), "a+b 1");
    EXPECT_EQ(BoundsOf(frame), (ZqRect{15, 20, 115, 70}));

    const ShownAlerts alerts;
    EXPECT_NE(ombrel->RunScript("main",
                                ZqString::Literal("app.activeDocument.pageItems[0].move(undefined, [5, 0]);\n"
                                                  "throw new Error('no');"),
                                {}, result, error),
              kSuccess);
    EXPECT_EQ(error.GetUTF8String(), "The script \"plug-in script\" failed at line 2: Error: no");
    // The failed script's move is taken back, so the left edge stays at 15, where the first script
    // put it, and not at 20.
    EXPECT_EQ(BoundsOf(frame), (ZqRect{15, 20, 115, 70}));
    // The caller tells of the failure as it sees fit.
    EXPECT_TRUE(alerts.requests.empty());
    EXPECT_NE(ombrel->RunScript("other", ZqString::Literal("1"), {}, result, error), kSuccess);
    EXPECT_EQ(error.GetUTF8String(), "There is no script engine \"other\".");
}

// Under a keeper the first Obtain makes the engine and a later one gives the same; Get just tells
// whether there is one. When the keeper goes, the engine goes with it.
TEST(MainScriptEngineKeeperTest, TheEngineIsMadeWhenFirstNeededWithTheInterfaceLibraryInIt)
{
    EXPECT_EQ(MainScriptEngineKeeper::Obtain(), nullptr);
    {
        const MainScriptEngineKeeper keeper([] { return HWND(nullptr); });
        EXPECT_TRUE(MainScriptEngineKeeper::IsKept());
        EXPECT_EQ(MainScriptEngine::Get(), nullptr);
        MainScriptEngine* engine = MainScriptEngineKeeper::Obtain();
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(MainScriptEngineKeeper::Obtain(), engine);
        EXPECT_EQ(engine->Engine().getName().encode(), "main");
        // The interface library's classes are constructors there, beside the host's objects.
        const auto outcome = engine->Run(u"[new UIEvent('click').type, typeof app, typeof File].join()", u"velt.js");
        EXPECT_EQ(outcome.result.getString().encode(), "click,object,function") << outcome.message.encode();
    }
    EXPECT_FALSE(MainScriptEngineKeeper::IsKept());
    EXPECT_EQ(MainScriptEngine::Get(), nullptr);
}

} // namespace
