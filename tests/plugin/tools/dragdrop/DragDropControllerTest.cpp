#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dataexchange/CDragDropTarget.h"
#include "hostlib/dataexchange/IDDTargetRegistrar.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDragDropSource.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/IdleHook.h"
#include "plugin/shell/frame/WWindow.h"
#include "plugin/tools/dragdrop/Lm_DDTargetRegistrar.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

/// What happened, in order, across the windows, the source and the controller's subject.
std::vector<std::string> events;

class TestWindow final : public WWindow {
public:
    using WWindow::WWindow;
};

/// Takes page items, as a copy or a move; `fail` makes it refuse the drop with an error.
class PageTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;
    static inline bool fail = false;

protected:
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator& items, IDragDropSource*,
                                              IDragDropController*) override
    {
        if (items.AllItemsHaveFlavor(kURLExternalFlavor))
            return {{1, kURLExternalFlavor, 0, 1}, DragDrop::kCopyAction};
        if (!items.AllItemsHaveFlavor(kPageItemFlavor))
            return DragDrop::kWontAcceptTargetResponse;
        return {{1, kPageItemFlavor, 0, 1}, DragDrop::kCopyAction | DragDrop::kMoveAction};
    }
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DropCommand command) override
    {
        events.push_back(Name() + (command == kMoveWithinSameData ? " moves within" : " inserts"));
        const auto* item = controller->GetDropItem(7);
        if (!item || item->GetExternalData(kPageItemFlavor) != "frame 1") {
            events.push_back(Name() + " finds no data");
            return kFailure;
        }
        if (fail) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return kFailure;
        }
        return kSuccess;
    }
    void DoDragEnter() override { events.push_back(Name() + " enter"); }
    void DoDragLeave() override { events.push_back(Name() + " leave"); }

private:
    [[nodiscard]] std::string Name() const { return InterfacePtr<IWindow>(this)->GetTitle().GetUTF8String(); }
};

/// The selection of a window as a drag source: one item of page-item data.
class PageSource final : public CZqUnknown<IDragDropSource> {
public:
    using CZqUnknown::CZqUnknown;
    static inline bool canStart = true;
    static inline bool addsContent = true;
    static inline ErrorCode completion = kSuccess;

    bool CanStartDrag(IEvent*) override { return canStart; }
    void GetDragCursor(CursorSpec&, int32_t, bool) override { }
    bool AddDragContent(IDragDropController* controller) override
    {
        if (!addsContent)
            return false;
        controller->AddDragItem(7)->SetExternalData(kPageItemFlavor, "frame 1");
        return true;
    }
    ErrorCode CompleteMoveAtSource(IDragDropController*) override
    {
        events.push_back("source gives up the items");
        return completion;
    }
};

class DragMessages final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID, void*) override
    {
        events.push_back(std::to_string(static_cast<std::uint32_t>(change)));
    }
};

constexpr auto kWindowBoss = IdFromName<ClassID>("TestDropWindowBoss");
const BossClass kWindowClass{kWindowBoss,
                             {Implementation<TestWindow>(), Implementation<PageTarget>(), Implementation<PageSource>(),
                              Implementation<Lm_DDTargetRegistrar>()}};
constexpr auto kObserverBoss = IdFromName<ClassID>("TestDragMessagesBoss");
const BossClass kObserverClass{kObserverBoss, {Implementation<DragMessages>()}};

class DragDropControllerTest : public testing::Test {
protected:
    DragDropControllerTest()
    {
        events.clear();
        PageTarget::fail = false;
        PageSource::canStart = true;
        PageSource::addsContent = true;
        PageSource::completion = kSuccess;
        Open(left, leftWindow, u"left", 0);
        Open(right, rightWindow, u"right", 500);
        subject->AttachObserver(observer.get(), IDragDropController::kIID);
        hands.MoveMouse({100, 100});
        hands.PressButton();
        windows::DispatchPendingMessages();
    }
    ~DragDropControllerTest() override
    {
        subject->DetachObserver(observer.get(), IDragDropController::kIID);
        for (const auto& window : {left, right})
            InterfacePtr<IDDTargetRegistrar>(window)->UnregisterAsTarget();
        CloseOwnerWindow(leftWindow, u"TestDropLeft");
        CloseOwnerWindow(rightWindow, u"TestDropRight");
    }

    void Open(const InterfacePtr<IWindow>& window, HWND& handle, const char16_t* title, int x)
    {
        handle = OpenOwnerWindow(title[0] == u'l' ? u"TestDropLeft" : u"TestDropRight", title);
        MoveWindow(handle, x, 0, 400, 300, TRUE);
        static_cast<TestWindow*>(window.get())->SetSysWindow(handle);
        window->SetTitle(ZqString::Literal(std::u16string_view(title)));
        InterfacePtr<IDDTargetRegistrar>(window)->RegisterAsTarget();
    }

    /// Starts a drag from the left window's selection and plays the steps, one each time the drag waits for input.
    bool Drag(std::deque<std::function<void()>> steps)
    {
        const windows::IdleHook hook([&](auto) {
            if (steps.empty())
                return windows::IdleHook::Answer::Block;
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
            return windows::IdleHook::Answer::LookAgain;
        });
        return controller->StartDrag(InterfacePtr<IDragDropSource>(left).get(), nullptr, 3);
    }

    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    ExecutionContext context;
    InterfacePtr<IWindow> left = CreateObject<IWindow>(kWindowBoss);
    InterfacePtr<IWindow> right = CreateObject<IWindow>(kWindowBoss);
    HWND leftWindow = nullptr;
    HWND rightWindow = nullptr;
    InterfacePtr<IDragDropController> controller = FromSession<IDragDropController>();
    InterfacePtr<ISubject> subject{controller};
    InterfacePtr<IObserver> observer = CreateObject<IObserver>(kObserverBoss);
};

using Strings = std::vector<std::string>;

TEST_F(DragDropControllerTest, AMoveToAnotherWindowTakesTheItemsFromTheSourceAndInsertsThemThere)
{
    ASSERT_TRUE(controller);
    const bool dropped = Drag({
        [&] {
            hands.MoveMouse({150, 120});
        },
        [&] {
            hands.MoveMouse({700, 150});
        },
        [&] { hands.ReleaseButton(); },
    });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(events, (Strings{"30154", "30152", "left enter", "left leave", "right enter", "source gives up the items",
                               "right inserts", "right leave", "30153", "30155"}));
    EXPECT_FALSE(controller->IsDragInProgress());
    EXPECT_EQ(controller->GetDropItem(7), nullptr) << "the items go with the drag";
}

TEST_F(DragDropControllerTest, CtrlAtTheStartCopiesAndADropOnTheSourceMovesWithinIt)
{
    hands.PressKey(display::Key::Control);
    windows::DispatchPendingMessages();
    EXPECT_TRUE(Drag({[&] { hands.MoveMouse({700, 150}); }, [&] { hands.ReleaseButton(); }}));
    hands.ReleaseKey(display::Key::Control);
    EXPECT_EQ(std::ranges::count(events, "source gives up the items"), 0) << "a copy leaves the source alone";
    EXPECT_EQ(std::ranges::count(events, "right inserts"), 1);

    events.clear();
    hands.MoveMouse({100, 100});
    hands.PressButton();
    windows::DispatchPendingMessages();
    EXPECT_TRUE(Drag({[&] { hands.MoveMouse({120, 110}); }, [&] { hands.ReleaseButton(); }}));
    EXPECT_EQ(std::ranges::count(events, "left moves within"), 1);
    EXPECT_EQ(std::ranges::count(events, "source gives up the items"), 0);
}

TEST_F(DragDropControllerTest, EscapeAndFailuresDropNothing)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> end;
        Strings absent;
    } cases[] = {
        {"Escape",
         [] {},
         [&] { hands.PressKey(display::Key::Escape); },
         {"source gives up the items", "right inserts"}},
        {"a source that cannot let go",
         [] { PageSource::completion = kFailure; },
         [&] { hands.ReleaseButton(); },
         {"right inserts"}},
        {"a target that fails", [] { PageTarget::fail = true; }, [&] { hands.ReleaseButton(); }, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        c.setUp();
        hands.MoveMouse({100, 100});
        hands.PressButton();
        windows::DispatchPendingMessages();
        EXPECT_FALSE(Drag({[&] { hands.MoveMouse({700, 150}); }, c.end})) << c.what;
        for (const auto& absent : c.absent)
            EXPECT_EQ(std::ranges::count(events, absent), 0) << c.what << ": " << absent;
        EXPECT_EQ(events.front(), "30154") << c.what;
        EXPECT_EQ(events.back(), "30155") << c.what;
        EXPECT_FALSE(controller->IsDragInProgress()) << c.what;
        hands.ReleaseButton();
        PageSource::completion = kSuccess;
        PageTarget::fail = false;
        ErrorUtils::TakeGlobalError();
    }
}

TEST_F(DragDropControllerTest, ASourceThatRefusesStartsNothingAndOneWithoutContentOnlyOpensAndCloses)
{
    PageSource::canStart = false;
    EXPECT_FALSE(Drag({}));
    EXPECT_EQ(events, Strings{});

    PageSource::canStart = true;
    PageSource::addsContent = false;
    EXPECT_FALSE(Drag({}));
    EXPECT_EQ(events, (Strings{"30154", "30155"}));
}

TEST_F(DragDropControllerTest, DataFromAnotherProgramIsTrackedUnlessItIsThePaletteLibrarysOrDragsAreDisabled)
{
    const struct {
        const char* what;
        std::vector<PMFlavor> flavors;
        bool disabled;
        DWORD effect;
        Strings events;
    } cases[] = {
        {"page items",
         {kPageItemFlavor},
         false,
         DROPEFFECT_COPY | DROPEFFECT_MOVE,
         {"30154", "30152", "right enter", "right leave", "30153", "30155"}},
        {"a web address, which is also offered as a link",
         {kURLExternalFlavor},
         false,
         DROPEFFECT_COPY | DROPEFFECT_LINK,
         {"30154", "30152", "right enter", "right leave", "30153", "30155"}},
        {"the palette library's own", {kPageItemFlavor, kTARNExternalFlavor}, false, DROPEFFECT_NONE, {}},
        {"while drags are disabled", {kPageItemFlavor}, true, DROPEFFECT_NONE, {}},
    };
    IDropTarget* target = windows::RegisteredDropTarget(rightWindow);
    ASSERT_TRUE(target);
    for (const auto& c : cases) {
        events.clear();
        auto* data = new windows::MemoryDataObject;
        for (const PMFlavor flavor : c.flavors)
            data->SetBytes(ClipboardFormatOf(flavor), "frame 1");
        if (c.disabled)
            controller->DisableDragDrop(true);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
        target->DragEnter(data, MK_LBUTTON, {700, 150}, &effect);
        EXPECT_EQ(effect, c.effect) << c.what;
        EXPECT_EQ(controller->IsDragInProgress(), !c.events.empty()) << c.what;
        target->DragLeave();
        if (c.disabled)
            controller->DisableDragDrop(false);
        data->Release();
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_FALSE(controller->IsDragInProgress()) << c.what;
    }
}

TEST_F(DragDropControllerTest, TheRegistrarRegistersOnceAndMustBeUnregistered)
{
    const InterfacePtr<IDDTargetRegistrar> registrar(left);
    EXPECT_TRUE(registrar->IsRegistered());
    {
        const ExpectedAssertions expected{"Lm_DDTargetRegistrar::RegisterAsTarget  - already registered"};
        registrar->RegisterAsTarget();
    }
    registrar->UnregisterAsTarget();
    EXPECT_FALSE(registrar->IsRegistered());
    EXPECT_EQ(RevokeDragDrop(leftWindow), DRAGDROP_E_NOTREGISTERED);
}

} // namespace
