/*
 * Tests the handler of the application container's events on a real frame window, with the library
 * started on it. A document handler that notes and refuses each request to close all documents,
 * and an observer of the application's changes, show what the events cause in the host. Tests
 * reach the handler through window messages and an injected drop, or call it directly through
 * Handle with a dictionary of arguments built for that call. The recorded lists outlive a test, so
 * the fixture clears them before it makes the frame.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/input/DragDrop.h"
#include "platform/windows/input/Ole.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/shell/frame/api/FrameIds.h"

#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The closes that the host's close path was asked for: (for quit, asking about unsaved).
std::vector<std::pair<bool, bool>> closes;

// Answers false to both kinds of close, as a host does that keeps its documents open, so the tests
// can see that the frame stays.
class RecordingDocumentHandler final : public CZqUnknown<IDocumentHandlerUtils> {
public:
    using CZqUnknown::CZqUnknown;
    bool CloseDocument(IDocument&) override { return false; }
    bool ValidateDocument(IDocument&, Validation) override { return true; }
    bool CloseAllDocuments(bool forQuit, bool askAboutUnsaved) override
    {
        closes.emplace_back(forQuit, askAboutUnsaved);
        return false;
    }
};

// Put on the utilities boss during static initialization, so it is in place before a test builds
// its context.
const AddIn kRecordingDocumentHandler{kUtilsBoss, {Implementation<RecordingDocumentHandler>()}};

std::vector<ClassID> applicationChanges;

class ApplicationObserver final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // Keeps plain announcements of the application's own protocol; one that names what changed
        // it is left out of the list.
        if (protocol == IHostApplication::kIID && !changedBy)
            applicationChanges.push_back(change);
    }
};

const BossClass kApplicationObserverBoss{IdFromName<ClassID>("TestAppFrameObserverBoss"),
                                         {Implementation<ApplicationObserver>(IObserver::kIID)}};

/// The library started on a frame of its own, with the container's handler installed as the panel manager does.
class AppContainerHandlerTest : public testing::Test {
protected:
    AppContainerHandlerTest()
    {
        closes.clear();
        applicationChanges.clear();
        const RECT bounds{0, 0, 1200, 800};
        // The frame comes first because the library is started on it; the handler is installed
        // once the library runs.
        TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame);
        TarnInitParameters parameters;
        parameters.applicationFrame = frame;
        TarnInitialize(&parameters);
        InstallTarnApplicationContainerHandler(frame);
        ShowWindow(frame, SW_SHOW);
        // Works off the messages that showing the frame causes while no observer is attached yet,
        // so the first layout does not count in a test's list.
        windows::DispatchPendingMessages();
        subject->AttachObserver(observer.get(), IHostApplication::kIID);
        // Answers alerts at once, so no test waits for a user. The old presenter is kept for the
        // destructor to put back.
        previous = CAlert::SetPresenter([](const ZqString&) { return 1; });
    }
    ~AppContainerHandlerTest() override
    {
        CAlert::SetPresenter(previous);
        subject->DetachObserver(observer.get(), IHostApplication::kIID);
        // Done before the frame is destroyed below, so no installed handler is left to be told of
        // it.
        RemoveAllTarnEventHandlers();
        // A test may have destroyed the frame already, and then there is no window to revoke a
        // drop target from.
        if (IsWindow(frame))
            RevokeDragDrop(frame);
        TarnTerminate();
        TARNWidgetDestroy(frame);
    }

    /// Calls the handler as the library does, with the drag data when there is some; answers its status and the
    /// "rslt" it put, if any.
    std::pair<std::int32_t, std::optional<bool>> Handle(TarnHostEventType kind, IDataObject* drag = nullptr)
    {
        TarnDictionary arguments = nullptr;
        TarnDictionaryCreate(&arguments);
        // Without a drag the key is left out altogether, which is how the handler meets an event
        // that has no data. The stored value is the pointer itself, hence its address and the size
        // of a pointer.
        if (drag)
            TarnDictionaryPutValue(arguments, TarnEventParam_DragDataRef, TarnDataTypeID_DragData, sizeof drag, &drag);
        const std::int32_t status = TarnApplicationContainer_HandlerProc(kind, nullptr, frame, arguments);
        bool result = false;
        std::uint32_t size = 0;
        // The status of the lookup, and not the value, tells whether the handler put an answer: a
        // refused drag gives false, while a drop gives no value. This must be read before the
        // dictionary is destroyed.
        const bool put = TarnDictionaryGetValue(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, sizeof result,
                                                &size, &result)
                         == kTarnNoError;
        TarnDictionaryDestroy(arguments);
        return {status, put ? std::optional(result) : std::nullopt};
    }

    static windows::MemoryDataObject* Files()
    {
        // Counted by references, so the caller ends it with Release and not with delete.
        auto* data = new windows::MemoryDataObject;
        data->SetFiles({"/d/a.tysd"});
        return data;
    }

    [[nodiscard]] ZqRect HeldBounds() const
    {
        // Reads the rectangle held on the application's boss, which is what the handler stored and
        // not what the window would say now.
        return InterfacePtr<IRectangleValue>(FromApplication<IZqUnknown>())->Get();
    }

    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    ExecutionContext context;
    HWND frame = nullptr;
    // The observer and subject are fetched while the context exists and, as later members, are let
    // go before it.
    InterfacePtr<IObserver> observer = CreateObject<IObserver>(kApplicationObserverBoss.bossClass);
    InterfacePtr<ISubject> subject = FromApplication<ISubject>();
    CAlert::Presenter previous;
};

TEST_F(AppContainerHandlerTest, ClosingTheFrameGoesThroughTheHostsClosePathAndKeepsTheFrameForIt)
{
    // SendMessageW returns once the message has been handled, so the recorded close can be checked
    // right away.
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(closes, (std::vector<std::pair<bool, bool>>{{true, true}})) << "a quit that asks about unsaved work";
    EXPECT_TRUE(IsWindow(frame)) << "the frame goes only when the interface shuts down";
    // Called directly this time, because the message above does not show which status the handler
    // gave.
    EXPECT_EQ(Handle(TarnHostEvent_ApplicationContainerClose).first, 2) << "even when the host keeps it open";
}

TEST_F(AppContainerHandlerTest, TheFramesGoingRemovesItsHandler)
{
    // Without this check, a count of 0 afterwards would not show that the destruction removed
    // anything.
    ASSERT_EQ(CountTarnEventHandlers(frame), 1u);
    TARNWidgetDestroy(frame);
    EXPECT_EQ(CountTarnEventHandlers(frame), 0u);
    EXPECT_EQ(CountTarnEventHandlers(), 0u);
}

TEST_F(AppContainerHandlerTest, TheFrameBoundsFollowTheFrameAndAreAnnouncedOnlyWhenTheyChange)
{
    // Position and size both differ from the fixture's 1200 by 800 at 0, 0. The held bounds must
    // then run from 40 to 1040 across and from 30 to 730 down.
    MoveWindow(frame, 40, 30, 1000, 700, TRUE);
    EXPECT_EQ(HeldBounds(), ZqRect::FromSize({40, 30}, 1000, 700));
    EXPECT_EQ(applicationChanges, std::vector{kFrameBoundsChange})
        << "the move and the size that followed it: the second finds the bounds held already";

    applicationChanges.clear();
    // A layout event with no move before it. The handler answers that it did not handle the event,
    // although it is the one that follows the bounds.
    EXPECT_EQ(Handle(TarnHostEvent_ApplicationContainerLayout).first, kTarnEventNotHandled);
    EXPECT_TRUE(applicationChanges.empty()) << "unchanged bounds announce nothing";

    // One pixel is enough for a change: left goes from 40 to 41 while the size stays the same.
    MoveWindow(frame, 41, 30, 1000, 700, TRUE);
    EXPECT_EQ(HeldBounds(), ZqRect::FromSize({41, 30}, 1000, 700));
    EXPECT_EQ(applicationChanges.size(), 1u);
}

TEST_F(AppContainerHandlerTest, ADragFromAnotherProgramIsAskedOfTheFramesDropTarget)
{
    auto* files = Files();
    auto* text = new windows::MemoryDataObject;
    text->SetBytes(CF_UNICODETEXT, "a");
    // The two events answer in different ways. The accept question is reported as handled even
    // when refused, and its answer is the boolean put in the dictionary. A drop puts no boolean,
    // so its status alone tells the outcome: handled for files, 1 for text and not handled without
    // data.
    const struct {
        TarnHostEventType kind;
        IDataObject* drag;
        std::int32_t status;
        std::optional<bool> result;
    } cases[] = {
        {TarnHostEvent_ApplicationContainerWouldAcceptDrop, files, kTarnEventHandled, true},
        {TarnHostEvent_ApplicationContainerWouldAcceptDrop, text, kTarnEventHandled, false},
        // Without data the controller is not asked, and the frame takes nothing.
        {TarnHostEvent_ApplicationContainerWouldAcceptDrop, nullptr, kTarnEventHandled, false},
        {TarnHostEvent_ApplicationContainerDrop, files, kTarnEventHandled, std::nullopt},
        {TarnHostEvent_ApplicationContainerDrop, text, 1, std::nullopt},
        {TarnHostEvent_ApplicationContainerDrop, nullptr, kTarnEventNotHandled, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto [status, result] = Handle(c.kind, c.drag);
        EXPECT_EQ(status, c.status) << std::hex << c.kind << " with " << c.drag;
        EXPECT_EQ(result, c.result) << std::hex << c.kind << " with " << c.drag;
    }
    // Released after the loop, since each object serves two rows.
    files->Release();
    text->Release();
}

TEST_F(AppContainerHandlerTest, FilesDroppedFromTheDesktopOnTheFrameReachItsDropTarget)
{
    // Registers the frame for drops from the system, which the direct calls through Handle do not
    // need. It is also the reason why the destructor revokes the drop target.
    ASSERT_EQ(TarnApplicationContainerTakeDrops(frame), kTarnNoError);
    // The target has the PDF file converted, and tells of each file that it converts.
    SDMUsageLoggingManager::GetInstance().Clear();
    hands.DropFiles({300, 300}, {"/d/r.pdf"});
    // Lets the drop run to its end before the usage events are read.
    windows::DispatchPendingMessages();
    std::vector<std::string> workflows;
    for (const TySDMEvent& event : SDMUsageLoggingManager::GetInstance().Events())
        workflows.push_back(event.GetWorkflow());
    // One file gives two events: one for the conversion as a whole, then one for the file itself.
    EXPECT_EQ(workflows, (std::vector<std::string>{"pdf-import", "pdf-open"}));
}

TEST_F(AppContainerHandlerTest, AnUnexpectedMessageIsReportedAndLeftToTheLibrary)
{
    // Must be alive during the call. The event is of a kind that the handler does not know, and it
    // raises this assertion as well as answering that it did not handle it.
    const ExpectedAssertions expected{"TarnApplicationContainer_HandlerProc got unexpected message"};
    EXPECT_EQ(Handle(TarnMakeCode("dlet")).first, kTarnEventNotHandled);
}

} // namespace
