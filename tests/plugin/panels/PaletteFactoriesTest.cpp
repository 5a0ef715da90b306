/*
 * Exercises the four palette factories against the running Tarn library: which types each one
 * creates or merely handles, which kit it selects, and what its Create really builds. Results are
 * checked by asking the library about the control inside the returned PaletteRef. Some answers
 * depend on the feature set of the current locale, which tests change through UseFeatureSet and
 * the fixture puts back at the end. Wrong arguments are expected to raise an assertion and still
 * return, so those tests list the messages in an ExpectedAssertions first.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

using Type = PaletteRefType;

class PaletteFactories : public testing::Test {
protected:
    // The factories are members, so they are made before this body starts the library and released
    // after the destructor has terminated it. They must not need the running library at either
    // moment.
    PaletteFactories()
    {
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
    }
    ~PaletteFactories() override
    {
        TarnTerminate();
        // The locale is shared by the whole process, so a feature set left behind would change the
        // answers in later tests.
        WLocaleSetting::SetLocale(locale_);
    }

    static void UseFeatureSet(std::uint16_t featureSet)
    {
        // Starts from the current locale so that its other fields keep their values.
        ZqLocaleId locale = WLocaleSetting::GetLocale();
        locale.featureSet = featureSet;
        WLocaleSetting::SetLocale(locale);
    }

    static std::int32_t LocationOf(const PaletteRef& dock)
    {
        std::int32_t location = -1;
        TarnDockGetLocation(dock.control, &location);
        return location;
    }

    // Declared first, so it exists before the factories are created and is destroyed after them.
    ExecutionContext context_;
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    InterfacePtr<IPaletteFactory> dock_ = CreateObject<IPaletteFactory>(kDockPaletteBoss);
    InterfacePtr<IPaletteFactory> tabless_ = CreateObject<IPaletteFactory>(kTablessPaletteBoss);
    InterfacePtr<IPaletteFactory> floating_ = CreateObject<IPaletteFactory>(kFloatingTabPaletteBoss);
    InterfacePtr<IPaletteFactory> leaf_ = CreateObject<IPaletteFactory>(kPaletteLeafPaletteBoss);
};

TEST_F(PaletteFactories, EachKindMakesAndClaimsItsOwnTypes)
{
    UseFeatureSet(0x0100);
    // Creating and handling are listed apart because they differ for the leaf factory, which
    // handles three types and creates none.
    struct Row {
        IPaletteFactory* factory;
        std::vector<Type> creates, handles;
    };
    const Row rows[] = {
        {dock_.get(), {Type::kDock, Type::kTabPane}, {Type::kDock, Type::kTabPane}},
        {tabless_.get(), {Type::kToolbar, Type::kControlBar}, {Type::kToolbar, Type::kControlBar}},
        {floating_.get(),
         {Type::kTabGroupCluster, Type::kTabGroup, Type::kTabPanelContainer},
         {Type::kTabGroupCluster, Type::kTabGroup, Type::kTabPanelContainer}},
        {leaf_.get(), {}, {Type::kToolbar, Type::kControlBar, Type::kTabPanelContainer}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.factory);
        // Values that a row does not list are tried too, so a factory that claims another's type
        // fails. For the leaf factory and kToolbar the counts are 0 and 1: CanCreate must be false
        // and HandlesType true.
        for (int value = 0; value <= 9; ++value) {
            const auto type = static_cast<Type>(value);
            EXPECT_EQ(row.factory->CanCreate(type), std::ranges::count(row.creates, type) == 1) << value;
            EXPECT_EQ(row.factory->HandlesType(type), std::ranges::count(row.handles, type) == 1) << value;
        }
    }
    // The same dock_ is asked again without being remade, so it has to follow a feature set that
    // changes during its life.
    UseFeatureSet(0x0200);
    EXPECT_TRUE(dock_->CanCreate(Type::kControlBarPane)) << "control-bar panes come with this feature set";
}

TEST_F(PaletteFactories, SelectsTheKitItShowsAPanelWith)
{
    // SelectKit returns the kit it picks, or 0 for none, and writes the matching palette type to
    // its second argument. From this one list the floating factory picks 257 and the tabless one
    // 258, while the dock factory finds nothing.
    const std::int32_t tabAndBar[] = {IPaletteFactory::kTabPanelKit, IPaletteFactory::kVerticalWideKit};
    const std::int32_t none[] = {260};
    Type type = Type::kNone;
    EXPECT_EQ(floating_->SelectKit(tabAndBar, type), 257);
    EXPECT_EQ(type, Type::kTabGroupCluster);
    EXPECT_EQ(tabless_->SelectKit(tabAndBar, type), 258);
    EXPECT_EQ(type, Type::kControlBar);
    // The calls above left kControlBar here; without the reset, the check that a failed match
    // writes nothing would have no known starting value.
    type = Type::kNone;
    EXPECT_EQ(tabless_->SelectKit(none, type), 0);
    EXPECT_EQ(type, Type::kNone) << "no match leaves the type alone";
    EXPECT_EQ(dock_->SelectKit(tabAndBar, type), 0);
}

TEST_F(PaletteFactories, DocksAreFoundBeforeTheyAreMadeAndGetTheirEdgesContent)
{
    UseFeatureSet(0x0100);
    // The number is read according to the type beside it: for a dock, 2 is the top edge and 1 the
    // left; for a tab pane, 2 is the iconic mode.
    const CreationParameters top{Type::kDock, 2};
    const PaletteRef first = dock_->Create(Type::kDock, {}, &top);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(LocationOf(first), TarnDockLocation_Top);
    EXPECT_EQ(dock_->Create(Type::kDock, {}, &top), first) << "one dock to an edge";
    EXPECT_EQ(dock_->Create(Type::kDock, {}, nullptr), first) << "the top edge without parameters";

    const CreationParameters left{Type::kDock, 1};
    const PaletteRef leftDock = dock_->Create(Type::kDock, {}, &left);
    EXPECT_EQ(LocationOf(leftDock), TarnDockLocation_Left);
    const CreationParameters pane{Type::kTabPane, 2};
    const PaletteRef iconic = dock_->Create(Type::kTabPane, leftDock, &pane);
    std::int32_t mode = 0;
    TarnTabPaneGetMode(iconic.control, &mode);
    EXPECT_EQ(mode, TarnTabPaneMode_Iconic);

    // Covers both calls below. Mode 7 raises the first message and falls back to expanded; handing
    // a container to a dock raises the second, and the dock is returned all the same.
    const ExpectedAssertions expected{"Unknown tab pane mode to set", "kDockType palettes do not have a container"};
    const CreationParameters odd{Type::kTabPane, 7};
    const PaletteRef expanded = dock_->Create(Type::kTabPane, leftDock, &odd);
    TarnTabPaneGetMode(expanded.control, &mode);
    EXPECT_EQ(mode, TarnTabPaneMode_Expanded);
    EXPECT_TRUE(dock_->Create(Type::kDock, leftDock, &top).IsValid()) << "the assertion does not stop the call";
}

TEST_F(PaletteFactories, AFloatingPaletteIsNamedByThePaneOfANewFloatingDock)
{
    const PaletteRef cluster = floating_->Create(Type::kTabGroupCluster, {}, nullptr);
    ASSERT_EQ(cluster.type, Type::kTabGroupCluster);
    // No container was passed in, so the dock found as the cluster's parent is one that the
    // factory made along with it.
    TarnControlRef dock = nullptr;
    TarnWidgetGetParent(cluster.control, &dock);
    EXPECT_TRUE(TarnIsDock(dock));
    EXPECT_EQ(LocationOf({Type::kDock, dock}), TarnDockLocation_Floating);
    EXPECT_TRUE(PaletteRefUtils::IsPaletteFloating(cluster));

    const PaletteRef group = floating_->Create(Type::kTabGroup, cluster, nullptr);
    EXPECT_EQ(group.type, Type::kTabGroup);
    EXPECT_TRUE(TarnIsTabGroup(group.control));

    // CanCreate answers true for kTabPanelContainer, yet Create refuses it with an assertion and
    // an empty reference. A caller has to look at the result.
    const ExpectedAssertions expected{"This factory can only create kTabGroups and their floating parents"};
    EXPECT_TRUE(floating_->Create(Type::kTabPanelContainer, cluster, nullptr).IsEmpty());
}

TEST_F(PaletteFactories, ToolbarsStartAtTheVerticalWideSizeWhateverTheParameters)
{
    const CreationParameters horizontal{Type::kToolbar, 3};
    const PaletteRef toolbar = tabless_->Create(Type::kToolbar, {}, &horizontal);
    ASSERT_TRUE(TarnIsToolbar(toolbar.control));
    TarnSize size;
    TarnToolbarGetVariantSize(toolbar.control, TarnToolbarSizeVariant_VerticalWide, &size);
    EXPECT_EQ(size.width, 53);
    EXPECT_EQ(size.height, 199);
    const PaletteRef bar = tabless_->Create(Type::kControlBar, {}, nullptr);
    EXPECT_TRUE(TarnIsControlBar(bar.control));
    // The leaf factory handles control bars but creates none, so it returns an empty reference.
    EXPECT_TRUE(leaf_->Create(Type::kControlBar, {}, nullptr).IsEmpty());
}

TEST_F(PaletteFactories, EveryKindProvidesThePaletteFactoryService)
{
    ASSERT_TRUE(FromSession<IServiceRegistry>());
    // One service for each of the four bosses that the fixture creates from; another provider of
    // this service would change the count.
    EXPECT_EQ(QueryServices<IPaletteFactory>(kPaletteFactoryService).size(), 4u);
}

} // namespace
