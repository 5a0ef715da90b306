#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/bus/Bus.h"
#include "platform/lumo/app/DocParserFactory.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/shell/application/GlobalErrorReport.h"
#include "plugin/shell/application/LmErrorManager.h"
#include "plugin/shell/application/TyUIException.h"
#include "plugin/shell/application/Ty_YLTDocParser.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using lumocore::config::LmErrorManager;

TEST(LmErrorManager, TasksAnswerTheirResultAndNeverLetAnExceptionOut)
{
    LmErrorManager manager;
    EXPECT_EQ(manager.RunTaskCatchingExceptions([] { return 7; }), 7);

    const ExpectedAssertions expected{"Caught LUMO Exception", "Caught LUMO Exception"};
    EXPECT_EQ(manager.RunTaskCatchingExceptions([]() -> int { throw std::runtime_error("broken"); }), 1);
    EXPECT_EQ(manager.RunTaskCatchingExceptions(nullptr), 1) << "a task without a callable";
}

TEST(LmErrorManager, RaisedErrorsAreReportedAndThrownAsTheApplicationsException)
{
    LmErrorManager manager;
    const ExpectedAssertions expected{"x"};
    try {
        manager.RaiseError(true, "x");
        FAIL() << "nothing was thrown";
    } catch (const TyUIException& error) {
        EXPECT_STREQ(error.what(), "x");
    }
}

TEST(LmErrorManager, AnErrorRaisedWhileHandlingAnotherRethrowsIt)
{
    LmErrorManager manager;
    const ExpectedAssertions expected{"while handling"};
    EXPECT_THROW(
        {
            try {
                throw std::out_of_range("first");
            } catch (...) {
                manager.RaiseError(false, "while handling");
            }
        },
        std::out_of_range);
}

TEST(LmErrorManager, AnErrorRaisedWithNothingToRethrowIsReportedAndReturns)
{
    LmErrorManager manager;
    const ExpectedAssertions expected{"nothing being handled"};
    EXPECT_NO_THROW(manager.RaiseError(false, "nothing being handled"));
}

TEST(Ty_YLTDocParser, MakesParsersThatReachTheHandler)
{
    struct Elements : lumocore::xml::AbstractParseHandler {
        void StartElement(const std::u16string& name, const lumocore::xml::AttributeMap&) override
        {
            names.push_back(name);
        }
        void EndElement(const std::u16string&) override { }
        void CharacterData(const std::u16string&) override { }
        std::vector<std::u16string> names;
    };
    ASSERT_TRUE(BindWOQClient(bus::ResolveProcAddress));
    const auto handler = std::make_shared<Elements>();
    std::unique_ptr<lumocore::xml::AbstractDocParser> parser;
    Ty_YLTDocParser().CreateParser(parser, handler);
    ASSERT_TRUE(parser);
    EXPECT_EQ(parser->ParseMemory("<a><b/></a>"), lumocore::xml::ParseResult::kSuccess);
    EXPECT_THAT(handler->names, testing::ElementsAre(u"a", u"b"));
    UnbindWOQClient();
}

class GlobalErrorReportTest : public testing::Test {
protected:
    ~GlobalErrorReportTest() override { ErrorUtils::ZqSetGlobalErrorCode(kSuccess); }

    WarningAlert Recorder()
    {
        return [this](const ZqString& text, ErrorCode code) { shown.emplace_back(text.GetUTF8String(), code); };
    }

    ExecutionContext context_;
    InterfacePtr<IGlobalErrorState> state_ = FromSession<IGlobalErrorState>();
    std::vector<std::pair<std::string, ErrorCode>> shown;
};

TEST_F(GlobalErrorReportTest, APendingErrorGivesOneWarningWithItsOwnCodeAndIsCleared)
{
    constexpr ErrorCode kDiskFull{34};
    ErrorUtils::ZqSetGlobalErrorCode(kDiskFull, ZqString::Literal("The disk is full."));
    ASSERT_TRUE(state_);

    ReportGlobalError(state_.get(), Recorder());
    ReportGlobalError(state_.get(), Recorder());

    EXPECT_THAT(shown, testing::ElementsAre(std::pair<std::string, ErrorCode>("The disk is full.", kDiskFull)));
    EXPECT_EQ(state_->GetErrorCode(), kSuccess);
}

TEST_F(GlobalErrorReportTest, TheProgramShowsTheErrorInAWarningThatNamesItsCode)
{
    std::vector<std::pair<std::string, CAlert::Kind>> alerts;
    const auto before = CAlert::SetDialogPresenter([&alerts](const CAlert::Request& request) {
        alerts.emplace_back(request.message.GetUTF8String(), CAlert::KindOf(request));
        return CAlert::Answer{};
    });
    ErrorUtils::ZqSetGlobalErrorCode(ErrorCode{34}, ZqString::Literal("The disk is full."));
    ReportGlobalError(state_.get(), ProgramWarningAlert());
    CAlert::SetDialogPresenter(before);

    EXPECT_THAT(alerts, testing::ElementsAre(std::pair<std::string, CAlert::Kind>("The disk is full. (error 34)",
                                                                                  CAlert::Kind::kWarning)));
}

TEST_F(GlobalErrorReportTest, AnErrorWithoutTextIsClearedUnseen)
{
    ErrorUtils::ZqSetGlobalErrorCode(kCancel);
    ReportGlobalError(state_.get(), Recorder());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(state_->GetErrorCode(), kSuccess);
}

} // namespace
