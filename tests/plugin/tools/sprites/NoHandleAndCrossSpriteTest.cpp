#include "plugin/tools/sprites/NoHandleAndCrossSprite.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/sprites/IItemMarkUtils.h"
#include "hostlib/sprites/SpriteIds.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Surface.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

/// What the marks were drawn for: the item, and the port's matrix then.
struct Mark {
    UID item;
    lumocore::geom::Matrix3x3 matrix;
};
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
    void AddRef() const override { ++count_; }
    void Release() const override
    {
        if (--count_ == 0)
            delete this;
    }
    void DrawMark(lumoui::scrivet::Scrivet& port, uint32_t) override
    {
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
    gUnmarked = UID{8};
    sprite->Draw(port, ZqMatrix::Translation({5, 6}));
    EXPECT_THAT(MarkedItems(), testing::ElementsAre(UID{7}, UID{9}));
    for (const Mark& mark : gMarks)
        EXPECT_EQ(mark.matrix, lumocore::geom::TranslationMatrix(5, 6)) << "concatenated once for all items";
    EXPECT_EQ(port.GetSurface()->GetMatrix(), lumocore::geom::TranslationMatrix(0, 0)) << "restored afterwards";
}

TEST_F(NoHandleAndCrossSpriteTest, NoItemsOrNoDrawFlagMarkNothing)
{
    ASSERT_TRUE(sprite);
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
    sprite->Draw(port, ZqMatrix::Translation({20, 20}));
    const auto at = [&](int x, int y) { return pixels[y * 40 + x]; };
    EXPECT_EQ(at(5, 5), 0u) << "where the items were";
    EXPECT_EQ(at(25, 25), 0u) << "inside the outline";
    bool edge = false;
    for (int x = 20; x < 30; ++x)
        edge = edge || at(x, 20) != 0;
    EXPECT_TRUE(edge) << "its top edge";
}

} // namespace
