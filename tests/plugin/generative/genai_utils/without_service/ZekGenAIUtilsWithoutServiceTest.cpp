#include "hostlib/base/URI.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Without the host's generative service there is nothing to count or delete a variation with: deleting one says so
// and stops there.
TEST(ZekGenAIUtilsWithoutServiceTest, DeletingAVariationReportsThatTheServiceIsMissing)
{
    const ExecutionContext context;
    ASSERT_FALSE(Utils<IGeneratedAssetUtils>());
    const Utils<IZekGenAIUtils> generative;
    ASSERT_TRUE(generative);
    std::vector<std::string> reported;
    const lumocore::debug::AssertionListener listener(
        [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion.text); });
    generative->DeleteGenAIVariation(URI::FromString("generated:dunes/1"));
    EXPECT_EQ(reported, std::vector<std::string>{"GenAI Plugin is not available"});
}

} // namespace
