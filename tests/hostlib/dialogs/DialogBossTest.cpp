/*
 * Builds dialogs from view texts through the dialog manager, works them by keys, clicks and window
 * messages, and checks the answers they leave behind. A test calls Make to write the view to a
 * file and get the dialog, then Run to open it modally with a callback as the user's input. The
 * controller defined here writes its answer to value interfaces of the dialog's own object, where
 * Result and Answer read it after the dialog has closed. Alerts are caught by a presenter and
 * collected in alerts_, so a refused field or a broken view does not stop a test.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/AlertDialog.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/CTextDataValidation.h"
#include "hostlib/widgets/control_data/IPictureControlData.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "hostlib/widgets/tips/ITip.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/ClickWidget.h"
#include "tests/support/ImagePixels.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using display::Key;

// Made from the same names that the views give as id=name and id=portrait, so a widget renamed
// there must be renamed here.
constexpr auto kNameWidget = IdFromName<WidgetID>("name");
constexpr auto kPortraitWidget = IdFromName<WidgetID>("portrait");

/// Keeps the name on OK, and notes a cancel in the result.
class NameController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        // Runs at each opening, so text left over from a cancelled run is replaced by "Letter".
        SetTextControlData(kNameWidget, ZqString::Literal(u"Letter"), nullptr, true, false);
        SetTriStateControlData(kPortraitWidget, true, nullptr, true, false);
    }
    void ApplyDialogFields(WidgetID widget) override
    {
        InterfacePtr<IStringValue>(this)->Set(GetTextControlData(kNameWidget));
        // Tells which button applied the dialog: 1 for OK and 9 for another widget. With the 0 of
        // UserCancelled, a test can tell the three endings apart.
        InterfacePtr<IIntegerValue>(this)->Set(widget == kOKButtonWidgetID ? 1 : 9);
    }
    // Leaves the string alone, so a dialog that was only ever cancelled has an empty Result.
    void UserCancelled() override { InterfacePtr<IIntegerValue>(this)->Set(0); }
};

/// Counts the edits of the name, besides what the base hears.
class NameObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        // The base attaches first and, in AutoDetach, detaches last, so the name is observed only
        // while the base is attached as well.
        CDialogObserver::AutoAttach();
        (void)AttachToWidget(kNameWidget, ITextControlData::kIID);
    }
    void AutoDetach() override
    {
        // Undoes the attachment to the name with the same widget and protocol that AutoAttach
        // used.
        DetachFromWidget(kNameWidget, ITextControlData::kIID);
        CDialogObserver::AutoDetach();
    }
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        // The base must hear every change, including those that are not counted here.
        CDialogObserver::Update(change, subject, protocol, changedBy);
        // Changes that arrive under other protocols, such as that of a check box, are no edits of
        // text.
        if (protocol == ITextControlData::kIID)
            ++edits;
    }

    // Static, so that a test can read it without getting hold of the observer; the fixture sets it
    // back to 0 for each test.
    static inline int edits = 0;
};

/// A name is required.
class NameValidation final : public CTextDataValidation {
public:
    using CTextDataValidation::CTextDataValidation;

    bool Validate() override { return !GetText().IsEmpty(); }
    // Gives an empty text while the field is valid, so it agrees with Validate at any moment.
    ZqString GetErrorText() const override
    {
        return GetText().IsEmpty() ? ZqString::Literal(u"Enter a name.") : ZqString{};
    }
};

constexpr auto kNameDialogBoss = IdFromName<ClassID>("NameDialogBoss");
constexpr auto kNameFieldBoss = IdFromName<ClassID>("NameFieldBoss");
// Adds the controller and the observer to the standard dialog. No test uses this constant: a view
// reaches the class by writing class=NameDialogBoss, the name from which the id is made.
const BossClass kNameDialog{
    kNameDialogBoss, kDialogBoss, {Implementation<NameController>(), Implementation<NameObserver>()}};
const BossClass kNameField{kNameFieldBoss, kTextWidgetBoss, {Implementation<NameValidation>()}};

// Indentation decides which control holds which. Tab visits the controls in the order written:
// name, portrait, cancel, ok.
constexpr std::string_view kView = R"(# Names a page size.
dialog class=NameDialogBoss title="$$$/Dialog/FileName" padding=4 spacing=4
  label text="$$$/Dialog/FileName"
  textfield id=name class=NameFieldBoss tip="$$$/Dialog/FileName"
  checkbox id=portrait text="$$$/Dialog/DontShowAgain"
  row spacing=2
    button id=cancel text="$$$/Dialog/Cancel"
    button id=ok text="$$$/Dialog/OK" default
)";

class DialogBossTest : public testing::Test {
protected:
    DialogBossTest()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        // Without an owner known to the manager, there would be no window for a modal dialog to
        // disable, which the tests check.
        manager_->SetOwnerWindow(owner_);
        // Records the text and answers at once, so the input of a test goes on after a refusal
        // without having to close an alert.
        previous_ = CAlert::SetPresenter([this](const ZqString& message) {
            alerts_.push_back(message.GetWideString());
            return 1;
        });
        NameObserver::edits = 0;
    }
    ~DialogBossTest() override
    {
        // The presenter installed by the constructor refers to this fixture, so it has to go
        // before the fixture does.
        CAlert::SetPresenter(previous_);
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
    }

    InterfacePtr<IDialog> Make(std::string_view view = kView, IDialog::Kind kind = IDialog::Kind::kModal)
    {
        // Writes the view under the same file name at each call; the tests of broken views look
        // for "Name.view" in the message. The result is null when the view cannot be used.
        return manager_->CreateNewDialogFromFile(TyFile(folder_.Write("Name.view", view)), kind);
    }

    /// Opens the dialog modally; once it runs, the hands do their part.
    void Run(IDialog& dialog, const std::function<void()>& input)
    {
        // The listener is told of the start and of the end of a run; only the start triggers the
        // input, or it would be entered twice.
        DialogWindow::SetRunListener([&, input](DialogWindow&, bool running) {
            if (!running)
                return;
            // Both states are noted here because they hold only during the run: when Open returns,
            // the owner is enabled again.
            upWhileRunning_ = manager_->IsModalDialogUp();
            ownerEnabledWhileRunning_ = IsWindowEnabled(owner_);
            input();
        });
        // For a modal dialog this returns after it has closed, so a caller can check the outcome
        // on the next line. The input has to close the dialog, or the test hangs.
        dialog.Open();
        DialogWindow::SetRunListener({});
    }

    void Clear()
    {
        hands_.PressChord(*display::ParseKeyChord("Ctrl+A"));
        hands_.PressChord({Key::Delete});
    }

    static std::u16string Result(IDialog& dialog) { return InterfacePtr<IStringValue>(&dialog)->Get().GetWideString(); }
    // Gives 1 after OK, 9 after another applying widget and 0 after a cancel.
    static int32_t Answer(IDialog& dialog) { return InterfacePtr<IIntegerValue>(&dialog)->Get(); }

    static constexpr char16_t kClass[] = u"DialogBossOwner";
    // Members are built from top to bottom and destroyed in reverse, so the model exists before
    // manager_ is created through it and outlives it. In the same way display_ has to precede
    // hands_.
    ObjectModel model_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    TempFolder folder_;
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> manager_ = CreateObject<IDialogManager>(kDialogManagerBoss);
    CAlert::Presenter previous_;
    std::vector<std::u16string> alerts_;
    bool upWhileRunning_ = false;
    // Starts as the opposite of what a modal run should find, so a run whose listener was never
    // called does not pass unnoticed.
    bool ownerEnabledWhileRunning_ = true;
};

TEST_F(DialogBossTest, EnterValidatesAndAppliesAModalDialogMadeFromItsResource)
{
    const auto dialog = Make();
    ASSERT_TRUE(dialog);
    const InterfacePtr<ITip> tip(dialog->GetDialogPanel()->FindWidget(kNameWidget, kSearchAllLevels).get());
    ASSERT_TRUE(tip);
    // The view gives the tip as a string key, and the widget answers with the text that belongs to
    // it.
    EXPECT_EQ(tip->GetTipText({}).GetWideString(), u"Name:");
    Run(*dialog, [&] {
        Clear();
        hands_.Type(u"Cover");
        hands_.PressChord({Key::Enter});
    });
    EXPECT_TRUE(upWhileRunning_);
    EXPECT_FALSE(ownerEnabledWhileRunning_);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->WasCancelled());
    EXPECT_EQ(Result(*dialog), u"Cover");
    EXPECT_EQ(Answer(*dialog), 1);
    // One edit for the deletion and five for the letters of "Cover" make 6; filling in "Letter" at
    // the opening adds none.
    EXPECT_EQ(NameObserver::edits, 6) << "the deletion and each letter typed";
    EXPECT_FALSE(manager_->IsModalDialogUp());
    EXPECT_FALSE(manager_->GetFrontDialog());
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_TRUE(alerts_.empty());
}

TEST_F(DialogBossTest, AFieldReadsAsANumberOnlyWhenAllOfItIsOne)
{
    const auto dialog = Make();
    ASSERT_TRUE(dialog);
    const InterfacePtr<IDialogController> controller(dialog.get());
    ASSERT_TRUE(controller);
    // Blanks around a number are ignored, but one inside it, a comma or trailing letters make the
    // whole text 0 instead of the part that could be read. So "600abc" gives 0 and not 600.
    const std::pair<std::u16string_view, ZqReal> cases[] = {
        {u"600", 600}, {u" 12.5 ", 12.5}, {u"-3", -3}, {u"600abc", 0}, {u"1,5", 0}, {u"12 5", 0}, {u"", 0}, {u"abc", 0},
    };
    for (const auto& [text, value] : cases) {
        // The dialog is never opened here: the controller reaches the widgets as soon as the
        // dialog has been made.
        controller->SetTextControlData(kNameWidget, ZqString::Literal(std::u16string(text)), nullptr, false, false);
        EXPECT_EQ(controller->GetTextValue(kNameWidget), value) << std::string(text.begin(), text.end());
    }
}

TEST_F(DialogBossTest, EscapeCancelsAndTheFieldsComeBackAsTheDialogOpensAgain)
{
    const auto dialog = Make();
    Run(*dialog, [&] {
        hands_.Type(u"x");
        hands_.PressChord({Key::Space});
        hands_.PressChord({Key::Escape});
    });
    EXPECT_TRUE(dialog->WasCancelled());
    EXPECT_EQ(Answer(*dialog), 0);
    // Nothing was applied, so the typed text did not get into the result.
    EXPECT_TRUE(Result(*dialog).empty());

    // Tab goes from the name to the box, to Cancel and to OK, which Space presses.
    ITriStateControlData::TriState portrait{};
    Run(*dialog, [&] {
        const InterfacePtr<IDialogController> controller(dialog.get());
        // Read before any key is pressed, so it shows what the second opening put in the box.
        portrait = controller->GetTriStateControlData(kPortraitWidget);
        for (int stop = 0; stop < 3; ++stop)
            hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Space});
    });
    EXPECT_EQ(portrait, ITriStateControlData::kSelected);
    EXPECT_FALSE(dialog->WasCancelled());
    // The text typed before Escape is gone, because the second opening filled the name in again.
    EXPECT_EQ(Result(*dialog), u"Letter");
}

TEST_F(DialogBossTest, WithoutACancelButtonEscapePressesTheButtonMarkedForIt)
{
    // The id makes a cancel button, not the text: the first button reads as Cancel but is called
    // reset. The word escape on the OK button is what lets the key press it.
    const auto dialog = Make(R"(dialog class=NameDialogBoss title="$$$/Dialog/FileName" padding=4 spacing=4
  textfield id=name class=NameFieldBoss
  row spacing=2
    button id=reset text="$$$/Dialog/Cancel"
    button id=ok text="$$$/Dialog/OK" default escape
)");
    // What follows Escape reaches the dialog only when Escape left it open.
    Run(*dialog, [&] {
        hands_.PressChord({Key::Escape});
        hands_.Type(u"x");
        hands_.PressChord({Key::Enter});
    });
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->WasCancelled());
    EXPECT_EQ(Answer(*dialog), 1);
    // If Escape had left the dialog open, the x would have replaced the selected name and been
    // applied by Enter.
    EXPECT_EQ(Result(*dialog), u"Letter");
}

TEST_F(DialogBossTest, ClickingOKOnTheScreenAppliesTheDialog)
{
    const auto dialog = Make();
    Run(*dialog, [&] { ClickWidget(hands_, *dialog, kOKButtonWidgetID); });
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->WasCancelled());
    // The value 1 shows that the click reached the controller as the OK button.
    EXPECT_EQ(Answer(*dialog), 1);
    EXPECT_EQ(Result(*dialog), u"Letter");
}

TEST_F(DialogBossTest, AFieldThatFailsItsValidationIsExplainedAndKeepsTheFocus)
{
    const auto dialog = Make();
    bool focusedAfterRefusal = false;
    Run(*dialog, [&] {
        Clear();
        hands_.PressChord({Key::Enter});
        const auto panel = dialog->GetDialogPanel();
        // Noted inside the run, since the focus is of interest only between the refusal and the
        // next typing.
        focusedAfterRefusal = IsSameBoss(panel->GetKeyboardFocus(), panel->FindWidget(kNameWidget, 9999));
        // The refused text is selected: typing replaces it.
        hands_.Type(u"A5");
        hands_.PressChord({Key::Enter});
    });
    // Stops the test when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0], u"Enter a name.");
    EXPECT_TRUE(focusedAfterRefusal);
    EXPECT_EQ(Result(*dialog), u"A5");
}

TEST_F(DialogBossTest, OfSeveralWrongFieldsTheFirstIsExplainedFirst)
{
    // The name lies deeper than the second field, inside a row, so "first" has to mean the order
    // in the view and not the level.
    const auto dialog = Make(R"(dialog class=NameDialogBoss
  row
    textfield id=name class=NameFieldBoss
  textfield id=second class=NameFieldBoss
  row
    button id=cancel text="$$$/Dialog/Cancel"
    button id=ok text="$$$/Dialog/OK" default
)");
    Run(*dialog, [&] {
        // Only the name needs clearing. The controller gives the second field no text, so it is
        // empty from the start and both are wrong at the first Enter.
        Clear();
        hands_.PressChord({Key::Enter});
        // The first refusal has put the focus in the first field, the second in the other.
        hands_.Type(u"A");
        hands_.PressChord({Key::Enter});
        hands_.Type(u"B");
        hands_.PressChord({Key::Enter});
    });
    // The first Enter is refused for the name and the second for the other field; the third finds
    // "A" and "B" and applies them.
    EXPECT_EQ(alerts_.size(), 2u);
    const auto second = dialog->GetDialogPanel()->FindWidget(IdFromName<WidgetID>("second"), kSearchAllLevels);
    EXPECT_EQ(InterfacePtr<ITextControlData>(second.get())->GetString().GetWideString(), u"B");
    EXPECT_FALSE(dialog->WasCancelled());
    EXPECT_EQ(Result(*dialog), u"A");
}

TEST_F(DialogBossTest, AModelessDialogLeavesItsOwnerWorkingUntilItCloses)
{
    auto dialog = Make(kView, IDialog::Kind::kModeless);
    // Returns while the dialog is still open, so this test does without Run, whose callback is
    // meant for a modal run.
    dialog->Open();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_FALSE(manager_->IsModalDialogUp());
    EXPECT_TRUE(IsSameBoss(manager_->GetFrontDialog(), dialog));

    // The dialog stays open while nobody else holds it, and goes when it closes.
    IDialog* open = dialog.get();
    dialog.reset();
    ASSERT_EQ(OpenDialogs().size(), 1u);
    // Last use of the plain pointer: once the dialog has closed, nothing in this test keeps it
    // valid.
    open->CloseDialog(true);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogBossTest, RadioButtonsOfOneGroupInAViewAreOneChoice)
{
    // A numeric id such as 91275 is used as the WidgetID itself, while a name like other goes
    // through IdFromName. The dialog line has no class, so the controller of the other tests takes
    // no part.
    const auto dialog = Make(R"(dialog
  row
    radio id=91275 group=orientation text="$$$/Dialog/OK" checked
    radio id=91276 group=orientation text="$$$/Dialog/Cancel"
  radio id=other group=other text="$$$/Dialog/Reset"
)");
    ASSERT_TRUE(dialog);
    const auto panel = dialog->GetDialogPanel();
    const auto state = [&](WidgetID widget) {
        return InterfacePtr<ITriStateControlData>(panel->FindWidget(widget, kSearchAllLevels).get());
    };
    EXPECT_TRUE(state(WidgetID{91275})->IsSelected());
    // Selecting the second button must clear the first, as both name the group orientation.
    state(WidgetID{91276})->Select();
    EXPECT_FALSE(state(WidgetID{91275})->IsSelected());
    state(IdFromName<WidgetID>("other"))->Select();
    EXPECT_TRUE(state(WidgetID{91276})->IsSelected()) << "another group is another choice";
}

TEST_F(DialogBossTest, ABrokenResourceNamesItsFileAndLine)
{
    struct Case {
        std::string_view view;
        std::u16string_view says;
    };
    // Each message is searched for its part, since the full text begins with the path of a
    // temporary folder. Lines are counted from 1: "list rows=0" is the third line of its view,
    // hence the 3.
    for (const auto& [view, says] : {
             Case{"dialog\n  textfield id=name\n  list rows=0\n", u"Name.view:3: \"rows\" lies outside 1 to 50"},
             Case{"dialog\n  column\n    dialog\n", u"Name.view:3: only the top control is a dialog"},
             Case{"dialog\n  textfield class=NameDialogBoss\n", u"is not a boss of its control's kind"},
             Case{"dialog\n  radio text=x\n", u"Name.view:2: a radio button has no \"group\""},
             Case{"dialog align=left\n", u"Name.view:1: \"align\" is start, center, end or stretch, not left"},
         }) {
        // Emptied for each case, so that a count of 1 means one message for this view.
        alerts_.clear();
        EXPECT_FALSE(Make(view));
        ASSERT_EQ(alerts_.size(), 1u) << view;
        EXPECT_NE(alerts_[0].find(says), std::u16string::npos) << view;
    }
    // Asking for a resource that does not exist gives null, like a broken view.
    EXPECT_FALSE(manager_->CreateNewDialog(PluginID{4242}, ResourceID{1900}));
}

TEST_F(DialogBossTest, AnAlertOfItsOwnWindowBlocksTheApplicationAsAModalDialogDoes)
{
    EXPECT_FALSE(manager_->IsModalDialogUp());
    bool upWhileRunning = false;
    // The alert is no IDialog, so the fixture's Run cannot open it, and the listener is set by
    // hand.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        // The manager did not create this window but has to report it as modal all the same.
        upWhileRunning = manager_->IsModalDialogUp();
        // Closes the alert; without it AlertDialog::Run would not return.
        hands_.PressChord({Key::Enter});
    });
    (void)AlertDialog::Run(owner_, {.message = ZqString::Literal(u"Saved.")});
    // Removed before the local variable it refers to goes out of scope.
    DialogWindow::SetRunListener({});
    EXPECT_TRUE(upWhileRunning);
    EXPECT_FALSE(manager_->IsModalDialogUp());
}

TEST_F(DialogBossTest, AnOpenersOwnCancelAnswerHidesTheStandardOneWhichEscapeAndTheCloseBoxStillPress)
{
    const auto dialog = Make();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->HasOwnCancelAnswer());
    // Set once before the first opening and kept by the dialog, so it holds for both runs below.
    dialog->SetOwnCancelAnswer(true);
    EXPECT_TRUE(dialog->HasOwnCancelAnswer());
    const auto cancel = dialog->GetDialogPanel()->FindWidget(kCancelButtonWidgetID, kSearchAllLevels);
    ASSERT_TRUE(cancel);
    // Each entry is a way to close the dialog with a name for the failure message. The window is
    // looked up when the entry is called, inside the run, as the dialog has to be open by then.
    const auto closers = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"Escape", [&] { hands_.PressChord({Key::Escape}); }},
        {"the close box", [&] { SendMessageW(dialog->GetWindow(), WM_CLOSE, 0, 0); }},
    });
    for (const auto& [what, close] : closers) {
        SCOPED_TRACE(what);
        // Both flags start as the opposite of the expected result, so they fail the test if the
        // input never runs.
        bool cancelShown = true;
        bool okShown = false;
        Run(*dialog, [&] {
            cancelShown = cancel->IsVisible();
            okShown = dialog->GetDialogPanel()->FindWidget(kOKButtonWidgetID, kSearchAllLevels)->IsVisible();
            // Comes after the two readings, because it ends the run.
            close();
        });
        EXPECT_FALSE(cancelShown);
        EXPECT_TRUE(okShown);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_TRUE(dialog->WasCancelled());
        EXPECT_EQ(Answer(*dialog), 0) << "cancelled through the controller";
    }
}

TEST_F(DialogBossTest, APictureWidgetShowsTheIconResourceItIsGivenAndHidesWithoutOne)
{
    lumoui::svg::SetHandler(svgterse::SVGHandler::Create());
    // Removes the global handler on each way out, including a failed ASSERT, which returns early.
    // It is declared before the dialog and so destroyed after it, which keeps the handler in place
    // for the dialog's whole life.
    struct Uninstall {
        ~Uninstall() { lumoui::svg::SetHandler(nullptr); }
    } uninstall;
    // The picture starts hidden, so its being visible later is the work of SetPictureResource.
    const auto dialog = Make(R"(dialog class=NameDialogBoss title="$$$/Dialog/FileName" padding=4 spacing=4
  row spacing=2
    image id=picture hidden
    textfield id=name
  button id=ok text="$$$/Dialog/OK" default
)");
    ASSERT_TRUE(dialog);
    const auto view = dialog->GetDialogPanel()->FindWidget(IdFromName<WidgetID>("picture"), kSearchAllLevels);
    const InterfacePtr<IPictureControlData> picture(view.get());
    ASSERT_TRUE(picture) << "a picture of a view is a picture widget";
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    auto* image = hosted->GetControl<lumoui::controls::ImageView>();
    ASSERT_TRUE(image);

    // An icon that the application installs.
    constexpr ResourceID kInstalled{3400};
    EXPECT_TRUE(picture->SetPictureResource(kInstalled));
    EXPECT_EQ(picture->GetPictureResource(), kInstalled);
    EXPECT_TRUE(view->IsVisible());
    // Loads the same icon a second time, apart from the widget, as the standard for the
    // comparison.
    const auto expected = LoadResourceIcon(kInstalled);
    ASSERT_TRUE(expected && image->GetImage());
    // Compares the contents, because two separate loads need not give the same image object.
    EXPECT_EQ(PixelsOf(*image->GetImage()), PixelsOf(*expected));
    EXPECT_GT(image->GetPreferredSize().width, 0);

    constexpr ResourceID kMissing{987654};
    EXPECT_FALSE(picture->SetPictureResource(kMissing));
    // The id is kept even though the loading failed, so GetPictureResource tells what was asked
    // for and not what is shown.
    EXPECT_EQ(picture->GetPictureResource(), kMissing);
    EXPECT_FALSE(view->IsVisible()) << "no room is kept for a picture that is not there";
    // The icon shown before must not remain behind the hidden widget.
    EXPECT_FALSE(image->GetImage());
}

} // namespace
