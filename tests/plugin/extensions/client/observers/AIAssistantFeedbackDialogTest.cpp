/*
 * Drives the assistant feedback dialog through the application's dialog manager and checks what it
 * reports. Two test doubles are registered on the utilities boss: one stores incoming events in a
 * process-wide list, the other marks addresses with a prefix. The fixture empties that shared
 * state, opens an owner window and only then lets a test create the dialog. Tests set controls
 * through the dialog controller, submit or cancel, and read the list, where opening itself has
 * already left one entry. A last test checks the address helpers without a dialog.
 */
#include "plugin/extensions/client/AIAssistantFeedbackDialog.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/identity/IContactAddressUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/text/TextField.h"
#include "tests/support/OwnerWindow.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace AIAssistantFeedback;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// An event as the assistant's host side got it: its type, workflow and data.
struct Reported {
    std::string type;
    std::string workflow;
    std::map<std::string, std::string> data;
};

// A function-local static is built on first use, so the double can reach it whatever the order of
// static initialisation. It outlives a single test, which is why the fixture clears it.
std::vector<Reported>& Events()
{
    static std::vector<Reported> events;
    return events;
}
int gPrepared = 0;

class TestAssistant final : public CZqUnknown<IAssistantHostUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void PrepareAssistant() override { ++gPrepared; }
    void OpenAssistant(Source, const ZqRect&) override { }
    void LogAssistantEvent(const TySDMEvent& event) override
    {
        // A failed ASSERT returns from this function, so an event with the wrong category or
        // subcategory is never stored and the test's event count is then off as well.
        ASSERT_EQ(event.GetCategory(), "Agentic");
        ASSERT_EQ(event.GetSubcategory(), "Feedback");
        Reported reported{event.GetType(), event.GetWorkflow(), {}};
        // Copying into a std::map sorts the data by key. The ElementsAre expectations rely on
        // that: custom.params comes before event.category, and that before event.value.
        for (const auto& [key, value] : event.GetData())
            reported.data[key] = value;
        Events().push_back(std::move(reported));
    }
};

/// Shows that the event carries what the utility makes of the address, not the address.
class TestAddresses final : public CZqUnknown<IContactAddressUtils> {
public:
    using CZqUnknown::CZqUnknown;

    std::string ReportedAddress(const std::string& address) const override { return "filed:" + address; }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<TestAssistant>(), Implementation<TestAddresses>()}};

class FeedbackDialogTest : public testing::Test {
protected:
    FeedbackDialogTest()
    {
        // The event list and the counter are globals that keep what the previous test left, so
        // both start afresh here before a dialog can report anything.
        Events().clear();
        gPrepared = 0;
        owner_ = OpenOwnerWindow(kClass, u"Document");
        // The manager gets its owner window and resource folder here because Open creates the
        // dialog from a resource ID right afterwards.
        dialogs_->SetOwnerWindow(owner_);
        dialogs_->AddResourceFolder(kHostPluginID, "host_app");
    }
    ~FeedbackDialogTest() override
    {
        // A test may end with the dialog open, closed or never created, so both conditions are
        // checked. The dialog is closed and its pointer dropped before its owner window goes.
        if (dialog_ && dialog_->IsOpen())
            dialog_->CloseDialog(true);
        dialog_.reset();
        CloseOwnerWindow(owner_, kClass);
    }

    void Open()
    {
        dialog_ = dialogs_->CreateNewDialog(kHostPluginID, ResourceID{137454}, IDialog::Kind::kModeless);
        ASSERT_TRUE(dialog_);
        dialog_->Open();
        // The controller is another interface of the dialog object itself. The helpers below use
        // dialog_ and controller_ unchecked, so a test must call Open first.
        controller_ = InterfacePtr<IDialogController>(dialog_.get());
        ASSERT_TRUE(controller_);
    }
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        // Searches every level of the panel, so tests need not know how the widgets are nested.
        return dialog_->GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
    }
    void Choose(WidgetID widget, bool selected = true) { controller_->SetTriStateControlData(widget, selected); }
    void Type(WidgetID widget, std::u16string_view text)
    {
        controller_->SetTextControlData(widget, ZqString::Literal(text));
    }
    [[nodiscard]] bool HasFocus(WidgetID widget) const
    {
        // A widget that is missing the hosted interface or has no node yet counts as not focused
        // instead of crashing the test.
        const InterfacePtr<IHostedWidgetNode> hosted(Widget(widget).get());
        return hosted && hosted->GetNode() && hosted->GetNode()->HasKeyboardFocus();
    }
    /// Presses Submit as the dialog's observer hears it; answers whether the dialog closed.
    bool Submit()
    {
        // A disabled button cannot be pressed, so the controller is not asked at all and the
        // answer is false.
        if (!Widget(kOKButtonWidgetID)->IsEnabled())
            return false;
        // ApplyDialog answers whether the dialog may close. The closing itself is done here, so a
        // refused submission leaves the dialog open.
        if (controller_->ApplyDialog(kOKButtonWidgetID))
            dialog_->CloseDialog(false);
        // The answer comes from the dialog's own state, not from what ApplyDialog returned.
        return !dialog_->IsOpen();
    }

    static constexpr char16_t kClass[] = u"FeedbackDialogOwner";
    // Members are built in the order of declaration and destroyed in reverse. The context and
    // display therefore exist before dialogs_ is looked up by its initialiser, and outlast the
    // interface pointers.
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> dialogs_ = FromApplication<IDialogManager>();
    InterfacePtr<IDialog> dialog_;
    InterfacePtr<IDialogController> controller_;
};

TEST_F(FeedbackDialogTest, OpensWithSubmitOffUntilARatingIsChosenAndTheAddressFieldFollowsTheConsent)
{
    Open();
    // Opening sends the "render" event. It stays at index 0 in the other tests too, so what a
    // submission or cancellation reports is looked for at index 1.
    ASSERT_EQ(Events().size(), 1U);
    EXPECT_EQ(Events()[0].type, "render");
    EXPECT_EQ(Events()[0].workflow, "Thank you for your feedback");
    EXPECT_THAT(Events()[0].data, ElementsAre(Pair("event.category", "DESKTOP")));

    const auto ok = Widget(kOKButtonWidgetID);
    EXPECT_FALSE(ok->IsEnabled());
    // Compared with the translated key instead of a literal, so the check holds in whatever
    // language the test runs.
    EXPECT_EQ(InterfacePtr<ITextControlData>(ok.get())->GetString().GetWideString(),
              ZqString(kSubmitKey).Translated().GetWideString());
    EXPECT_TRUE(Widget(kCancelButtonWidgetID)->IsVisible());
    const InterfacePtr<IHostedWidgetNode> email(Widget(kEmail).get());
    EXPECT_EQ(email->GetControl<lumoui::controls::TextField>()->GetPlaceholder(),
              ZqString(kEmailPlaceholderKey).Translated().GetWideString());

    // Consent and comments alone leave Submit off.
    Choose(kConsent);
    EXPECT_TRUE(Widget(kEmail)->IsEnabled());
    Type(kComments, u"Quick answers");
    EXPECT_FALSE(ok->IsEnabled());
    // Submit answers false here because the button is off; the controller is never reached.
    EXPECT_FALSE(Submit());
    Choose(kRatings[1]);
    EXPECT_TRUE(ok->IsEnabled());
    // Withdrawing consent switches off the address field only. Submit depends on the rating, which
    // is still chosen.
    Choose(kConsent, false);
    EXPECT_FALSE(Widget(kEmail)->IsEnabled());
    EXPECT_TRUE(ok->IsEnabled());
}

TEST_F(FeedbackDialogTest, ARatingAloneIsSubmittedWithItsValueOnly)
{
    Open();
    // Ratings are indexed from 0 but reported from 1, so kRatings[2] must arrive as "3".
    Choose(kRatings[2]);
    // An address without consent is not the user's to be contacted at.
    Type(kEmail, u"not an address");
    EXPECT_TRUE(Submit());
    ASSERT_EQ(Events().size(), 2U);
    EXPECT_EQ(Events()[1].type, "click");
    EXPECT_EQ(Events()[1].workflow, "user-submit");
    // The exact match also shows that there is no custom.params entry: without consent the typed
    // address is neither checked nor sent.
    EXPECT_THAT(Events()[1].data, ElementsAre(Pair("event.category", "DESKTOP"), Pair("event.value", "3")));
    // Submitting prepares the assistant once. The cancelling test expects 0, so opening the dialog
    // does not count towards this.
    EXPECT_EQ(gPrepared, 1);
}

TEST_F(FeedbackDialogTest, AnAddressThatCannotBeOneKeepsTheDialogOpenWithTheFocusOnIt)
{
    Open();
    Choose(kRatings[4]);
    Choose(kConsent);
    // The cases in turn: nothing before the at sign, nothing after it, a dot that only ends the
    // address, no dot after the at sign, no at sign, and a dot only before the at sign.
    for (const char16_t* wrong :
         {u"@example.com", u"name@", u"name@example.", u"name@example", u"example.com", u"first.last@example"}) {
        // The dialog stays open after a refusal, so each round overwrites the previous address in
        // the same dialog.
        Type(kEmail, wrong);
        EXPECT_FALSE(Submit()) << ZqString::Literal(wrong).GetUTF8String();
        EXPECT_TRUE(HasFocus(kEmail)) << ZqString::Literal(wrong).GetUTF8String();
    }
    EXPECT_EQ(Events().size(), 1U) << "nothing was submitted";

    Type(kComments, u"  ");
    // The surrounding blanks are trimmed before the check and the report, while the capitals are
    // kept. Comments are treated differently: the two spaces above arrive as they were typed.
    Type(kEmail, u"  Name@Example.com\t");
    EXPECT_TRUE(Submit());
    ASSERT_EQ(Events().size(), 2U);
    // Comments, consent and address travel together as one JSON string under custom.params,
    // whereas the rating has an entry of its own.
    EXPECT_THAT(Events()[1].data,
                ElementsAre(Pair("custom.params", "{\"custom.feedback_comments\":\"  \",\"custom.feedback_consent\":"
                                                  "\"true\",\"custom.feedback_email\":\"filed:Name@Example.com\"}"),
                            Pair("event.category", "DESKTOP"), Pair("event.value", "5")));
}

TEST_F(FeedbackDialogTest, ConsentWithoutAnAddressIsSubmittedWithoutOne)
{
    Open();
    Choose(kRatings[0]);
    Choose(kConsent);
    // Blanks alone trim to nothing, which counts as no address. It is neither refused like a
    // malformed one nor reported as an empty one.
    Type(kEmail, u"   ");
    EXPECT_TRUE(Submit());
    ASSERT_EQ(Events().size(), 2U);
    // Comments left empty are omitted as well, so consent is the only key in the JSON.
    EXPECT_EQ(Events()[1].data["custom.params"], "{\"custom.feedback_consent\":\"true\"}");
}

TEST_F(FeedbackDialogTest, CancellingReportsOnlyThat)
{
    Open();
    Choose(kRatings[3]);
    // CancelDialog makes the report, and closing the dialog afterwards must not add a second one.
    // The rating chosen before is left out.
    controller_->CancelDialog();
    dialog_->CloseDialog(true);
    ASSERT_EQ(Events().size(), 2U);
    EXPECT_EQ(Events()[1].type, "click");
    EXPECT_EQ(Events()[1].workflow, "user-cancel");
    EXPECT_THAT(Events()[1].data, ElementsAre(Pair("event.category", "DESKTOP")));
    EXPECT_EQ(gPrepared, 0);
}

TEST(FeedbackEmailTest, AnAddressNeedsAnAtSignInsideAndADotAfterItThatDoesNotEndIt)
{
    for (const char* good : {"a@b.c", "name@example.com", "first.last@mail.example.org", "a@b.c.", "a@@b.c"})
        EXPECT_TRUE(IsPlausibleEmail(good)) << good;
    // In "a@b." and "a@." the only dot after the at sign is the last character, and in "a.b@c" the
    // dot comes before the at sign, so none of them qualifies.
    for (const char* bad : {"", "@", "@b.c", "a@", "a@b.", "a@b", "a.b", "a.b@c", "a@.", "a b"})
        EXPECT_FALSE(IsPlausibleEmail(bad)) << bad;
    // Trimming covers the no-break space U+00A0 and the line feed as well as plain blanks.
    EXPECT_EQ(Trimmed(ZqString::Literal(u"\u00A0 a@b.c \n")).GetWideString(), u"a@b.c");
    EXPECT_EQ(Trimmed(ZqString::Literal(u" \t ")).GetWideString(), u"");
}

} // namespace
