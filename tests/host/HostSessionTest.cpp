/*
 * Drives a HostSession through its life: loading the plug-in module, making implementations from
 * it, starting and ending services, and saving what persists to the session file in the profile.
 * The fixture supplies a temporary folder, a profile in it and the loaded module, while a test
 * makes the session itself, so that it can end one and open another on the same profile to see
 * what was kept. Sessions that use the boss classes declared here are given gThisModule. The
 * module is declared before the session, so it is destroyed after it.
 */
#include "host/app/session/HostSession.h"

#include "host/app/session/HostEnvironment.h"
#include "host/app/startup/HandOverText.h"

#include "host/app/session/PlugInModule.h"
#include "host/app/startup/StartupError.h"
#include "host/services/CloudStore.h"
#include "host/services/LocalCloud.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/session/plug_ins/GRUser.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CErrorStringService.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "platform/bus/Bus.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <dlfcn.h>
#include <filesystem>

namespace {

constexpr ImplementationID kFrontisErrorStringServiceImpl{91262};
constexpr auto kCounterBoss = IdFromName<ClassID>("LaunchCounterBoss");
// Holds one integer, which the restart tests write in one session and read back in the next.
const BossClass kCounter{kCounterBoss, {kIntegerValueImpl}};
constexpr auto kEarlyBoss = IdFromName<ClassID>("EarlyServiceBoss");
constexpr auto kLazyBoss = IdFromName<ClassID>("LazyServiceBoss");

// Global because the session makes the services, out of the test's reach; the test that reads the
// list clears it first.
std::vector<std::string> gServiceEvents;

/// Notes its start and its end, by the service it was started for.
class NotingService : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;
    void Startup() override { gServiceEvents.push_back("up " + Name()); }
    void Shutdown() override
    {
        // The state is read during the call itself. A service stopped before the application is
        // shutting down would leave "down lazy too early", for one, and the exact list that the
        // test expects would not match.
        const bool shuttingDown =
            GetExecutionContextSession()->QueryApplication()->GetState() == ApplicationState::kShuttingDown;
        gServiceEvents.push_back("down " + Name() + (shuttingDown ? "" : " too early"));
    }

private:
    // One class serves both bosses, so the class of the boss that this object belongs to tells
    // them apart.
    [[nodiscard]] std::string Name() const { return GetClass(this) == kEarlyBoss ? "early" : "lazy"; }
};

const BossClass kEarly{kEarlyBoss, {Provides<kStartupShutdownService>(), Implementation<NotingService>()}};
const BossClass kLazy{kLazyBoss, {Provides<kLazyStartupShutdownService>(), Implementation<NotingService>()}};

class HostSessionTest : public testing::Test {
protected:
    TempFolder folder_;
    Profile profile_{folder_ / "profile"};
    // Optional so that a test can drop the module or put another in its place. As the last member
    // it is destroyed first, while the folder and the profile still exist.
    std::optional<PlugInModule> module_{std::in_place, PlugInModule::DefaultFile()};
};

TEST_F(HostSessionTest, LoadsThePlugInAndMakesItsImplementationsByNumber)
{
    HostSession session(profile_);
    // Before the load the number leads to nothing, which proves that the success below comes from
    // the plug-in.
    EXPECT_FALSE(session.CreateImplementation(kFrontisErrorStringServiceImpl));

    session.LoadPlugIn(*module_);
    EXPECT_EQ(module_->PlugIn().GetPluginId(), kFrontisPluginID);
    const auto made = session.CreateImplementation(kFrontisErrorStringServiceImpl);
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->Get());
    EXPECT_TRUE(dynamic_cast<IErrorStringService*>(made->Get()));
    // An object derived from CErrorStringService cannot be smaller than it, so a lower size would
    // mean that the factory makes something else.
    EXPECT_GE(made->Factory().size(), sizeof(CErrorStringService));
}

TEST_F(HostSessionTest, WhatThePlugInIsAskedToOpenReachesTheDocumentOpener)
{
    HostSession session(profile_);
    const auto environment = FromSession<IEnvironment>();
    ASSERT_TRUE(environment);
    std::vector<std::filesystem::path> opened;
    // The opener refers to a local vector, so it has to be taken away again before the test
    // returns.
    SetDocumentOpener([&opened](const std::filesystem::path& path) { opened.push_back(path); });
    // The space in the first name checks the quoting: two paths go in and two have to come out,
    // not three.
    environment->OpenCommandLine(hand_over_text::Join({"letters/a b.tysd", "letters/c.tysd"}));
    SetDocumentOpener(nullptr);
    // With no opener set this path must go nowhere, so the list still holds the first two.
    environment->OpenCommandLine(hand_over_text::Join({"letters/after.tysd"}));
    EXPECT_EQ(opened, (std::vector<std::filesystem::path>{"letters/a b.tysd", "letters/c.tysd"}));
}

TEST_F(HostSessionTest, KeepsWhatTheProgramKeepsInTheProfile)
{
    const HostSession session(profile_);
    EXPECT_EQ(FileUtils::GetAppRoamingDataFolder("Workspaces"), TyFile(profile_.Folder() / "Workspaces"));
    EXPECT_EQ(profile_.SessionFile().GetPath().parent_path(), profile_.Folder());
}

TEST_F(HostSessionTest, TheModuleIsGoneOnceItsSessionHasEnded)
{
    const auto file = PlugInModule::DefaultFile();
    // The fixture's own handle goes first. The loader counts handles, and one left open would keep
    // the library in memory to the end.
    module_.reset();
    {
        PlugInModule module(file);
        HostSession session(profile_);
        session.LoadPlugIn(module);
        const auto made = session.CreateImplementation(kFrontisErrorStringServiceImpl);
        ASSERT_TRUE(made);
    }
    // RTLD_NOLOAD loads nothing and gives a handle only for a library that is still resident, so
    // null means that the module was unloaded.
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(HostSessionTest, AModuleDeepInTheFoldersKnowsItsWholePath)
{
    std::filesystem::path deep = folder_.Path();
    // A turn adds 41 bytes, a separator and 40 letters, so a start of 30 bytes grows to 276 in six
    // turns. Many short parts are used because file systems limit the length of a single name.
    while (deep.native().size() <= 260)
        deep /= std::string(40, 'd');
    const auto original = PlugInModule::DefaultFile();
    // The module keeps the name of its folder, so that "../lib" seen from there leads to the link
    // made below.
    const auto copy = deep / original.parent_path().filename() / original.filename();
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(original, copy);
    // Beside the libraries that it needs, as in the program's own layout.
    std::filesystem::create_directory_symlink(std::filesystem::canonical(original.parent_path() / "../lib"),
                                              deep / "lib");

    // This destroys the fixture's module before it loads the copy.
    module_.emplace(copy);
    EXPECT_EQ(module_->PlugIn().GetPluginResourceFile(), TyFile(copy));
}

TEST_F(HostSessionTest, ThePlugInRefusesToLoadWithoutAResolver)
{
    HostSession session(profile_);
    // Set after the session is made, so that this is the resolver in place when LoadPlugIn runs.
    GRUser::Instance().SetAddrProc(nullptr);

    const ExpectedAssertions expected{"getAddrProc != nil"};
    EXPECT_THROW(session.LoadPlugIn(*module_), StartupError);
}

TEST_F(HostSessionTest, APlugInThatRefusedToLoadKeepsNothingOfTheAttempt)
{
    // Static, so that the resolver below can count in it without a capture.
    static int resolved = 0;
    {
        HostSession session(profile_);
        // This resolver finds nothing, so the plug-in cannot bind and refuses the load.
        GRUser::Instance().SetAddrProc([](const char*, const char*, const char*) -> WOQProc { return nullptr; });
        EXPECT_THROW(session.LoadPlugIn(*module_), StartupError);
    }
    HostSession session(profile_);
    // Counts the lookups and passes them on to the real resolver. A binding left over from the
    // failed attempt would need no lookup and leave the count at 0.
    GRUser::Instance().SetAddrProc([](const char* interfaceName, const char* selector, const char* procName) {
        ++resolved;
        return bus::ResolveProcAddress(interfaceName, selector, procName);
    });
    session.LoadPlugIn(*module_);
    EXPECT_GT(resolved, 0) << "the second load binds afresh";
}

TEST_F(HostSessionTest, StartsServicesAndShutsThemDownLastFirstAsTheApplicationEnds)
{
    gServiceEvents.clear();
    HostSession session(profile_, gThisModule);
    session.StartServices(kStartupShutdownService);
    session.StartServices(kLazyStartupShutdownService);
    EXPECT_THAT(gServiceEvents, testing::ElementsAre("up early", "up lazy"));
    // Ended by hand, so that the result and the order of the events can be checked while the
    // session object still exists.
    EXPECT_EQ(session.End(), kSuccess);
    EXPECT_THAT(gServiceEvents, testing::ElementsAre("up early", "up lazy", "down lazy", "down early"));
}

TEST_F(HostSessionTest, APersistentObjectSurvivesARestart)
{
    {
        HostSession session(profile_, gThisModule);
        session.LoadPlugIn(*module_);
        EXPECT_TRUE(session.DataBase().IsColdStart());
        // The end of the scope destroys the session without a call to End, and the 7 has to reach
        // the file all the same.
        EXPECT_TRUE(SetData<IIntegerValue>(session.Context().QuerySingleton(kCounterBoss), 7));
    }
    HostSession session(profile_, gThisModule);
    EXPECT_FALSE(session.DataBase().IsColdStart());
    EXPECT_EQ(GetData<IIntegerValue>(session.Context().QuerySingleton(kCounterBoss)), 7);
}

TEST_F(HostSessionTest, EndingSaysWhenTheSessionCannotBeSaved)
{
    HostSession session(profile_, gThisModule);
    EXPECT_TRUE(SetData<IIntegerValue>(session.Context().QuerySingleton(kCounterBoss), 1));
    // A file inside it turns Session.tydb into a folder that is not empty, which no session file
    // can replace.
    folder_.Write("profile/Session.tydb/in-the-way", "");
    EXPECT_NE(session.End(), kSuccess);
}

TEST_F(HostSessionTest, QuittingWaitsForAnUploadUnderWaySoThatTheCloudKeepsTheWholeVersion)
{
    LocalCloud::Instance().UseStore(TyFile(folder_ / "Cloud"));
    CloudStore& store = *LocalCloud::Instance().Store();
    // 32 << 20 is 33,554,432 bytes, enough that the upload is still running when the test asks.
    const std::string bytes(32 << 20, 'x');
    const TyFile file(folder_.Write("Flyer.tysd", bytes));
    // Declared outside the session's scope because the callback writes to it while the session
    // ends, and atomic because that may happen on another thread.
    std::atomic<bool> uploaded = false;
    {
        HostSession session(profile_, gThisModule);
        store.SaveInBackground({.name = "Flyer.tysd", .from = file},
                               [&uploaded](CloudStore::Result result) { uploaded = result.Succeeded(); });
        ASSERT_TRUE(store.UploadUnderway());
        EXPECT_EQ(session.End(), kSuccess);
        // By the time the session has ended, the upload has too.
        EXPECT_FALSE(store.UploadUnderway());
        EXPECT_TRUE(uploaded);
    }
    const CloudStore::Result kept = store.Download("cloud:Flyer.tysd");
    ASSERT_TRUE(kept.Succeeded());
    // The size tells a whole version from one that was cut off.
    EXPECT_EQ(std::filesystem::file_size(kept.path.GetPath()), bytes.size());
    // The cloud is shared by the whole process, so a later test must not find a store whose folder
    // has gone.
    LocalCloud::Instance().Reset();
}

TEST_F(HostSessionTest, ADamagedSessionFileIsSetAsideAndTheSessionStartsCold)
{
    folder_.Write("profile/Session.tydb", "not a session");
    {
        HostSession session(profile_, gThisModule);
        EXPECT_TRUE(session.DataBase().IsColdStart());
        ASSERT_TRUE(session.DataBase().GetSetAsideFile());
        EXPECT_TRUE(SetData<IIntegerValue>(session.Context().QuerySingleton(kCounterBoss), 3));
    }
    EXPECT_EQ(folder_.Read("profile/Session.tydb.damaged"), "not a session");
    // A second session reads the 3 back, so a sound file has taken the place of the damaged one.
    HostSession session(profile_, gThisModule);
    EXPECT_EQ(GetData<IIntegerValue>(session.Context().QuerySingleton(kCounterBoss)), 3);
}

} // namespace
