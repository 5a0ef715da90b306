/*
 * Tests how an object model builds a boss, one object made up of several implementations, from
 * tables. The constants register implementations and declare a parent class, a child that
 * overrides one interface, and add-ins for the parent and for kUtilsBoss; the model in each
 * fixture works from them. CountingName uses the counter of its own boss both while it is built
 * and while it is destroyed, so the counts and the lines in gEvents show the order in which a boss
 * makes and drops its parts. The last two tests cover faulty tables and a boss that outlives its
 * model.
 */
#include "hostlib/object_model/ObjectModel.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/object_model/ZqControllingUnknown.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using testing::ElementsAre;

class IName : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IName");
    [[nodiscard]] virtual std::string Name() const = 0;
};

class ICounter : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ICounter");
    virtual int Increment() = 0;
};

class IPrivateCounter : public ICounter {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPrivateCounter");
};

// Shared by the tests and filled by destructors, so the fixture empties it before a test body
// runs.
std::vector<std::string> gEvents;

class Counter : public CZqUnknown<IPrivateCounter> {
public:
    using CZqUnknown::CZqUnknown;
    ~Counter() override { gEvents.push_back("counter destroyed"); }

    int Increment() override
    {
        // Comes before the count moves, and is how a store learns of the change: the store test
        // finds the counter's IID in its dirtied list because of this call.
        PreDirty();
        return ++count_;
    }

    // Transfers nothing. PlainName has no such method, and the store test expects a counter to be
    // reported but not the name.
    void ReadWrite(IZqStream&) { }

private:
    int count_ = 0;
};

class PlainName : public CZqUnknown<IName> {
public:
    using CZqUnknown::CZqUnknown;
    std::string Name() const override { return "plain"; }
};

class CountingName : public CZqUnknown<IName> {
public:
    explicit CountingName(IZqUnknown* boss)
        : CZqUnknown(boss)
    {
        // While this constructor runs the boss does not yet answer for IName, but its other
        // interfaces can be had. The counter goes to 1 here, so later counts on a child boss start
        // at 2.
        EXPECT_FALSE(InterfacePtr<IName>(boss));
        InterfacePtr<ICounter>(boss)->Increment();
    }

    ~CountingName() override
    {
        // Needs a living counter, so the boss has to destroy this object before the counter.
        gEvents.push_back("count " + std::to_string(InterfacePtr<ICounter>(this)->Increment()));
    }
    std::string Name() const override { return "counting"; }
};

constexpr ImplementationOf<IPrivateCounter> kCounterImpl{"Counter"};
constexpr ImplementationOf<IName> kPlainNameImpl{"PlainName"};
constexpr ImplementationOf<IName> kCountingNameImpl{"CountingName"};
REGISTER_IMPLEMENTATION(Counter, kCounterImpl);
REGISTER_IMPLEMENTATION(PlainName, kPlainNameImpl);
REGISTER_IMPLEMENTATION(CountingName, kCountingNameImpl);

constexpr auto kParentBoss = IdFromName<ClassID>("Parent");
constexpr auto kChildBoss = IdFromName<ClassID>("Child");
constexpr auto kSpareCounterIID = IdFromName<ZqIID>("SpareCounter");

// ICounter is answered by the object behind IPrivateCounter, so both IIDs share one count.
const BossClass kParent{kParentBoss, {kPlainNameImpl, kCounterImpl, kAnsweredBy<ICounter, IPrivateCounter>}};
const BossClass kChild{kChildBoss, kParentBoss, {kCountingNameImpl}};
// The same implementation under a second IID is a separate object with its own count. Child bosses
// get it too, through their parent.
const AddIn kOnParent{kParentBoss, {kCounterImpl.As(kSpareCounterIID)}};
const AddIn kOnUtils{kUtilsBoss, {kCounterImpl}};

class ObjectModelTest : public testing::Test {
protected:
    ObjectModelTest() { gEvents.clear(); }

    ObjectModel model_;
};

TEST_F(ObjectModelTest, AClassInheritsOverridesAndTakesAddIns)
{
    EXPECT_EQ(CreateObject<IName>(kParentBoss)->Name(), "plain");

    const auto name = CreateObject<IName>(kChildBoss);
    EXPECT_EQ(name->Name(), "counting");
    EXPECT_EQ(GetClass(name), kChildBoss);
    // CountingName's constructor took 1, so this gives 2, and ICounter continues with 3 on the
    // same object. The spare counter begins at 1.
    EXPECT_EQ(InterfacePtr<IPrivateCounter>(name)->Increment(), 2);
    EXPECT_EQ(InterfacePtr<ICounter>(*name)->Increment(), 3);
    EXPECT_EQ(InterfacePtr<ICounter>(name, kSpareCounterIID)->Increment(), 1);
    EXPECT_TRUE(IsSameBoss(name, InterfacePtr<ICounter>(name)));

    EXPECT_TRUE(model_.IsKindOf(kChildBoss, kParentBoss));
    EXPECT_FALSE(model_.IsKindOf(kParentBoss, kChildBoss));
    // IName, IPrivateCounter, ICounter and the spare counter: overriding IName adds no entry.
    EXPECT_EQ(model_.GetInterfaces(kChildBoss).size(), 4u);
    EXPECT_FALSE(CreateObject<IName>(ClassID{7}));
    EXPECT_FALSE(CreateObject<IName>(kChildBoss, ZqIID{7}));
}

TEST_F(ObjectModelTest, AnyInterfaceKeepsTheBossAndDestructorsStillReachWhatTheyUsed)
{
    auto name = CreateObject<IName>(kChildBoss);
    InterfacePtr<ICounter> counter(name);
    // From here the counter pointer alone holds the boss, so nothing is destroyed until it is
    // cleared too.
    name.reset();
    EXPECT_THAT(gEvents, ElementsAre());
    counter = nullptr;
    EXPECT_THAT(gEvents, ElementsAre("count 2", "counter destroyed"));
}

TEST_F(ObjectModelTest, UtilitiesAreSingletons)
{
    EXPECT_EQ(Utils<IPrivateCounter>()->Increment(), 1);
    EXPECT_EQ(Utils<IPrivateCounter>()->Increment(), 2);
    EXPECT_FALSE(Utils<IName>());
}

TEST_F(ObjectModelTest, TheStoreHearsOfPersistentImplementationsOnly)
{
    struct Store : BossStore {
        IDataBase* GetDataBase() override { return nullptr; }
        void OnInstantiated(IControllingUnknown&, ZqIID iid) override { made.push_back(iid); }
        void OnPreDirty(IControllingUnknown&, ZqIID iid, bool) override { dirtied.push_back(iid); }
        std::vector<ZqIID> made, dirtied;
    } store;

    const auto boss = CreateBoss(kParentBoss);
    boss->SetStore(&store, UID{5});
    PreDirty(InterfacePtr<IName>(boss));
    // The counter behind IPrivateCounter is never asked for in this test, so it shows up in none
    // of the lists.
    InterfacePtr<ICounter>(boss, kSpareCounterIID)->Increment();

    EXPECT_EQ(GetUID(InterfacePtr<IName>(boss)), UID{5});
    EXPECT_THAT(store.made, ElementsAre(kSpareCounterIID));
    EXPECT_THAT(store.dirtied, ElementsAre(kSpareCounterIID));
    EXPECT_THAT(boss->GetPersistentInterfaces(), ElementsAre(kSpareCounterIID));
}

TEST_F(ObjectModelTest, AClassCanBringItsOwnControllingUnknown)
{
    struct Nameless : ZqControllingUnknown {
        using ZqControllingUnknown::ZqControllingUnknown;
        IZqUnknown* QueryInterface(ZqIID iid) const override
        {
            return iid == IName::kIID ? nullptr : ZqControllingUnknown::QueryInterface(iid);
        }
    };
    // Registered for the parent but exercised through the child, which shows that a class inherits
    // this factory as well.
    model_.RegisterBossClass(kParentBoss, [](ClassID id) -> IControllingUnknown* { return new Nameless(id); });

    const auto counter = CreateObject<ICounter>(kChildBoss);
    ASSERT_TRUE(counter);
    EXPECT_FALSE(InterfacePtr<IName>(counter));
}

TEST_F(ObjectModelTest, ReportsMistakesInTables)
{
    // Declared ahead of the records that are given it, so it outlives them.
    ModuleRecords module;
    const BossClass unregistered{ClassID{1}, {{IName::kIID, ImplementationID{9}}}, module};
    // Each of these two names the other as its parent, which makes a cycle.
    const BossClass egg{ClassID{2}, ClassID{3}, {}, module};
    const BossClass hen{ClassID{3}, ClassID{2}, {}, module};
    const BossClass again{kParentBoss, {}, module};
    const AddIn first{ClassID{1}, {kCounterImpl}, module};
    const AddIn second{ClassID{1}, {kCounterImpl}, module};
    const RegisteredImplementation twice(MakeFactory<PlainName>(kPlainNameImpl), module);

    const ExpectedAssertions expected{"registered twice", "added twice", "declared twice", "descends from itself",
                                      "9 of boss class 1 is not registered"};
    model_.RegisterModule(PluginID{2}, module);
    EXPECT_FALSE(CreateObject<IName>(ClassID{1}));
}

TEST(ObjectModelLeakTest, ReportsABossThatOutlivesIt)
{
    const ExpectedAssertions expected{"Leaked 1 of boss class"};
    // Declared before the model, so it is destroyed after it: the boss is still held when the
    // model goes. The expectation stands before both and is still there to catch the report.
    InterfacePtr<IControllingUnknown> leaked;
    const ObjectModel model;
    leaked = CreateBoss(kParentBoss);
}

} // namespace
