#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/tasks/IBGTasksUIUtils.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

namespace {

/// What the application says of the background work, as the test sets it.
struct Work {
    bool running = false;
    UIDRef askedAbout;
    ErrorCode askedFor = kSuccess;
};
Work work;

class FakeBackgroundWorkUtils final : public CZqUnknown<IBackgroundWorkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetErrorString(const UIDRef& document, ErrorCode error) const override
    {
        work.askedAbout = document;
        work.askedFor = error;
        return ZqString::Literal(u"\u201cUntitled-1\u201d cannot be closed while its export runs.");
    }
    [[nodiscard]] bool DocumentHasBackgroundWork(const UIDRef& document, bool includeUnseenWork) const override
    {
        EXPECT_FALSE(includeUnseenWork) << "only what the user started is waited for";
        work.askedAbout = document;
        return work.running;
    }
};
const AddIn kFakeWorkOnUtils{kUtilsBoss, {Implementation<FakeBackgroundWorkUtils>()}};

const display::KeyChord kTab{display::Key::Tab};
const display::KeyChord kEnter{display::Key::Enter};
const display::KeyChord kEscape{display::Key::Escape};

/// The warning before an operation on a document whose work still runs, opened from its view and answered by keys,
/// or by the end of the work.
class BGTasksUIUtilsTest : public testing::Test {
protected:
    BGTasksUIUtilsTest()
    {
        work = {};
        owner_ = OpenOwnerWindow(kClass, u"Document");
        dialogs_->SetOwnerWindow(owner_);
        dialogs_->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
    }
    ~BGTasksUIUtilsTest() override
    {
        DialogWindow::SetRunListener({});
        WLocaleSetting::SetLocale(locale_);
        CloseOwnerWindow(owner_, kClass);
    }

    /// Warns about the document with the answer `during` gives while the warning is up; answers what the utility
    /// answered.
    bool Warn(int32_t mode, const std::function<void(IDialog&)>& during)
    {
        shown_ = false;
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            const auto dialog = dialogs_->GetFrontDialog();
            if (!running || !dialog)
                return;
            shown_ = true;
            message_ =
                InterfacePtr<ITextControlData>(
                    dialog->GetDialogPanel()->FindWidget(kWarningWithCancelMessageWidget, kSearchAllLevels).get())
                    ->GetString()
                    .GetWideString();
            concerns_ = GetData<IObjectReferenceValue>(dialog.get());
            during(*dialog);
        });
        const bool stop = utils_->ShowBackgroundTaskError(kDocument, kCloseDuringBackgroundWorkError, mode);
        DialogWindow::SetRunListener({});
        return stop;
    }

    void Press(std::initializer_list<display::KeyChord> keys)
    {
        for (const auto& chord : keys)
            hands_.PressChord(chord);
    }

    static void Refresh()
    {
        if (const auto subject = FromWorkspace<ISubject>())
            subject->Change(kBackgroundTaskRefreshMessage, kBackgroundTaskRefreshProtocol);
    }

    static std::u16string Paragraph(const char* key) { return ZqString::Key(key).Translated().GetWideString(); }

    static constexpr char16_t kClass[] = u"BGTasksUIUtilsOwner";
    static inline const UIDRef kDocument{nullptr, UID{7}};
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> dialogs_ = FromApplication<IDialogManager>();
    Utils<IBGTasksUIUtils> utils_;
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    bool shown_ = false;
    std::u16string message_;
    UIDRef concerns_;
};

TEST_F(BGTasksUIUtilsTest, AskingOnlyTellsWhetherWorkIsInTheWayWhereTheProductWarnsOfIt)
{
    ASSERT_TRUE(utils_ && dialogs_);
    struct Case {
        ProductFeatureSet product;
        bool running;
        bool stops;
    };
    // clang-format off
    const Case cases[] = {
        {ProductFeatureSet::kTessary,       true,  true},
        {ProductFeatureSet::kTessary,       false, false},
        {ProductFeatureSet::kQuirel,        true,  true},
        {ProductFeatureSet::kAllProducts,   true,  false},
        {ProductFeatureSet::kTessaryServer, true,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(c.product, UILanguage::kEnglishUS));
        work.running = c.running;
        EXPECT_EQ(Warn(IBGTasksUIUtils::kAskOnly, [](IDialog& dialog) { dialog.CloseDialog(true); }), c.stops)
            << int(c.product) << (c.running ? " with work" : " without work");
        EXPECT_FALSE(shown_) << "asking shows nothing";
        EXPECT_EQ(utils_->DocumentHasBackgroundTasks(kDocument), c.running);
    }
}

TEST_F(BGTasksUIUtilsTest, TheWarningNamesTheWorkAndStopsTheOperationWhenTheUserAnswersIt)
{
    work.running = true;
    // Enter presses Cancel, where the focus starts; Tab goes on to OK.
    EXPECT_TRUE(Warn(IBGTasksUIUtils::kWarnAndWait, [this](IDialog&) { Press({kEnter}); }));
    EXPECT_TRUE(shown_);
    EXPECT_EQ(message_, u"\u201cUntitled-1\u201d cannot be closed while its export runs.\n\n"
                            + Paragraph("BackgroundTaskError_Part2_Tez"));
    EXPECT_EQ(concerns_, kDocument);
    EXPECT_EQ(work.askedFor, kCloseDuringBackgroundWorkError);
    EXPECT_TRUE(Warn(IBGTasksUIUtils::kWarnAndWait, [this](IDialog&) { Press({kTab, kEnter}); }));
    EXPECT_TRUE(Warn(IBGTasksUIUtils::kWarnAndWait, [this](IDialog&) { Press({kEscape}); }));

    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    EXPECT_TRUE(Warn(IBGTasksUIUtils::kWarnAndWait, [this](IDialog&) { Press({kEscape}); }));
    EXPECT_TRUE(message_.ends_with(Paragraph("BackgroundTaskError_Part2_Qrl")));
}

TEST_F(BGTasksUIUtilsTest, TheWarningClosesByItselfOnceTheWorkHasEndedAndTheOperationGoesOn)
{
    work.running = true;
    bool openWhileRunning = false;
    EXPECT_FALSE(Warn(IBGTasksUIUtils::kWarnAndWait, [&](IDialog& dialog) {
        Refresh();
        openWhileRunning = dialog.IsOpen();
        work.running = false;
        Refresh();
        // Answered only if it stayed up.
        Press({kEscape});
    }));
    EXPECT_TRUE(openWhileRunning) << "a refresh while the work runs leaves the warning up";
    EXPECT_EQ(work.askedAbout, kDocument);
    EXPECT_FALSE(dialogs_->GetFrontDialog());
}

TEST_F(BGTasksUIUtilsTest, TheWarningShownForSomethingElseStaysUntilItIsAnswered)
{
    // Other messages use the same warning; with no background work when it opens, a refresh (as from a finished task
    // that is still listed for its alerts) has no work to wait for, and the user answers it.
    const auto dialog = dialogs_->CreateNewDialog(kFrontisPluginID, kWarningWithCancelView, IDialog::Kind::kModal);
    ASSERT_TRUE(dialog);
    constexpr int32_t kUntouched = 42;
    (void)SetData<IIntegerValue>(dialog.get(), kUntouched);
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        Refresh();
        Press({kEscape});
    });
    dialog->Open();
    EXPECT_EQ(GetData<IIntegerValue>(dialog.get()), kUntouched) << "cancelled by the user, not closed by itself";
}

TEST_F(BGTasksUIUtilsTest, TheDefaultAsksAboutAllTheWork)
{
    work.running = true;
    work.askedAbout = kDocument;
    EXPECT_TRUE(utils_->ShowBackgroundTaskErrorDefault(IBGTasksUIUtils::kAskOnly));
    EXPECT_EQ(work.askedAbout, kInvalidUIDRef);
    EXPECT_EQ(work.askedFor, kBackgroundWorkRunningError);
}

} // namespace
