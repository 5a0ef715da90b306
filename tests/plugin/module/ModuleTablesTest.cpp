// The plug-in's module and the host, loaded as the program loads them: every implementation that either registers is
// one that some boss of the host can make, and every boss answers each interface that its class lists and is gone as
// soon as it is released. A boss still alive when the session ends is reported by the object model, and fails the test.
#include "host/app/session/HostSession.h"
#include "host/app/session/PlugInModule.h"
#include "host/documents/HostModule.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IClassRegistry.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using testing::IsEmpty;

/// What one binary declares, as the host learns it.
struct Declared {
    std::vector<ImplementationID> implementations;
    /// The classes that its add-ins add to, and those that it gives a boss of their own.
    std::vector<ClassID> addedTo;

    void Note(const ClassTable& table)
    {
        if (table.isAddIn)
            addedTo.push_back(table.bossClass);
    }
};

Declared DeclaredBy(const ModuleRecords& module)
{
    Declared declared;
    for (const auto* record = module.factories; record; record = record->next)
        declared.implementations.push_back(record->factory.id);
    for (const auto* record = module.bossClasses; record; record = record->next)
        declared.addedTo.push_back(record->bossClass);
    for (const auto* table = module.classTables; table; table = table->next)
        declared.Note(*table);
    return declared;
}

/// Hands the plug-in's records to the object model as the session's own registry does, noting them on the way.
class NotingRegistry final : public CZqUnknown<IClassRegistry> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterBossClass(PluginID, ClassID bossClass, BossCreator creator) override
    {
        noted.addedTo.push_back(bossClass);
        model_.RegisterBossClass(bossClass, creator);
    }
    void RegisterImplementation(PluginID, const ImplementationFactory& factory) override
    {
        noted.implementations.push_back(factory.id);
        model_.RegisterImplementation(factory);
    }
    void RegisterClassTable(PluginID plugIn, const ClassTable& table) override
    {
        noted.Note(table);
        model_.RegisterClassTable(plugIn, table);
    }

    static inline Declared noted;

private:
    ObjectModel& model_ = *GetObjectModelInstance();
};

const AddIn kOnSession{kSessionBoss, {Implementation<NotingRegistry>()}};

/// The plug-in's implementations that no boss of this program lists, each for a reason of its own. The host makes
/// them by number, for bosses of other plug-ins or in ways other than a class table.
const std::map<ImplementationID, const char*> kMadeOtherwise{
    // For the trackers of other plug-ins, which keep them on their own bosses; no tracker here wants a callback.
    {ImplementationID{429}, "PatientUserTimer"},
    {ImplementationID{91161}, "DynamicPauseTimer"},
    // For other plug-ins' providers of trackers; the layout trackers' provider brings its own.
    {ImplementationID{469}, "CTrackerRegisterProvider"},
    // The host decides which tools carry which; nothing here asks.
    {ImplementationID{91267}, "ToolToggleBehaviorStandard"},
    {ImplementationID{91371}, "ToolToggleBehavNonStandard"},
    // For the bosses of views and tools that want one; the host's tools bring their own.
    {ImplementationID{32770}, "SimpleCursorProvider"},
    {ImplementationID{32780}, "PointerCursorProvider"},
    {ImplementationID{32781}, "WFrameCursorProvider"},
    {ImplementationID{32782}, "WPlatformCursorProvider"},
    {ImplementationID{32783}, "SelectionArrowCursorProvider"},
    {ImplementationID{32784}, "CreationCursorProvider"},
    {ImplementationID{32785}, "WindowFrameCursorProvider"},
    // Made by the selection's extension registry on the abstract selection's boss, from the pairs it registers.
    {ImplementationID{67453}, "SelectionExt<SelectionHighlighterASB>"},
    // The selections of views that this program does not have.
    {ImplementationID{48041}, "NoteViewSelection"},
    {ImplementationID{137152}, "StoryEditorViewSelection"},
    {ImplementationID{49116}, "XMLViewSelection"},
    // For a panel's reference kept by whoever wants one.
    {ImplementationID{295}, "PanelPtr"},
    // For widget bosses that want one; it answers as a widget without a kit is taken.
    {ImplementationID{137446}, "ContextBarActiveKit"},
};

std::string Numbers(const auto& ids)
{
    std::ostringstream text;
    for (const auto id : ids)
        text << ' ' << ToNumber(id);
    return text.str();
}

class ModuleTablesTest : public testing::Test {
protected:
    void SetUp() override
    {
        NotingRegistry::noted = {};
        session_.LoadPlugIn(module_);
    }

    [[nodiscard]] ObjectModel& Model() { return session_.Context().Model(); }

    /// The implementations that some declared class answers an interface with, after every add-in has had its say.
    [[nodiscard]] std::set<ImplementationID> Reachable()
    {
        std::set<ImplementationID> reachable;
        for (const ClassID bossClass : Model().GetClasses()) {
            for (const InterfaceEntry& row : Model().GetInterfaces(bossClass))
                reachable.insert(row.implementation);
        }
        return reachable;
    }

    [[nodiscard]] std::vector<ImplementationID> Unreachable(const Declared& declared)
    {
        const auto reachable = Reachable();
        std::vector<ImplementationID> unreachable;
        for (const ImplementationID id : declared.implementations) {
            if (!reachable.contains(id))
                unreachable.push_back(id);
        }
        return unreachable;
    }

    [[nodiscard]] std::vector<ClassID> Undeclared(const Declared& declared)
    {
        std::vector<ClassID> undeclared;
        for (const ClassID bossClass : declared.addedTo) {
            if (!Model().HasClass(bossClass))
                undeclared.push_back(bossClass);
        }
        return undeclared;
    }

    /// Asks `boss` for each interface that its class lists: each answer leads back to the boss, and is the same
    /// object when asked again and when asked under the id that it stands in for.
    void QueryEach(const IZqUnknown& boss, ClassID bossClass)
    {
        const InterfacePtr<IZqUnknown> identity(&boss);
        for (const InterfaceEntry& row : Model().GetInterfaces(bossClass)) {
            SCOPED_TRACE("boss class " + std::to_string(ToNumber(bossClass)) + ", interface "
                         + std::to_string(ToNumber(row.iid)));
            const InterfacePtr<IZqUnknown> answer(&boss, row.iid);
            const bool takenAway = row.implementation == kInvalidImpl && !row.factory && row.sameAs == kInvalidIID;
            if (takenAway) {
                EXPECT_FALSE(answer);
                continue;
            }
            ASSERT_TRUE(answer);
            EXPECT_EQ(InterfacePtr<IZqUnknown>(answer.get()).get(), identity.get());
            EXPECT_EQ(InterfacePtr<IZqUnknown>(answer.get(), row.iid).get(), answer.get());
            if (row.sameAs != kInvalidIID) {
                EXPECT_EQ(InterfacePtr<IZqUnknown>(&boss, row.sameAs).get(), answer.get());
            }
        }
    }

    TempFolder folder_;
    Profile profile_{folder_ / "profile"};
    PlugInModule module_{PlugInModule::DefaultFile()};
    HostSession session_{profile_, gThisModule};
};

TEST_F(ModuleTablesTest, ThePlugInAndTheHostHandOverTheirRecords)
{
    EXPECT_GT(NotingRegistry::noted.implementations.size(), 100U);
    EXPECT_FALSE(DeclaredBy(HostModuleRecords()).implementations.empty());
    EXPECT_GT(Model().GetClasses().size(), 100U);
}

TEST_F(ModuleTablesTest, EveryImplementationOfThePlugInBelongsToABossTheHostCanMake)
{
    std::vector<ImplementationID> unexpected;
    std::vector<ImplementationID> placedAfterAll;
    const auto unreachable = Unreachable(NotingRegistry::noted);
    for (const ImplementationID id : unreachable) {
        if (!kMadeOtherwise.contains(id))
            unexpected.push_back(id);
    }
    for (const auto& [id, name] : kMadeOtherwise) {
        if (std::ranges::count(unreachable, id) == 0)
            placedAfterAll.push_back(id);
    }
    EXPECT_THAT(unexpected, IsEmpty()) << "on no boss:" << Numbers(unexpected);
    EXPECT_THAT(placedAfterAll, IsEmpty()) << "on a boss now, or gone:" << Numbers(placedAfterAll);
    EXPECT_THAT(Undeclared(NotingRegistry::noted), IsEmpty()) << Numbers(Undeclared(NotingRegistry::noted));
}

TEST_F(ModuleTablesTest, EveryImplementationOfTheHostBelongsToABossItCanMake)
{
    const Declared host = DeclaredBy(HostModuleRecords());
    EXPECT_THAT(Unreachable(host), IsEmpty()) << Numbers(Unreachable(host));
    EXPECT_THAT(Undeclared(host), IsEmpty()) << Numbers(Undeclared(host));
}

TEST_F(ModuleTablesTest, WhatNoBossListsIsMadeAndDestroyedByItsNumber)
{
    for (const auto& [id, name] : kMadeOtherwise) {
        auto made = session_.CreateImplementation(id);
        ASSERT_TRUE(made) << name;
        ASSERT_TRUE(made->Get()) << name;
        const ClassID holder = GetClass(made->Get());
        const int live = Model().CountLiveBosses(holder);
        made.reset();
        EXPECT_EQ(Model().CountLiveBosses(holder), live - 1) << name << " keeps its boss alive";
    }
}

TEST_F(ModuleTablesTest, EveryBossAnswersEachOfItsInterfacesAndGoesWhenReleased)
{
    for (const ClassID bossClass : Model().GetClasses()) {
        // There is one session, the running one; a second would take its place.
        if (bossClass == kSessionBoss) {
            QueryEach(session_.Context().Session(), bossClass);
            continue;
        }
        const int live = Model().CountLiveBosses(bossClass);
        {
            const auto boss = Model().CreateBoss(bossClass);
            ASSERT_TRUE(boss) << ToNumber(bossClass);
            EXPECT_EQ(boss->GetClass(), bossClass);
            QueryEach(*boss, bossClass);
        }
        EXPECT_EQ(Model().CountLiveBosses(bossClass), live)
            << "boss class " << ToNumber(bossClass) << " outlives its release";
    }
}

} // namespace
