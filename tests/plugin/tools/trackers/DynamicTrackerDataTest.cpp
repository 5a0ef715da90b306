#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/trackers/TrackerIds.h"

#include <gmock/gmock.h>

namespace {

/// Counts the tracker-data changes that reach its boss, and what the data held when each came.
class DataWatcher final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        if (change != kTrackerDataChangedMessage || protocol != kTrackerDataProtocol)
            return;
        kinds.push_back(static_cast<IDynamicTrackerData*>(changedBy)->GetDataKind());
    }
    std::vector<uint32_t> kinds;
};

constexpr auto kWatchedBoss = IdFromName<ClassID>("TestWatchedBoss");
const BossClass kWatched{kWatchedBoss, {kSubjectImpl, Implementation<DataWatcher>(IObserver::kIID)}};

/// The front document and view: two watched bosses.
class FrontUtils final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return view.get(); }
    [[nodiscard]] const IZqUnknown* GetFrontDocument() const override { return document.get(); }
    static inline InterfacePtr<IControllingUnknown> view;
    static inline InterfacePtr<IControllingUnknown> document;
};
const AddIn kFrontOnUtils{kUtilsBoss, {Implementation<FrontUtils>()}};

class DynamicTrackerDataTest : public testing::Test {
protected:
    DynamicTrackerDataTest()
    {
        for (auto* boss : {&FrontUtils::view, &FrontUtils::document}) {
            *boss = CreateBoss(kWatchedBoss);
            InterfacePtr<ISubject>(boss->get())->AttachObserver(Watcher(*boss), kTrackerDataProtocol);
        }
    }
    ~DynamicTrackerDataTest() override
    {
        FrontUtils::view.reset();
        FrontUtils::document.reset();
    }
    static DataWatcher* Watcher(const InterfacePtr<IControllingUnknown>& boss)
    {
        return static_cast<DataWatcher*>(InterfacePtr<IObserver>(boss.get()).get());
    }

    ExecutionContext context;
    InterfacePtr<IDynamicTrackerData> data = FromSession<IDynamicTrackerData>();
};

TEST_F(DynamicTrackerDataTest, StartsWithItsDefaults)
{
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetDataKind(), 0u);
    EXPECT_EQ(data->GetFirstCode(), 1u);
    EXPECT_EQ(data->GetSecondCode(), 1u);
    EXPECT_EQ(data->GetFirstReal(), 9.0);
    EXPECT_EQ(data->GetSecondReal(), 9.0);
    EXPECT_FALSE(data->GetFlag());
    EXPECT_TRUE(data->GetFirstRect().IsEmpty());
    EXPECT_TRUE(data->GetSecondRect().IsEmpty());
}

TEST_F(DynamicTrackerDataTest, PointSettersChangeOnlyTheirPointsAndTellTheDocumentAndTheView)
{
    const ZqPoint a{1, 2}, b{3, 4}, c{5, 6};
    data->SetThreePoints(a, b, c, 7);
    EXPECT_EQ(data->GetFirstPoint(), a);
    EXPECT_EQ(data->GetSecondPoint(), c);
    EXPECT_EQ(data->GetThirdPoint(), b);
    EXPECT_EQ(data->GetDataValue(), 7u);

    data->SetTwoPoints(b, a, 8);
    data->SetOnePoint(c, 9);
    EXPECT_EQ(data->GetFirstPoint(), c);
    EXPECT_EQ(data->GetSecondPoint(), a);
    EXPECT_EQ(data->GetThirdPoint(), b);
    data->SetTwoPointsKind3(a, b, 1);

    // Only the point setters tell; each observer read the kind that the setter had just stored.
    data->SetFirstReal(2.5);
    data->SetFlag(true);
    for (const auto& boss : {FrontUtils::view, FrontUtils::document})
        EXPECT_THAT(Watcher(boss)->kinds, testing::ElementsAre(2u, 2u, 1u, 3u));
}

TEST_F(DynamicTrackerDataTest, WithoutAFrontViewTheFieldsAreSetAllTheSame)
{
    FrontUtils::view.reset();
    FrontUtils::document.reset();
    data->SetOnePoint({4, 4}, 2);
    EXPECT_EQ(data->GetFirstPoint(), (ZqPoint{4, 4}));
    EXPECT_EQ(data->GetDataKind(), 1u);
}

TEST(DynamicTransformDataTest, AGetterFailsUntilItsValueIsSetAndCopiesOnlyIntoAGivenPointer)
{
    ExecutionContext context;
    const auto data = FromSession<IDynamicTransformData>();
    ASSERT_TRUE(data);
    ZqMatrix matrix{2, 0, 0, 2, 5, 5};
    EXPECT_EQ(data->GetTransformMatrix(&matrix), kFailure);
    EXPECT_EQ(matrix.a, 2);
    EXPECT_EQ(data->GetTransformPoint(nullptr), kFailure);

    data->SetTransformMatrix(ZqMatrix{3, 0, 0, 3, 1, 1});
    EXPECT_EQ(data->GetTransformMatrix(nullptr), kSuccess);
    EXPECT_EQ(data->GetTransformMatrix(&matrix), kSuccess);
    EXPECT_EQ(matrix.a, 3);
    EXPECT_EQ(data->GetTransformPolygon(nullptr), kFailure);
}

} // namespace
