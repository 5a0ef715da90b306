/*
 * Tests how TDelVTabList binds a container to a method table chosen by its signature. The fixture
 * publishes Triangle and Rectangle and lets Square inherit from Rectangle; each Bind of the
 * fixture makes a container, looks its table up in shapes_ and lets the container go. Tables stay
 * until the client is unbound and are refreshed only after the bus's unregister count has changed.
 */
#include "plugin/interface_bus/client/MethodTables.h"

#include "BusFixture.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/core/StringAtoms.h"
#include "plugin/interface_bus/api/WOQContainerHolder.h"
#include "tests/support/ExpectedAssertions.h"

#include <thread>

#define SHAPE_METHODS(PROC) PROC(CountSides, "ShapeCountSidesProc", int())
WOQ_DECLARE_METHODS(ShapeMethods, SHAPE_METHODS);

namespace {

class MethodTables : public BusFixture {
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        bus::Publish(ShapeMethods{[] { return 3; }}, "Triangle");
        bus::Publish(ShapeMethods{[] { return 4; }}, "Rectangle");
        Containers().RegisterInterface("Square", "Rectangle");
    }

    const ShapeMethods* Bind(const char* signature)
    {
        const WOQContainerHolder shape(Containers().NewFullContainer("Shape", signature, nullptr, nullptr));
        return shapes_.Bind(shape.Get());
    }

    WOQ_NT_MT::TDelVTabList<ShapeMethods> shapes_;
};

TEST_F(MethodTables, EachSignatureHasOneTableUntilUnbinding)
{
    UnbindWOQClient();
    const std::size_t atoms = bus::CountAtoms();
    ASSERT_TRUE(BindWOQClient(Resolve));

    EXPECT_EQ(shapes_.Bind(nullptr), nullptr);
    EXPECT_EQ(Bind(nullptr), nullptr);
    {
        // Binds the same signature from two threads at once; the jthread joins at the end of the
        // block, before the tables are counted.
        const std::jthread other([this] { EXPECT_EQ(Bind("Triangle")->CountSides(), 3); });
        EXPECT_EQ(Bind("Triangle")->CountSides(), 3);
    }
    EXPECT_EQ(Bind("Rectangle")->CountSides(), 4);
    EXPECT_EQ(Bind("Square")->CountSides(), 4) << "inherited";
    // Triangle, Rectangle and Square: binding Triangle twice made one table, and Square has its
    // own although its method is inherited.
    EXPECT_EQ(shapes_.Count(), 3u);

    UnbindWOQClient();
    EXPECT_EQ(shapes_.Count(), 0u);
    EXPECT_EQ(bus::CountAtoms(), atoms);
}

TEST_F(MethodTables, ATableIsReloadedInPlaceOnlyWhenTheCountChanges)
{
    const ExpectedAssertions expected{"'Circle' has no method ShapeCountSidesProc"};
    const ShapeMethods* triangle = Bind("Triangle");
    EXPECT_EQ(Bind("Circle"), nullptr);

    // Publishing does not change the unregister count, so the old 3 and the failure for Circle
    // both still stand.
    bus::Publish(ShapeMethods{[] { return 33; }}, "Triangle");
    bus::Publish(ShapeMethods{[] { return 0; }}, "Circle");
    EXPECT_EQ(Bind("Triangle")->CountSides(), 3);
    EXPECT_EQ(Bind("Circle"), nullptr);

    MakeTablesStale();
    // The same address now gives 33: a pointer that a caller kept remains usable after a reload.
    EXPECT_EQ(Bind("Triangle"), triangle);
    EXPECT_EQ(triangle->CountSides(), 33);
    EXPECT_NE(Bind("Circle"), nullptr);
    Core().WOQUnregisterInterface("Circle");
}

} // namespace
