/*
 * Tests what IOrakuWorkflowUIData holds before and after InitializeData, through an object made
 * from kOrakuWorkflowDialogBoss. Fill passes a workflow type and an optional input or custom
 * message; the object is then expected to offer that workflow's texts and a step count taken from
 * the workflow service. That service is the test one, whose answers live in the shared
 * TestWorkflowServiceState, so the fixture resets it for each test and a test changes it before
 * the fill that should see the change.
 */
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"
#include "tests/plugin/generative/orakuworkflow/TestWorkflowService.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

using OrakuTypes::WorkflowMode;
using OrakuTypes::WorkflowType;

class Output final : public OrakuTypes::AbstractWorkflowOutput {
public:
    [[nodiscard]] std::string Describe() const override { return "a crop"; }
};

class WorkflowDataTest : public testing::Test {
protected:
    WorkflowDataTest() { TestWorkflowServiceState::Get().Reset(); }

    // Passes no options and always asks for consent, so tests vary only type, message and input.
    // The raw number lets a test name a type outside the known ones.
    void Fill(std::int32_t type, const ZqString* custom = nullptr,
              std::shared_ptr<OrakuTypes::AbstractWorkflowInput> input = nullptr)
    {
        data_->InitializeData(WorkflowType(type), WorkflowMode::kDefault, std::move(input), nullptr, true, custom);
    }
    static std::string Text(const ZqString& text) { return text.Translated().GetUTF8String(); }

    // Declared before data_, so it exists while data_ is created and is destroyed after it.
    ExecutionContext context_;
    InterfacePtr<IOrakuWorkflowUIData> data_ = CreateObject<IOrakuWorkflowUIData>(kOrakuWorkflowDialogBoss);
};

TEST_F(WorkflowDataTest, StartsEmpty)
{
    ASSERT_TRUE(data_);
    EXPECT_EQ(data_->GetWorkflowType(), WorkflowType::kNone);
    EXPECT_EQ(data_->GetWorkflowSteps(), 0U);
    EXPECT_TRUE(data_->GetWorkflowId().empty());
    EXPECT_TRUE(data_->GetWorkflowName().IsEmpty());
    EXPECT_FALSE(data_->IsConsentRequired());
    EXPECT_FALSE(data_->HasCustomMessage());
    EXPECT_FALSE(data_->GetWorkflowInput() || data_->GetWorkflowOptions() || data_->GetWorkflowOutput());
}

struct Expected {
    std::int32_t type;
    const char* name;
    const char* title;
    const char* consent;
};

TEST_F(WorkflowDataTest, TakesEachWorkflowsTextsTranslatedAndAsksTheManagerForItsSteps)
{
    const Expected table[] = {
        {0, "Unknown - FILE A BUG", "Unknown - FILE A BUG", ""},
        {1, "Auto Crop", "Auto Crop Image", ""},
        {4, "Style by Language", "Style Text by Its Language", ""},
        {7, "Convert PDF", "Convert PDF to Document", ""},
        {8, "Send to Brio", "Send Document to Brio",
         "A copy of this document is uploaded to the AI service, which turns it into a Brio design. The document on "
         "this computer stays as it is."},
        // Beyond the known workflows: no texts, and the generic error.
        {12, "", "", ""},
    };
    // Differs from the default of 3, so the 4 expected below has to come from the service.
    TestWorkflowServiceState::Get().steps = 4;
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.type);
        // One object is refilled for every row, so type 12 also shows that the texts of type 8 do
        // not linger.
        Fill(expected.type);
        EXPECT_EQ(data_->GetWorkflowName().GetUTF8String(), expected.name);
        EXPECT_EQ(data_->GetWorkflowTitle().GetUTF8String(), expected.title);
        EXPECT_EQ(data_->GetConsentMessage().GetUTF8String(), expected.consent);
        // Left as a key, for the page that shows it to translate.
        EXPECT_EQ(data_->GetErrorMessage().GetUTF8String(), "kOrakuWorkflowGenericErrorMessage");
        EXPECT_EQ(data_->GetWorkflowSteps(), 4U);
        EXPECT_TRUE(data_->IsConsentRequired());
    }
}

TEST_F(WorkflowDataTest, NamesTheDamagedFileInTheRecoverysConsentAndError)
{
    // The input carries a full path, but the texts quote only its last part, extension included.
    Fill(9, nullptr, std::make_shared<OrakuTypes::TyFileWorkflowInput>(TyFile("/documents/plans/plan 2.tysd")));
    EXPECT_EQ(data_->GetConsentMessage().GetUTF8String(),
              "“plan 2.tysd” is damaged. A copy of it is uploaded to the AI service, which tries to recover its "
              "content.");
    EXPECT_EQ(data_->GetErrorMessage().GetUTF8String(), "“plan 2.tysd” could not be recovered.");
    EXPECT_EQ(data_->GetWorkflowName().GetUTF8String(), "Recover Document");
}

TEST_F(WorkflowDataTest, AFileNameThatLooksLikeAParameterIsPutInAsItIs)
{
    // The name contains ^1, which has the form of a text parameter. Inserting it must not trigger
    // another replacement, so the caret and digit come out unchanged.
    Fill(9, nullptr, std::make_shared<OrakuTypes::TyFileWorkflowInput>(TyFile("/tmp/^1 Cancel.tysd")));
    EXPECT_EQ(data_->GetErrorMessage().GetUTF8String(), "“^1 Cancel.tysd” could not be recovered.");
}

TEST_F(WorkflowDataTest, AFillWithoutACustomMessageKeepsTheEarlierTextButNoLongerOffersIt)
{
    const ZqString custom = ZqString::Literal("Only the first page is sent.");
    Fill(8, &custom);
    EXPECT_TRUE(data_->HasCustomMessage());
    Fill(8);
    EXPECT_FALSE(data_->HasCustomMessage());
    EXPECT_EQ(data_->GetCustomMessage().GetUTF8String(), "Only the first page is sent.");
}

TEST_F(WorkflowDataTest, AStepCountThatTheManagerCannotTellIsReportedAndTheCountKept)
{
    // Stores the default count of 3, which the failing fill below has to leave alone. The 3 passed
    // to that fill is a workflow type and is unrelated.
    Fill(1);
    TestWorkflowServiceState::Get().steps.reset();
    const ExpectedAssertions expected{"Error in orakuWorkflowManager.GetWorkflowSteps"};
    Fill(3);
    EXPECT_EQ(data_->GetWorkflowSteps(), 3U);
    // The failed count does not stop the fill: the name is already that of type 3.
    EXPECT_EQ(data_->GetWorkflowName().GetUTF8String(), "Auto Style");
}

TEST_F(WorkflowDataTest, TheWorkflowIdAndOutputChangeOnlyThroughTheirSetters)
{
    Fill(1);
    const auto output = std::make_shared<Output>();
    data_->SetWorkflowId("workflow-7");
    // Hands the id its own current value, which has to survive even if the getter returns a
    // reference to the stored string.
    data_->SetWorkflowId(data_->GetWorkflowId());
    data_->SetWorkflowOutput(output);
    EXPECT_EQ(data_->GetWorkflowId(), "workflow-7");
    EXPECT_EQ(data_->GetWorkflowOutput(), output);

    // Filling the data again for another workflow replaces what it sets, and only that.
    Fill(2);
    EXPECT_EQ(data_->GetWorkflowType(), WorkflowType(2));
    EXPECT_EQ(data_->GetWorkflowId(), "workflow-7");
    EXPECT_EQ(data_->GetWorkflowOutput(), output);

    data_->SetWorkflowId("workflow-8");
    data_->SetWorkflowOutput(nullptr);
    EXPECT_EQ(data_->GetWorkflowId(), "workflow-8");
    EXPECT_FALSE(data_->GetWorkflowOutput());
    // The data held the output with the others, and holds it no more.
    EXPECT_EQ(output.use_count(), 1);
}

} // namespace
