/*
 * Checks how pairs of a suite and an extension implementation get from a resource to a working
 * extension. `Register` feeds a resource to the initializer, which stores the pairs in the
 * session's suite database under a class. `MakeRegistry` then creates a registry that builds its
 * extensions from the pairs of the class it is initialized with. Calls that reach the test suite
 * through an extension are written to one shared log, so the tests can check both what arrived and
 * in which order. The rest covers failed lookups, missing suites, damaged resources and calls made
 * out of order.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/selection/api/ISuiteDataBase.h"
#include "plugin/selection/extensions/ExtensionIDs.h"
#include "plugin/selection/extensions/SelectionExtentionInitializer.h"
#include "plugin/selection/extensions/api/SelectionExt.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kExtendedBoss = IdFromName<ClassID>("TestExtendedSelectionBoss");
constexpr auto kBareBoss = IdFromName<ClassID>("TestBareSelectionBoss");

// One log for the `TestSuite` objects of the whole program. It outlives each test, so the fixture
// has to clear it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

/// A suite that takes part in the selection's life.
class ITestSuite : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITestExtendedSuite");

    virtual void ExtensionStartup() = 0;
    virtual void ExtensionShutdown() = 0;
    virtual void HandleBroadcast(const SuiteBroadcastDataList*, ZqIID, void*) = 0;
    virtual void HandleAttributeChange(SuiteBroadcastDataList*, ClassID, void*) = 0;
    // Takes one argument fewer than the extension's method of the same name, which the tests call
    // with six.
    virtual void HandleIntegratorSuiteMessage(void*, ClassID, void*, ZqIID, const InternalSelectionMessage*) = 0;
    virtual std::vector<ZqIID> GetAttachProtocols() = 0;
};

class TestSuite final : public CZqUnknown<ITestSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void ExtensionStartup() override { Calls().push_back("start"); }
    void ExtensionShutdown() override { Calls().push_back("stop"); }
    void HandleBroadcast(const SuiteBroadcastDataList*, ZqIID protocol, void*) override
    {
        Calls().push_back("broadcast " + std::to_string(ToNumber(protocol)));
    }
    void HandleAttributeChange(SuiteBroadcastDataList*, ClassID selection, void*) override
    {
        Calls().push_back("attributes " + std::to_string(ToNumber(selection)));
    }
    void HandleIntegratorSuiteMessage(void*, ClassID csb, void*, ZqIID, const InternalSelectionMessage*) override
    {
        Calls().push_back("message from " + std::to_string(ToNumber(csb)));
    }
    // Two arbitrary protocols, which the relay test expects to get back unchanged through the
    // extension.
    std::vector<ZqIID> GetAttachProtocols() override { return {ZqIID{7}, ZqIID{9}}; }
};

// The tests write both numbers out in their resources, and the startup test expects the plugin's
// own registration to name the same pair. A change here has to be made there too.
constexpr ImplementationOf<ITestSuite> kTestSuiteImpl{67362};
constexpr ImplementationOf<ISelectionExtension> kTestExtensionImpl{67453};
// A pair names its implementations by number, so both have to be registered under these numbers
// before a registry can make an extension from them.
REGISTER_IMPLEMENTATION(TestSuite, kTestSuiteImpl);
REGISTER_IMPLEMENTATION(SelectionExt<ITestSuite>, kTestExtensionImpl);

// Carries the suite next to the registry, so an extension made here finds the suite it relays to.
const BossClass kExtended{kExtendedBoss, {kSelectionExtentionRegistryImpl, kTestSuiteImpl}};
// Has no suite. An extension can still be made on it, and the tests use that to see what it does
// when its suite is missing.
const BossClass kBare{kBareBoss, {kSelectionExtentionRegistryImpl}};

/// A registration resource: the class, the count, then the pairs.
std::string Resource(ClassID bossClass, int32_t count, std::vector<std::pair<uint32_t, uint32_t>> pairs)
{
    // The count is written as given and not taken from `pairs`, so a test can write one that is
    // negative or far too large.
    MemoryWriteStream stream;
    uint32_t id = ToNumber(bossClass);
    stream.Xfer(id, count);
    for (auto [suite, extension] : pairs)
        stream.Xfer(suite, extension);
    return stream.GetBytes();
}

class SelectionExtensionsTest : public testing::Test {
protected:
    SelectionExtensionsTest() { Calls().clear(); }

    void Register(const std::string& resource)
    {
        MemoryReadStream stream(resource);
        SelectionExtentionInitializer initializer;
        // `ProcessResource` counts as misuse before `Open`, and so does leaving the initializer
        // open, so the three calls belong together in this order.
        initializer.Open();
        initializer.ProcessResource(&stream);
        initializer.Close();
    }

    // The two classes play different parts: `bossClass` is the object that gets created, while
    // `extensionClass` decides whose registered pairs it loads. The startup test passes two
    // different ones.
    InterfacePtr<ISelectionExtRegistry> MakeRegistry(ClassID bossClass, ClassID extensionClass)
    {
        auto registry = CreateObject<ISelectionExtRegistry>(bossClass);
        registry->Initialize(extensionClass);
        return registry;
    }

    // Declared before `suites_`, which is fetched from the session this context provides.
    ExecutionContext context_;
    InterfacePtr<ISuiteDataBase> suites_ = FromSession<ISuiteDataBase>();
};

TEST_F(SelectionExtensionsTest, AResourceRegistersItsPairsAndARegistryMakesTheCompleteOnes)
{
    // The second pair has 0 for its suite. It is stored, so the class has two pairs, but the
    // registry makes no extension from it and ends up with one.
    Register(Resource(kExtendedBoss, 2, {{67362, 67453}, {0, 5}}));
    const auto* pairs = suites_->GetImplementationPairs(kExtendedBoss);
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->size(), 2u);

    const auto registry = MakeRegistry(kExtendedBoss, kExtendedBoss);
    const auto extensions = registry->QueryExtensions();
    ASSERT_EQ(extensions.size(), 1u);
    // Lookups by suite implementation and by suite interface have to lead to the same object, not
    // to a second extension for the same suite.
    EXPECT_EQ(registry->QueryExtension(kTestSuiteImpl).get(), extensions[0].get());
    EXPECT_EQ(registry->QueryExtensionForSuite(ITestSuite::kIID).get(), extensions[0].get());

    // The way back, from an extension to the suite it serves. Further down the same is asked by
    // implementation number, which needs no extension object.
    const auto served = registry->GetExtensionSuite(extensions[0]);
    EXPECT_EQ(served.iid, ITestSuite::kIID);
    EXPECT_EQ(served.implementation, ImplementationID{kTestSuiteImpl});
    EXPECT_EQ(registry->GetExtensionImplSuite(kTestExtensionImpl).iid, ITestSuite::kIID);
}

// Without its registration no abstract selection would have the highlighter's extension, and a concrete selection's
// highlight messages would never reach the abstract selection's observers.
TEST_F(SelectionExtensionsTest, AtStartupEveryAbstractSelectionIsGivenTheHighlightersExtension)
{
    // Nothing is registered under this class until the startup service runs, so what is found
    // afterwards is the work of `Startup`.
    EXPECT_FALSE(suites_->GetImplementationPairs(kAbstractSelectionExtensionClass));
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("SelectionExtentionStartupBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    const auto* pairs = suites_->GetImplementationPairs(kAbstractSelectionExtensionClass);
    ASSERT_TRUE(pairs);
    EXPECT_THAT(*pairs,
                ElementsAre(ISuiteDataBase::ImplementationPair{ImplementationID{67362}, ImplementationID{67453}}));

    // Here the test's suite stands in for the highlighter under its implementation.
    const auto registry = MakeRegistry(kExtendedBoss, kAbstractSelectionExtensionClass);
    EXPECT_TRUE(registry->QueryExtensionForSuite(ITestSuite::kIID));
}

TEST_F(SelectionExtensionsTest, TheRegistryRelaysTheSelectionsLifeToTheSuite)
{
    Register(Resource(kExtendedBoss, 1, {{67362, 67453}}));
    const auto registry = MakeRegistry(kExtendedBoss, kExtendedBoss);
    registry->Startup();
    // Travels from the registry to its extension and on to the suite. The attribute change below
    // is handed to the extension directly.
    registry->Broadcast(nullptr, ZqIID{360}, nullptr);
    const auto extension = registry->QueryExtension(kTestSuiteImpl);
    extension->HandleAttributeChange(nullptr, ClassID{11362}, nullptr);
    EXPECT_THAT(extension->GetAttachProtocols(), ElementsAre(ZqIID{7}, ZqIID{9}));
    registry->Shutdown();
    EXPECT_THAT(Calls(), ElementsAre("start", "broadcast 360", "attributes 11362", "stop"));
}

TEST_F(SelectionExtensionsTest, LookupsThatFindNothingAnswerNothing)
{
    Register(Resource(kExtendedBoss, 1, {{67362, 67453}}));
    const auto registry = MakeRegistry(kExtendedBoss, kExtendedBoss);
    EXPECT_FALSE(registry->QueryExtension(ImplementationID{4242}));
    EXPECT_FALSE(registry->QueryExtensionForSuite(ZqIID{4242}));

    // Made by another registry from the same pair, so it matches in everything but identity. The
    // registry must not know it, which shows that it looks for the object and not for its
    // implementation.
    const auto foreign = MakeRegistry(kExtendedBoss, kExtendedBoss)->QueryExtension(kTestSuiteImpl);
    ASSERT_TRUE(foreign);
    const auto served = registry->GetExtensionSuite(foreign);
    EXPECT_EQ(served.iid, kInvalidIID);
    EXPECT_EQ(served.implementation, kInvalidImpl);
}

TEST_F(SelectionExtensionsTest, AClassWithoutPairsGivesAnEmptyRegistryThatIsStillInitialized)
{
    // No pairs were registered for 4711, so the registry has nothing to make.
    const auto registry = MakeRegistry(kBareBoss, ClassID{4711});
    registry->Startup();
    EXPECT_THAT(registry->QueryExtensions(), IsEmpty());
    EXPECT_THAT(Calls(), IsEmpty());

    // Having been initialized does not depend on having extensions: the first call found no pairs,
    // and a second one is reported all the same.
    const ExpectedAssertions expected{"Initialize more than once"};
    registry->Initialize(kExtendedBoss);
}

TEST_F(SelectionExtensionsTest, ARegistryUsedBeforeItIsInitializedIsReported)
{
    const auto registry = CreateObject<ISelectionExtRegistry>(kBareBoss);
    // One report for `Startup` and one for `QueryExtensions`, which still answers with an empty
    // list.
    const ExpectedAssertions expected{"before it is initialized", "before it is initialized"};
    registry->Startup();
    EXPECT_THAT(registry->QueryExtensions(), IsEmpty());
}

TEST_F(SelectionExtensionsTest, AMissingSuiteIsReportedWhereItMustAnswer)
{
    // The pair is complete, so the extension gets made, and the missing suite shows up when a call
    // needs it.
    Register(Resource(kBareBoss, 1, {{67362, 67453}}));
    const auto registry = MakeRegistry(kBareBoss, kBareBoss);
    const auto extension = registry->QueryExtension(kTestSuiteImpl);
    ASSERT_TRUE(extension);
    // This call and the `Shutdown` after it come before the expected reports are set up: with no
    // suite to pass them on to, they do nothing and stay silent.
    extension->HandleBroadcast(nullptr, ZqIID{360}, nullptr);
    extension->Shutdown();
    // One for each of the three calls below. They are reported because they need a suite, and the
    // list of protocols comes back empty.
    const ExpectedAssertions expected{"nil suite", "nil suite", "nil suite"};
    extension->Startup();
    EXPECT_THAT(extension->GetAttachProtocols(), IsEmpty());
    extension->HandleIntegratorSuiteMessage(nullptr, ClassID{1}, nullptr, kInvalidIID, nullptr, nullptr);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(SelectionExtensionsTest, AResourceIsReadNoFurtherThanItReaches)
{
    // A negative count registers nothing, and the class does not even get an empty list.
    Register(Resource(kExtendedBoss, -3, {}));
    EXPECT_FALSE(suites_->GetImplementationPairs(kExtendedBoss));

    // A count far beyond its pairs: the pairs that are there count, and the stream fails.
    MemoryReadStream stream(Resource(kExtendedBoss, 1'000'000, {{67362, 67453}}));
    // Does the steps of `Register` by hand, because the test has to look at the stream afterwards.
    SelectionExtentionInitializer initializer;
    initializer.Open();
    initializer.ProcessResource(&stream);
    initializer.Close();
    EXPECT_FALSE(stream.IsGood());
    // The one pair that was there is kept, though the read after it failed.
    EXPECT_EQ(suites_->GetImplementationPairs(kExtendedBoss)->size(), 1u);
}

TEST_F(SelectionExtensionsTest, TheInitializerReportsMisuse)
{
    {
        // `ProcessCode` is the way in without a resource, and the initializer does not accept
        // pairs that way.
        const ExpectedAssertions expected{"only be registered by a resource"};
        SelectionExtentionInitializer initializer;
        initializer.ProcessCode();
    }
    {
        const ExpectedAssertions expected{"used before Open"};
        SelectionExtentionInitializer initializer;
        MemoryReadStream stream(Resource(kExtendedBoss, 0, {}));
        initializer.ProcessResource(&stream);
    }
    // The second `Open` gives the first report. The other comes when the initializer is destroyed
    // without a `Close`. `expected` is declared before it and so is destroyed after it, which is
    // why it still catches that last report.
    const ExpectedAssertions expected{"another session is still open", "left open"};
    SelectionExtentionInitializer initializer;
    initializer.Open();
    initializer.Open();
}

} // namespace
