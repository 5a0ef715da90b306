/*
 * Draws a unit square through contexts that lay the fixture's 4 by 4 pixel array under a scale,
 * then reads the array to see which scale took effect. The client of the interface bus is bound
 * before a test body and unbound after it, because the drawing goes through it. Returned contexts
 * are compared with each other to tell a kept one from a new one.
 */
#include "plugin/utilities/cursor_utils/CursorUtils.h"

#include "platform/bus/Bus.h"
#include "plugin/interface_bus/api/WOQClient.h"

#include <gmock/gmock.h>

#include <array>

namespace {

constexpr std::array kRed{1.0f, 0.0f, 0.0f};

class CursorUtilsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BindWOQClient(bus::ResolveProcAddress)); }
    void TearDown() override { UnbindWOQClient(); }

    static void FillUnitSquare(const CursorUtils::Context& context)
    {
        const auto& [port, draw, state] = *context;
        draw->SetColorServer(port.Get(), NewTQRBaseColorSpace(TQRColorFamily::kRGB, false).Get(), kRed.data());
        draw->Rect(port.Get(), {0, 0, 1, 1});
        draw->Fill(port.Get());
    }

    std::array<std::uint32_t, 16> pixels{}; // 4 by 4
    CursorUtils utils{nullptr};
};

TEST_F(CursorUtilsTest, TheContextDrawsIntoTheCallersBitmapAtItsScale)
{
    // At scale 2 the unit square covers 2 by 2 pixels, so entries 0, 1, 4 and 5 turn opaque red
    // and the other twelve stay zero.
    const auto context = utils.GetOffscreenContext2x(pixels.data(), 4, 4, true, true);
    ASSERT_TRUE(context);
    FillUnitSquare(context);
    EXPECT_THAT(pixels, testing::ElementsAre(0xFFFF0000, 0xFFFF0000, 0, 0, 0xFFFF0000, 0xFFFF0000, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0));
}

TEST_F(CursorUtilsTest, AContextIsKeptOnlyForRequestsThatItFits)
{
    const auto first = utils.GetOffscreenContext(pixels.data(), 4, 4, true, true, 1.5f);
    ASSERT_TRUE(first);
    EXPECT_EQ(utils.GetOffscreenContext(pixels.data(), 4, 4, true, true, 1.5f), first);
    EXPECT_EQ(utils.GetOffscreenContext(pixels.data(), 4, 3, true, true, 1.5f), first) << "a shorter bitmap fits";

    // The same bitmap asked at another scale, or unscaled, must not draw at the old scale.
    const auto doubled = utils.GetOffscreenContext(pixels.data(), 4, 4, true, true, 2.0f);
    EXPECT_NE(doubled, first);
    // The scale argument stays 2.0 and only the flag before it changes, so a match on scale alone
    // would hand back the doubled context. Nothing was drawn through the earlier two, so a red
    // pixels[1] could come only from this fill.
    const auto unscaled = utils.GetOffscreenContext(pixels.data(), 4, 4, true, false, 2.0f);
    EXPECT_NE(unscaled, doubled);
    FillUnitSquare(unscaled);
    EXPECT_EQ(pixels[1], 0u) << "an unscaled context fills one pixel";
    EXPECT_EQ(pixels[0], 0xFFFF0000u);

    EXPECT_NE(utils.GetOffscreenContext(pixels.data(), 4, 4, false, false, 2.0f), unscaled) << "alpha differs";
    EXPECT_NE(utils.GetOffscreenContext(pixels.data(), 2, 4, false, false, 2.0f), nullptr);
    EXPECT_EQ(utils.GetOffscreenContext(nullptr, 4, 4, true, false, 1.0f), nullptr);
}

} // namespace
