/*
 * Checks that a panel layout and a menu set can be written as an XML document and loaded again,
 * including from damaged, absurd or older documents. The fixture gives every test the same start:
 * panels 101 and 102 in a group docked at the right and 103 floating at 300, 200. Most tests write
 * that layout, change the text or move a palette, load, and then ask where the panels are and
 * whether they can still be reached. Conversion requests are recorded in a list shared by the
 * whole process.
 */
#include "plugin/workspaces/workspace_files/api/WorkspaceFile.h"
#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/system/Monitors.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "plugin/workspaces/workspace_files/api/IPaletteWorkspaceConversion.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/plugin/workspaces/DockedGroup.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace {

/// Panels in the panel manager's own places, one of them floating, with the persistence handler installed.
class WorkspaceFileTest : public PanelMgrTest {
protected:
    // The order matters: the panels must exist before they can be docked, and the floating one
    // gets its position last, so that tests can look for 300, 200 in the written text.
    WorkspaceFileTest()
    {
        for (std::uint32_t widget : {101u, 102u, 103u})
            panels_.push_back(Adopt(widget, PaletteRefType::kTabPanelContainer, "Panel"));
        InstallTarnWorkspacePersistence();
        // Two panels in a group at the right edge; the third floats where the manager put it.
        DockInOneGroupAtTheRight(Manager(), {panels_[0], panels_[1]});
        PaletteXML::SetPalettePosition(Container(103), 300, 200);
    }

    // Turns a widget id into an index, so 103 is element 2. It works only for panels that are in
    // the vector.
    PaletteRef Container(std::uint32_t widget) { return Manager().GetPaletteRefContainingPanel(panels_[widget - 101]); }

    std::pair<std::int32_t, std::int32_t> PositionOf(std::uint32_t widget)
    {
        // A palette without a position gives -1, -1, which makes a comparison fail with readable
        // numbers.
        return PaletteXML::GetPalettePosition(Container(widget)).value_or(std::pair{-1, -1});
    }

    /// Whether the panel sits in a palette that the library has, inside a dock.
    bool IsReachable(std::uint32_t widget)
    {
        // The palette is checked first, so the dock is asked for only when the library still has
        // it. A floating palette passes as well, since it sits in a dock of its own.
        const PaletteRef container = PaletteXML::LivePalette(Container(widget));
        return container.IsValid()
               && PaletteRefUtils::GetDockLocation(container) != PaletteRefUtils::DockLocation::kNone;
    }

    // Filled in the order of the widget ids from 101 without gaps, because Container relies on it.
    // A test that adds panels must push 104 before 105.
    std::vector<InterfacePtr<IControlView>> panels_;
};

// Comparing the two texts covers the whole layout, including details that no single check here
// asks about.
TEST_F(WorkspaceFileTest, ALayoutWrittenRestoredAndWrittenAgainGivesTheSameText)
{
    const std::string first = WorkspaceFile::Write(true, nullptr);
    // The bookmark sits in a CDATA section and holds each leaf as a quoted string, so quotes
    // inside a leaf are written with a backslash. That is why the searched texts carry both.
    ASSERT_NE(first.find("<![CDATA[tarn-bookmark"), std::string::npos) << first;
    ASSERT_NE(first.find("palette-leaf id=\\\"103\\\""), std::string::npos) << first;

    // The user moves the floating palette away and back into a dock.
    PaletteXML::SetPalettePosition(Container(103), 600, 500);
    // Without a real move, finding 300, 200 after the load would prove nothing.
    ASSERT_EQ(PositionOf(103), (std::pair{600, 500}));

    const auto loaded = WorkspaceFile::Load(first, "Layout.xml", nullptr);
    ASSERT_EQ(loaded.result, kSuccess) << loaded.error.ToText();
    EXPECT_TRUE(loaded.hasLayout);
    EXPECT_EQ(PositionOf(103), (std::pair{300, 200}));
    for (std::uint32_t widget : {101u, 102u, 103u})
        EXPECT_TRUE(IsReachable(widget)) << widget;
    EXPECT_EQ(WorkspaceFile::Write(true, nullptr), first);
}

} // namespace

namespace {

/// The text with every `from` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text, such as one that adds spaces before "group", does not loop. The searched text must not
    // be empty, as it would be found again without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The bookmark line of the palette whose leaf names `widget`, with its numbers replaced by `numbers`.
std::string WithPaletteNumbers(const std::string& document, std::string_view widget, std::string_view numbers)
{
    // The widget must occur in the document, since the steps below build on the place where its
    // leaf is found.
    const std::size_t leaf = document.find("palette-leaf id=\\\"" + std::string(widget));
    // Searching backwards gives the line that this leaf belongs to. The blank after "palette"
    // keeps the search from stopping at "palette-leaf".
    const std::size_t start = document.rfind("palette ", leaf);
    const std::size_t quote = document.find('"', start);
    std::string changed = document;
    // Replaces everything up to the quote that opens the leaf, so the leaf itself stays as it was.
    changed.replace(start, quote - start, "palette " + std::string(numbers) + " ");
    return changed;
}

TEST_F(WorkspaceFileTest, ALayoutNamingAnUnknownPanelLosesNoOtherAndLeavesNoneOutOfReach)
{
    // No leaf names 102 any longer, while one names 999, which no panel has. Panel 102 must
    // therefore find a place without help from the file.
    const std::string document = Replaced(WorkspaceFile::Write(true, nullptr), "id=\\\"102\\\"", "id=\\\"999\\\"");
    ASSERT_EQ(WorkspaceFile::Load(document, "Unknown.xml", nullptr).result, kSuccess);
    for (std::uint32_t widget : {101u, 102u, 103u})
        EXPECT_TRUE(IsReachable(widget)) << widget;
    EXPECT_EQ(PositionOf(103), (std::pair{300, 200}));
    // Being in a dock is not enough; the panel must also still react to its own menu action.
    Manager().ShowPanel(ActionOf(102), false);
    EXPECT_TRUE(Manager().IsPanelWithWidgetIDShown(WidgetID{102}));
}

TEST_F(WorkspaceFileTest, AbsurdSizesAndPositionsOffEveryMonitorLeaveEveryPanelWithinReach)
{
    std::string document = WorkspaceFile::Write(true, nullptr);
    // The floating dock far off the screen and as wide as nothing is; the docked palette of a size beyond reason.
    document = Replaced(document, " 300 200 ", " -90000000 123456789 ");
    // Mixes zero, negative and huge numbers. 2e38 still fits in a float, 1e300 does not, and
    // neither fits in a 32-bit integer. The load must succeed all the same, so such values are put
    // right, not refused.
    document = WithPaletteNumbers(document, "101", "0 -5 1e30 1e300 -1e300 7e37 2e38 1");
    ASSERT_EQ(WorkspaceFile::Load(document, "Absurd.xml", nullptr).result, kSuccess);

    MONITORINFO monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    for (std::uint32_t widget : {101u, 102u, 103u}) {
        // Has to hold before the bounds are read, because they are taken from the container's
        // control.
        ASSERT_TRUE(IsReachable(widget)) << widget;
        TarnIntRect bounds;
        TarnWidgetGetGlobalBounds(Container(widget).control, &bounds);
        const RECT& work = monitor.rcWork;
        // Sideways it is enough that some part lies in the work area, but the top edge itself must
        // be inside it. With a work area from 0, 0 to 1920, 1040, a palette at x -100 and 250 wide
        // passes, as it ends at 150, while one at y -1 fails.
        EXPECT_LT(bounds.x, work.right) << widget;
        EXPECT_GT(bounds.x + bounds.width, work.left) << widget;
        EXPECT_GE(bounds.y, work.top) << widget;
        EXPECT_LT(bounds.y, work.bottom) << widget;
    }
}

TEST_F(WorkspaceFileTest, ADamagedFileChangesNothing)
{
    PaletteXML::SetPalettePosition(Container(103), 420, 240);
    const std::string before = WorkspaceFile::Write(true, nullptr);
    const std::string good = before;
    // Four kinds of damage: a document cut in half, a bookmark with another version number, wrong
    // indentation, and an attribute given twice, which XML forbids. If a replacement found nothing
    // to change, the document would load and the check for failure would show it.
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),
        Replaced(good, "tarn-bookmark 1", "tarn-bookmark 9"),
        Replaced(good, "  group", "    group"),
        Replaced(good, "<palette-workspace", "<palette-workspace feature-set=\"1\" feature-set=\"2\""),
    };
    for (const std::string& document : damaged) {
        // Puts the palette back before each document, so that one failing case does not spoil the
        // next.
        PaletteXML::SetPalettePosition(Container(103), 420, 240);
        const auto loaded = WorkspaceFile::Load(document, "Damaged.xml", nullptr);
        EXPECT_NE(loaded.result, kSuccess) << document;
        EXPECT_FALSE(loaded.error.reason.empty());
        // The load must reject the document before it touches a palette, or undo what it did; a
        // half restored layout would show up in this text.
        EXPECT_EQ(WorkspaceFile::Write(true, nullptr), before) << document;
    }
}

TEST_F(WorkspaceFileTest, AFileIsWrittenWholeAndReadBack)
{
    const TempFolder folder;
    const TyFile file(folder.Path() / "Layout.xml");
    ASSERT_EQ(WorkspaceFile::Save(file, true, nullptr), kSuccess);
    // Moved after saving, so that 300, 200 can come only from the file.
    PaletteXML::SetPalettePosition(Container(103), 640, 480);
    const auto loaded = WorkspaceFile::Load(file, nullptr);
    ASSERT_EQ(loaded.result, kSuccess) << loaded.error.ToText();
    EXPECT_EQ(PositionOf(103), (std::pair{300, 200}));

    const auto missing = WorkspaceFile::Load(TyFile(folder.Path() / "None.xml"), nullptr);
    EXPECT_NE(missing.result, kSuccess);
    // The error has to name the file, so that the message can tell the user which one was not
    // found.
    EXPECT_NE(missing.error.file.find("None.xml"), std::string::npos);
}

} // namespace

namespace {

/// What each conversion provider was asked: major, minor, build and the current three.
std::vector<std::array<std::int32_t, 6>>& Conversions()
{
    // Built on the first call, so it is ready no matter which object at file scope is set up
    // first.
    static std::vector<std::array<std::int32_t, 6>> asked;
    return asked;
}

// Changes nothing; it only notes the request. It is registered for the whole program, so loads in
// other tests may add to the list too.
class RecordingConversion final : public CZqUnknown<IPaletteWorkspaceConversion> {
public:
    using CZqUnknown::CZqUnknown;
    void Convert(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t currentMajor,
                 std::int32_t currentMinor, std::int32_t currentBuild) override
    {
        Conversions().push_back({major, minor, build, currentMajor, currentMinor, currentBuild});
    }
};

/// As a host converts: on the module's provider of the conversion service.
const AddIn kRecordingConversion{kPaletteWSConversionServiceBoss, {Implementation<RecordingConversion>()}};

TEST_F(WorkspaceFileTest, OnlyAFileOfAnotherVersionOrFormatAsksTheConversionProviders)
{
    // Providers are asked when the version or build differs from the running 21.4 and 44, or when
    // the arrangement has another format. A root without a version counts as the current one, as
    // in the fourth row, whereas a version that cannot be read counts as 0.0, as in the last. The
    // rows have to follow when the running version changes.
    struct Row {
        std::string root;
        std::string arrangement;
        std::vector<std::array<std::int32_t, 6>> asked;
    } const rows[] = {
        {R"(<user-workspace>)", "", {}},
        {R"(<user-workspace application-version="21.4" build-number="44">)", R"(version="1")", {}},
        {R"(<user-workspace application-version="21.3" build-number="12">)", "", {{21, 3, 12, 21, 4, 44}}},
        {R"(<user-workspace>)", R"(version="0")", {{21, 4, 44, 21, 4, 44}}},
        {R"(<user-workspace>)", R"(feature-set="512" version="1")", {{21, 4, 44, 21, 4, 44}}},
        // Numbers are read as far as they go; one that is not there is 0.
        {R"(<user-workspace application-version=" 21.3 beta" build-number="12a">)", "", {{21, 3, 12, 21, 4, 44}}},
        {R"(<user-workspace application-version="beta" build-number="">)", "", {{0, 0, 0, 21, 4, 44}}},
    };
    for (const Row& row : rows) {
        // Clears what the previous row left, since an empty list is itself an expected result.
        Conversions().clear();
        // Rows without arrangement attributes leave the element out altogether, so hasLayout must
        // be false for them.
        const std::string arrangement = row.arrangement.empty() ? "" : "<palette-workspace " + row.arrangement + "/>";
        const auto loaded = WorkspaceFile::Load(row.root + arrangement + "</user-workspace>", "Versions.xml", nullptr);
        ASSERT_EQ(loaded.result, kSuccess) << row.root;
        EXPECT_EQ(loaded.hasLayout, !row.arrangement.empty()) << row.root;
        EXPECT_EQ(Conversions(), row.asked) << row.root << arrangement;
    }
}

TEST_F(WorkspaceFileTest, AFileWithOnlyAMenuSetLeavesThePalettesAsTheyAre)
{
    const std::string before = WorkspaceFile::Write(true, nullptr);
    const auto set = CreateObject<IMenuCustomizationData>(IdFromName<ClassID>("MenuSetReaderBoss"));
    ASSERT_TRUE(set);
    set->HideMenuItem(ActionID{257});
    set->SetCurrentMenuSetInfo(ZqString::Literal("Mine"), false, false, false);
    // With false the layout is left out, and the document holds only the menu set.
    const std::string document = WorkspaceFile::Write(false, set.get());
    EXPECT_EQ(document.find("palette-workspace"), std::string::npos);

    // A second, empty object, so that the hidden item can have come only from the document.
    const auto read = CreateObject<IMenuCustomizationData>(IdFromName<ClassID>("MenuSetReaderBoss"));
    const auto loaded = WorkspaceFile::Load(document, "Menus.xml", read.get());
    ASSERT_EQ(loaded.result, kSuccess) << loaded.error.ToText();
    EXPECT_FALSE(loaded.hasLayout);
    EXPECT_TRUE(loaded.hasMenuSet);
    EXPECT_TRUE(read->IsMenuItemHidden(ActionID{257}));
    // Writing the layout once more shows that loading a menu set moved no palette.
    EXPECT_EQ(WorkspaceFile::Write(true, nullptr), before);
}

} // namespace

namespace {

TEST_F(WorkspaceFileTest, APaletteWhoseOwnDataIsDamagedStillLeavesItsPanelWithinReach)
{
    // Pushed right after 103, which gives it the index that Container expects.
    panels_.push_back(Adopt(104, PaletteRefType::kControlBar, "Bar"));
    PaletteXML::FloatPalette(Container(104));
    PaletteRefUtils::ShowHidePalette(Container(104), true);
    std::string document = WorkspaceFile::Write(true, nullptr);
    // Makes sure that the control bar is in the document, as otherwise there would be nothing of
    // it to damage.
    ASSERT_NE(document.find("controlbar"), std::string::npos) << document;
    // Spoils the attribute after the id in a tab panel's leaf and in a control bar's. The bookmark
    // around the leaves stays readable, so the load as a whole still succeeds.
    for (const char* widget : {"102", "104"})
        document = Replaced(document, std::string("id=\\\"") + widget + "\\\" name",
                            std::string("id=\\\"") + widget + "\\\" /ame");
    {
        // One message for each damaged leaf.
        const ExpectedAssertions expected{"HandlePaletteRestore: validation parse failed!",
                                          "HandlePaletteRestore: validation parse failed!"};
        ASSERT_EQ(WorkspaceFile::Load(document, "Damaged leaves.xml", nullptr).result, kSuccess);
    }
    for (std::uint32_t widget : {101u, 102u, 103u, 104u})
        EXPECT_TRUE(IsReachable(widget)) << widget;
}

TEST_F(WorkspaceFileTest, APaletteWhoseDataBreaksOffAfterItsOpeningTagStillLeavesItsPanelWithinReach)
{
    // By then the leaf has named its panel, which has left its old container for a new one.
    panels_.push_back(Adopt(104, PaletteRefType::kControlBar, "Bar"));
    panels_.push_back(Adopt(105, PaletteRefType::kToolbar, "Tools"));
    // Floated and shown, so that both bars have a place of their own in the written layout.
    for (std::uint32_t bar : {104u, 105u}) {
        PaletteXML::FloatPalette(Container(bar));
        PaletteRefUtils::ShowHidePalette(Container(bar), true);
    }
    std::string document = WorkspaceFile::Write(true, nullptr);
    for (const char* widget : {"102", "104", "105"}) {
        const std::size_t leaf = document.find(std::string("id=\\\"") + widget + "\\\"");
        // The leaf is a single element, so the next "/>" after its id is its own end.
        const std::size_t end = document.find("/>", leaf);
        ASSERT_NE(end, std::string::npos) << widget << document;
        // Turning "/>" into ">/" completes the opening tag but leaves the element without an end.
        // The length stays the same, and the rest of the document is untouched.
        document.replace(end, 2, ">/");
    }
    {
        const ExpectedAssertions expected{"HandlePaletteRestore: validation parse failed!",
                                          "HandlePaletteRestore: validation parse failed!",
                                          "HandlePaletteRestore: validation parse failed!"};
        ASSERT_EQ(WorkspaceFile::Load(document, "Broken leaves.xml", nullptr).result, kSuccess);
    }
    for (std::uint32_t widget : {101u, 102u, 103u, 104u, 105u})
        EXPECT_TRUE(IsReachable(widget)) << widget;
}

} // namespace

namespace {

// Follows one panel through three states: closed in the file, held by a placeholder after the
// load, and made when it is first shown.
TEST_F(WorkspaceFileTest, AClosedPaletteWhosePanelIsNotMadeYetKeepsItsPlaceUntilThePanelIsMade)
{
    // A third panel in the group at the right, closed there. In the file it names a panel that this run makes only
    // on first use, as the next start of the program has it.
    const PaletteRef group = PaletteRefUtils::GetParentOfPalette(Container(101));
    panels_.push_back(Adopt(104, PaletteRefType::kTabPanelContainer, "Closed"));
    Manager().MovePanel(group, panels_.back().get());
    PaletteRefUtils::ShowHidePalette(Container(104), false);
    ASSERT_TRUE(PaletteRefUtils::GetIsClosed(Container(104)));
    // Registers the panel with a function that makes it later. It is not pushed to the vector, so
    // Container cannot be used for 105.
    Manager().AdoptPanelOnFirstUse(WidgetID{105}, true, ZqString::Literal("Later"), ActionOf(105),
                                   [this] { return MakePanel(105); }, {});
    // Hands the closed place of 104 to 105, as if 105 had been closed there when the file was
    // saved.
    const std::string document = Replaced(WorkspaceFile::Write(true, nullptr), "id=\\\"104\\\"", "id=\\\"105\\\"");

    ASSERT_EQ(WorkspaceFile::Load(document, "Closed.xml", nullptr).result, kSuccess);
    EXPECT_FALSE(Manager().IsPanelInstantiated(WidgetID{105})) << "a closed palette does not make its panel";
    const auto records = FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
    ASSERT_TRUE(records);
    void* placeholder = records->GetDelayedPanelLeafControl(WidgetID{105});
    ASSERT_TRUE(placeholder) << "a placeholder holds its place";
    const PaletteRef standIn = PaletteRefUtils::GetPaletteRefFromTarnPalette(placeholder);
    EXPECT_TRUE(PaletteRefUtils::GetIsClosed(standIn));
    // The group is looked up again through 101, because the load may have built new ones.
    EXPECT_EQ(PaletteRefUtils::GetParentOfPalette(standIn), PaletteRefUtils::GetParentOfPalette(Container(101)));

    // Shown, the panel is made into the placeholder, beside the two it was saved with.
    Manager().ShowPanel(ActionOf(105), true);
    ASSERT_TRUE(Manager().IsPanelInstantiated(WidgetID{105}));
    // Found through the manager, since 105 has no element in the vector.
    const PaletteRef shown = Manager().GetPaletteRefContainingPanel(Manager().GetPanelFromWidgetID(WidgetID{105}));
    // The very same control now holds the panel, so it opens in the saved place and not in a new
    // palette.
    EXPECT_EQ(shown.control, placeholder);
    EXPECT_EQ(PaletteRefUtils::GetDockLocation(shown), PaletteRefUtils::DockLocation::kRight);
    EXPECT_FALSE(records->GetDelayedPanelLeafControl(WidgetID{105})) << "the placeholder has served";
    EXPECT_TRUE(Manager().IsPanelWithWidgetIDShown(WidgetID{105}));
}

TEST_F(WorkspaceFileTest, AFailedSaveIsReportedAsAFailure)
{
    const TempFolder folder;
    // A folder where the file should be cannot be replaced by a file.
    const TyFile blocked(folder.Path() / "Blocked.xml");
    // The inner folder keeps the outer one from being empty, so it cannot simply be removed to
    // make room.
    std::filesystem::create_directories(blocked.GetPath() / "inside");
    {
        const ExpectedAssertions expected{"PaletteWorkspace::SaveWorkspace failed"};
        EXPECT_NE(WorkspaceFile::Save(blocked, true, nullptr), kSuccess);
    }
    // A failed save must leave what was there before.
    EXPECT_TRUE(std::filesystem::is_directory(blocked.GetPath() / "inside"));
}

// The work is done in a child process, which gives up its group before its user, because
// afterwards it would no longer have the right to. It writes the old file itself and so owns it,
// which lets it change the file's mode. Exit code 2 means that the rights could not be given up,
// and 1 that the save failed or the text is wrong. Leaving through _exit skips destructors, so the
// temporary folder stays for the parent to remove.
TEST_F(WorkspaceFileTest, SavingOverAReadOnlyFileMakesItWritableAndWritesIt)
{
    const TempFolder folder;
    // The child may run as another user, who must still be able to create files in this folder.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const TyFile file(folder.Path() / "Kept.xml");
    // The program runs as a user, whom a read-only file stops: a child that is the superuser gives that up first.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            folder.Write("Kept.xml", "old");
            chmod(file.GetPath().c_str(), 0444);
            const bool saved = WorkspaceFile::Save(file, true, nullptr) == kSuccess;
            const bool written = folder.Read("Kept.xml").find("user-workspace") != std::string::npos;
            _exit(saved && written ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
