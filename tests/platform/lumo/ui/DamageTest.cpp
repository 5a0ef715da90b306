#include "RecordingNode.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

using testing::ElementsAre;

/// Fills itself with one colour.
class SwatchNode : public RecordingNode {
public:
    SwatchNode(std::string name, std::vector<std::string>& log, RectF bounds, ColorRGBA color)
        : RecordingNode(std::move(name), log, bounds)
        , color_(color)
    {
    }

protected:
    void UI_DrawContent(Scrivet& context) override
    {
        RecordingNode::UI_DrawContent(context);
        context.FillRect(GetLocalBounds(), color_);
    }

private:
    ColorRGBA color_;
};

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// A window of 100 by 60: a red panel with a blue chip that sticks out of it, and a red one beside it.
class DamageTest : public testing::Test {
protected:
    DamageTest()
    {
        root->SetBounds({0, 0, 100, 60});
        root->AddChild(panel);
        panel->AddChild(chip);
        root->AddChild(other);
        (void)root->TakeDamage();
    }
    ~DamageTest() override { theme::ThemeManager::Get().SetTheme(theme::ThemeKind::kDark); }

    std::vector<std::string> log;
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<SwatchNode> panel = MakeRef<SwatchNode>("panel", log, RectF{10, 10, 40, 40}, ColorRGBA{1, 0, 0});
    IntrusivePtr<SwatchNode> chip = MakeRef<SwatchNode>("chip", log, RectF{30, 30, 20, 20}, ColorRGBA{0, 0, 1});
    IntrusivePtr<SwatchNode> other = MakeRef<SwatchNode>("other", log, RectF{60, 10, 30, 30}, ColorRGBA{1, 0, 0});
};

TEST_F(DamageTest, InvalidationReachesTheRootInItsCoordinatesClippedByEachAncestor)
{
    std::vector<RectF> told;
    root->SetDamageListener([&](const RectF& rect) { told.push_back(rect); });

    chip->Invalidate({5, 5, 5, 5});
    chip->Invalidate(); // sticks out of the panel by half
    EXPECT_THAT(told, ElementsAre(RectF{45, 45, 5, 5}, RectF{40, 40, 10, 10}));
    EXPECT_THAT(root->TakeDamage(), ElementsAre(RectF{40, 40, 10, 10}));
    EXPECT_FALSE(root->HasDamage());

    panel->SetVisible(false);
    (void)root->TakeDamage();
    chip->Invalidate();
    EXPECT_FALSE(root->HasDamage());
}

TEST_F(DamageTest, OverlappingDamageMergesAndSeparateDamageStaysApart)
{
    panel->Invalidate({0, 0, 10, 10});
    panel->Invalidate({5, 5, 10, 10});
    other->Invalidate();
    EXPECT_THAT(root->TakeDamage(), ElementsAre(RectF{10, 10, 15, 15}, RectF{60, 10, 30, 30}));
}

TEST_F(DamageTest, ChangesOfBoundsDamageTheOldPlaceAndTheNew)
{
    other->SetBounds({60, 40, 30, 10});
    EXPECT_THAT(root->TakeDamage(), ElementsAre(RectF{60, 10, 30, 30}, RectF{60, 40, 30, 10}));
    other->SetBounds({60, 40, 30, 10});
    EXPECT_FALSE(root->HasDamage());
}

TEST_F(DamageTest, OnlyTheDamagedNodesAreDrawnAgain)
{
    const auto image = scrivet::RasterImage::Create(100, 60);
    Scrivet context(*image);
    root->Paint(context, root->GetLocalBounds());
    EXPECT_EQ(panel->draws + chip->draws + other->draws, 3);

    other->Invalidate();
    root->PaintDamage(context);
    EXPECT_EQ(other->draws, 2);
    EXPECT_EQ(panel->draws, 1);
    EXPECT_EQ(chip->draws, 1);
}

TEST_F(DamageTest, ChildrenAreDrawnInFrontOfTheirParentAndClippedToIt)
{
    const auto image = scrivet::RasterImage::Create(100, 60);
    Scrivet context(*image);
    root->Paint(context, root->GetLocalBounds());

    const auto background = scrivet::RasterImage::Create(1, 1);
    Scrivet(*background).FillRect({0, 0, 1, 1}, theme::CurrentTheme().Color(theme::ColorRole::kBackground));

    EXPECT_EQ(image->GetPixel(15, 15), kRed);
    EXPECT_EQ(image->GetPixel(45, 45), kBlue);
    EXPECT_EQ(image->GetPixel(55, 55), background->GetPixel(0, 0)); // the chip outside the panel
    EXPECT_EQ(image->GetPixel(5, 5), background->GetPixel(0, 0));
}

TEST_F(DamageTest, SwitchingTheThemeDamagesTheWholeWindow)
{
    theme::ThemeManager::Get().SetTheme(theme::ThemeKind::kLight);
    EXPECT_THAT(root->TakeDamage(), ElementsAre(RectF{0, 0, 100, 60}));

    root->SetScale(2);
    EXPECT_THAT(root->TakeDamage(), ElementsAre(RectF{0, 0, 100, 60}));
}

TEST_F(DamageTest, TheFocusRingShowsOnlyAfterKeyboardUse)
{
    other->SetFocusable(true);
    const auto image = scrivet::RasterImage::Create(100, 60);
    Scrivet context(*image);

    Click(*root, {70, 20});
    root->Paint(context, root->GetLocalBounds());
    EXPECT_EQ(image->GetPixel(60, 25), kRed);

    root->DispatchKeyboardEvent(KeyDown(keys::kTab)); // the only focusable node: the focus stays, the ring shows
    EXPECT_THAT(root->TakeDamage(), ElementsAre(RectF{60, 10, 30, 30}));
    root->Paint(context, root->GetLocalBounds());
    EXPECT_NE(image->GetPixel(60, 25), kRed);
    EXPECT_EQ(image->GetPixel(75, 25), kRed);
}

} // namespace
} // namespace lumoui::ui
