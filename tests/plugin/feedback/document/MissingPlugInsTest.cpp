/*
 * Runs the missing plug-ins command, the missing conversions dialog and the close-dialog command
 * on an offscreen display, with an injected keyboard for the first. Run fills a command, and a run
 * listener copies what the dialog shows into shown_ before it sends the keys that end it. The
 * tests then compare shown_ with the answer kept in the session and the quiet plug-ins kept in the
 * workspace. The run listener, the global error code, the kept answer and withScripts can outlast
 * a test, so the fixture's constructor or destructor puts each back.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IMissingConversionList.h"
#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IMissingPlugInList.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/window/ICloseWinCmdData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"
#include "plugin/feedback/document/api/MissingPlugInsIds.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

namespace {

using display::Key;

constexpr PluginID kTables{31000};
constexpr PluginID kFootnotes{31002};
constexpr PluginID kScripts{31001};

/// The document's missing plug-ins: Tables and Footnotes, which it can open without, and Scripts, which it cannot,
/// when `withScripts`.
bool withScripts = false;

// Both answers are worked out from withScripts at each call, so a test has to set the flag before
// Run.
class TestMissingPlugIns final : public CZqUnknown<IMissingPlugIns> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] std::vector<PlugInReference> GetMissing() const override
    {
        // The last member agrees with CanOpenAnyway: true for the two plug-ins the document can do
        // without, false for Scripts.
        std::vector<PlugInReference> missing{{kTables, "Tables.qmod", 3, 1, true},
                                             {kFootnotes, "Footnotes.qmod", 2, 0, true}};
        if (withScripts)
            missing.push_back({kScripts, "Scripts.qmod", 1, 0, false});
        return missing;
    }
    // One plug-in that is needed is enough: with Scripts added the answer is false, although
    // Tables and Footnotes alone would let the document open.
    [[nodiscard]] bool CanOpenAnyway() const override { return !withScripts; }
};

/// The session's list, as a host fills it while it refuses a document.
class TestMissingConversionList final : public CZqUnknown<IMissingConversionList> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] const std::vector<ConversionReference>& GetConversions() const override { return conversions; }
    // Appends without looking for duplicates, so the dialog gets the entries in the order they
    // were added, and a second filling has to start with Clear.
    void AddConversion(ConversionReference conversion) override { conversions.push_back(std::move(conversion)); }
    void Clear() override { conversions.clear(); }
    std::vector<ConversionReference> conversions;
};
// Adds the list to the session boss while the program's globals are set up, before a test body
// runs; ShowConversions then finds it through FromSession.
const AddIn kConversionsOnSession{kSessionBoss, {Implementation<TestMissingConversionList>()}};

constexpr auto kTestDocumentBoss = IdFromName<ClassID>("MissingPlugInsTestDocumentBoss");
// The fixture makes an object of this boss the root of its database, which ties the list above to
// the document that the command names.
const BossClass kTestDocument{kTestDocumentBoss, {Implementation<TestMissingPlugIns>()}};

/// What the dialog showed as it ran.
struct Shown {
    // The texts are copies, since the dialog and its widgets have closed by the time Run returns
    // and a test looks at them.
    std::u16string message;
    std::u16string list;
    std::u16string okTitle;
    bool dontOpenVisible = false;
    bool dontWarnVisible = false;
};

/// The dialog as a host's open runs it, answered from the keyboard.
class MissingPlugInsTest : public testing::Test {
protected:
    MissingPlugInsTest()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        manager_->SetOwnerWindow(owner_);
        manager_->AddResourceFolder(kFrontisPluginID, "document_feedback");
        manager_->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
        // Run passes this root UID to the command, so it has to be set before the first Run.
        dataBase_->SetRootUID(dataBase_->NewUID(kTestDocumentBoss));
        // The answer is kept outside the fixture. Without this, a Don't Open from an earlier test
        // would still read as chosen here.
        TessarySessionDataManager::GetInstance().Remove(kMissingPlugInsChoiceKey);
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
    ~MissingPlugInsTest() override
    {
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
        // The flag is a global: left set, it would make the next test's document one that cannot
        // open.
        withScripts = false;
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }

    /// Processes the command naming `named`, answering the dialog with `keys` and then, when `thenCloseBox`, its
    /// close box; answers whether the dialog ran.
    bool Run(std::vector<PluginID> named, const std::vector<display::KeyChord>& keys, bool thenCloseBox = false)
    {
        const auto command = CmdUtils::CreateCommand(kMissingPluginsDialogCmdBoss);
        EXPECT_TRUE(command);
        // With `named` empty the command's own list stays empty, which is the case
        // NothingNamedShowsNothing checks.
        for (const PluginID plugIn : named)
            InterfacePtr<IMissingPlugInList>(command.get())->AddPlugIn(plugIn);
        InterfacePtr<IObjectReferenceValue>(command.get())->Set(UIDRef(dataBase_.get(), dataBase_->GetRootUID()));
        InterfacePtr<IStringValue>(command.get())->Set(ZqString::Literal("\"plan.tysd\" uses plug-ins:"));
        bool ran = false;
        // The listener hears of the start and of the end of a run. Only the start counts, while
        // the widgets are there to be read.
        DialogWindow::SetRunListener([&](DialogWindow& window, bool running) {
            if (!running)
                return;
            ran = true;
            const auto dialog = manager_->GetFrontDialog();
            const auto panel = dialog->GetDialogPanel();
            // Translated as the user sees it, so a test has to translate the key it expects as
            // well.
            const auto text = [&](WidgetID widget) {
                return InterfacePtr<ITextControlData>(panel->FindWidget(widget, kSearchAllLevels).get())
                    ->GetString()
                    .Translated()
                    .GetWideString();
            };
            // Read before the first key goes in, because a key such as Enter ends the dialog.
            shown_ = {.message = text(MissingPlugInsDialog::kMessage),
                      .list = text(MissingPlugInsDialog::kList),
                      .okTitle = text(kOKButtonWidgetID),
                      .dontOpenVisible =
                          panel->FindWidget(MissingPlugInsDialog::kDontOpen, kSearchAllLevels)->IsVisible(),
                      .dontWarnVisible =
                          panel->FindWidget(MissingPlugInsDialog::kDontWarnAgain, kSearchAllLevels)->IsVisible()};
            for (const auto& chord : keys)
                hands_.PressChord(chord);
            // Posted rather than sent: the message waits in the queue until the dialog's loop
            // fetches it, so the window does not close while this listener is still running.
            if (thenCloseBox)
                PostMessageW(window.GetWindow(), WM_CLOSE, 0, 0);
        });
        (void)CmdUtils::ProcessCommand(command.get());
        // The listener holds references to `ran`, `keys` and other locals of Run, so it must be
        // gone before Run returns.
        DialogWindow::SetRunListener({});
        // Whichever way the dialog was answered, it may not stay open.
        EXPECT_EQ(manager_->GetFrontDialog(), nullptr);
        return ran;
    }

    // A missing key reads as 0, so "never asked" and "chose to open" look the same here; only a
    // stored 1 means Don't Open.
    [[nodiscard]] static bool ChoseNotToOpen() { return GetSessionShortValue(kMissingPlugInsChoiceKey, 0) == 1; }
    // The plug-ins whose warning the user switched off with the box. The list hangs on the
    // workspace, not on the command, whose list of the same interface only says what to show.
    [[nodiscard]] static std::vector<PluginID> Quiet() { return FromWorkspace<IMissingPlugInList>()->GetPlugIns(); }

    static constexpr char16_t kClass[] = u"MissingPlugInsOwner";
    // Declared first, so it exists before the members below ask the application for the dialog
    // manager and create the database, and is destroyed after them.
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> manager_ = FromApplication<IDialogManager>();
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    Shown shown_;
};

const display::KeyChord kTab{Key::Tab};
const display::KeyChord kSpace{Key::Space};
const display::KeyChord kEnter{Key::Enter};
const display::KeyChord kEscape{Key::Escape};

TEST_F(MissingPlugInsTest, NothingNamedShowsNothing)
{
    // The document itself still reports two missing plug-ins; it is the command's empty list that
    // keeps the dialog away.
    EXPECT_FALSE(Run({}, {kEnter}));
    EXPECT_FALSE(ChoseNotToOpen());
}

TEST_F(MissingPlugInsTest, OpenAnywayListsOnlyTheNamedPlugInsAndKeepsNoAnswerUnasked)
{
    ASSERT_TRUE(Run({kFootnotes}, {kEnter}));
    EXPECT_EQ(shown_.message, u"\"plan.tysd\" uses plug-ins:");
    // GetMissing returns Tables as well, but only Footnotes was named to the command. Each name
    // ends with a line break, the last one too.
    EXPECT_EQ(shown_.list, u"Footnotes.qmod\n");
    EXPECT_EQ(shown_.okTitle, ZqString("$$$/MissingPlugIns/OpenAnyway").Translated().GetWideString());
    EXPECT_TRUE(shown_.dontOpenVisible);
    EXPECT_TRUE(shown_.dontWarnVisible);
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
    EXPECT_FALSE(ChoseNotToOpen());
    EXPECT_TRUE(Quiet().empty()) << "the box was clear";
}

TEST_F(MissingPlugInsTest, TheBoxKeepsTheNamedPlugInsQuietFromNowOn)
{
    // The box has the focus when the dialog opens: Space ticks it, and Enter then presses the
    // default button, which applies it.
    ASSERT_TRUE(Run({kTables, kFootnotes}, {kSpace, kEnter}));
    EXPECT_EQ(shown_.list, u"Tables.qmod\nFootnotes.qmod\n");
    EXPECT_EQ(Quiet(), (std::vector{kTables, kFootnotes}));
    EXPECT_FALSE(ChoseNotToOpen());
}

TEST_F(MissingPlugInsTest, DontOpenClosesWithoutApplying)
{
    // Space ticks the box, Tab moves on to Don't Open, and the second Space presses that.
    ASSERT_TRUE(Run({kTables}, {kSpace, kTab, kSpace}));
    EXPECT_TRUE(ChoseNotToOpen());
    EXPECT_TRUE(Quiet().empty()) << "the box was ticked, but nothing was applied";
}

TEST_F(MissingPlugInsTest, EscapeAndTheCloseBoxAnswerDontOpen)
{
    struct Case {
        const char* name;
        std::vector<display::KeyChord> keys;
        bool closeBox;
    };
    for (const auto& [name, keys, closeBox] :
         {Case{"Escape", {kSpace, kEscape}, false}, Case{"the close box", {kSpace}, true}}) {
        SCOPED_TRACE(name);
        // Without this the close box case would pass on the answer that the Escape case left
        // behind.
        TessarySessionDataManager::GetInstance().Remove(kMissingPlugInsChoiceKey);
        ASSERT_TRUE(Run({kTables}, keys, closeBox));
        EXPECT_TRUE(ChoseNotToOpen());
        // Declining is an answer, not a failure, so no error is left for the host to report.
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
        EXPECT_TRUE(Quiet().empty()) << "the box was ticked, but nothing was applied";
    }
}

TEST_F(MissingPlugInsTest, EscapePressesOkWhereThatIsAllThereIs)
{
    withScripts = true;
    // Scripts makes CanOpenAnyway false and hides Don't Open, so Escape goes to OK and no answer
    // is kept.
    ASSERT_TRUE(Run({kScripts}, {kEscape}));
    EXPECT_FALSE(ChoseNotToOpen()) << "the hidden Don't Open was not pressed";
}

TEST_F(MissingPlugInsTest, ADocumentThatCannotOpenOnlySaysWhy)
{
    withScripts = true;
    ASSERT_TRUE(Run({kScripts}, {kEnter}));
    EXPECT_EQ(shown_.list, u"Scripts.qmod\n");
    EXPECT_EQ(shown_.okTitle, ZqString("$$$/Dialog/OK").Translated().GetWideString());
    // With nothing to decide, neither the second button nor the box is offered, and OK has its
    // plain title instead of the "open anyway" one.
    EXPECT_FALSE(shown_.dontOpenVisible);
    EXPECT_FALSE(shown_.dontWarnVisible);
}

/// The missing conversions dialog, opened as a host opens it, and what its list says.
std::u16string ShowConversions(IDialogManager& manager, const std::vector<ConversionReference>& conversions)
{
    const auto missing = FromSession<IMissingConversionList>();
    // The list stays on the session between calls, so a second call in the same test would
    // otherwise show the first call's entries too.
    missing->Clear();
    for (const auto& conversion : conversions)
        missing->AddConversion(conversion);
    // Filled by the listener while Open runs the dialog; it stays empty if the dialog never ran,
    // and the caller's comparison then fails.
    std::u16string list;
    DialogWindow::SetRunListener([&](DialogWindow& window, bool running) {
        if (!running)
            return;
        const auto panel = manager.GetFrontDialog()->GetDialogPanel();
        list =
            InterfacePtr<ITextControlData>(panel->FindWidget(MissingConversionsDialog::kList, kSearchAllLevels).get())
                ->GetString()
                .Translated()
                .GetWideString();
        PostMessageW(window.GetWindow(), WM_CLOSE, 0, 0);
    });
    const auto dialog = manager.CreateNewDialog(kFrontisPluginID, kMissingConversionsView);
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    // The check below therefore has to guard Open.
    EXPECT_TRUE(dialog);
    if (dialog)
        dialog->Open();
    DialogWindow::SetRunListener({});
    return list;
}

TEST_F(MissingPlugInsTest, TheConversionsDialogNamesEachProviderAsTheProgramKnowsItOrAsTheDocumentDoes)
{
    const InterfacePtr<IPlugInList> loaded(&context_.Session());
    ASSERT_TRUE(loaded);
    // Tables is now known under another name than the document's: the list shows "Tables 3.qmod"
    // for it, while Footnotes, which is not loaded, keeps the document's "Footnotes.qmod".
    loaded->AddPlugIn({kTables, "Tables 3.qmod", "3.1"});
    EXPECT_EQ(ShowConversions(*manager_, {{kFootnotes, "Footnotes.qmod"}, {kTables, "Tables.qmod"}}),
              u"Footnotes.qmod\nTables 3.qmod\n");
    // With no conversions the dialog shows a provider name of its own, without a line break,
    // rather than an empty list.
    EXPECT_EQ(ShowConversions(*manager_, {}), u"Tessary Content Manager");
}

TEST_F(MissingPlugInsTest, TheCloseDialogCommandClosesAnOpenDialogAndLetsGoOfIt)
{
    // Modeless, so Open returns with the dialog still up and the test can go on to close it by
    // command.
    const auto dialog = manager_->CreateNewDialog(kFrontisPluginID, kMissingConversionsView, IDialog::Kind::kModeless);
    ASSERT_TRUE(dialog);
    dialog->Open();
    ASSERT_TRUE(dialog->IsOpen());
    const auto command = CmdUtils::CreateCommand(kCloseDialogCmdBoss);
    const InterfacePtr<ICloseWinCmdData> data{command.get()};
    ASSERT_TRUE(data);
    data->SetDialog(dialog.get());
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_FALSE(dialog->IsOpen());
    // Closing by command does not count as the user cancelling.
    EXPECT_FALSE(dialog->WasCancelled());
    EXPECT_EQ(data->GetDialog(), nullptr);
    EXPECT_EQ(manager_->GetFrontDialog(), nullptr);

    // A dialog that has closed already, or none, is no failure.
    const auto again = CmdUtils::CreateCommand(kCloseDialogCmdBoss);
    // The test's own pointer keeps the closed dialog alive, so it can be named to a second
    // command.
    InterfacePtr<ICloseWinCmdData>(again.get())->SetDialog(dialog.get());
    EXPECT_EQ(CmdUtils::ProcessCommand(again.get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(CmdUtils::CreateCommand(kCloseDialogCmdBoss).get()), kSuccess);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(MissingPlugInsTest, ADialogClosedByCommandHandsTheFocusToTheDialogOpenedBeforeIt)
{
    const auto first = manager_->CreateNewDialog(kFrontisPluginID, kMissingConversionsView, IDialog::Kind::kModeless);
    const auto second = manager_->CreateNewDialog(kFrontisPluginID, kMissingConversionsView, IDialog::Kind::kModeless);
    ASSERT_TRUE(first && second);
    first->Open();
    second->Open();
    // Makes the second dialog active for certain, so that finding the first one active later shows
    // that the close moved the focus.
    SetActiveWindow(second->GetWindow());
    ASSERT_EQ(GetActiveWindow(), second->GetWindow());
    const auto command = CmdUtils::CreateCommand(kCloseDialogCmdBoss);
    InterfacePtr<ICloseWinCmdData>(command.get())->SetDialog(second.get());
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(GetActiveWindow(), first->GetWindow());
    // Closed here so that no dialog is left open when the fixture closes its owner window.
    first->CloseDialog();
}

} // namespace
