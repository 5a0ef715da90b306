#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

/// Keeps what is posted to the main thread's loop, to be run when the test says.
class HeldCalls final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    void Post(std::function<void()> call, unsigned) override { calls.push_back(std::move(call)); }
    /// Runs what waits, as the loop would once the caller has returned.
    void RunAll()
    {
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
    GenAIMessagesTest()
    {
        dialogs->AddResourceFolder(kFrontisPluginID, "generative");
        dialogs->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
        lumocore::threads::RegisterMainThread(loop);
        DialogWindow::SetRunListener([this](DialogWindow&, bool running) {
            if (!running)
                return;
            const auto dialog = dialogs->GetFrontDialog();
            ASSERT_TRUE(dialog);
            shown.push_back(Read(*dialog));
            if (!shot.empty())
                Shot(shot);
            dialog->CloseDialog();
        });
    }
    ~GenAIMessagesTest() override
    {
        DialogWindow::SetRunListener({});
        lumocore::threads::RegisterMainThread(before);
    }

    static Shown Read(IDialog& dialog)
    {
        const auto panel = dialog.GetDialogPanel();
        const auto text = [&](WidgetID widget) {
            const InterfacePtr<ITextControlData> data{panel->FindWidget(widget, kSearchAllLevels).get()};
            return data ? data->GetString().Translated().GetWideString() : std::u16string(u"(none)");
        };
        const auto cancel = panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels);
        return {.title = dialog.GetTitle().GetWideString(),
                .message = text(kWarningWithCancelMessageWidget),
                .button = text(kOKButtonWidgetID),
                .cancelShown = cancel && cancel->IsVisible()};
    }

    static std::u16string Translated(const char* key) { return ZqString::Key(key).Translated().GetWideString(); }

    InterfacePtr<IDialogManager> dialogs = FromApplication<IDialogManager>();
    Utils<IZekGenAIUtils> generative;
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
    ASSERT_EQ(loop->calls.size(), 2u);
    loop->RunAll();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, u"Your images are ready.");
    EXPECT_EQ(shown[0].button, Translated("$$$/Dialog/OK"));
    EXPECT_EQ(shown[1].title, Translated("kGenVUZ2CWordLimitAlertTitle"));
    EXPECT_EQ(shown[1].message, Translated("kGenVUZ2CWordLimitAlertMessage"));
    EXPECT_EQ(shown[1].button, Translated("kGenVUZ2CWordLimitAlertCloseBtn"));
    EXPECT_FALSE(shown[1].cancelShown) << "there is nothing to cancel";
    for (const Shown& each : shown)
        EXPECT_FALSE(each.message.starts_with(u"kGen") || each.button.starts_with(u"kGen")) << "translated";
}

TEST_F(GenAIMessagesTest, PicturesInBothThemes)
{
    ASSERT_TRUE(dialogs && generative);
    for (const auto& [kind, name] :
         {std::pair{lumoui::theme::ThemeKind::kDark, "dark"}, std::pair{lumoui::theme::ThemeKind::kLight, "light"}}) {
        lumoui::theme::ThemeManager::Get().SetTheme(kind);
        shot = std::string("genai-message-") + name;
        generative->ShowGenAIMessageDialog("Your images are ready.");
        loop->RunAll();
        shot = std::string("genai-word-limit-") + name;
        generative->ShowWordLimitAlert();
        loop->RunAll();
    }
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
    EXPECT_EQ(shown.size(), 4u);
}

} // namespace
