/*
 * Tests the drag sprite in two settings: drawing straight into a 40 by 40 pixel buffer, and shown
 * over a view in a small window. Marks are checked through a replaced mark utility that records
 * the item and the port's matrix for each mark drawn. On the view, the checks read the damage that
 * the root node has gathered; taking it also empties it, so each check sees only what happened
 * since the last one.
 */
#include "plugin/tools/sprites/NoHandleAndCrossSprite.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/sprites/IItemMarkUtils.h"
#include "hostlib/sprites/SpriteIds.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Surface.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

/// What the marks were drawn for: the item, and the port's matrix then.
struct Mark {
    UID item;
    lumocore::geom::Matrix3x3 matrix;
};
// Global because the drawers are made anew for each request; the fixture's constructor empties it.
std::vector<Mark> gMarks;
/// The item for which the host has no mark.
UID gUnmarked = kInvalidUID;

/// A drawer for one item, made for each request as the host's utility may.
class TestDrawer final : public IItemMarkDrawer {
public:
    explicit TestDrawer(UID item)
        : item_(item)
    {
    }
    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID) const override { return nullptr; }
    // The count starts at zero, so the Retain that wraps a new drawer takes the first reference,
    // and the release that returns to zero deletes it.
    void AddRef() const override { ++count_; }
    void Release() const override
    {
        if (--count_ == 0)
            delete this;
    }
    void DrawMark(lumoui::scrivet::Scrivet& port, uint32_t) override
    {
        // The matrix is copied at this moment, since the sprite restores the port's matrix once it
        // has drawn.
        gMarks.push_back({item_, port.GetSurface()->GetMatrix()});
    }

private:
    UID item_;
    mutable int count_ = 0;
};

class TestMarkUtils final : public CZqUnknown<IItemMarkUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] InterfacePtr<IItemMarkDrawer> QueryItemMarkDrawer(int16_t, const UIDRef& item) const override
    {
        // With gUnmarked left at kInvalidUID, the items used in these tests all get a drawer.
        if (item.GetUID() == gUnmarked)
            return {};
        return InterfacePtr<IItemMarkDrawer>::Retain(new TestDrawer(item.GetUID()));
    }
};
const AddIn kTestMarksOnUtils{kUtilsBoss, {Implementation<TestMarkUtils>()}};

class NoHandleAndCrossSpriteTest : public testing::Test {
protected:
    NoHandleAndCrossSpriteTest()
        : pixels(40 * 40, 0)
    {
        gMarks.clear();
        gUnmarked = kInvalidUID;
    }

    [[nodiscard]] std::vector<UID> MarkedItems() const
    {
        std::vector<UID> items;
        for (const Mark& mark : gMarks)
            items.push_back(mark.item);
        return items;
    }

    // Members are built in this order: the context before the sprite is created, and the pixels
    // before the port takes a pointer to them. The vector must not be resized afterwards.
    ExecutionContext context;
    InterfacePtr<ISprite> sprite = CreateObject<ISprite>(kNoHandleAndCrossSpriteBoss);
    std::vector<std::uint32_t> pixels;
    lumoui::scrivet::Scrivet port{lumoui::scrivet::PixelView{pixels.data(), 40, 40, 40}};
};

TEST_F(NoHandleAndCrossSpriteTest, EachItemWithAMarkIsMarkedInListOrderUnderTheDragsMatrix)
{
    ASSERT_TRUE(sprite);
    sprite->SetItems(UIDList(nullptr, {UID{7}, UID{8}, UID{9}}));
    sprite->SetDrawFlag(1);
    // Item 8 gets no drawer, so it has to be skipped without ending the loop: 7 and 9 are still
    // marked.
    gUnmarked = UID{8};
    sprite->Draw(port, ZqMatrix::Translation({5, 6}));
    EXPECT_THAT(MarkedItems(), testing::ElementsAre(UID{7}, UID{9}));
    // Were the matrix concatenated for each item, the second mark would stand at (10, 12) instead
    // of (5, 6).
    for (const Mark& mark : gMarks)
        EXPECT_EQ(mark.matrix, lumocore::geom::TranslationMatrix(5, 6)) << "concatenated once for all items";
    EXPECT_EQ(port.GetSurface()->GetMatrix(), lumocore::geom::TranslationMatrix(0, 0)) << "restored afterwards";
}

TEST_F(NoHandleAndCrossSpriteTest, NoItemsOrNoDrawFlagMarkNothing)
{
    ASSERT_TRUE(sprite);
    // The flag is on for the first two draws, so only the missing items can explain that nothing
    // is marked; the third draw has an item but no flag.
    sprite->SetDrawFlag(1);
    sprite->Draw(port, {}); // no list
    sprite->SetItems(UIDList(nullptr));
    sprite->Draw(port, {}); // an empty list
    sprite->SetItems(UIDList(nullptr, {UID{7}}));
    sprite->SetDrawFlag(0);
    sprite->Draw(port, {});
    EXPECT_TRUE(gMarks.empty());
}

TEST_F(NoHandleAndCrossSpriteTest, TheOutlineOfTheDragIsDrawnWhereTheMatrixPutsIt)
{
    ASSERT_TRUE(sprite);
    sprite->SetTrackerBounds({0, 0, 10, 10});
    // The 10 by 10 outline moves to 20 to 30 on both axes, so (5, 5) lies in its old place and
    // (25, 25) in its middle.
    sprite->Draw(port, ZqMatrix::Translation({20, 20}));
    const auto at = [&](int x, int y) { return pixels[y * 40 + x]; };
    EXPECT_EQ(at(5, 5), 0u) << "where the items were";
    EXPECT_EQ(at(25, 25), 0u) << "inside the outline";
    bool edge = false;
    // One lit pixel in the row is enough, so the test does not depend on the pattern of the line.
    for (int x = 20; x < 30; ++x)
        edge = edge || at(x, 20) != 0;
    EXPECT_TRUE(edge) << "its top edge";
}

/// A window of 300 by 200 with a view of 200 by 100 at (10, 20), over which the sprite is shown at twice the scale.
class SpriteOnViewTest : public NoHandleAndCrossSpriteTest {
protected:
    // Taking the damage at the end throws away what building the window caused, so a test starts
    // with none.
    SpriteOnViewTest()
    {
        root->SetBounds({0, 0, 300, 200});
        view->SetBounds({10, 20, 200, 100});
        root->AddChild(view);
        sprite->SetTrackerBounds({0, 0, 10, 10});
        sprite->CreateSprite(*view, ZqMatrix::Scaling(2, 2));
        (void)root->TakeDamage();
    }

    /// Where the sprite's outline of 10 by 10, moved by `x` and scaled, covers the window, its stand-off included.
    static lumoui::RectF Covered(float x, float y = 0)
    {
        // For x = 5 and y = 0 the scaled outline with its stand-off of 2 runs from (8, -2) to (32,
        // 22). The view cuts the top to 0, and its position moves the result to (18, 20) to (42,
        // 42) in the window.
        const auto view = lumoui::RectF::FromEdges(2 * x - 2, 2 * y - 2, 2 * x + 22, 2 * y + 22);
        return view.Intersected({0, 0, 200, 100}).Translated({10, 20});
    }

    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> view = lumoui::MakeRef<lumoui::ui::UI_Node>();
};

TEST_F(SpriteOnViewTest, ShowingMovingScrollingAndHidingPaintAgainOnlyWhereTheSpriteWasAndIs)
{
    using testing::ElementsAre;
    using testing::IsEmpty;
    using testing::UnorderedElementsAre;
    ASSERT_TRUE(sprite && sprite->ValidSprite());
    EXPECT_EQ(sprite->GetDeviceBounds(), std::nullopt) << "not shown until told";

    sprite->Show({5, 0});
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(5)));
    // Device bounds are relative to the view and not cut to it, so the top is -2 here where the
    // damage stops at the view's edge.
    EXPECT_EQ(sprite->GetDeviceBounds(), lumoui::RectF::FromEdges(8, -2, 32, 22));
    sprite->Show({5, 0});
    EXPECT_THAT(root->TakeDamage(), IsEmpty()) << "a step that moves nothing";

    sprite->Show({50, 0});
    // The old place spans 8 to 32 and the new one 98 to 122; they do not touch, so they come as
    // two areas.
    EXPECT_THAT(root->TakeDamage(), UnorderedElementsAre(Covered(5), Covered(50)));

    // The view scrolls 10 down under the sprite, which stays over the same items.
    sprite->Scroll(ZqMatrix::Scaling(2, 2) * ZqMatrix::Translation({0, 10}));
    // Ten device units are five before scaling, hence the 5. Old and new places overlap in height,
    // 0 to 22 and 8 to 32, and come as one area.
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(50).United(Covered(50, 5))));

    sprite->Hide();
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(50, 5)));
    EXPECT_EQ(sprite->GetDeviceBounds(), std::nullopt);
    sprite->Hide();
    EXPECT_THAT(root->TakeDamage(), IsEmpty()) << "nothing on the screen to take off";

    sprite->Show({20, 0});
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(20, 5))) << "shown again as new";
    sprite->Erase();
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(20, 5)));
    sprite->Show({40, 0});
    // Erasing has already damaged the old place, so showing again adds the new place only.
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(40, 5)));

    sprite->DestroySprite();
    // Destroying a sprite that is still shown damages its place, just as hiding does.
    EXPECT_THAT(root->TakeDamage(), ElementsAre(Covered(40, 5)));
    EXPECT_FALSE(sprite->ValidSprite());
    sprite->Show({40, 0});
    EXPECT_THAT(root->TakeDamage(), IsEmpty()) << "without a view";
}

// Neither change moves the sprite, yet each must damage its place, as the picture there is out of
// date.
TEST_F(SpriteOnViewTest, ANewOutlineOrLookIsPaintedAgainWhereTheSpriteStands)
{
    sprite->Show({5, 0});
    (void)root->TakeDamage();
    sprite->SetDrawFlag(1);
    EXPECT_THAT(root->TakeDamage(), testing::ElementsAre(Covered(5)));
    sprite->SetTrackerBounds({0, 0, 10, 20});
    // The height of 20 doubles to 40 and the stand-off makes the bottom 42. The old area lies
    // within the new one, so a single area covers both.
    EXPECT_THAT(root->TakeDamage(), testing::ElementsAre(lumoui::RectF::FromEdges(8, 0, 32, 42).Translated({10, 20})));
}

TEST_F(SpriteOnViewTest, TheViewsPaintDrawsTheSpriteOnlyWhereItIsShown)
{
    const auto lit = [&] { return std::ranges::count_if(pixels, [](std::uint32_t pixel) { return pixel != 0; }); };
    // Creating it again replaces the fixture's scale of two with no scaling, so positions below
    // are plain pixels.
    sprite->CreateSprite(*view, {});
    sprite->DrawShapes(port);
    EXPECT_EQ(lit(), 0) << "not shown";

    sprite->Show({20, 20});
    sprite->DrawShapes(port);
    EXPECT_GT(lit(), 0);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Shown at 20 with a stand-off of 2, the sprite may touch nothing left of or above 18.
            if (x < 18 || y < 18) {
                ASSERT_EQ(pixels[y * 40 + x], 0u) << x << "," << y << ": beyond what it covers";
            }
        }
    }

    // Wiped first, so that pixels from the earlier drawing are not taken for the hidden sprite.
    std::ranges::fill(pixels, 0);
    sprite->Hide();
    sprite->DrawShapes(port);
    EXPECT_EQ(lit(), 0) << "hidden";
}

} // namespace
