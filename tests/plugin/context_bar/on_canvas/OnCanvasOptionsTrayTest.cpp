/*
 * Drives the on-canvas options, a nudge that can open into a tray, with injected mouse and key
 * input on an offscreen display, and judges them by one shared log of strings. The handler, the
 * page under the options and a test action append to that log, so its order shows what came before
 * what. Open hands a handler to the dialog and Click presses the middle of one of its buttons;
 * both pump the loop before they return. The last test needs no window and checks the arithmetic
 * that places the expanded tray.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_MainThreadLoop.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionButton.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsDialog.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsExpandedTrayPositioningHelper.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsTrayView.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumoui;
using namespace OnCanvasOptions;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the tray asks of it, and answers each option as the test says.
class RecordingHandler final : public AbstractOnCanvasOptionsHandler {
public:
    RecordingHandler(std::vector<std::string>& log, std::vector<WidgetID> options, WidgetID selected, uint32_t response)
        : AbstractOnCanvasOptionsHandler(UIDList())
        , log_(log)
        , response_(response)
    {
        for (const WidgetID widget : options)
            widgetsInfo_.push_back({widget, kPasteTextOnlyIcon, kPasteTextOnlyIcon});
        selectedTrayWidget_ = selected;
        // On the screen, where the frame of the test's window lies.
        nudgeRect_ = {300, 150, 300, 190};
    }
    // The dialog owns its handler, so "gone" in the log marks the moment the handler is destroyed,
    // after "closed" and after any deferred work.
    ~RecordingHandler() override { log_.push_back("gone"); }
    void ForgetPlace() { nudgeRect_ = {}; }

    // Notes the option before running whileHandling, so that whatever the callback logs comes
    // after it. The response then steers the dialog: in these tests 0 closes the tray at once.
    uint32_t HandleTrayOption(WidgetID widget) override
    {
        log_.push_back("option " + std::to_string(ToNumber(widget)));
        if (whileHandling)
            whileHandling();
        return response_;
    }
    // Looks at the list of open dialogs at the moment of the call, so the entry itself tells
    // whether the dialog had left the list before the deferred work began.
    void ProcessDeferredOption(WidgetID widget) override
    {
        const bool closed = OnCanvasOptionsDialog::OpenDialogs().empty();
        log_.push_back("deferred " + std::to_string(ToNumber(widget)) + (closed ? " once closed" : " while open"));
    }
    void ReportNudgeClosed(bool expanded) override { log_.push_back(expanded ? "closed expanded" : "closed"); }
    bool ShouldShowOptions() override { return true; }
    void PrepareTray() override { }

    /// What carrying out an option does besides noting it.
    std::function<void()> whileHandling;

private:
    std::vector<std::string>& log_;
    uint32_t response_;
};

/// A patch of the document window that notes the presses that reach it.
class Page final : public controls::Control {
public:
    explicit Page(std::vector<std::string>& log)
        : log_(log)
    {
    }
    bool UI_DoMouseDown(UI_Node&, const ui::MouseEvent&) override
    {
        log_.push_back("press page");
        return true;
    }

private:
    std::vector<std::string>& log_;
};

/// A window of 400 by 300 at (100, 100), all page, with the options opened beside the place (300, 150, 300, 190).
class OnCanvasOptionsTrayTest : public testing::Test {
protected:
    OnCanvasOptionsTrayTest()
    {
        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        frame_ =
            CreateWindowExW(0, kClass, u"Frame", WS_OVERLAPPED, 100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
        root_->AddChild(page_);
        host_ = std::make_unique<ui::UI_WindowHost>(frame_, root_);
        ShowWindow(frame_, SW_SHOW);
        Pump();
        page_->SetBounds(root_->GetLocalBounds());
        Pump();
    }
    // The dialogs go while the log, the root and the frame still exist, since a handler writes to
    // the log as it dies. The class can be unregistered only after its last window is destroyed,
    // and the next test registers the same name again.
    ~OnCanvasOptionsTrayTest() override
    {
        OnCanvasOptionsDialog::CloseAll();
        Pump();
        host_.reset();
        DestroyWindow(frame_);
        UnregisterClassW(kClass, nullptr);
    }

    /// Posted calls run in the loop, and a closed dialog goes in one.
    void Pump()
    {
        for (int i = 0; i < 3; ++i)
            PumpMessages(display_);
    }

    // EXPECT is used because a fatal assertion needs a function that returns void; the caller gets
    // null when nothing is open. The pointer holds only while the dialog does, so anything wanted
    // later, such as the window handle, has to be fetched before the closing click.
    OnCanvasOptionsDialog* Open(std::vector<WidgetID> options, WidgetID selected, uint32_t response = 0)
    {
        EXPECT_TRUE(OnCanvasOptionsDialog::Open(
            std::make_unique<RecordingHandler>(log, std::move(options), selected, response), *root_));
        Pump();
        const auto open = OnCanvasOptionsDialog::OpenDialogs();
        return open.empty() ? nullptr : open.back();
    }

    static bool IsOpen() { return !OnCanvasOptionsDialog::OpenDialogs().empty(); }

    /// The middle of a button of the open options, on the screen.
    display::Point Centre(WidgetID widget) const
    {
        // Needs an open dialog that has the button. Its bounds are relative to the window, so with
        // the window at (300, 156) a centre of (14, 14) becomes (314, 170) on the screen.
        const auto* dialog = OnCanvasOptionsDialog::OpenDialogs().back();
        RECT window{};
        GetWindowRect(dialog->GetWindow(), &window);
        const PointF centre = dialog->GetView().FindButton(widget)->GetBoundsInRoot().Center();
        return {window.left + int(centre.x), window.top + int(centre.y)};
    }
    // The point is worked out anew for each click, because the buttons on show change when the
    // nudge opens into the tray.
    void Click(WidgetID widget)
    {
        hands_.Click(Centre(widget));
        Pump();
    }
    void ClickAt(display::Point at)
    {
        hands_.Click(at);
        Pump();
    }

    static constexpr char16_t kClass[] = u"OnCanvasOptionsTrayTest";
    ApplicationMenus menus_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    ui::UI_MainThreadLoop loop_;
    HWND frame_ = nullptr;
    std::vector<std::string> log;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Page> page_ = MakeRef<Page>(log);
    std::unique_ptr<ui::UI_WindowHost> host_;
};

} // namespace

TEST_F(OnCanvasOptionsTrayTest, TheNudgeOpensIntoTheTrayWhereTheSelectedOptionIsAlreadyInForce)
{
    auto* dialog = Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteWithFormattingWidget);
    ASSERT_NE(dialog, nullptr);
    RECT window{};
    GetWindowRect(dialog->GetWindow(), &window);
    EXPECT_EQ(window.left, 300) << "against the place's right edge";
    // The place runs from 150 to 190, so its middle is 170, and a top of 156 lies 14 above that
    // middle.
    EXPECT_EQ(window.top, 156) << "its middle at the nudge's";
    EXPECT_TRUE(dialog->IsCollapsed());

    Click(kNudgeWidget);
    EXPECT_FALSE(dialog->IsCollapsed());
    EXPECT_TRUE(dialog->GetHandler().GetNudgeExpandedState());
    EXPECT_TRUE(dialog->GetView().FindButton(kPasteWithFormattingWidget)->IsHilited());
    EXPECT_FALSE(dialog->GetView().FindButton(kPasteTextOnlyWidget)->IsHilited());
    EXPECT_THAT(log, IsEmpty()) << "opening the tray chooses nothing";

    Click(kPasteWithFormattingWidget);
    EXPECT_TRUE(IsOpen());
    EXPECT_THAT(log, IsEmpty()) << "the option in force is not chosen again";

    Click(kPasteTextOnlyWidget);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(log, ElementsAre("option 137270", "closed expanded", "gone"));
}

TEST_F(OnCanvasOptionsTrayTest, TheCloseButtonClosesTheTrayThroughTheHandler)
{
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    Click(kNudgeWidget);
    Click(kCloseWidget);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(log, ElementsAre("option 137272", "closed expanded", "gone"));
}

TEST_F(OnCanvasOptionsTrayTest, ASingleOptionIsAppliedByTheNudgeAndADeferredOneOnlyOnceTheWindowHasGone)
{
    // With a single option there is no tray to open: the click on the nudge calls HandleTrayOption
    // itself, and the log says "closed" without "expanded". The response has the dialog close
    // first and then call ProcessDeferredOption, so the handler must outlive the window.
    auto* dialog = Open({kAutoStyleWidget}, kAutoStyleWidget, AbstractOnCanvasOptionsHandler::kCloseTrayAndDefer);
    ASSERT_NE(dialog, nullptr);
    const HWND window = dialog->GetWindow();
    Click(kNudgeWidget);
    EXPECT_THAT(log, ElementsAre("option 137271", "closed", "deferred 137271 once closed", "gone"));
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(OnCanvasOptionsTrayTest, APressKeyOrWheelElsewhereDismissesTheOptionsAndStillDoesItsOwnWork)
{
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    ClickAt({150, 250});
    EXPECT_FALSE(IsOpen());
    // "gone" comes after the press because a closed dialog is removed by a posted call, which runs
    // once the click has been dealt with.
    EXPECT_THAT(log, ElementsAre("closed", "press page", "gone")) << "the press reaches the page under it";

    log.clear();
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    hands_.PressChord(*display::ParseKeyChord("Ctrl+Z"));
    Pump();
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(log, ElementsAre("closed", "gone"));

    log.clear();
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    hands_.MoveMouse({150, 250});
    hands_.TurnWheel(-1);
    Pump();
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(log, ElementsAre("closed", "gone"));
}

TEST_F(OnCanvasOptionsTrayTest, NewOptionsTakeThePlaceOfThoseOpenAndAHandlerWithoutAPlaceShowsNothing)
{
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    EXPECT_EQ(OnCanvasOptionsDialog::OpenDialogs().size(), 1u);
    EXPECT_THAT(log, ElementsAre("closed", "gone"));

    log.clear();
    auto unplaced = std::make_unique<RecordingHandler>(log, std::vector{kPasteTextOnlyWidget}, WidgetID{}, 0);
    unplaced->ForgetPlace();
    EXPECT_FALSE(OnCanvasOptionsDialog::Open(std::move(unplaced), *root_));
    // The refused handler is destroyed without being told of any closing, and the options that
    // were already open log none either.
    EXPECT_THAT(log, ElementsAre("gone"));
}

TEST_F(OnCanvasOptionsTrayTest, AnActionFromElsewhereClosesTheOptionsFirstButTheirOwnActionsDoNot)
{
    constexpr ActionID kUndo{265};
    menus_.actions.AddAction({.id = kUndo, .name = u"Undo", .perform = [this] {
                                  log.push_back(IsOpen() ? "undo while open" : "undo once closed");
                              }});
    // Made here rather than through the fixture's Open, because whileHandling has to be set before
    // the dialog takes the handler over.
    auto handler = std::make_unique<RecordingHandler>(
        log, std::vector{kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget, 0);
    handler->whileHandling = [this] { (void)menus_.actions.PerformAction(kUndo); };
    ASSERT_TRUE(OnCanvasOptionsDialog::Open(std::move(handler), *root_));
    Pump();
    Click(kNudgeWidget);
    Click(kPasteWithFormattingWidget);
    EXPECT_THAT(log, ElementsAre("option 137269", "undo while open", "closed expanded", "gone"));

    // Performed by the menu, a panel or another program's request: the options would act on what it changed.
    log.clear();
    Open({kPasteTextOnlyWidget, kPasteWithFormattingWidget}, kPasteTextOnlyWidget);
    EXPECT_EQ(menus_.actions.PerformAction(kUndo), kSuccess);
    Pump();
    EXPECT_FALSE(IsOpen());
    // The options leave the list before the action runs, so IsOpen is already false inside it; the
    // handler itself is destroyed only after the action has logged.
    EXPECT_THAT(log, ElementsAre("closed", "undo once closed", "gone"));
}

TEST(OnCanvasOptionsPositioningTest, CandidatesRunRightDownRightUpLeftDownLeftUpThenTheFirstAsTheLast)
{
    OnCanvasOptionsExpandedTrayPositioningHelper helper;
    // The anchor's right edge is 100 + 50 = 150 and its middle 100 + 40 / 2 = 120. Reaching down
    // starts at 120 - 14 = 106; reaching up ends at 120 + 14 = 134 and so starts at 134 - 36 = 98.
    // On the left the window starts at 100 - 80 = 20.
    helper.InitPositions({100, 100, 50, 40}, {80, 36});
    // Flush against the anchor's right edge, then its left: 14 above the middle reaching down, 14 below reaching up.
    const std::vector<PointF> expected{{150, 106}, {150, 98}, {20, 106}, {20, 98}, {150, 106}};
    std::vector<PointF> got;
    std::vector<bool> more;
    PointF at;
    // One call more than there are candidates. The fifth returns false yet still fills in a
    // position, so false means "no more after this", not "no answer".
    for (int i = 0; i < 6; ++i) {
        more.push_back(helper.GetNextPosition(at));
        got.push_back(at);
    }
    EXPECT_THAT(std::vector(got.begin(), got.begin() + 5), testing::ContainerEq(expected));
    EXPECT_EQ(got[5], expected.back()) << "the last answer stays";
    EXPECT_THAT(more, ElementsAre(true, true, true, true, false, false));

    // Against the screen's right edge the window goes to the left.
    const PointF placed =
        OnCanvasOptionsExpandedTrayPositioningHelper::Place({100, 100, 50, 40}, {80, 36}, {0, 0, 200, 300});
    // On the right the window would end at 150 + 80 = 230, past the screen's 200, which rules out
    // the first two candidates. The third spans 20 to 100 across and 106 to 142 down, and fits.
    EXPECT_EQ(placed, (PointF{20, 106}));
}
