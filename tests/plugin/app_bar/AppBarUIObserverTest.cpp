/*
 * Follows a change in the host to the cells of the bar's sheet: a subject announces it, the
 * attached observer hears it, and the cells are brought in line by a scheduled command or on
 * delivery of a lazy notification. Small implementations stand in for the host's front view, view
 * preferences, monitor and zoom command, and answer from state that the tests set directly.
 * Setting that state tells nobody, so a test must also announce the change and then run the
 * matching queue, ProcessScheduledCommands or DeliverLazyNotifications, before it reads a cell.
 * The front view, the flags and the view resolution are shared by the whole process and outlive a
 * test, so they have to be put back.
 */
#include "plugin/app_bar/AppBarUIObserver.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/ViewPreferences.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IMonitorInfo.h"
#include "libs/property_model/sheet/Sheet.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/AppBarZoomText.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using corvane::any_regular_t;
using corvane::string_t;

/// The view in front, as the tests set it.
struct Front {
    InterfacePtr<IZqUnknown> view;
};

// Built on first use and shared by the test's context, its document utilities and the tests, so
// they agree on one front view. The fixture's destructor empties it.
Front& TheFront()
{
    static Front front;
    return front;
}

// Reads the shared front view on each call, so the answer changes as soon as a test sets it. The
// observer still has to be told through a kContextViewChanged broadcast.
class TestFrontContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return TheFront().view.get(); }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return {}; }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

// SetScale stores the number and announces nothing. A test that wants the observer to hear of a
// new scale calls AnnounceScale after it, which is how stale cells can be told from fresh ones.
class TestViewScale final : public CZqUnknown<IViewScale> {
public:
    using CZqUnknown::CZqUnknown;

    ZqReal GetScale() const override { return scale_; }
    void SetScale(ZqReal scale) override { scale_ = scale; }

private:
    ZqReal scale_ = 1;
};

const auto kTestViewBoss = IdFromName<ClassID>("AppBarObserverTestViewBoss");
// Scale and subject sit on one object, so a view created from this boss can be asked for either
// interface. AnnounceScale relies on the subject being there.
const BossClass kTestView{kTestViewBoss, {Implementation<TestViewScale>(), kSubjectImpl}};
const AddIn kTestFrontContext{kSessionBoss, {Implementation<TestFrontContext>()}};

/// The view preferences of the session, each flag as the tests set it.
struct ViewFlags {
    bool rulers = false, guides = false, frameEdges = false, baselineGrid = false, hiddenCharacters = false,
         paragraphMarks = false, depthRuler = false, notesHidden = false, trackChanges = false;
    // A number and not a flag, as the preference's interface has it. Any value but 0 should count
    // as shown; the cell test sets 7 to check a value other than 1.
    int32_t smartGuides = 0;
};

// The fixture does not reset these flags, so a test that sets them must clear them before it ends.
ViewFlags& Flags()
{
    static ViewFlags flags;
    return flags;
}

// This class and the preference classes after it keep no state of their own: each reads and writes
// its part of Flags() and posts no notification. A changed flag therefore reaches a cell only when
// the bar is updated.
class TestRulers final : public CZqUnknown<IRulersViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetRulersShown() const override { return Flags().rulers; }
    void SetRulersShown(bool shown) override { Flags().rulers = shown; }
};
class TestGuides final : public CZqUnknown<IGuidesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetGuidesShown() const override { return Flags().guides; }
    void SetGuidesShown(bool shown) override { Flags().guides = shown; }
};
class TestFrameEdges final : public CZqUnknown<IFrameEdgesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetFrameEdgesShown() const override { return Flags().frameEdges; }
    void SetFrameEdgesShown(bool shown) override { Flags().frameEdges = shown; }
};
class TestBaselineGrid final : public CZqUnknown<IBaselineGridViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetBaselineGridShown() const override { return Flags().baselineGrid; }
    void SetBaselineGridShown(bool shown) override { Flags().baselineGrid = shown; }
};
class TestSmartGuides final : public CZqUnknown<ISmartGuidesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetSmartGuidesShown() const override { return Flags().smartGuides; }
    void SetSmartGuidesShown(int32_t shown) override { Flags().smartGuides = shown; }
};
class TestTextEditing final : public CZqUnknown<ITextEditingPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetHiddenCharactersShown() const override { return Flags().hiddenCharacters; }
    void SetHiddenCharactersShown(bool shown) override { Flags().hiddenCharacters = shown; }
};
class TestEditorial final : public CZqUnknown<IEditorialViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetParagraphBreakMarksShown() const override { return Flags().paragraphMarks; }
    void SetParagraphBreakMarksShown(bool shown) override { Flags().paragraphMarks = shown; }
    bool GetDepthRulerShown() const override { return Flags().depthRuler; }
    void SetDepthRulerShown(bool shown) override { Flags().depthRuler = shown; }
};
// The sense is reversed here: the preference says that notes are hidden, while the bar's cell says
// that they are shown.
class TestNotes final : public CZqUnknown<INotesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetNotesHidden() const override { return Flags().notesHidden; }
    void SetNotesHidden(bool hidden) override { Flags().notesHidden = hidden; }
};
class TestTrackChanges final : public CZqUnknown<ITrackChangesViewPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetTrackChangesShown() const override { return Flags().trackChanges; }
    void SetTrackChangesShown(bool shown) override { Flags().trackChanges = shown; }
};

const AddIn kTestViewPrefs{
    kSessionWorkspaceBoss,
    {Implementation<TestRulers>(), Implementation<TestGuides>(), Implementation<TestFrameEdges>(),
     Implementation<TestBaselineGrid>(), Implementation<TestSmartGuides>(), Implementation<TestTextEditing>(),
     Implementation<TestEditorial>(), Implementation<TestNotes>(), Implementation<TestTrackChanges>()}};

/// The resolution at which views show their documents, as the tests set it; a screen's 72 at scale 1 by default.
class TestMonitorInfo final : public CZqUnknown<IMonitorInfo> {
public:
    using CZqUnknown::CZqUnknown;

    RECT GetMainWorkArea() const override { return {}; }
    RECT GetWorkAreaAtPoint(POINT) const override { return {}; }
    RECT GetPaletteAreaRectAtPoint(POINT) const override { return {}; }
    RECT GetPaletteAreaRect() const override { return {}; }
    RECT GetDocumentArea() const override { return {}; }
    RECT GetMinimumDocumentArea() const override { return {}; }
    RECT GetWorkAreaForRect(const RECT&) const override { return {}; }
    int32_t GetMonitorCount() const override { return 1; }
    // Differs from the view's default of 72 on purpose of the checks: a zoom worked out from the
    // screen's resolution would read 75% at scale 1, where the tests expect 100%.
    double GetScreenResolution(bool) const override { return 96; }
    double GetViewResolution(const IZqUnknown*, bool) const override { return viewResolution; }

    // Static, so that a test can set it without reaching the instance on the application. It keeps
    // its value from test to test, so each test that changes it sets 72 again at its end.
    static inline double viewResolution = 72;
};

const AddIn kTestMonitorInfo{kApplicationBoss, {Implementation<TestMonitorInfo>()}};

const auto kTestZoomCmdBoss = IdFromName<ClassID>("AppBarObserverTestZoomCmdBoss");

/// Sets the scale that it carries on the view that it names.
class TestZoomCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        // The command asks itself for its two data interfaces, which MakeZoomCommand filled in
        // before it was scheduled. The view must still exist when the command runs, since it is
        // used here without a check.
        const InterfacePtr<IPointerValue> view(this);
        const InterfacePtr<IRealValue> scale(this);
        InterfacePtr<IViewScale>(view->Get())->SetScale(scale->Get());
    }
};

// The two value implementations give the command somewhere to keep its view and scale; Do() reads
// them from the same object.
const BossClass kTestZoomCmd{kTestZoomCmdBoss, {Implementation<TestZoomCmd>(), kPointerValueImpl, kRealValueImpl}};

class TestFrontDocumentUtils final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return TheFront().view.get(); }
    // Builds and fills the command but does not run it, so the caller decides when the view zooms.
    // The const_cast is needed because the view arrives as const while the command is there to
    // change its scale.
    InterfacePtr<ICommand> MakeZoomCommand(const IZqUnknown* view, ZqReal scale) const override
    {
        auto command = CmdUtils::CreateCommand(kTestZoomCmdBoss);
        (void)SetData<IPointerValue>(command.get(), const_cast<IZqUnknown*>(view));
        (void)SetData<IRealValue>(command.get(), scale);
        return command;
    }
};

const AddIn kTestFrontDocumentUtils{kUtilsBoss, {Implementation<TestFrontDocumentUtils>()}};

// Queues a lazy change of the view's scale protocol, naming the items that changed. An empty list
// sends no data object at all, which is a case of its own for the observer. Nothing is heard until
// DeliverLazyNotifications runs. A failed ASSERT in here leaves this helper, not the test that
// called it.
void AnnounceScale(IZqUnknown& view, std::initializer_list<ClassID> changes)
{
    const InterfacePtr<ISubject> subject(&view);
    ASSERT_TRUE(subject);
    std::unique_ptr<ListLazyNotificationData<ClassID>> data;
    if (changes.size() > 0) {
        data = std::make_unique<ListLazyNotificationData<ClassID>>();
        for (const ClassID change : changes)
            data->ItemChanged(change);
    }
    subject->PostLazyNotification(IViewScale::kIID, std::move(data));
}

/// The bar in a frame, with the observer attached as the plug-in attaches it; nothing runs on a timer.
class AppBarUIObserverTest : public testing::Test {
protected:
    // The steps depend on each other: the frame must exist before it is made the application's
    // container, and the bar's host view is created before the observer attaches. Fatal assertions
    // cannot be used in a constructor, so a failure is noted and the rest still runs; hence the
    // check of observer_ here and the ASSERT_TRUE on it in the tests.
    AppBarUIObserverTest()
    {
        const RECT bounds{0, 0, 1200, 800};
        EXPECT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame_), kTARNNoError);
        PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame_});
        EXPECT_TRUE(bar_ && bar_->CreateAppBarHostView());
        observer_ = CreateObject<IObserver>(IdFromName<ClassID>("AppBarStartupBoss"));
        EXPECT_TRUE(observer_);
        if (observer_)
            observer_->AutoAttach();
    }

    // Undone in about the reverse order: the observer leaves its subjects while they still exist,
    // then the front view and the bar's views go, and the frame is destroyed last, after the
    // application has let go of it.
    ~AppBarUIObserverTest() override
    {
        if (observer_)
            observer_->AutoDetach();
        TheFront() = {};
        ReleaseAppBarViews();
        PaletteRefUtils::SetApplicationContainer({});
        TARNWidgetDestroy(frame_);
    }

    // Reads the sheet as it stands and triggers no update, so a test can see that a cell has not
    // changed yet. The bar must have a root view and a sheet, as neither is checked.
    [[nodiscard]] static any_regular_t Cell(const corvane::name_t& cell)
    {
        return GetAppBarRootView()->GetSheet()->get(cell);
    }

    // The cast holds because the observer of "AppBarStartupBoss" is an AppBarUIObserver. A test
    // should make sure that observer_ is set before it calls this.
    [[nodiscard]] const AppBarUIObserver& Observer() const
    {
        return *static_cast<const AppBarUIObserver*>(observer_.get());
    }

    /// A layout view comes to the front, as the host announces it, and the bar catches up after the event.
    InterfacePtr<IZqUnknown> BringViewToFront(ZqReal scale)
    {
        auto view = CreateObject<IZqUnknown>(kTestViewBoss);
        InterfacePtr<IViewScale>(view.get())->SetScale(scale);
        // The front view is set before the broadcast, because the observer looks it up while it
        // handles the change. The cells follow once ProcessScheduledCommands has run.
        TheFront().view = view;
        BroadcastChange(GetExecutionContextSession(), IActiveContext::kContextViewChanged, IActiveContext::kIID);
        return view;
    }

    // The display and the context are declared first, so they exist before the constructor's body
    // creates the frame, and they are destroyed after the observer and the bar's utilities.
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    HWND frame_ = nullptr;
    Utils<IAppBarUtils> bar_;
    InterfacePtr<IObserver> observer_;
};

TEST_F(AppBarUIObserverTest, AnotherViewInFrontBringsTheWholeBarInLineOnceAfterTheEvent)
{
    ASSERT_TRUE(observer_);
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("100%")));
    EXPECT_EQ(Cell(app_bar_cells::kEnableZoom), any_regular_t(false));

    const auto first = BringViewToFront(2);
    // The observer switches to the new view at once, during the broadcast; the cells alone wait
    // for the command.
    EXPECT_EQ(Observer().GetWatchedFrontView(), first.get());
    // The bar has not changed yet: the command that brings it in line runs after the current event.
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("100%")));
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("200%")));
    EXPECT_EQ(Cell(app_bar_cells::kEnableZoom), any_regular_t(true));

    // The same view announced again schedules nothing.
    InterfacePtr<IViewScale>(first.get())->SetScale(3);
    // The scale is now 3, so a command scheduled by this second broadcast would have turned the
    // cell to 300%. It stays at 200%.
    BroadcastChange(GetExecutionContextSession(), IActiveContext::kContextViewChanged, IActiveContext::kIID);
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("200%")));

    // The last view gone: the bar offers no zoom.
    TheFront().view = nullptr;
    BroadcastChange(GetExecutionContextSession(), IActiveContext::kContextViewChanged, IActiveContext::kIID);
    EXPECT_EQ(Observer().GetWatchedFrontView(), nullptr);
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_EQ(Cell(app_bar_cells::kEnableZoom), any_regular_t(false));
    // With no view in front the text falls back to 100% rather than keeping the 200% of the view
    // that left.
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("100%")));
}

TEST_F(AppBarUIObserverTest, TheZoomIsTheViewsSizeOnPaperAtTheResolutionItShowsAt)
{
    struct Case {
        double resolution;
        ZqReal scale;
        const char* text;
    };
    // A view that shows its document at 144 pixels to the inch shows it at half its size at a scale of 1.
    for (const Case& c : {Case{72, 1, "100%"}, Case{72, 1.505, "150.5%"}, Case{144, 1, "50%"}, Case{144, 3, "150%"},
                          Case{96, 1, "75%"}, Case{0, 2, "100%"}}) {
        SCOPED_TRACE(std::to_string(c.resolution) + " " + c.text);
        TestMonitorInfo::viewResolution = c.resolution;
        BringViewToFront(c.scale);
        // The text is asked of the formatter, which works from the view in front, so no scheduled
        // command has to run first as it would for the cell.
        EXPECT_STREQ(FormatAppBarZoomText(app_bar_cells::kZoomLevel).cast<string_t>().c_str(), c.text);
    }
    TestMonitorInfo::viewResolution = 72;
}

TEST_F(AppBarUIObserverTest, AZoomTypedInTheFieldIsAScheduledCommandAtTheViewsResolution)
{
    const auto view = BringViewToFront(1);
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    const InterfacePtr<IViewScale> scale(view.get());
    TestMonitorInfo::viewResolution = 144;
    // The way back from text to scale: 75% at 144 pixels to the inch is 0.75 * 144 / 72 = 1.5. The
    // resolution is changed after the bar was brought in line, so it has to be read when the entry
    // is applied.
    ApplyAppBarZoomText(any_regular_t(string_t(" 75 %")));
    EXPECT_EQ(scale->GetScale(), 1) << "the view zooms once the current event is over";
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_DOUBLE_EQ(scale->GetScale(), 1.5);
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("75%")));
    // A rejected entry schedules nothing.
    ApplyAppBarZoomText(any_regular_t(string_t("4001")));
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_DOUBLE_EQ(scale->GetScale(), 1.5);
    TestMonitorInfo::viewResolution = 72;
}

TEST_F(AppBarUIObserverTest, ABatchOfWritesSolvesTheSheetOnceAtItsEnd)
{
    const auto view = GetAppBarRootView();
    ASSERT_TRUE(view && view->GetSheet());
    // Declared before the connections, whose listeners write to it, so the connections are cut
    // first when the test ends.
    std::vector<std::pair<std::string, bool>> heard;
    const auto listen = [&](const corvane::name_t& cell) {
        return lumotorvplim::MonitorSheetValue(*view->GetSheet(), cell,
                                               [&heard](corvane::name_t name, const any_regular_t& value) {
                                                   heard.emplace_back(name.c_str(), value.cast<bool>());
                                               });
    };
    const boost::signals2::scoped_connection guides = listen(app_bar_cells::kShowGuides);
    const boost::signals2::scoped_connection oneUp = listen(app_bar_cells::kEnable1UpLayout);

    // As the n-up batch does: a cell cleared and set again within the batch, among others, is no change at all once
    // the batch is solved; solved after each write, it would have been heard going off and on. The writes are the
    // bar's own, as the application's state makes them, and not taken for the user's.
    SetAppBarSynchronising(true);
    const bool guidesShown = Cell(app_bar_cells::kShowGuides).cast<bool>();
    // Ends a batch of one, so that the cell is known to be true and solved before listening
    // counts. Without it, clearing and setting the cell below might be a real change. The last
    // argument decides: 1 solves the sheet, 0 leaves the write waiting.
    SetAppBarBoolCell(view, app_bar_cells::kEnable1UpLayout, true, 1);
    heard.clear();
    SetAppBarBoolCell(view, app_bar_cells::kEnable1UpLayout, false, 0);
    SetAppBarBoolCell(view, app_bar_cells::kShowGuides, !guidesShown, 0);
    EXPECT_TRUE(heard.empty()) << "a write within the batch solved the sheet";
    SetAppBarBoolCell(view, app_bar_cells::kEnable1UpLayout, true, 1);
    SetAppBarSynchronising(false);
    // The layout cell went from true to false to true between two solves and is not heard. The
    // guides cell, written with 0, is heard once when the last write solves the sheet.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"show_guides", !guidesShown}}));

    // A whole update from the application's state is a run of such batches: each cell it changes is heard once.
    heard.clear();
    // Both cells were set against the application's state above, so the update turns each one
    // back. The expected list also fixes the order: the guides come before the layout cell.
    UpdateAppBarDataModel();
    EXPECT_EQ(heard,
              (std::vector<std::pair<std::string, bool>>{{"show_guides", guidesShown}, {"enable_1_up_layout", false}}));
}

TEST_F(AppBarUIObserverTest, TheZoomFieldFollowsTheFrontViewsScaleOnlyWhenTheScaleOrSpreadChanged)
{
    ASSERT_TRUE(observer_);
    const auto view = BringViewToFront(1);
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    const InterfacePtr<IViewScale> scale(view.get());

    scale->SetScale(1.5);
    // The view already stands at 1.5, so a cell of 150% would show that the observer acted on this
    // notification or on the next one. It must pass over both, as neither names the scale or the
    // spread.
    AnnounceScale(*view, {});
    DeliverLazyNotifications();
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("100%"))) << "a change without data";
    AnnounceScale(*view, {ClassID{1953}});
    DeliverLazyNotifications();
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("100%"))) << "another item changed";

    // Each round adds 1 to the scale, from 1.5 to 2.5 and then 3.5, so the second item cannot pass
    // on the text left by the first.
    for (const ClassID item : {IViewScale::kScaleChanged, IViewScale::kShownSpreadChanged}) {
        scale->SetScale(scale->GetScale() + 1);
        AnnounceScale(*view, {item});
        DeliverLazyNotifications();
        EXPECT_EQ(Cell(app_bar_cells::kZoomLevel),
                  any_regular_t(string_t(item == IViewScale::kScaleChanged ? "250%" : "350%")));
    }

    // A view that has left the front is no longer heard.
    const auto second = BringViewToFront(4);
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("400%")));
    const InterfacePtr<ISubject> old(view.get());
    // The attachment is lazy, so it has to be asked for as lazy. Detaching from the old view is
    // what keeps its change to 0.5 from putting 50% in the field of the new one.
    EXPECT_FALSE(old->IsAttached(observer_.get(), IViewScale::kIID, Attachment::kLazy));
    scale->SetScale(0.5);
    AnnounceScale(*view, {IViewScale::kScaleChanged});
    DeliverLazyNotifications();
    EXPECT_EQ(Cell(app_bar_cells::kZoomLevel), any_regular_t(string_t("400%")));
}

TEST_F(AppBarUIObserverTest, AViewPreferenceChangedInTheSessionRefreshesTheViewOptions)
{
    ASSERT_TRUE(observer_);
    // Without the front-view switch's command: only the preference's lazy notification brings the cells in line.
    TheFront().view = CreateObject<IZqUnknown>(kTestViewBoss);
    EXPECT_EQ(Cell(app_bar_cells::kLayoutMenu), any_regular_t(false));
    const auto workspace = FromWorkspace<ISubject>();
    ASSERT_TRUE(workspace);
    // Sent without data, unlike a scale change, where the observer ignores that: for a preference
    // the protocol alone is enough to refresh the cells.
    workspace->PostLazyNotification(AppBarUIObserver::kRulersViewPrefs);
    DeliverLazyNotifications();
    EXPECT_EQ(Cell(app_bar_cells::kLayoutMenu), any_regular_t(true));
}

TEST_F(AppBarUIObserverTest, TheViewOptionCellsAreTheSessionsViewPreferences)
{
    // Each flag alone is set, so that a cell read from the wrong preference shows.
    struct Case {
        const char* cell;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*set)(ViewFlags&);
    };
    const Case cases[] = {
        {"show_rulers", [](ViewFlags& f) { f.rulers = true; }},
        {"show_guides", [](ViewFlags& f) { f.guides = true; }},
        {"show_frameedges", [](ViewFlags& f) { f.frameEdges = true; }},
        {"show_baselinegrid", [](ViewFlags& f) { f.baselineGrid = true; }},
        {"show_smartguides", [](ViewFlags& f) { f.smartGuides = 7; }},
        {"show_hiddencharacters", [](ViewFlags& f) { f.hiddenCharacters = true; }},
        {"show_paragraphbreakmarks", [](ViewFlags& f) { f.paragraphMarks = true; }},
        {"show_trackchanges", [](ViewFlags& f) { f.trackChanges = true; }},
        {"show_depthruler", [](ViewFlags& f) { f.depthRuler = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Notes show while the preference does not hide them.
        Flags() = {.notesHidden = true};
        // The flags were just replaced as a whole, so the flag of the previous round is gone and
        // exactly one option is on when the cells are updated.
        c.set(Flags());
        UpdateAppBarViewOptionCells();
        // Every cell is checked in each round, not just the one that should be on. Comparing the
        // name pointers is enough to tell the cases apart, because both loops walk the same array.
        for (const Case& other : cases)
            EXPECT_EQ(Cell(corvane::name_t(other.cell)), any_regular_t(other.cell == c.cell)) << other.cell;
        EXPECT_EQ(Cell(app_bar_cells::kShowNotes), any_regular_t(false));
    }
    // Clears the shared flags for later tests and also checks the other side of the notes cell:
    // not hidden means shown.
    Flags() = {};
    UpdateAppBarViewOptionCells();
    EXPECT_EQ(Cell(app_bar_cells::kShowNotes), any_regular_t(true));
}

TEST_F(AppBarUIObserverTest, DetachingLeavesEverySubject)
{
    ASSERT_TRUE(observer_);
    const auto view = BringViewToFront(1);
    observer_->AutoDetach();
    // The subjects are fetched anew to ask each one directly. The session and the application are
    // asked with the default kind of attachment, the view and the preferences with the lazy kind,
    // matching how the observer is attached to them.
    const InterfacePtr<ISubject> session(GetExecutionContextSession());
    const auto workspace = FromWorkspace<ISubject>();
    const auto application = FromApplication<ISubject>();
    EXPECT_FALSE(session->IsAttached(observer_.get(), IActiveContext::kIID));
    EXPECT_FALSE(InterfacePtr<ISubject>(view.get())->IsAttached(observer_.get(), IViewScale::kIID, Attachment::kLazy));
    for (const ZqIID protocol : AppBarUIObserver::kPreferenceProtocols)
        EXPECT_FALSE(workspace->IsAttached(observer_.get(), protocol, Attachment::kLazy));
    EXPECT_FALSE(application->IsAttached(observer_.get(), ZqIID{3585}));
    // A second detach is harmless, and attaching again hears the front once more.
    observer_->AutoDetach();
    // No broadcast follows, yet the view is watched again: it is still the one in front, and
    // attaching looks that up by itself.
    observer_->AutoAttach();
    EXPECT_TRUE(InterfacePtr<ISubject>(view.get())->IsAttached(observer_.get(), IViewScale::kIID, Attachment::kLazy));
}

} // namespace
