/*
 * Tests how the client binds to the bus and how its holders own what the bus hands out. Binding
 * resolves suites by name and initializes LazyTerminate elements; unbinding terminates them. The
 * ownership tests pass CountRelease with a counter as its data, so a release that is missing,
 * early or repeated shows in the count.
 */
#include "BusFixture.h"
#include "platform/bus/core/StringAtoms.h"
#include "plugin/interface_bus/api/CWOQError.h"
#include "plugin/interface_bus/api/WOQContainerHolder.h"
#include "plugin/interface_bus/api/WOQSharedBuffer.h"
#include "plugin/interface_bus/client/LazyTerminate.h"
#include "plugin/interface_bus/client/StringAtomHolder.h"
#include "tests/support/ExpectedAssertions.h"

using namespace WOQ_NT_MT;
using testing::ElementsAre;

namespace {

using WOQClient = BusFixture;

void CountRelease(void* counter)
{
    ++*static_cast<int*>(counter);
}

/// Logs "+N" when it is initialized and "-N" when it is terminated.
class Element : public LazyTerminate {
public:
    Element(std::string& log, char name, std::int32_t level = kDefaultLevel)
        : LazyTerminate(level)
        , log_(log)
        , name_(name)
    {
    }

    bool Initialize() override
    {
        log_ += {'+', name_};
        return succeeds;
    }
    void Terminate() override { log_ += {'-', name_}; }

    bool succeeds = true;

private:
    std::string& log_;
    char name_;
};

TEST_F(WOQClient, BindingNeedsEveryNameAndAFailureLeavesItUnbound)
{
    // On a bound client the call succeeds without needing a resolver; unbound, the same null
    // fails.
    EXPECT_TRUE(BindWOQClient(nullptr)) << "already bound";
    UnbindWOQClient();
    EXPECT_FALSE(BindWOQClient(nullptr));

    for (const char* name : {"WOQIsMultiThreaded", "WOQReleaseContainerProc", "WOQErrorReleaseProc",
                             "WOQGetCStringProc", "WOQMemGetBlockSizeProc"}) {
        MakeTablesStale();
        withheld_ = name;
        EXPECT_FALSE(BindWOQClient(Resolve)) << name;
        // Tried twice, because a first failure that left the client bound would make the second
        // call succeed.
        EXPECT_FALSE(BindWOQClient(Resolve)) << name;
        withheld_.clear();
        EXPECT_TRUE(BindWOQClient(Resolve)) << name;
        UnbindWOQClient();
    }
}

TEST(LazyTerminateList, HoldsEveryListAndHelperOfTheClient)
{
    // 16 method lists of single kinds, 9 lists with builders of their own, 5 XML engine helpers and the graphics
    // manager's colour-conversion keys.
    EXPECT_EQ(LazyTerminate::ElementCount(), 31u);
}

TEST_F(WOQClient, ElementsAreInitializedByLevelAndRolledBack)
{
    UnbindWOQClient();
    std::string log;
    // Elements of the same level are initialized newest first: a, c, d. The level of b lies beyond
    // the initialized ones, so it is terminated but not initialized.
    Element d(log, 'd'), c(log, 'c'), b(log, 'b', LazyTerminate::kLastInitializedLevel + 1), a(log, 'a');

    c.succeeds = false;
    EXPECT_FALSE(BindWOQClient(Resolve));
    // a started and c failed, so the elements ahead of c are terminated: a, and b as well. c
    // itself gets no Terminate and d is not reached.
    EXPECT_EQ(std::exchange(log, {}), "+a+c-a-b");

    c.succeeds = true;
    EXPECT_TRUE(BindWOQClient(Resolve));
    UnbindWOQClient();
    UnbindWOQClient();
    EXPECT_EQ(log, "+a+c+d-a-b-c-d");
}

TEST_F(WOQClient, ASuiteIsResolvedBackwardsOnceForEachUnregisterCount)
{
    WOQSuiteTable<WOQMemoryProcs> memory;
    const auto lastFirst =
        ElementsAre("WOQMemGetBlockSizeProc", "WOQMemFreeProc", "WOQMemReallocProc", "WOQMemAllocProc");
    EXPECT_TRUE(memory.Load() && memory.Load());
    EXPECT_THAT(std::exchange(resolved_, {}), lastFirst);

    MakeTablesStale();
    EXPECT_TRUE(memory.Load() && memory.Load());
    EXPECT_THAT(std::exchange(resolved_, {}), lastFirst);

    // With no count to compare, a change cannot be noticed: the two loads cause one lookup and the
    // table then stays.
    gBinding.unregisterCount = nullptr;
    EXPECT_TRUE(memory.Load());
    MakeTablesStale();
    EXPECT_TRUE(memory.Load());
    EXPECT_THAT(resolved_, lastFirst) << "a bus without a count is asked once";
}

TEST_F(WOQClient, HoldersShareAnObjectAndEndItOnce)
{
    int released = 0;
    WOQContainerHolder first(Containers().NewContainer("Thing", &released, CountRelease));
    WOQContainerHolder copy = first;
    WOQContainerHolder acquired = AdoptOrAcquireWOQContainer(first.Get(), /*adopt=*/false);
    WOQContainerHolder clone = AdoptOrAcquireWOQContainer(Containers().CloneContainer(first.Get()), /*adopt=*/true);
    // Four holders but a count of 3, so not every holder adds a reference of its own.
    EXPECT_EQ(*Containers().DebugGetRefCountAddr(first.Get()), 3);

    for (auto* holder : {&first, &copy, &acquired, &clone}) {
        EXPECT_EQ(released, 0);
        ReleaseWOQContainer(*holder);
    }
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(AcquireWOQContainer(nullptr));
}

TEST_F(WOQClient, AtomsAreInternedAndEndWithTheirLastHolder)
{
    const std::size_t before = bus::CountAtoms();
    {
        // The text comes from a temporary, so the atom must copy it and match by content: second,
        // made from a literal, has the same pointer.
        StringAtomHolder first(std::string("word").c_str());
        const StringAtomHolder second("word");
        const StringAtomHolder copy = first;
        first = StringAtomHolder("other");
        EXPECT_EQ(copy.Text(), second.Text());
        EXPECT_STREQ(copy.Text(), "word");
        EXPECT_EQ(bus::CountAtoms(), before + 2);
    }
    EXPECT_EQ(bus::CountAtoms(), before);
}

TEST_F(WOQClient, AnErrorReachesTheHostAndIsReleased)
{
    EXPECT_STREQ(CWOQError().what(), "Invalid CWOQError");

    int released = 0;
    const ExpectedAssertions expected{"It broke."};
    WOQError* error = CWOQError("It broke.", "Test", 7, &released, CountRelease).Share();
    EXPECT_EQ(gBinding.errors->GetID(error), 7u);
    // Gives up the shared reference; the error is released here and must not be used afterwards.
    HandleWOQError(error);
    EXPECT_EQ(released, 1);
}

TEST_F(WOQClient, ASharedBufferFreesItsMemoryAtItsEndOrWhenItCannotBeMade)
{
    int released = 0;
    WOQSharedBufferHolder buffer(NewWOQSharedBuffer(sizeof released, &released, CountRelease));
    EXPECT_EQ(GetWOQSharedBufferAddress(buffer.get()), &released);
    EXPECT_EQ(released, 0);
    buffer.reset();
    EXPECT_EQ(released, 1);

    // No buffer is made for size 0, yet the memory is still released, once. With null memory the
    // release function is not called; it would write through the pointer.
    EXPECT_EQ(NewWOQSharedBuffer(0, &released, CountRelease), nullptr);
    EXPECT_EQ(NewWOQSharedBuffer(0, nullptr, CountRelease), nullptr);
    EXPECT_EQ(released, 2);
}

} // namespace
