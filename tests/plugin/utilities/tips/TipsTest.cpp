#include "hostlib/base/ZqString.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/utilities/tips/api/RoundRectToIntRect.h"
#include "plugin/utilities/tips/api/TipRegisterService.h"

#include <gtest/gtest.h>

// Found by argument lookup, so it lives beside the type.
void PrintTo(const IntRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.width << ", " << rect.height << ")";
}

namespace {

TEST(RoundRectToIntRect, MovesEachEdgeByTheRuleOfTheMode)
{
    const struct {
        FloatRect rect;
        int32_t mode;
        IntRect rounded;
    } cases[] = {
        // 2.5 rounds to 3 and -0.5 to 0: a half goes up on either side of zero.
        {{0.5f, -1.5f, 2.0f, 1.0f}, kRoundNearest, {1, -1, 2, 1}},
        {{-2.5f, -0.4f, 1.0f, 0.8f}, kRoundNearest, {-2, 0, 1, 0}},
        {{0.2f, 0.2f, 1.6f, 1.6f}, kRoundInner, {1, 1, 0, 0}},
        {{0.2f, 0.2f, 1.6f, 1.6f}, kRoundOuter, {0, 0, 2, 2}},
        {{0.2f, 0.2f, 1.6f, 1.6f}, 7, {0, 0, 2, 2}},
        {{0.2f, 0.2f, 1.6f, 1.6f}, -1, {0, 0, 2, 2}},
        {{-1.5f, -1.5f, 1.0f, 1.0f}, kRoundOuter, {-2, -2, 2, 2}},
        {{-1.5f, -1.5f, 3.0f, 3.0f}, kRoundInner, {-1, -1, 2, 2}},
        // The size follows from the rounded edges, not from the rounded size.
        {{0.4f, 0.0f, 0.2f, 3.0f}, kRoundNearest, {0, 0, 1, 3}},
        {{3.0f, 4.0f, 5.0f, 6.0f}, kRoundInner, {3, 4, 5, 6}},
    };
    for (const auto& [rect, mode, rounded] : cases)
        EXPECT_EQ(RoundRectToIntRect(rect, mode), rounded)
            << rect.left << ", " << rect.top << ", " << rect.width << ", " << rect.height << " mode " << mode;
}

TEST(TipRegisterProvider, MakesItsBossKnownToTheTipRegistrationService)
{
    ExecutionContext context;
    const auto registry = FromSession<IServiceRegistry>();
    ASSERT_TRUE(registry);
    const auto provider = registry->QueryProviderByClass(kTipRegisterService, kTipRegisterProviderBoss);
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->GetServiceID(), kTipRegisterService);
    EXPECT_FALSE(provider->IsDefaultServiceProvider());
    ZqString name = ZqString::Literal("before");
    provider->GetName(name);
    EXPECT_TRUE(name.IsEmpty());
    context.ReleaseObjects();
}

} // namespace
