/*
 * Sends the docking library's document events to the handlers installed on document widgets and
 * checks what reaches the window registered for each document. A recording window serves as the
 * presentation, and further boss classes combine it with a view-sharing option, a system window or
 * a control view. Some tests provoke the events through the library's own calls, such as
 * activating a document; others build an event dictionary by hand and read back the handler's
 * status. Several recorders and switches are static and outlive a test, so a test sets or clears
 * them before it relies on them. The last tests leave the events aside and cover the size box's
 * resize tracking and the tab's icon.
 */
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentIconUtils.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentSizeBox.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindowList.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/PaletteIcons.h"
#include "plugin/shell/frame/WWindow.h"

#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/CountingCloseAllCmd.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/StubDocumentPresentation.h"

#include <optional>
#include <string>
#include <vector>

namespace {

/// A window that notes what the library's events asked of it.
class NotingPresentation final : public StubDocumentPresentation {
public:
    using StubDocumentPresentation::StubDocumentPresentation;
    [[nodiscard]] void* GetPaletteDocument() const override { return document; }
    void Close() override { calls.emplace_back("close"); }
    std::int32_t RequestClose() override
    {
        // Noted before answering, so the call shows in the list whichever answer the test has
        // chosen.
        calls.emplace_back("request close");
        return closeAnswer;
    }
    void WindowActivated() override { calls.emplace_back("activated"); }
    void WindowDeactivated() override { calls.emplace_back("deactivated"); }
    void LeftFullScreen() override { calls.emplace_back("left full screen"); }

    // Set from outside, and null in the windows that tests make for themselves. The size box test
    // sets it back to null to reach the report of a missing document.
    void* document = nullptr;
    // In order of arrival. Tests compare the whole list, so one call too many fails them just as a
    // missing one does.
    std::vector<std::string> calls;
    // With this default the handler is expected to answer 2, as the test of counted closes checks.
    std::int32_t closeAnswer = kCloseGoesOnLater;
};

const auto kNotingPresentationBoss = IdFromName<ClassID>("TestNotingPresentationBoss");
constexpr ImplementationOf<IDocumentPresentation> kNotingPresentationImpl{"TestNotingPresentation"};
// Registered once under its name, so that the four boss classes here can list the same
// implementation beside different companions.
REGISTER_IMPLEMENTATION(NotingPresentation, kNotingPresentationImpl);
const BossClass kNotingPresentationClass{kNotingPresentationBoss, {kNotingPresentationImpl}};

/// A window that may share its view with the document's other windows.
class SharingOption final : public CZqUnknown<IPresentationTargetOption> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool SharesViewWithOtherWindows() const override { return shares; }
    // Static, so a test can set it before the object exists and without reaching into the object.
    static inline bool shares = false;
};
const auto kSharingPresentationBoss = IdFromName<ClassID>("TestSharingPresentationBoss");
const BossClass kSharingPresentationClass{kSharingPresentationBoss,
                                          {kNotingPresentationImpl, Implementation<SharingOption>()}};

/// The host's redrawing as the front window changes.
class NotingFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return nullptr; }
    void RedrawFrontView() override { redraws.emplace_back("front view"); }
    void RedrawFrontDocumentViews() override { redraws.emplace_back("front document's views"); }
    // Outlives the test that fills it; the activation test clears it before each activation it
    // measures.
    static inline std::vector<std::string> redraws;
};

/// Whether the host counts closes.
class CloseTrackingGate final : public CZqUnknown<FeatureGateUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsCloudDocumentsAvailable() const override { return false; }
    [[nodiscard]] bool IsDocumentCloseTracked() const override { return tracked; }
    // The test that turns this off turns it on again at its end, since the value would otherwise
    // carry over to later tests.
    static inline bool tracked = true;
};
// Both go onto an existing boss instead of one of their own. No test creates them; the tests reach
// them only through their static members.
const AddIn kNotingHostOnUtils{kUtilsBoss,
                               {Implementation<NotingFrontDocument>(), Implementation<CloseTrackingGate>()}};

/// A document window in a system window of its own.
class TestWindow final : public WWindow {
public:
    using WWindow::WWindow;
};
const auto kWindowedPresentationBoss = IdFromName<ClassID>("TestWindowedPresentationBoss");
// The system window is a second interface on the same object as the presentation, so IWindow can
// be queried from the pointer registered for the document.
const BossClass kWindowedPresentationClass{kWindowedPresentationBoss,
                                           {kNotingPresentationImpl, Implementation<TestWindow>()}};

/// A document window shown through a control view of its own, which notes how it was resized and redrawn.
class NotingView final : public CZqUnknown<IControlView> {
public:
    using CZqUnknown::CZqUnknown;
    void SetWidgetID(WidgetID) override { }
    [[nodiscard]] WidgetID GetWidgetID() const override { return {}; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame; }
    void Show(bool) override { }
    [[nodiscard]] bool IsVisible() const override { return true; }
    void Enable(bool, bool) override { }
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void SetFrame(const ZqRect& to, bool) override { frame = to; }
    // Keeps the top left corner and replaces only the dimensions. The note tells an invalidating
    // resize from a plain one, so a handler that passes false does not match the expected list.
    void Resize(ZqPoint dimensions, bool invalidate) override
    {
        frame = ZqRect::FromSize(frame.LeftTop(), dimensions.x, dimensions.y);
        calls.push_back(invalidate ? "resize, invalidating" : "resize");
    }
    // Leaves the size as asked, so the frame after a resize can be compared exactly with the
    // library's bounds.
    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override { return dimensions; }
    void Invalidate(bool) override { calls.emplace_back("invalidate"); }
    [[nodiscard]] ZqPoint ConvertToWindow(ZqPoint local) const override { return local; }
    [[nodiscard]] ZqPoint ConvertFromWindow(ZqPoint inWindow) const override { return inWindow; }

    // Tests write this directly to give the view a starting size, which adds nothing to the notes.
    ZqRect frame;
    std::vector<std::string> calls;
};
const auto kViewedPresentationBoss = IdFromName<ClassID>("TestViewedPresentationBoss");
const BossClass kViewedPresentationClass{kViewedPresentationBoss,
                                         {kNotingPresentationImpl, Implementation<NotingView>()}};

/// Sends the library's event about `document` with these values put in beside it; answers the handler's status.
template <typename... Values>
std::int32_t SendAbout(void* document, TarnHostEventType kind, const Values&... values)
{
    TarnDictionary arguments = nullptr;
    TarnDictionaryCreate(&arguments);
    // The value stored is the handle itself, hence the address of the parameter and the size of a
    // pointer.
    TarnDictionaryPutValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof document,
                           &document);
    (TarnDictionaryPutValue(arguments, values.name, values.type, sizeof values.value, &values.value), ...);
    TarnHostEventTarget target = nullptr;
    TarnWidgetGetHostEventTarget(document, &target);
    // Neither 0 nor 2, the answers the tests expect, so a status that was never written cannot
    // pass for one of them.
    std::int32_t status = -1;
    TarnHostEventSend(target, kind, arguments, &status);
    // Anything a handler put into the dictionary goes with it; only the status gets back to the
    // caller.
    TarnDictionaryDestroy(arguments);
    return status;
}

// One more parameter for SendAbout. T sets how many bytes are put in, so it has to fit the type
// code beside it: bool for a visibility, a 32-bit unsigned integer for the check on closing one
// tab.
template <typename T>
struct Value {
    TarnFourCharCode name;
    TarnFourCharCode type;
    T value;
};

/// Two documents that the workspace reported, each shown by a window of its own.
class TarnDocumentHandler : public PanelMgrTest {
protected:
    TarnDocumentHandler()
    {
        // Comes before the documents are created, because each gets its handler as the workspace
        // reports it.
        InstallTarnWorkspaceEventHandlers();
        for (auto& [document, window] : {std::pair{&first, &firstWindow}, std::pair{&second, &secondWindow}}) {
            TarnDocumentCreateTabbed(u"Untitled", document);
            *window = CreateObject<IDocumentPresentation>(kNotingPresentationBoss);
            // Two separate links are made: this one leads from the document to its window, the
            // window's own field leads back. The event handler needs the first, the size box the
            // second.
            PaletteRefUtils::SetDocumentPresentation(*document, window->get());
            static_cast<NotingPresentation*>(window->get())->document = *document;
        }
    }

    ~TarnDocumentHandler() override
    {
        // The destructor's body runs before the members release the windows, so no entry is left
        // pointing at a released one. A test that has destroyed a document has set its member to
        // null, and null then passes through here.
        for (void* document : {first, second})
            PaletteRefUtils::SetDocumentPresentation(document, nullptr);
    }

    static std::vector<std::string>& CallsOf(const InterfacePtr<IDocumentPresentation>& window)
    {
        // The cast is unchecked. It holds for the fixture's two windows, which are created from
        // the noting boss.
        return static_cast<NotingPresentation*>(window.get())->calls;
    }

    // Plain handles that own nothing. A test that destroys a widget or ends the library must set
    // them to null, or the destructor would use a dead handle.
    TarnLeafControlRef first = nullptr;
    TarnLeafControlRef second = nullptr;
    InterfacePtr<IDocumentPresentation> firstWindow;
    InterfacePtr<IDocumentPresentation> secondWindow;
};

TEST_F(TarnDocumentHandler, EachDocumentTheWorkspaceReportsGetsItsHandlerUntilItGoes)
{
    EXPECT_EQ(CountTarnEventHandlers(first), 1u);
    EXPECT_EQ(CountTarnEventHandlers(second), 1u);
    TarnWidgetDestroy(first);
    EXPECT_EQ(CountTarnEventHandlers(first), 0u);
    // The entry is still filed under the destroyed widget's handle, so it is removed while that
    // handle is known; only then is the member cleared.
    PaletteRefUtils::SetDocumentPresentation(first, nullptr);
    first = nullptr;
}

TEST_F(TarnDocumentHandler, ActivationFollowsTheLibrarysTargetDocumentAndRedrawsTheViewsItShows)
{
    NotingFrontDocument::redraws.clear();
    // One activation brings word to both windows, the new target's and the old one's, yet the
    // redraw is expected only once.
    ASSERT_EQ(TarnDocumentActivate(first), kTarnNoError);
    EXPECT_EQ(CallsOf(firstWindow), std::vector<std::string>{"activated"});
    EXPECT_EQ(CallsOf(secondWindow), std::vector<std::string>{"deactivated"});
    EXPECT_EQ(NotingFrontDocument::redraws, std::vector<std::string>{"front view"}) << "once, for the new target";

    // A window that shares its view has every view of its document drawn anew, unless it says it does not.
    for (const bool shares : {true, false}) {
        SCOPED_TRACE(shares);
        SharingOption::shares = shares;
        const auto sharing = CreateObject<IDocumentPresentation>(kSharingPresentationBoss);
        TarnLeafControlRef third = nullptr;
        ASSERT_EQ(TarnDocumentCreateTabbed(u"Shared", &third), kTarnNoError);
        PaletteRefUtils::SetDocumentPresentation(third, sharing.get());
        // Makes the first document the target again, so that activating the third is a real
        // change. The redraws this step causes are cleared before the measured one.
        ASSERT_EQ(TarnDocumentActivate(first), kTarnNoError);
        NotingFrontDocument::redraws.clear();
        ASSERT_EQ(TarnDocumentActivate(third), kTarnNoError);
        EXPECT_EQ(NotingFrontDocument::redraws,
                  std::vector<std::string>{shares ? "front document's views" : "front view"});
        // The entry goes first, while the handle is valid and the window alive; the window itself
        // is released at the end of the round.
        PaletteRefUtils::SetDocumentPresentation(third, nullptr);
        TarnWidgetDestroy(third);
    }
}

TEST_F(TarnDocumentHandler, TheApplicationsWindowListLosesAWindowWhoseDocumentWidgetGoes)
{
    const auto windows = FromApplication<IWindowList>();
    ASSERT_TRUE(windows);
    windows->WindowOpened(firstWindow.get());
    windows->WindowOpened(secondWindow.get());
    // Its document closed first, so the window tells no document's list; the widget going is enough.
    TarnWidgetDestroy(first);
    EXPECT_FALSE(windows->IsWindowInList(firstWindow.get()));
    EXPECT_EQ(windows->GetFirstWindow(), secondWindow.get());
    PaletteRefUtils::SetDocumentPresentation(first, nullptr);
    first = nullptr;
    // The list comes from the application and not from the fixture, so the second window is taken
    // out before the fixture releases it.
    windows->WindowClosed(secondWindow.get());
}

TEST_F(TarnDocumentHandler, AClosingTabAsksItsWindowOnceAndTellsTheLibraryWhetherTheCloseGoesOn)
{
    struct Case {
        std::int32_t windowAnswers;
        std::int32_t libraryHears;
    };
    // Only 2 passes through unchanged. An answer of 1 is heard by the library as 0, the same as an
    // answer of 0.
    for (const Case test : {Case{2, 2}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(test.windowAnswers);
        auto* window = static_cast<NotingPresentation*>(secondWindow.get());
        window->calls.clear();
        window->closeAnswer = test.windowAnswers;
        TarnDictionary arguments = nullptr;
        TarnDictionaryCreate(&arguments);
        void* document = second;
        TarnDictionaryPutValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef,
                               sizeof document, &document);
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(second, &target);
        std::int32_t status = -1;
        TarnHostEventSend(target, TarnHostEvent_DocumentClose, arguments, &status);
        TarnDictionaryDestroy(arguments);
        EXPECT_EQ(status, test.libraryHears);
        // The notes were cleared at the start of the round, so a single entry means the window was
        // asked exactly once for this event.
        EXPECT_EQ(window->calls, std::vector<std::string>{"request close"});
    }
}

TEST_F(TarnDocumentHandler, AClosingTabWithAltHeldClosesEveryDocumentThroughTheHostsCommandOnceAfterTheClick)
{
    // The keyboard goes to the window in front.
    const HWND front = OpenOwnerWindow(u"TestFrontWindow", u"Untitled");
    SetFocus(front);
    display::InputInjector hands{display_};
    hands.PressKey(display::Key::Alt);
    // GetKeyState reflects the messages this thread has already taken from its queue, so the key
    // press must be dispatched before the state is read.
    windows::DispatchPendingMessages();
    // The high bit of the state is set while a key is down, which makes the value negative.
    ASSERT_LT(GetKeyState(VK_MENU), 0);
    CountingCloseAllCmd::done = 0;
    // The answer is 2 although the second window is never asked, so here it comes from the handler
    // and not from the window's closeAnswer.
    EXPECT_EQ(SendAbout(second, TarnHostEvent_DocumentClose), 2);
    EXPECT_EQ(CountingCloseAllCmd::done, 0) << "scheduled, not done inside the library's click";
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_EQ(CountingCloseAllCmd::done, 1);
    EXPECT_EQ(CallsOf(secondWindow), std::vector<std::string>{}) << "the window itself is not asked";
    // Released and dispatched while the window still exists, so that the thread's key state does
    // not keep Alt down for later tests.
    hands.ReleaseKey(display::Key::Alt);
    windows::DispatchPendingMessages();
    CloseOwnerWindow(front, u"TestFrontWindow");
}

TEST_F(TarnDocumentHandler, AClosedTabIsNotedForTheServicesThatCountClosesWhetherItClosedOneTabOrNot)
{
    // The handler's notes are read back from the session under these two keys.
    constexpr TessarySessionDataStoreKeyType kKind{72};
    constexpr TessarySessionDataStoreKeyType kOne{73};
    struct Case {
        bool tracked;
        std::optional<std::uint32_t> closeOne;
        std::int32_t kind;
        std::int32_t one;
    };
    // A missing parameter and a value of 0 both leave 5 under the first key, while a value of 1
    // leaves 4. The second key becomes 0 in the three tracked cases. With tracking off neither key
    // is written, and both read as the fallback -1.
    for (const Case test :
         {Case{true, std::nullopt, 5, 0}, Case{true, 0u, 5, 0}, Case{true, 1u, 4, 0}, Case{false, 1u, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << test.tracked << " " << test.closeOne.value_or(99));
        auto& session = TessarySessionDataManager::GetInstance();
        session.Remove(kKind);
        // A 7 is put in beforehand, so the 0 expected later proves that the handler overwrote an
        // older value.
        session.Insert(kOne, std::int32_t{7});
        // Where nothing is to be written the key must be absent, or the 7 would be read instead of
        // the fallback.
        if (!test.tracked)
            session.Remove(kOne);
        CloseTrackingGate::tracked = test.tracked;
        // An empty optional sends the event without the parameter at all, which is a different
        // case from sending 0.
        const std::int32_t status = test.closeOne
                                        ? SendAbout(second, TarnHostEvent_DocumentClose,
                                                    Value<std::uint32_t>{TarnEventParam_CloseOneCheck,
                                                                         TarnDataTypeID_CloseOneRef, *test.closeOne})
                                        : SendAbout(second, TarnHostEvent_DocumentClose);
        EXPECT_EQ(status, 2) << "the window is asked all the same";
        EXPECT_EQ(GetSessionIntValue(kKind, -1), test.kind);
        EXPECT_EQ(GetSessionIntValue(kOne, -1), test.one);
        // The session manager is a single shared instance, so both keys are removed before the
        // next round and before other tests.
        session.Remove(kKind);
        session.Remove(kOne);
    }
    CloseTrackingGate::tracked = true;
}

TEST_F(TarnDocumentHandler, AWindowOfItsOwnHidesAndShowsWithItsDocument)
{
    const auto windowed = CreateObject<IDocumentPresentation>(kWindowedPresentationBoss);
    const InterfacePtr<IWindow> window{windowed.get()};
    ASSERT_TRUE(window);
    const HWND own = OpenOwnerWindow(u"TestDocumentWindow", u"Untitled");
    window->SetSysWindow(own);
    // Shown first, so that the hiding event has something to change.
    window->Show(SW_SHOW, false);
    // Takes the place of the fixture's window for the second document until the end of the test.
    PaletteRefUtils::SetDocumentPresentation(second, windowed.get());
    SendAbout(second, TarnHostEvent_WidgetEffectiveVisibilityChanged,
              Value<bool>{TarnEventParam_Visibility, TarnDataTypeID_Boolean, false});
    EXPECT_EQ(window->GetShowState(), SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(own));
    SendAbout(second, TarnHostEvent_WidgetEffectiveVisibilityChanged,
              Value<bool>{TarnEventParam_Visibility, TarnDataTypeID_Boolean, true});
    EXPECT_EQ(window->GetShowState(), SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(own));
    // The object lets go of the handle before the system window is closed, so it is not left
    // holding a dead one.
    window->ForgetSysWindow();
    CloseOwnerWindow(own, u"TestDocumentWindow");
    // The local object is released at the end of the test, so the entry goes back to the fixture's
    // window before that.
    PaletteRefUtils::SetDocumentPresentation(second, secondWindow.get());
}

// A window with a view of its own takes the library's size only where both of its dimensions are off, or either once
// the library has laid the document out anew; a shown document has its view redrawn whatever its size.
TEST_F(TarnDocumentHandler, AWindowsOwnViewFollowsTheLibrarysSizeAsItShowsAndAsItIsLaidOut)
{
    const auto viewed = CreateObject<IDocumentPresentation>(kViewedPresentationBoss);
    // The temporary pointer ends with this statement; the reference stays good because `viewed`
    // keeps the object alive.
    auto& view = static_cast<NotingView&>(*InterfacePtr<IControlView>{viewed.get()});
    PaletteRefUtils::SetDocumentPresentation(second, viewed.get());
    // Floating in a window of a size of its own, the document has one.
    TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
    // The library nests these: a dock holds a pane, the pane a tab group, and the group takes the
    // document. Each call needs the handle from the one before.
    ASSERT_EQ(TarnDockCreate(TarnDockAnchor_None, TarnDockContent_Document, &dock), kTarnNoError);
    ASSERT_EQ(TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane), kTarnNoError);
    ASSERT_EQ(TarnTabGroupCreate(pane, nullptr, &group), kTarnNoError);
    ASSERT_EQ(TarnWidgetMove(second, group, nullptr), kTarnNoError);
    const TarnRect placed{100, 100, 400, 300};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(dock, &placed), kTarnNoError);
    // Two measures are taken: the widget's global bounds, which the view must match when it is
    // shown, and the document's own bounds, which it must match after a new layout.
    TarnIntRect shown{};
    ASSERT_EQ(TarnWidgetGetGlobalBounds(second, &shown), kTarnNoError);
    // The cases below take up to 2 off a dimension, so anything larger keeps the starting frames
    // from being empty.
    ASSERT_GT(shown.width, 2);
    ASSERT_GT(shown.height, 2);
    TarnIntRect laidOut{};
    ASSERT_EQ(TarnDocumentGetBounds(second, &laidOut), kTarnNoError);
    // Gives a frame that differs from the bounds by a chosen amount. If the bounds were 400 x 300,
    // offsets of -1 and -2 would give 399 x 298, with both dimensions off.
    const auto sized = [](const TarnIntRect& bounds, int dw, int dh) {
        return ZqRect::FromSize({}, bounds.width + dw, bounds.height + dh);
    };
    const std::vector<std::string> redrawn{"invalidate"};
    const std::vector<std::string> resized{"resize, invalidating", "invalidate"};
    const struct {
        const char* what;
        TarnHostEventType kind;
        // Sent only with the visibility event; the cases of a new layout leave it out.
        bool visible;
        ZqRect frame;
        std::vector<std::string> calls;
    } cases[] = {
        {"shown, both off", TarnHostEvent_WidgetEffectiveVisibilityChanged, true, sized(shown, -1, -2), resized},
        {"shown, only the width off", TarnHostEvent_WidgetEffectiveVisibilityChanged, true, sized(shown, -1, 0),
         redrawn},
        {"shown, only the height off", TarnHostEvent_WidgetEffectiveVisibilityChanged, true, sized(shown, 0, 1),
         redrawn},
        {"hidden, both off", TarnHostEvent_WidgetEffectiveVisibilityChanged, false, sized(shown, -1, -2), {}},
        {"laid out, only the width off", TarnHostEvent_WidgetBoundsChanged, true, sized(laidOut, -1, 0), resized},
        {"laid out, as it is", TarnHostEvent_WidgetBoundsChanged, true, sized(laidOut, 0, 0), {}},
    };
    for (const auto& each : cases) {
        // Each round starts from its own frame, so a resize in one case does not affect the next.
        view.frame = each.frame;
        view.calls.clear();
        if (each.kind == TarnHostEvent_WidgetBoundsChanged)
            SendAbout(second, each.kind);
        else
            SendAbout(second, each.kind, Value<bool>{TarnEventParam_Visibility, TarnDataTypeID_Boolean, each.visible});
        EXPECT_EQ(view.calls, each.calls) << each.what;
        if (each.calls == resized) {
            // A resized view must end at the size that belongs to the event: the document's bounds
            // after a layout, the widget's global bounds after showing.
            const TarnIntRect& bounds = each.kind == TarnHostEvent_WidgetBoundsChanged ? laidOut : shown;
            EXPECT_EQ(view.frame.Dimensions(), (ZqPoint{ZqReal(bounds.width), ZqReal(bounds.height)})) << each.what;
        }
    }
    PaletteRefUtils::SetDocumentPresentation(second, secondWindow.get());
}

TEST_F(TarnDocumentHandler, LeavingFullScreenReachesTheWindowAndEnteringItDoesNot)
{
    // The screen mode is changed through the context of the second document, so it is that
    // document's window whose notes are checked.
    TarnActivationContext context = nullptr;
    ASSERT_EQ(TARNDocumentGetActivationContext(second, &context), kTarnNoError);
    TARNChangeScreenMode(context, TARNScreenMode_FullScreenWithoutUI);
    // The list has been empty since the fixture made the window, so this shows that entering full
    // screen called none of the noted methods.
    EXPECT_TRUE(CallsOf(secondWindow).empty());
    TARNChangeScreenMode(context, TARNScreenMode_Normal);
    EXPECT_EQ(CallsOf(secondWindow), std::vector<std::string>{"left full screen"});
}

TEST_F(TarnDocumentHandler, ADocumentThatNoWindowShowsIsReportedWhenItIsToActOrClose)
{
    // Activating the first document takes the target from the second, whose handler then finds no
    // window. The report comes from that side, while the first window is still told as usual.
    PaletteRefUtils::SetDocumentPresentation(second, nullptr);
    const ExpectedAssertions expected{"TarnDocument_HandlerProc: problems getting the docPresentation."};
    ASSERT_EQ(TarnDocumentActivate(first), kTarnNoError);
    EXPECT_EQ(CallsOf(firstWindow), std::vector<std::string>{"activated"});
    EXPECT_TRUE(CallsOf(secondWindow).empty());
}

// A press on the size box of a view at 150 % hands the library the press in its units, truncated: the window then
// grows by as much as the mouse moves from there. Without a window or a document the press is still taken, and
// reported.
TEST_F(TarnDocumentHandler, TheSizeBoxTracksTheResizeFromThePressInTheLibrarysUnits)
{
    const Utils<ITarnHostedDocumentSizeBox> sizeBox;
    ASSERT_TRUE(sizeBox);
    {
        // Each expected report has a block of its own, so it covers just the one call beside it.
        const ExpectedAssertions expected{"TarnHostedDocumentSizeBoxEH::LButtonDn: can't find the presentation ."};
        EXPECT_TRUE(sizeBox->TrackResize(nullptr, {301, 201}, 1.0));
    }
    {
        // The window is there but leads to no document, which gets past the first check and
        // reaches the second report.
        static_cast<NotingPresentation*>(secondWindow.get())->document = nullptr;
        const ExpectedAssertions expected{"TarnHostedDocumentSizeBoxEH::LButtonDn: can't find the tarnDocument."};
        EXPECT_TRUE(sizeBox->TrackResize(secondWindow.get(), {301, 201}, 1.0));
    }

    // Documents float in windows only where a frame owns them.
    for (void* document : {first, second})
        PaletteRefUtils::SetDocumentPresentation(document, nullptr);
    // Windows unregistered, handlers removed, then the library ended: the library is started
    // afresh below with a frame, and nothing may still refer to its old widgets.
    RemoveAllTarnEventHandlers();
    TarnTerminate();
    const RECT frameBounds{0, 0, 1200, 800};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &frameBounds, &frame), kTarnNoError);
    TarnInitParameters parameters;
    parameters.applicationFrame = frame;
    // The frame has to be in the parameters before this call, as they are what hands it to the
    // library.
    TarnInitialize(&parameters);
    ShowWindow(frame, SW_SHOW);
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Untitled", &first), kTarnNoError);
    // Only the link from window to document is renewed, because the size box is given the window
    // and asks it for the document.
    static_cast<NotingPresentation*>(firstWindow.get())->document = first;
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_FloatAll), kTarnNoError);
    HWND floating = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(first, &floating), kTarnNoError);
    // The document must have left the frame for a window of its own, as the mouse messages below
    // go to that window.
    ASSERT_TRUE(floating && floating != frame);
    TarnIntRect before{};
    ASSERT_EQ(TarnDocumentGetBounds(first, &before), kTarnNoError);

    // (301, 201) at 1.5 is (200.67, 134), tracked from (200, 134).
    EXPECT_TRUE(sizeBox->TrackResize(firstWindow.get(), {301, 201}, 1.5));
    // From the tracked press at (200, 134) this is 30 across and 40 down. Had the press been kept
    // at 200.67, the width would have grown by 29.33 instead.
    POINT to{230, 174};
    // Mouse messages carry positions relative to the window's client area, while the target above
    // is in screen coordinates.
    ScreenToClient(floating, &to);
    SendMessageW(floating, WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    SendMessageW(floating, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    TarnIntRect after{};
    ASSERT_EQ(TarnDocumentGetBounds(first, &after), kTarnNoError);
    EXPECT_EQ(after.width - before.width, 30);
    EXPECT_EQ(after.height - before.height, 40);
    TarnTerminate();
    TARNWidgetDestroy(frame);
    // The second handle died with the first run of the library and the first with this one, so the
    // destructor must see null for both.
    first = second = nullptr;
}

TEST_F(TarnDocumentHandler, ATabsIconIsTheInterfacesVariantAnnouncedInPointsAtTheScreensScale)
{
    const Utils<ITarnHostedDocumentIconUtils> icons;
    ASSERT_TRUE(icons);
    lumoui::ui::UI_NodeManager::Get(true)->SetSVGHandler(svgterse::SVGHandler::Create());
    struct Case {
        float scale;
        double brightness;
    };
    std::vector<std::uint32_t> pixelsSeen;
    for (const Case test : {Case{1, 0.2}, Case{2, 0.2}, Case{2, 0.8}}) {
        SCOPED_TRACE(testing::Message() << test.scale << " " << test.brightness);
        const display::OffscreenDisplay scaled(test.scale);
        // The source holds a reference to the loop's variable, so it must be replaced in the next
        // round or reset once the loop is over.
        SetInterfaceBrightnessSource([&] { return test.brightness; });
        auto* image = static_cast<lumoui::scrivet::RasterImage*>(icons->UpdateDocumentIcon(10010, firstWindow.get()));
        ASSERT_NE(image, nullptr);
        // The bitmap grows with the scale: 16 pixels wide at scale 1 and 32 at scale 2. The size
        // announced to the library stays 16 at both.
        EXPECT_EQ(image->GetPixels().width, static_cast<int>(16 * test.scale));
        void* shown = nullptr;
        float width = 0, height = 0;
        ASSERT_EQ(TarnDocumentGetIcon(first, &shown, &width, &height), kTarnNoError);
        EXPECT_EQ(shown, image);
        EXPECT_FLOAT_EQ(width, 16);
        EXPECT_FLOAT_EQ(height, 16);
        // The dark interface's icon is drawn light, the light interface's dark: the same pixel tells them apart.
        pixelsSeen.push_back(image->GetPixel(static_cast<int>(3.5f * test.scale), static_cast<int>(8 * test.scale)));
    }
    SetInterfaceBrightnessSource({});
    // Only the two rounds at scale 2 are compared, since both read the same pixel: 3.5 and 8 times
    // 2 give (7, 16). At scale 1 the position is truncated to (3, 8).
    EXPECT_NE(pixelsSeen[1], 0u) << "the pixel lies on the page's edge";
    EXPECT_NE(pixelsSeen[1], pixelsSeen[2]);

    // An empty list: a missing icon is expected to give null without any report.
    const ExpectedAssertions none{};
    EXPECT_EQ(icons->UpdateDocumentIcon(99999, firstWindow.get()), nullptr) << "no such icon file";
    // Starts as some non-null pointer, so that the null found afterwards must have been written by
    // the library.
    void* shown = &shown;
    ASSERT_EQ(TarnDocumentGetIcon(first, &shown, nullptr, nullptr), kTarnNoError);
    EXPECT_EQ(shown, nullptr) << "the tab shows the library's own mark again";
}

} // namespace
