/*
 * Checks the manager's registry of panels: its order, its look-ups by each key, and its return
 * from saved bytes. The first tests save to memory and read the bytes into a second manager on the
 * same database. The last two go through a session file, which SaveOnePanel writes as the first
 * run and the fixture's NextRun opens as the second. Damaged bytes must leave an empty registry,
 * never a part of one.
 */
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/panels/api/TarnSetup.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <cstring>
#include <fstream>
#include <optional>

namespace {

std::vector<ActionID> ActionsInOrder(const PanelMgr& manager)
{
    std::vector<ActionID> actions;
    for (const PanelEntry& entry : manager.GetEntries())
        actions.push_back(entry.actionID);
    return actions;
}

// ReadWrite serves both directions and the stream decides which: this one collects the bytes, and
// the tests give them back in a read stream.
std::string Saved(PanelMgr& manager)
{
    MemoryWriteStream stream;
    manager.ReadWrite(stream, kPanelMgrImpl);
    return stream.GetBytes();
}

TEST_F(PanelMgrTest, SortsTheRegistryByActionOnlyOnceItHoldsMoreThanThreePanels)
{
    // Adopted in falling order, so that a sort would show: the actions are 1030, 1020 and 1010.
    for (const std::uint32_t widget : {30u, 20u, 10u})
        Adopt(widget);
    // A look-up comes before the check of the order, so that the list is seen after a search and
    // not only after the adoptions.
    EXPECT_TRUE(Manager().HasPanelWithActionID(ActionOf(20)));
    EXPECT_FALSE(Manager().AreEntriesSorted());
    EXPECT_EQ(ActionsInOrder(Manager()), (std::vector{ActionOf(30), ActionOf(20), ActionOf(10)}));

    // The fourth panel passes the limit of three, and after the next look-up the order is 1005,
    // 1010, 1020, 1030.
    Adopt(5);
    EXPECT_TRUE(Manager().HasPanelWithActionID(ActionOf(30)));
    EXPECT_TRUE(Manager().AreEntriesSorted());
    EXPECT_EQ(ActionsInOrder(Manager()), (std::vector{ActionOf(5), ActionOf(10), ActionOf(20), ActionOf(30)}));
    // Lower than every action in the list, so the search of the sorted entries has to end without
    // a match.
    EXPECT_FALSE(Manager().HasPanelWithActionID(ActionID{7}));
}

TEST_F(PanelMgrTest, FindsPanelsByEachOfTheirKeys)
{
    const auto pages = Adopt(10, PaletteRefType::kTabPanelContainer, "Pages");
    const auto layers = Adopt(20, PaletteRefType::kTabPanelContainer, "Layers");
    Manager().SetPanelFile(layers, TyFile("layers.panel"));

    EXPECT_EQ(Manager().GetPanelFromWidgetID(WidgetID{10}), pages.get());
    EXPECT_EQ(Manager().GetPanelFromActionID(ActionOf(20)), layers.get());
    EXPECT_EQ(Manager().GetPanelFromName(ZqString::Literal("Layers")), layers.get());
    EXPECT_EQ(Manager().GetPanelFromPanelUID(GetUID(pages.get())), pages.get());
    EXPECT_EQ(Manager().GetPanelFromFile(TyFile("layers.panel")), layers.get());
    EXPECT_EQ(Manager().GetPanelFromPaletteContainer(EntryOf(20)->container), layers.get());
    EXPECT_EQ(Manager().GetPaletteRefContainingPanel(pages), EntryOf(10)->container);
    // Both panels have this interface, so the answer shows that the panel passed in is left out.
    EXPECT_EQ(Manager().GetOtherPanelWithInterface(pages, IControlView::kIID), layers.get());
    EXPECT_EQ(Manager().GetPanelName(ActionOf(10)), ZqString::Literal("Pages"));
    EXPECT_EQ(Manager().GetPanelCount(), 2);
}

TEST_F(PanelMgrTest, AnswersEmptyForUnknownPanelsAndBadArguments)
{
    Adopt(10);
    // This panel is in the database but was never adopted, so the manager has no entry for it.
    const auto stranger = MakePanel(99);
    Manager().SetPanelFile(stranger, TyFile("stranger.panel"));
    EXPECT_EQ(Manager().GetPanelFromFile(TyFile("stranger.panel")), nullptr) << "no entry holds that panel";

    UID panel{};
    // A value that no panel here has, so that a write by a failed look-up would show.
    WidgetID widget{77};
    {
        // Five texts for the five calls in this block that fail, in the order of the calls. The
        // index text stands twice because 1, one past the only entry, and -1 are both refused with
        // it.
        const ExpectedAssertions expected{"GetPanelName - invalid id", "SetPanelName - invalid id", "index >= count",
                                          "index >= count", "palette is not a toolbar"};
        EXPECT_TRUE(Manager().GetPanelName(ActionID{5}).IsEmpty());
        Manager().SetPanelName(ActionID{5}, ZqString::Literal("Other"));
        EXPECT_FALSE(Manager().GetNthPanelInfo(1, panel, {.widget = &widget}));
        EXPECT_FALSE(Manager().GetNthPanelInfo(-1, panel, {.widget = &widget}));
        const PaletteRef group = PaletteRefUtils::GetParentOfPalette(EntryOf(10)->container);
        EXPECT_EQ(Manager().GetPanelFromPaletteContainer(group), nullptr) << "a tab group holds no panel itself";
    }
    EXPECT_EQ(widget, WidgetID{77}) << "a failed look-up writes nothing";
    EXPECT_EQ(Manager().GetPanelName(ActionOf(10)), ZqString::Literal("Panel"));
    EXPECT_TRUE(Manager().GetNthPanelInfo(0, panel, {.widget = &widget}));
    EXPECT_EQ(widget, WidgetID{10});
}

TEST_F(PanelMgrTest, ReadsBackTheSavedRegistryInItsOrder)
{
    // Three panels stay within the limit for sorting, so the saved order is the order of adoption.
    for (const std::uint32_t widget : {30u, 20u, 10u})
        Adopt(widget, PaletteRefType::kTabPanelContainer, "Saved");
    Manager().SetPanelFile(Manager().GetPanelFromWidgetID(WidgetID{20}), TyFile("twenty.panel"));

    PanelMgr& next = NextRun();
    MemoryReadStream stream(Saved(Manager()));
    next.ReadWrite(stream, kPanelMgrImpl);
    ASSERT_TRUE(stream.IsGood());
    EXPECT_TRUE(next.IsRestoredFromSaved());
    EXPECT_FALSE(next.AreEntriesSorted());
    EXPECT_EQ(ActionsInOrder(next), (std::vector{ActionOf(30), ActionOf(20), ActionOf(10)}));
    // Index 1 is widget 20, as the order is 30, 20, 10.
    const PanelEntry& twenty = next.GetEntries()[1];
    // The saved UIDs can be compared directly because both managers use the same database.
    EXPECT_EQ(twenty.panelUID, EntryOf(20)->panelUID);
    EXPECT_EQ(twenty.wrapperUID, EntryOf(20)->wrapperUID);
    EXPECT_EQ(twenty.name, ZqString::Literal("Saved"));
    // Only this entry was given a file, so the value is optional and has to be there before it is
    // read.
    ASSERT_TRUE(twenty.sourceFile);
    EXPECT_EQ(*twenty.sourceFile, TyFile("twenty.panel"));
    EXPECT_FALSE(twenty.instance) << "views, windows and containers are not saved";
    EXPECT_EQ(twenty.wrapperWindow, nullptr);
    EXPECT_FALSE(twenty.container.IsValid());
}

TEST_F(PanelMgrTest, StartsColdFromADamagedRegistry)
{
    Adopt(10);
    Adopt(20);
    const std::string saved = Saved(Manager());
    // The count of entries follows a field of four bytes and two bytes more, so it starts at byte
    // 6.
    constexpr std::size_t kCountAt = 4 + 2;

    // Each call changes a copy, so the saved bytes stay whole for the next case. The count is
    // copied bytewise because byte 6 is not aligned for a 32-bit integer.
    const auto withCount = [&saved](std::int32_t count) {
        std::string bytes = saved;
        std::memcpy(bytes.data() + kCountAt, &count, sizeof count);
        return bytes;
    };
    const struct {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"a negative count", withCount(-1)},
        {"a count beyond the stream", withCount(0x7FFFFFFF)},
        {"a count one too many", withCount(3)},
        {"a cut stream", saved.substr(0, saved.size() - 5)},
        {"no stream at all", ""},
    };
    for (const auto& [damage, bytes] : cases) {
        // A new manager for each case, so that an empty list is not left over from the case
        // before.
        PanelMgr& next = NextRun();
        MemoryReadStream stream(bytes);
        next.ReadWrite(stream, kPanelMgrImpl);
        EXPECT_FALSE(stream.IsGood()) << damage;
        EXPECT_TRUE(next.GetEntries().empty()) << damage;
        EXPECT_FALSE(next.IsRestoredFromSaved()) << damage;
    }
}

/// The first run: one panel adopted and saved with the session in `file`.
void SaveOnePanel(ExecutionContext& context, const TyFile& file)
{
    // The source set below refers to this local session, so it is good only until the function
    // returns; the next run sets its own.
    SessionDataBase session(file);
    context.SetSingletonSource([&session](ClassID bossClass) { return session.QuerySingleton(bossClass); });
    const auto panels = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    IDataBase& dataBase = session.GetDataBase();
    const InterfacePtr<IControlView> panel(dataBase.Instantiate(dataBase.NewUID(kTestPanelBoss)).get());
    panel->SetWidgetID(WidgetID{10});
    {
        // The panel is given no node, so it has no size when it is adopted, and the manager
        // reports that.
        const ExpectedAssertions expected{"new panel bounds are 0,0"};
        panels->AdoptPanel(PaletteRefType::kTabPanelContainer, panel, true, ZqString::Literal("Pages"), ActionID{1010},
                           {}, 0, 0, {}, {});
    }
    panels->Shutdown();
    ASSERT_EQ(session.Save(), kSuccess);
    // The objects live in the session's database, so they are released while the session still
    // exists.
    context.ReleaseObjects();
    // The next run must not take up the tab group of this one.
    DefaultTabGroup() = {};
}

// Starts the library but makes no session and no manager, since each test decides when a run
// begins. The destructor releases the objects before it ends the library.
class PanelRegistryInTheSession : public testing::Test {
protected:
    PanelRegistryInTheSession()
    {
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
        TarnThemeInstallVorelleTheme();
    }
    ~PanelRegistryInTheSession() override
    {
        context_.ReleaseObjects();
        RemoveAllTarnEventHandlers();
        TarnTerminate();
    }

    /// The next run's manager, read from the session in `file`.
    const PanelMgr* NextRun(std::optional<SessionDataBase>& session)
    {
        session.emplace(file_);
        // The source keeps a reference to the caller's optional, which therefore has to outlive
        // every request for a singleton.
        context_.SetSingletonSource([&session](ClassID bossClass) { return session->QuerySingleton(bossClass); });
        manager_ = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
        return dynamic_cast<const PanelMgr*>(manager_.get());
    }

    const display::OffscreenDisplay display_;
    const TempFolder folder_;
    // Built from folder_, so it must stay declared after it.
    const TyFile file_{folder_ / "session.tysn"};
    ExecutionContext context_;
    InterfacePtr<IPrivatePanelMgr> manager_;
};

TEST_F(PanelRegistryInTheSession, ComesBackWithTheSessionDatabase)
{
    SaveOnePanel(context_, file_);
    std::optional<SessionDataBase> session;
    const PanelMgr* manager = NextRun(session);
    ASSERT_TRUE(manager);
    EXPECT_FALSE(session->IsColdStart());
    EXPECT_TRUE(manager->IsRestoredFromSaved());
    ASSERT_EQ(manager->GetEntries().size(), 1u);
    EXPECT_EQ(manager->GetEntries()[0].name, ZqString::Literal("Pages"));
    EXPECT_TRUE(manager->GetEntries()[0].resizable);
    // The registry holds only the panel's UID; this shows that the panel itself came back in the
    // database too.
    EXPECT_TRUE(session->GetDataBase().IsValidUID(manager->GetEntries()[0].panelUID));
    // The session is local to the test and ends before the fixture does, so the manager is let go
    // here, while its database still exists.
    manager_.reset();
}

TEST_F(PanelRegistryInTheSession, StartsColdWhenTheSavedRegistryInTheSessionIsDamaged)
{
    SaveOnePanel(context_, file_);
    // The saved registry: no menu component, unsorted, one entry, action 1010. Its count becomes negative.
    std::ifstream in(file_.GetPath(), std::ios::binary);
    // Read as binary and closed before the same file is written again below.
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    // The length is given because the text contains zero bytes, at the first of which a plain
    // literal would end. The 14 bytes are 4 + 2, then the count 1, then the action: F2 03 is
    // 0x3F2, or 1010, low byte first.
    const std::string registry("\0\0\0\0\0\0\1\0\0\0\xF2\x03\0\0", 14);
    const auto at = bytes.find(registry);
    // If the saved layout changes, the test stops here and does not damage some other part of the
    // file.
    ASSERT_NE(at, std::string::npos);
    // Byte 6 is the count, as in the test with streams above; four bytes of FF make it -1.
    bytes.replace(at + 6, 4, "\xFF\xFF\xFF\xFF");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next run opens it.
    std::ofstream(file_.GetPath(), std::ios::binary | std::ios::trunc) << bytes;

    std::optional<SessionDataBase> session;
    const PanelMgr* manager = NextRun(session);
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->GetEntries().empty());
    EXPECT_FALSE(manager->IsRestoredFromSaved());
    // The damage is caught with the file's own check, and the file is kept aside rather than written over.
    EXPECT_TRUE(session->IsColdStart());
    EXPECT_TRUE(session->GetSetAsideFile());
    // Let go before the local session ends, as in the test above.
    manager_.reset();
}

} // namespace
