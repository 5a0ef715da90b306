#include "plugin/utilities/panel_utilities/api/IPalettePanelUtils.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/window/IDocumentEdgeLock.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/plugin/utilities/panel_utilities/TestMonitorInfo.h"

void PrintTo(const RECT& r, std::ostream* out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

/// The host's lock of the right and bottom edges, on while a test says so.
class TestEdgeLock final : public CZqUnknown<IDocumentEdgeLock> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool AreEdgesLocked() const override { return locked; }

    static inline bool locked = false;
};

const AddIn kEdgeLockOnSession{kSessionBoss, {Implementation<TestEdgeLock>()}};
const AddIn kMonitorsOnApplication{kApplicationBoss, {Implementation<TestMonitorInfo>()}};

constexpr RECT kArea{0, 0, 1600, 1000};

class MaxDocumentWindowBoundsTest : public PanelMgrTest {
protected:
    ~MaxDocumentWindowBoundsTest() override { TestEdgeLock::locked = false; }

    /// Panels 10 and 20, each shown in a floating palette of its own.
    void SetUp() override
    {
        for (const std::uint32_t widget : {10U, 20U})
            panels_.push_back(Adopt(widget));
        for (const auto& panel : panels_)
            Manager().MovePanel(MakeFloatingTabGroup(), panel);
        for (const std::uint32_t widget : {10U, 20U})
            Manager().ShowPanel(ActionOf(widget), false);
        // Out of the way until a test places them.
        FloatAt(10, 3000, 0);
        FloatAt(20, 3000, 500);
    }

    /// Moves the palette of the panel so that its window's top left lies at (x, y); answers its bounds.
    RECT FloatAt(std::uint32_t widget, std::int32_t x, std::int32_t y)
    {
        PaletteRefUtils::SetPalettePosition(EntryOf(widget)->container, x, y);
        return PaletteRefUtils::GetOpticalPaletteBounds(EntryOf(widget)->container);
    }

    /// The largest document window in a document area of these bounds; what the caller passes in is replaced.
    RECT Largest(RECT area = kArea)
    {
        TestMonitorInfo::documentArea = area;
        RECT bounds{1, 2, 3, 4};
        EXPECT_EQ(&utils_->GetMaxDocumentWindowBBox(bounds), &bounds);
        return bounds;
    }

    Utils<IPalettePanelUtils> utils_;
    std::vector<InterfacePtr<IControlView>> panels_;
};

TEST_F(MaxDocumentWindowBoundsTest, PalettesAwayFromTheEdgesLeaveTheAreaWhole)
{
    ASSERT_TRUE(utils_);
    EXPECT_EQ(Largest(), kArea);
    const RECT palette = FloatAt(10, 700, 300);
    ASSERT_EQ(palette.left, 700);
    ASSERT_EQ(palette.top, 300);
    EXPECT_EQ(Largest(), kArea);
    // A palette outside the area, or one the user has closed, is not in the way either.
    FloatAt(20, 1700, 300);
    FloatAt(10, 1400, 300);
    Manager().HidePanelByActionID(ActionOf(10));
    EXPECT_EQ(Largest(), kArea);
}

TEST_F(MaxDocumentWindowBoundsTest, APaletteAlongAnEdgePushesItBackUnlessTheEdgeIsLocked)
{
    const RECT right = FloatAt(10, 1400, 300);
    const RECT left = FloatAt(20, 10, 300);
    EXPECT_EQ(Largest(), (RECT{left.right, 0, right.left, 1000}));

    // The lock holds the right and bottom edges; the left still moves.
    TestEdgeLock::locked = true;
    EXPECT_EQ(Largest(), (RECT{left.right, 0, 1600, 1000}));
}

TEST_F(MaxDocumentWindowBoundsTest, APaletteInACornerShortensTheSideItOverlapsLeast)
{
    // Over the bottom right corner, wider than high: the bottom edge comes up.
    const RECT wide = FloatAt(10, 1450, 960);
    EXPECT_EQ(Largest(), (RECT{0, 0, 1600, wide.top}));

    // Higher than wide: the right edge comes in instead.
    FloatAt(10, 1570, 960);
    EXPECT_EQ(Largest(), (RECT{0, 0, 1570, 1000}));
}

TEST_F(MaxDocumentWindowBoundsTest, TooLittleRoomLeavesTheAreaAsItWas)
{
    constexpr RECT narrow{0, 0, 600, 1000};
    FloatAt(10, 370, 300);
    FloatAt(20, 10, 300);
    EXPECT_EQ(Largest(narrow), narrow);
}

} // namespace
