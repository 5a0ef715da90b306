/*
 * Opens the generative dialogs for real on an offscreen display, reads their widgets while they
 * run and answers them as a person would. A run listener on DialogWindow is the hook: it is called
 * when a dialog starts to run, reads it, may take a picture and then closes or answers it. The
 * message and the word-limit alert are posted to the main thread's loop, which is replaced by one
 * that holds calls until the test runs them. The delete question instead keeps its caller waiting
 * for an answer. Listener, loop, theme, alert setting and widget services are shared by the
 * process, so they are put back after use.
 */
#include "hostlib/base/URI.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IPictureControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/Keys.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"
#include "tests/support/ClickWidget.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <utility>

namespace {

/// Keeps what is posted to the main thread's loop, to be run when the test says.
class HeldCalls final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    void Post(std::function<void()> call, unsigned) override { calls.push_back(std::move(call)); }
    /// Runs what waits, as the loop would once the caller has returned.
    void RunAll()
    {
        // The list is emptied before the first call runs. Anything a call posts lands in the new
        // list and waits for the next RunAll, and the loop does not walk a vector that grows under
        // it.
        for (auto& call : std::exchange(calls, {}))
            call();
    }
    std::vector<std::function<void()>> calls;
};

/// What a dialog showed while it ran.
struct Shown {
    std::u16string title;
    std::u16string message;
    std::u16string button;
    bool cancelShown = false;
};

// The panel's message and the text-to-copy word-limit alert are told and left: each opens once its caller has gone
// on, from the main thread's loop, and is closed here by the test as a person would close it.
class GenAIMessagesTest : public GenWidgetsTest {
protected:
    explicit GenAIMessagesTest(double scale = 1)
        : GenWidgetsTest(scale)
    {
        // The dialogs' resources come from these two folders, so both are added before a dialog is
        // opened.
        dialogs->AddResourceFolder(kFrontisPluginID, "generative");
        dialogs->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
        // Both loop and before are set by their member initialisers, which run ahead of this body,
        // so before already holds the loop being replaced.
        lumocore::threads::RegisterMainThread(loop);
        DialogWindow::SetRunListener([this](DialogWindow&, bool running) {
            // The listener is also told when a dialog stops running; there is nothing to read by
            // then.
            if (!running)
                return;
            const auto dialog = dialogs->GetFrontDialog();
            ASSERT_TRUE(dialog);
            shown.push_back(Read(*dialog));
            // An empty name means no picture. The picture is taken before the dialog closes.
            if (!shot.empty())
                Shot(shot);
            // Ends the run, so the call made from RunAll can return.
            dialog->CloseDialog();
        });
    }
    ~GenAIMessagesTest() override
    {
        // The listener captures this, so it must be gone before the fixture is. The former loop is
        // registered again for the same reason: later tests must not post into this one.
        DialogWindow::SetRunListener({});
        lumocore::threads::RegisterMainThread(before);
    }

    static Shown Read(IDialog& dialog)
    {
        const auto panel = dialog.GetDialogPanel();
        const auto text = [&](WidgetID widget) {
            const InterfacePtr<ITextControlData> data{panel->FindWidget(widget, kSearchAllLevels).get()};
            // A widget that is missing or has no text reads as "(none)", so the comparison fails
            // with a visible value and no null pointer is followed.
            return data ? data->GetString().GetWideString() : std::u16string(u"(none)");
        };
        const auto cancel = panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels);
        // The last field is true only if the cancel button both exists and is visible.
        return {.title = dialog.GetTitle().GetWideString(),
                .message = text(kWarningWithCancelMessageWidget),
                .button = text(kOKButtonWidgetID),
                .cancelShown = cancel && cancel->IsVisible()};
    }

    static std::u16string Translated(const char* key) { return ZqString::Key(key).Translated().GetWideString(); }

    InterfacePtr<IDialogManager> dialogs = FromApplication<IDialogManager>();
    Utils<IZekGenAIUtils> generative;
    // Taken while the members are initialised, before the constructor registers its own loop.
    std::shared_ptr<lumocore::threads::AsyncEventLoopAdaptor> before = lumocore::threads::GetRegisteredMainThread();
    std::shared_ptr<HeldCalls> loop = std::make_shared<HeldCalls>();
    std::vector<Shown> shown;
    std::string shot;
};

TEST_F(GenAIMessagesTest, ThePanelsMessageAndTheWordLimitAlertAreNotWaitedFor)
{
    ASSERT_TRUE(dialogs && generative);
    generative->ShowGenAIMessageDialog("Your images are ready.");
    generative->ShowWordLimitAlert();
    EXPECT_TRUE(shown.empty()) << "neither call waits for its dialog";
    // One held call for each dialog. They run in the order they were posted, so shown[0] is the
    // message and shown[1] the alert.
    ASSERT_EQ(loop->calls.size(), 2u);
    loop->RunAll();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, u"Your images are ready.");
    EXPECT_EQ(shown[0].button, Translated("$$$/Dialog/OK"));
    EXPECT_EQ(shown[1].title, Translated("kGenVUZ2CWordLimitAlertTitle"));
    EXPECT_EQ(shown[1].message, Translated("kGenVUZ2CWordLimitAlertMessage"));
    EXPECT_EQ(shown[1].button, Translated("kGenVUZ2CWordLimitAlertCloseBtn"));
    EXPECT_FALSE(shown[1].cancelShown) << "there is nothing to cancel";
    // A key without a translation could come back unchanged on both sides of the comparisons above
    // and still match. A text that starts with kGen gives that away.
    for (const Shown& each : shown)
        EXPECT_FALSE(each.message.starts_with(u"kGen") || each.button.starts_with(u"kGen")) << "translated";
}

TEST_F(GenAIMessagesTest, PicturesInBothThemes)
{
    ASSERT_TRUE(dialogs && generative);
    for (const auto& [kind, name] :
         {std::pair{lumoui::theme::ThemeKind::kDark, "dark"}, std::pair{lumoui::theme::ThemeKind::kLight, "light"}}) {
        lumoui::theme::ThemeManager::Get().SetTheme(kind);
        // The listener reads this name when the dialog runs, inside RunAll, so each name has to be
        // set before its RunAll and left alone until that returns.
        shot = std::string("genai-message-") + name;
        generative->ShowGenAIMessageDialog("Your images are ready.");
        loop->RunAll();
        shot = std::string("genai-word-limit-") + name;
        generative->ShowWordLimitAlert();
        loop->RunAll();
    }
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
    // Two themes with two dialogs each.
    EXPECT_EQ(shown.size(), 4u);
}

/// What the delete-variation question showed as it ran.
struct Question {
    std::u16string title;
    std::u16string message;
    std::u16string remove;
    std::u16string cancel;
    // What the dialog reports through HasOwnCancelAnswer.
    bool ownCancelAnswer = false;
    ResourceID picture{};
    bool pictureDrawn = false;
    // Visibility by widget, with false also standing for a widget that was not found.
    std::map<WidgetID, bool> shown;
};

/// Whether the screen shows, somewhere over the widget, the amber of the warning in the question's picture.
bool ShowsWarningAmber(const display::OffscreenDisplay& display, const IDialog& dialog, IControlView& widget)
{
    // The frame is in unscaled units and the screenshot in pixels. At scale 2 a widget 20 units
    // wide at left 10 is scanned from pixel 20 for 40 columns, after ClientToScreen has moved the
    // origin from the window to the screen.
    const float scale = InterfacePtr<IHostedWidgetNode>(&widget)->GetNode()->GetRootNode()->GetScale();
    const ZqRect frame = widget.GetFrame();
    POINT origin{int(frame.left * scale), int(frame.top * scale)};
    ClientToScreen(dialog.GetWindow(), &origin);
    const auto screen = display.Screenshot();
    for (int y = 0; y < int(frame.Height() * scale); ++y)
        for (int x = 0; x < int(frame.Width() * scale); ++x)
            if ((screen.PixelAt({origin.x + x, origin.y + y}) & 0xFFFFFF) == 0xE0A526)
                return true;
    return false;
}

// The question before a placed variation is deleted: the apply-to-all alert, set up as a warning with the picture of
// a placed variation, Delete and Cancel. Only Delete deletes.
class DeleteVariationQuestionTest : public GenAIMessagesTest {
protected:
    explicit DeleteVariationQuestionTest(double scale = 1)
        : GenAIMessagesTest(scale)
    {
    }

    /// Asks, reads what the question shows once it runs, and answers as `answer` does.
    bool Ask(const std::function<void(IDialog&)>& answer)
    {
        // Replaces the listener of the base fixture, which would close the dialog before it could
        // be answered.
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            if (!running)
                return;
            const auto dialog = dialogs->GetFrontDialog();
            ASSERT_TRUE(dialog);
            // Runs before Read, which looks at pixels on the screen as well as at the widgets.
            Pump();
            question = Read(*dialog);
            if (!shot.empty())
                Shot(shot);
            // Comes last because it normally closes the dialog, after which there is nothing left
            // to read or picture.
            answer(*dialog);
        });
        // Does not return until the dialog has been answered, so question is filled in by the time
        // Ask returns.
        const bool consent = generative->ConfirmDeleteVariation();
        // The listener refers to this call's answer parameter, which must not be used once Ask has
        // returned.
        DialogWindow::SetRunListener({});
        return consent;
    }

    // Hides the base fixture's Read, so the same call yields a Question here. The Cancel text is
    // taken from the alert's second button, not from the usual cancel widget.
    Question Read(IDialog& dialog) const
    {
        const auto panel = dialog.GetDialogPanel();
        const auto text = [&](WidgetID widget) {
            const InterfacePtr<ITextControlData> data{panel->FindWidget(widget, kSearchAllLevels).get()};
            return data ? data->GetString().GetWideString() : std::u16string(u"(none)");
        };
        Question read{.title = dialog.GetTitle().GetWideString(),
                      .message = text(kApplyAllMessageWidget),
                      .remove = text(kOKButtonWidgetID),
                      .cancel = text(kApplyAllSecondButtonWidget),
                      .ownCancelAnswer = dialog.HasOwnCancelAnswer()};
        for (const WidgetID widget : {kApplyAllPictureWidget, kApplyAllIconWidget, kCancelButtonWidgetID,
                                      kApplyAllSecondButtonWidget, kApplyAllThirdButtonWidget, kOKButtonWidgetID}) {
            const auto view = panel->FindWidget(widget, kSearchAllLevels);
            read.shown[widget] = view && view->IsVisible();
        }
        const auto picture = panel->FindWidget(kApplyAllPictureWidget, kSearchAllLevels);
        // The resource number says which picture was assigned, while pictureDrawn below says that
        // it reached the screen. The two are kept apart because the first can be right without the
        // second.
        if (const InterfacePtr<IPictureControlData> data{picture.get()})
            read.picture = data->GetPictureResource();
        read.pictureDrawn = picture && ShowsWarningAmber(display, dialog, *picture);
        return read;
    }

    /// Pictures of the question in both themes, each answered with Escape; each checks that the picture is drawn.
    void ShootInBothThemes(const std::string& scale)
    {
        for (const auto& [kind, name] : {std::pair{lumoui::theme::ThemeKind::kDark, "dark"},
                                         std::pair{lumoui::theme::ThemeKind::kLight, "light"}}) {
            SCOPED_TRACE(name);
            lumoui::theme::ThemeManager::Get().SetTheme(kind);
            shot = std::string("genai-delete-variation-") + name + "-" + scale;
            // Escape has to refuse, so each picture also checks one negative answer.
            EXPECT_FALSE(Ask([&](IDialog&) { hands.PressChord({display::Key::Escape}); }));
            EXPECT_TRUE(question.pictureDrawn);
        }
        // With the name cleared, later questions in the same test take no picture, and the theme
        // returns to dark.
        shot.clear();
        lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
    }

    Question question;
};

TEST_F(DeleteVariationQuestionTest, OnlyDeleteConsentsAndTheQuestionShowsItsPictureAndTwoAnswers)
{
    ASSERT_TRUE(dialogs && generative);
    const struct {
        const char* what;
        std::function<void(IDialog&)> answer;
        bool consent;
    } cases[] = {
        {"Delete clicked", [&](IDialog& dialog) { ClickWidget(hands, dialog, kOKButtonWidgetID); }, true},
        {"Enter, which the focus on Delete presses", [&](IDialog&) { hands.PressChord({display::Key::Enter}); }, true},
        {"Cancel clicked", [&](IDialog& dialog) { ClickWidget(hands, dialog, kApplyAllSecondButtonWidget); }, false},
        {"Escape", [&](IDialog&) { hands.PressChord({display::Key::Escape}); }, false},
        {"the close box", [](IDialog& dialog) { SendMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0); }, false},
    };
    for (const auto& [what, answer, consent] : cases) {
        SCOPED_TRACE(what);
        // Cleared for each case, so values read in an earlier round cannot pass for this one if
        // the dialog does not open.
        question = {};
        EXPECT_EQ(Ask(answer), consent);
        EXPECT_FALSE(dialogs->GetFrontDialog()) << "closed";
        EXPECT_TRUE(question.ownCancelAnswer);
        EXPECT_EQ(question.picture, ResourceID{613});
        EXPECT_TRUE(question.pictureDrawn) << "the picture is drawn on the screen";
        EXPECT_EQ(question.title, Translated("kGenAIDeleteVariationWarningHeading"));
        EXPECT_EQ(question.message, Translated("kGenAIDeleteVariationWarningMessage"));
        EXPECT_EQ(question.remove, Translated("kGenAIDeleteVariationWarningDeleteStr"));
        EXPECT_EQ(question.cancel, Translated("kGenAIDeleteVariationWarningCancelStr"));
        // The matcher needs exactly these six entries. Of the four buttons only the second and OK
        // are visible, and they carry Cancel and Delete.
        EXPECT_THAT(question.shown,
                    testing::UnorderedElementsAre(
                        testing::Pair(kApplyAllPictureWidget, true), testing::Pair(kApplyAllIconWidget, false),
                        testing::Pair(kCancelButtonWidgetID, false), testing::Pair(kApplyAllSecondButtonWidget, true),
                        testing::Pair(kApplyAllThirdButtonWidget, false), testing::Pair(kOKButtonWidgetID, true)));
        for (const auto& text : {question.title, question.message, question.remove, question.cancel})
            EXPECT_FALSE(text.starts_with(u"kGen")) << "translated";
    }
}

TEST_F(DeleteVariationQuestionTest, APlacedVariationGoesOnlyOnDeleteAndWithAlertsOffStaysWithoutAQuestion)
{
    ASSERT_TRUE(dialogs && generative);
    // Shared by the process, so what this test puts in is reset in its last line.
    auto& services = GenWidgetServices::Get();
    // Two frames of a document show the variation.
    const auto document = DBUtils::CreateDataBase({"TEST"});
    // A variation that is in use is what makes deletion ask first. The same list has to come back
    // in the recorded deletion.
    services.placedBy = UIDList(document.get(), {UID{7}, UID{9}});
    bool ran = false;
    const auto answerWith = [&](WidgetID button) {
        // The button is captured by value because answerWith has returned by the time the dialog
        // runs. The flag ran is captured by reference and lives as long as the test body.
        DialogWindow::SetRunListener([&, button](DialogWindow&, bool running) {
            if (!running)
                return;
            ran = true;
            ClickWidget(hands, *dialogs->GetFrontDialog(), button);
        });
    };
    answerWith(kApplyAllSecondButtonWidget);
    // The question has to run and be refused; an empty deletion list alone would also fit a call
    // that did nothing.
    generative->DeleteGenAIVariation(URI::FromString("generated:dunes/1"));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(services.deletions.empty()) << "kept on Cancel";

    answerWith(kOKButtonWidgetID);
    generative->DeleteGenAIVariation(URI::FromString("generated:dunes/2"));
    // Only the second address is recorded, together with both frames, so the refused first request
    // left no trace.
    EXPECT_THAT(services.deletions,
                testing::ElementsAre(GenWidgetServices::Deletion{"generated:dunes/2", services.placedBy, true}))
        << "deleted with the items that show it";

    // Still true from the questions above, so it is cleared to show that none is asked from here
    // on.
    ran = false;
    // Returns the setting it replaces, which is restored below. With alerts off the confirmation
    // answers no, so the third variation stays and the count remains at 1.
    const bool before = CAlert::SetShowAlerts(false);
    EXPECT_FALSE(generative->ConfirmDeleteVariation());
    generative->DeleteGenAIVariation(URI::FromString("generated:dunes/3"));
    CAlert::SetShowAlerts(before);
    // The listener holds a reference to the local ran, so it is removed before the test body ends.
    DialogWindow::SetRunListener({});
    EXPECT_FALSE(ran) << "nobody is asked";
    EXPECT_EQ(services.deletions.size(), 1u) << "a placed variation is kept";
    services = {};
}

// Changes only the display scale; the tests of the base fixture are not run again for it.
class DeleteVariationQuestionAtScale2Test : public DeleteVariationQuestionTest {
protected:
    DeleteVariationQuestionAtScale2Test()
        : DeleteVariationQuestionTest(2)
    {
    }
};

TEST_F(DeleteVariationQuestionTest, PicturesInBothThemes)
{
    ASSERT_TRUE(dialogs && generative);
    ShootInBothThemes("1x");
}

TEST_F(DeleteVariationQuestionAtScale2Test, PicturesInBothThemes)
{
    ASSERT_TRUE(dialogs && generative);
    // At this scale the search for the amber covers twice as many pixels each way, so it also
    // checks that the picture is placed correctly when scaled.
    ShootInBothThemes("2x");
}

} // namespace
