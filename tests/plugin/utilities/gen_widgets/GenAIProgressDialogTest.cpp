/*
 * Tests the modal progress dialog by opening it through the application's dialog manager and
 * acting from inside its run. Open() returns only once the dialog has ended, so whatever a test
 * checks or presses while it is up goes into a DialogWindow run listener, set before Open() and
 * cleared after it. The tests go through OpenAndCancel, which ends the run with Escape, except the
 * panel test, which ends it through the generative utility. Commands sent on cancel are read back
 * from the GenWidgetServices record that the base fixture resets for each test.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "platform/display/Keys.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::AnyOfArray;
using testing::ElementsAre;

// Keys are numbered from 1, so a count of 3 looks up the prefix followed by 1, 2 and 3. The count
// has to match the tips that exist for the prefix.
std::vector<std::u16string> Translated(const char* prefix, int count)
{
    std::vector<std::u16string> tips;
    for (int number = 1; number <= count; ++number)
        tips.push_back(ZqString::Key(std::string(prefix) + std::to_string(number)).Translated().GetWideString());
    return tips;
}

class GenAIProgressDialogTest : public GenWidgetsTest {
protected:
    // The dialogs member is initialized before this body runs, so the folder is known before a
    // test asks for the dialog's view.
    GenAIProgressDialogTest() { dialogs->AddResourceFolder(kFrontisPluginID, "gen_widgets"); }
    // A listener left behind would refer to locals of a finished test, so it is cleared here as
    // well as after each run.
    ~GenAIProgressDialogTest() override { DialogWindow::SetRunListener({}); }

    /// Opens the dialog for a request of `kind`, with `tip` shown before, and cancels it; answers the tip shown.
    std::u16string OpenAndCancel(const std::string& kind, const std::u16string& tip = u"(no tip)",
                                 const std::function<void(IDialog&)>& whileOpen = {})
    {
        const auto dialog = dialogs->CreateNewDialog(kFrontisPluginID, kGenAIProgressDialogView);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return {};
        // The request kind goes in before Open(), because the tip is already chosen when the
        // listener first runs.
        InterfacePtr<IStringValue>(dialog.get())->Set(ZqString::Literal(kind));
        // Set to true on purpose: only then does the check inside the run show that opening resets
        // the flag.
        InterfacePtr<IDialogCancelledFlag>(dialog.get())->Set(true);
        TipText(*dialog)->SetString(ZqString::Literal(tip));
        std::u16string shown;
        // The listener is called at the start and at the end of a run; only the start matters
        // here. It captures locals by reference, which holds because it is removed before this
        // method returns.
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            if (!running)
                return;
            shown = TipText(*dialog)->GetString().GetWideString();
            EXPECT_FALSE(InterfacePtr<IDialogCancelledFlag>(dialog.get())->Get()) << "opening resets the flag";
            if (whileOpen)
                whileOpen(*dialog);
            // Escape comes last because it ends the run. Without it Open() would not return.
            hands.PressChord(display::KeyChord{display::Key::Escape});
        });
        dialog->Open();
        DialogWindow::SetRunListener({});
        EXPECT_FALSE(dialog->IsOpen());
        // Read after the run, so it tells what Escape left in the flag, not the reset seen at
        // opening.
        cancelled = InterfacePtr<IDialogCancelledFlag>(dialog.get())->Get();
        return shown;
    }

    static InterfacePtr<ITextControlData> TipText(IDialog& dialog)
    {
        return InterfacePtr<ITextControlData>(
            dialog.GetDialogPanel()->FindWidget(kGenAITipWidget, kSearchAllLevels).get());
    }

    InterfacePtr<IDialogManager> dialogs = FromApplication<IDialogManager>();
    // Outcome of the latest OpenAndCancel; it keeps its old value if the dialog could not be
    // created.
    bool cancelled = false;
};

TEST_F(GenAIProgressDialogTest, ShowsOneTipOfTheRequestsKind)
{
    ASSERT_TRUE(dialogs);
    // The five text kinds share this one set of three tips.
    const auto textTips = Translated("kGenVUZ2CProgressBarTip", 3);
    const struct {
        const char* kind;
        std::vector<std::u16string> tips;
    } cases[] = {
        {"generateImage", Translated("kGenAIProgressBarTip", 6)},
        {"generateExpand", Translated("kGenAIExpandProgressBarTip", 5)},
        {"generateEffect", Translated("kGenAIEffectProgressBarTip", 6)},
        {"generateText", textTips},
        {"shortenText", textTips},
        {"lengthenText", textTips},
        {"rephraseText", textTips},
        {"changeTone", textTips},
    };
    for (const auto& [kind, tips] : cases) {
        SCOPED_TRACE(kind);
        // Guards the comparison below: if keys came back untranslated, both sides could agree on
        // raw key names and the test would still pass.
        ASSERT_FALSE(tips.front().starts_with(u"kGen")) << "the tips are translated";
        // Which tip of the set appears is not fixed, so any one of them is accepted.
        EXPECT_THAT(OpenAndCancel(kind), AnyOfArray(tips));
    }
}

TEST_F(GenAIProgressDialogTest, AnUnknownKindKeepsTheTipButStillResetsTheDialog)
{
    ASSERT_TRUE(dialogs);
    for (const char* kind : {"", "generateSomethingElse"}) {
        SCOPED_TRACE(kind);
        // Starts as false, so the test also fails if the callback is never reached or the button
        // is not found.
        bool cancelIsPlain = false;
        EXPECT_EQ(
            OpenAndCancel(kind, u"Earlier tip",
                          [&](IDialog& dialog) {
                              const InterfacePtr<IHostedWidgetNode> cancel{
                                  dialog.GetDialogPanel()->FindWidget(kCancelButtonWidgetID, kSearchAllLevels).get()};
                              const auto* button = cancel->GetControl<lumoui::controls::Button>();
                              cancelIsPlain = button && !button->IsDefault();
                          }),
            u"Earlier tip");
        EXPECT_TRUE(cancelIsPlain);
    }
}

TEST_F(GenAIProgressDialogTest, AnEffectRequestClearsTheSessionsEffectFlag)
{
    ASSERT_TRUE(dialogs);
    const InterfacePtr<IEffectRequestFlag> requested{GetExecutionContextSession()};
    ASSERT_TRUE(requested);
    // Set once for both requests: the image request must leave it true, or the effect request
    // after it would prove nothing.
    requested->Set(true);
    (void)OpenAndCancel("generateImage");
    EXPECT_TRUE(requested->Get()) << "another kind leaves it";
    (void)OpenAndCancel("generateEffect");
    EXPECT_FALSE(requested->Get());
}

TEST_F(GenAIProgressDialogTest, EachCancelMarksTheDialogAndAsksThePanelToStop)
{
    ASSERT_TRUE(dialogs);
    (void)OpenAndCancel("generateImage");
    EXPECT_TRUE(cancelled);
    (void)OpenAndCancel("generateImage");
    EXPECT_TRUE(cancelled);
    // Two dialogs, each cancelled once, give exactly two commands; a repeated or lost one would
    // change the list.
    EXPECT_THAT(GenWidgetServices::Get().CommandNames(), ElementsAre("abortOperation", "abortOperation"));
    EXPECT_EQ(GenWidgetServices::Get().commands.front().extension, "com.corvane.tessary.genaipanel");
}

/// Keeps what is posted to the main thread's loop, to be run when the test says.
class PostedCalls final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    // Only stores the call, so a timed step happens when the test runs it and no real time passes.
    void Post(std::function<void()> call, unsigned delayMilliseconds) override
    {
        calls.push_back(std::move(call));
        delays.push_back(delayMilliseconds);
    }
    // Entries at the same index in calls and delays belong to the same Post.
    std::vector<std::function<void()>> calls;
    std::vector<unsigned> delays;
};

// The panel drives the dialog through the generative utility: the bar climbs one step every 300 ms and stops at 99,
// Cancel can be switched off, and the dialog closed.
TEST_F(GenAIProgressDialogTest, ThePanelMovesTheBarOnUpTo99AndCanEndTheDialog)
{
    ASSERT_TRUE(dialogs);
    const Utils<IZekGenAIUtils> generative;
    ASSERT_TRUE(generative);
    const auto dialog = dialogs->CreateNewDialog(kFrontisPluginID, kGenAIProgressDialogView);
    ASSERT_TRUE(dialog);
    InterfacePtr<IStringValue>(dialog.get())->Set(ZqString::Literal("generateImage"));
    const auto posted = std::make_shared<PostedCalls>();
    // Kept so that the real main thread can be put back once the bar has been checked.
    const auto before = lumocore::threads::GetRegisteredMainThread();
    // Nothing but the panel ends the dialog here: it stays open until its close takes.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        const auto panel = dialog->GetDialogPanel();
        const InterfacePtr<IProgressBarControlData> bar{panel->FindWidget(WidgetID{1555}, kSearchAllLevels).get()};
        if (bar) {
            bar->SetRange(0, 100);
            lumocore::threads::RegisterMainThread(posted);
            // From 97 the first step gives 98 and posts one call. Running that call gives 99 and
            // posts nothing, so the list still holds one entry.
            bar->SetValue(97);
            generative->AdvanceGenAIProgress();
            EXPECT_EQ(bar->GetValue(), 98);
            EXPECT_EQ(posted->calls.size(), 1u) << "below 98 another step follows";
            EXPECT_EQ(posted->delays, std::vector<unsigned>{300});
            if (!posted->calls.empty())
                posted->calls.front()();
            EXPECT_EQ(bar->GetValue(), 99);
            EXPECT_EQ(posted->calls.size(), 1u) << "from 98 none follows";
            // Put back before the dialog is closed, so later posts reach the real loop again.
            lumocore::threads::RegisterMainThread(before);
        }
        // An expectation, not an assertion: returning early here would skip the close below and
        // leave Open() waiting.
        EXPECT_TRUE(bar);
        const auto cancel = panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels);
        generative->DisableGenAIProgressButton();
        EXPECT_FALSE(cancel && cancel->IsEnabled());
        generative->CloseGenAIProgressDialog();
    });
    dialog->Open();
    DialogWindow::SetRunListener({});
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->WasCancelled()) << "closed by the panel, not cancelled";
}

TEST_F(GenAIProgressDialogTest, PicturesInBothThemes)
{
    ASSERT_TRUE(dialogs);
    for (const auto& [kind, name] :
         {std::pair{lumoui::theme::ThemeKind::kDark, "dark"}, std::pair{lumoui::theme::ThemeKind::kLight, "light"}}) {
        lumoui::theme::ThemeManager::Get().SetTheme(kind);
        (void)OpenAndCancel("generateEffect", u"", [&](IDialog&) { Shot(std::string("genai-progress-") + name); });
    }
    // The theme manager is shared by the whole process, so the dark theme is set again for the
    // tests that follow.
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
}

} // namespace
