/*
 * Checks what a plug-in hands to a session, how it loads and unloads, and which resource file it
 * reports. A registry added to the session boss turns each hand-over into a line of text in a
 * static list, which the tests compare once LoadFactories has returned. Some tests build their own
 * ModuleRecords and PlugIn, while others go through GetPlugIn and so change state that belongs to
 * the whole module, which they put back before they end.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IClassRegistry.h"
#include "hostlib/session/plug_ins/GRUser.h"
#include "platform/bus/Bus.h"
#include "platform/windows/system/Modules.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/shell/ModuleEntry.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Notes what a plug-in hands over, in order, and registers nothing.
class RecordingRegistry : public CZqUnknown<IClassRegistry> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterBossClass(PluginID plugIn, ClassID bossClass, BossCreator) override
    {
        Note("class", plugIn, ToNumber(bossClass));
    }
    void RegisterImplementation(PluginID plugIn, const ImplementationFactory& factory) override
    {
        Note("impl", plugIn, ToNumber(factory.id));
    }
    void RegisterClassTable(PluginID plugIn, const ClassTable& table) override
    {
        Note("table", plugIn, ToNumber(table.bossClass));
    }

    // Static because the object model creates the registry, so a test has no pointer to it; SetUp
    // empties the list, or lines from an earlier test would still be in it.
    static inline std::vector<std::string> handed;

private:
    static void Note(const char* what, PluginID plugIn, std::uint32_t number)
    {
        handed.push_back(std::string(what) + ' ' + std::to_string(ToNumber(plugIn)) + ' ' + std::to_string(number));
    }
};

const AddIn kOnSession{kSessionBoss, {Implementation<RecordingRegistry>()}};

// Only the address of this function matters to the tests: a class record with a creator is handed
// over, one with nullptr is not.
IControllingUnknown* NoBoss(ClassID)
{
    return nullptr;
}

class PlugInTest : public testing::Test {
protected:
    void SetUp() override { RecordingRegistry::handed.clear(); }

    ExecutionContext context_;
};

TEST_F(PlugInTest, HandsEveryRecordInListOrderAndSkipsClassesWithoutACreator)
{
    ModuleRecords module;
    ImplementationFactoryRecord first, second, third;
    BossClassRecord kept, skipped, alsoKept;
    RegisterImplementationFactory(first, {ImplementationID{10}}, module);
    RegisterImplementationFactory(second, {ImplementationID{20}}, module);
    RegisterImplementationFactory(third, {ImplementationID{10}}, module); // The same number twice: both go.
    // The order of these calls shows the direction of the list: 279 goes in before 359 but comes
    // out after it. The implementation numbers 10, 20, 10 read the same both ways, so they can't
    // show it.
    RegisterIdRecord(kept, ClassID{279}, NoBoss, module);
    RegisterIdRecord(skipped, ClassID{283}, nullptr, module);
    RegisterIdRecord(alsoKept, ClassID{359}, NoBoss, module);
    BossClass table(ClassID{7}, {}, module);

    ResourceFileInfo resources;
    PlugIn plugIn(resources, module);
    plugIn.LoadFactories(PluginID{42}, &context_.Session());

    // Classes come first, then implementations, then class tables. 283 has no line because its
    // creator is null.
    EXPECT_THAT(RecordingRegistry::handed,
                ElementsAre("class 42 359", "class 42 279", "impl 42 10", "impl 42 20", "impl 42 10", "table 42 7"));
}

TEST_F(PlugInTest, ReportsAMissingSessionAndStillUsesTheRunningOne)
{
    ModuleRecords module;
    ImplementationFactoryRecord record;
    RegisterImplementationFactory(record, {ImplementationID{5}}, module);
    ResourceFileInfo resources;
    PlugIn plugIn(resources, module);

    // Lives to the end of the test, so it covers both calls; each reports the null session once
    // and then goes on with the session of context_.
    const ExpectedAssertions expected{"PlugIn::LoadFactories - theSession != nil", "PlugIn::Load - theSession != nil"};
    plugIn.LoadFactories(PluginID{3}, nullptr);
    EXPECT_TRUE(plugIn.Load(nullptr));
    EXPECT_THAT(RecordingRegistry::handed, ElementsAre("impl 3 5"));
}

TEST_F(PlugInTest, KeepsTheIdThatTheHostGivesIt)
{
    ResourceFileInfo resources;
    PlugIn plugIn(resources, {});
    EXPECT_EQ(plugIn.GetPluginId(), PluginID{});
    plugIn.SetPluginId(PluginID{91137});
    EXPECT_EQ(plugIn.GetPluginId(), PluginID{91137});
}

TEST_F(PlugInTest, TheResourceFileIsTheModuleItself)
{
    const TyFile file = GetPlugIn()->GetPluginResourceFile();
    EXPECT_EQ(file.GetPath().filename(), "Frontis.qmod");
    EXPECT_TRUE(file.Exists());
}

TEST_F(PlugInTest, OnlyAttachingTheModuleSetsItsResourceFile)
{
    // Read before the next lines overwrite it, since the last check compares against it.
    const TyFile module = GetPlugIn()->GetPluginResourceFile();
    ResourceFileInfo& resources = PlugInResourceInfo();
    WBaseResourceAccess::SetResourceFile(resources, TyFile("elsewhere.qmod"));

    for (const DWORD reason : {DLL_PROCESS_DETACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH})
        EXPECT_TRUE(DllMain(nullptr, reason, nullptr));
    EXPECT_EQ(GetPlugIn()->GetPluginResourceFile(), TyFile("elsewhere.qmod"));

    // Looks up the handle of whichever module contains GetPlugIn. Attaching with that handle sets
    // the path anew, which also undoes the "elsewhere.qmod" set above.
    HMODULE self = nullptr;
    ASSERT_TRUE(
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&GetPlugIn), &self));
    EXPECT_TRUE(DllMain(self, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(GetPlugIn()->GetPluginResourceFile(), module);
}

TEST_F(PlugInTest, TheModuleHandsOverItsErrorStrings)
{
    GetPlugIn()->LoadFactories(kFrontisPluginID, &context_.Session());
    EXPECT_THAT(RecordingRegistry::handed, testing::Contains("impl 91137 91262"));
}

// Load needs a resolver to bind the bus client. Unload has to drop the binding, otherwise the last
// Load would succeed on what the earlier one had bound.
TEST_F(PlugInTest, LoadingBindsTheBusClientAndFailsWithoutAResolver)
{
    IPlugIn& plugIn = *GetPlugIn();
    GRUser::Instance().SetAddrProc(nullptr);
    {
        const ExpectedAssertions expected{"getAddrProc != nil"};
        EXPECT_FALSE(plugIn.Load(&context_.Session()));
    }

    GRUser::Instance().SetAddrProc(bus::ResolveProcAddress);
    EXPECT_TRUE(plugIn.Load(&context_.Session()));
    EXPECT_TRUE(plugIn.Unload());
    // Unbound again, so a resolver that knows nothing now makes it fail.
    GRUser::Instance().SetAddrProc([](const char*, const char*, const char*) -> WOQProc { return nullptr; });
    EXPECT_FALSE(plugIn.Load(&context_.Session()));
    GRUser::Instance().SetAddrProc(nullptr);
}

} // namespace

namespace {

TEST(PlugInResourceFile, SettingItWhileOpenIsReportedAndStillReplacesIt)
{
    ResourceFileInfo resources;
    PlugIn plugIn(resources, {});
    WBaseResourceAccess::SetResourceFile(resources, TyFile("first.qmod"));
    EXPECT_EQ(plugIn.GetPluginResourceFile(), TyFile("first.qmod"));

    // Counts as an opening of the resource file for as long as it lives. Replacing the file
    // meanwhile is reported, yet the new file is taken and the count starts again at 0.
    const WBaseResourceAccess open(resources);
    {
        const ExpectedAssertions expected{"SetResourceFile: Cannot set a  global resource file"};
        WBaseResourceAccess::SetResourceFile(resources, TyFile("second.qmod"));
    }
    EXPECT_EQ(resources.openCount, 0);
    EXPECT_EQ(plugIn.GetPluginResourceFile(), TyFile("second.qmod"));
}

} // namespace
