#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

namespace {

class PrivateDocumentUIUtilsTest : public testing::Test {
protected:
    ExecutionContext context_;
    Utils<IPrivateDocumentUIUtils> utils_;
};

TEST_F(PrivateDocumentUIUtilsTest, ARecoveredDocumentIsNamedApartWithItsExtensionInLowerCase)
{
    ASSERT_TRUE(utils_);
    const std::pair<const char*, const char*> cases[] = {
        {"Report.TYSD", "Report_recovered.tysd"},
        {"Plan.tysd", "Plan_recovered.tysd"},
        {"Issue 3.final.tysd", "Issue 3.final_recovered.tysd"},
        {"Notes", "Notes_recovered"},
        {".hidden", ".hidden_recovered"},
    };
    for (const auto& [name, recovered] : cases)
        EXPECT_EQ(utils_->MakeRecoveredDocumentName(ZqString::Literal(name)).GetUTF8String(), recovered) << name;
}

TEST_F(PrivateDocumentUIUtilsTest, OnlyTheDocumentErrorsCallForTheCorruptionAlert)
{
    for (const int32_t error : {3585, 3587, 3588, 3589, 3590, 3591, 3594, 3595, 3605, 3607})
        EXPECT_TRUE(utils_->IsCorruptionAlertError(error)) << error;
    for (const int32_t error : {0, 2, 3586, 3592, 3596, 3606, 1291})
        EXPECT_FALSE(utils_->IsCorruptionAlertError(error)) << error;
}

} // namespace
