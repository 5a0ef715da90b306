/*
 * Drives the clipboard, duplicate and nudge actions of the scrap component against stub suites,
 * and checks the calls, undo steps, enabling and usage log that result. The fixture's Do and
 * Enabled enter the component, which reaches the selection and the view through the stub context
 * on the session. Stub edits run real commands on a number in a test database, so the host's own
 * undo history can be counted. The host creates most of the stubs itself, so they share one static
 * World with the tests, and the fixture clears it before and after each test.
 */
#include "plugin/tools/clipboard/ScrapComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IClipboardAllowedInDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IArrowKeyPreferences.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IClipboardTextTarget.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/IDuplicatePreferences.h"
#include "hostlib/selection/IPendingPasteItems.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubSelectionManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <memory>

#include <string>
#include <vector>

namespace {

using namespace ScrapAction;

/// The action `n` after `first`, in a group of nudges: up, down, left, right.
constexpr ActionID Nth(ActionID first, int n)
{
    // Works because the four ids of a group follow one another: Nth(kNudgeCopyFineUp, 3) is the
    // fine copy to the right.
    return static_cast<ActionID>(static_cast<int>(first) + n);
}

constexpr auto kNumberBoss = IdFromName<ClassID>("ScrapTestNumberBoss");
constexpr auto kEditCmdBoss = IdFromName<ClassID>("ScrapTestEditCmdBoss");
constexpr auto kSelectionBoss = IdFromName<ClassID>("ScrapTestSelectionBoss");

/// What the test's selection holds and what its suites were asked to do.
struct World {
    // The object that each Edit changes; the steps are counted for it, so it must lie in the
    // fixture's database.
    UIDRef number;
    bool selected = true;
    bool scrap = false;
    // Round numbers, so a nudge can be read off directly: one step up gives (100, 99).
    ZqPoint reference{100, 100};
    std::vector<std::string> calls;
    // Serves as the context's selection and as its view. Null leaves the context with neither,
    // which is not the same as an empty selection. It owns nothing; the fixture does.
    ISelectionManager* manager = nullptr;
    /// Whether the selection is text.
    bool text = false;
    bool logging = true;
    /// What the usage log took, as "category|name|value".
    std::vector<std::string> logged;
    /// What the clipboard answers when a paste gets it ready, and how often it was asked.
    ErrorCode prepared = kSuccess;
    /// The global error that getting ready leaves.
    ErrorCode preparedError = kSuccess;
    int prepares = 0;
    /// The root of the window that shows the view.
    lumoui::ui::UI_RootNode* root = nullptr;
    /// The handler's paste form after each paste: "view" or "in place".
    std::vector<std::string> forms;
    /// The arrow keys' increment that the preferences hold, in points.
    double increment = 1.0;
    /// How far the preferences set a duplicate from its original.
    ZqPoint duplicateOffset{12, 12};
    /// The items that a paste left waiting to be finished.
    std::vector<UIDRef> pending;
    /// The view at the front, and the view that the last paste inside or duplicate was given.
    const IZqUnknown* frontView = nullptr;
    const IZqUnknown* view = nullptr;
    /// Whether the selection's text holds back its edits, and whether the edit gate lets them through.
    bool heldBack = false;
    bool gateOpen = false;
};
World& Seen()
{
    // Built at the first call, so it is ready however early a stub asks for it.
    static World world;
    return world;
}

/// Changes a number in the document, as any edit of the selection would.
class EditCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        // Takes the first item of the command's list, so the list must be set before the command
        // is processed.
        const InterfacePtr<IIntegerValue> number(GetItemList().GetRef(0));
        number->Set(number->Get() + 1);
    }
    // The undo step bears this name unless the action gives its own, which is how the tests tell
    // the two apart.
    ZqString CreateName() override { return ZqString::Literal("Inner Edit"); }
};

/// Two commands, so that a step that holds both shows that the action made one of them.
ErrorCode Edit(const std::string& call)
{
    // Noted once for both commands, so the tests can expect one entry for each action.
    Seen().calls.push_back(call);
    for (int i = 0; i < 2; ++i) {
        const auto command = CmdUtils::CreateCommand(kEditCmdBoss);
        command->SetItemList(UIDList(Seen().number));
        CmdUtils::ProcessCommand(command);
    }
    return kSuccess;
}

// The enabling answers come straight from the flags in World. Clear, Cut, Paste, Duplicate and
// PasteInside go through Edit and so leave commands behind, while Copy and DeselectAll only note
// the call; a step after one of those two would be the component's own doing.
class TestScrap final : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanClear() override { return Seen().selected; }
    bool CanCopy(IClipboardController*) override { return Seen().selected; }
    bool CanCut(IClipboardController*) override { return Seen().selected; }
    bool CanPaste(IClipboardController*) override { return Seen().scrap; }
    bool CanPasteInside(IClipboardController*, const IZqUnknown*, const ZqPoint&) override
    {
        return Seen().scrap && Seen().selected;
    }
    bool CanDuplicate() override { return Seen().selected; }
    bool CanDeselectAll() override { return Seen().selected; }
    // Keeps the action disabled, yet running it still pastes with flag 1, as the tests show: the
    // answer governs the menu and not the paste.
    bool CanPasteWithoutFormatting() const override { return false; }
    bool CanPasteIntoDocument() const override { return true; }
    bool CanPasteInPlace() const override { return true; }
    bool IsPasteTargetAt(const IZqUnknown*, const ZqPoint&) const override { return false; }
    void PrepareDrop(const IZqUnknown*, const IZqUnknown*) override { }
    void BuildFlavorListForInternalize(IDataExchangeController*, std::vector<int16_t>&) const override { }

    ErrorCode Clear() override { return Edit("Clear"); }
    ErrorCode Copy(IClipboardController*) override
    {
        Seen().calls.emplace_back("Copy");
        Seen().scrap = true;
        return kSuccess;
    }
    ErrorCode Cut(IClipboardController*) override
    {
        // Leaves a scrap as Copy does, so a paste that follows in the same test finds one.
        Seen().scrap = true;
        return Edit("Cut");
    }
    ErrorCode Paste(IClipboardController*, const IZqUnknown*, int16_t flags) override
    {
        // The flag is 0 for a plain paste and for one in place, and 1 without formatting. The
        // first two therefore look alike here, and only the recorded paste form tells them apart.
        return Edit("Paste " + std::to_string(flags));
    }
    ErrorCode Duplicate(const ZqPoint& offset, const IZqUnknown* view, uint8_t select) override
    {
        Seen().view = view;
        // A floating-point number is written with six decimals and the small integer as a number,
        // so an offset of (12, 12) with 1 becomes "Duplicate 12.000000,12.000000 1".
        return Edit("Duplicate " + std::to_string(offset.x) + "," + std::to_string(offset.y) + " "
                    + std::to_string(select));
    }
    ErrorCode DeselectAll() override
    {
        Seen().calls.emplace_back("DeselectAll");
        return kSuccess;
    }
    ErrorCode PasteInside(IClipboardController*, const IZqUnknown* view, const ZqPoint& where) override
    {
        Seen().view = view;
        // This value means that no point was given, so it is tested before any coordinates are
        // written into the call.
        if (where == kNoPastePoint)
            return Edit("PasteInside");
        // The cast cuts off decimals, so the point (1020, 2040) is noted as "1020,2040".
        return Edit("PasteInside at " + std::to_string(int(where.x)) + "," + std::to_string(int(where.y)));
    }
    // This and the two below fail without noting anything, so an action that came this way would
    // show as a missing call.
    ErrorCode CopyToScrap(IDataExchangeController*) override { return kFailure; }
    ErrorCode PasteFromScrap(IDataExchangeController*, const IZqUnknown*, int16_t) override { return kFailure; }
    ErrorCode PasteFromScrapAt(IDataExchangeController*, const IZqUnknown*, const ZqPoint&) override
    {
        return kFailure;
    }
};

class TestMover final : public CZqUnknown<IReferencePointSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanShowReferencePoint(const IZqUnknown*) const override { return Seen().selected; }
    // Has to name the same point that MoveReferencePointTo accepts, or every nudge would be
    // refused.
    int32_t GetReferencePoint(const IZqUnknown*) override { return 4; }
    int32_t GetPositionCount(const IZqUnknown*) override { return 9; }
    int32_t IsLine(const IZqUnknown*) override { return 0; }
    ZqLine GetReferenceLine(const IZqUnknown*) override { return {0, 0}; }
    bool CanMoveReferencePoint(const IZqUnknown*) const override { return Seen().selected; }
    ZqPoint GetReferencePosition(const IZqUnknown*, int32_t) override { return Seen().reference; }
    int32_t MoveReferencePointTo(const IZqUnknown*, int32_t position, const ZqPoint* to, ZqPoint* moved) override
    {
        // Refused before anything is written, so a failed move leaves the position, the output and
        // the undo history as they were.
        if (position != 4 || !to)
            return kFailure;
        *moved = *to - Seen().reference;
        // Has to follow the subtraction above, which needs the old position: from (100, 100) to
        // (100, 99) the distance is (0, -1).
        Seen().reference = *to;
        return Edit("Move");
    }
    int32_t SetReferencePoint(const IZqUnknown*, int32_t) override { return kSuccess; }
};

/// A selection whose two suites are on its own boss, enabled while something is selected.
class TestManager final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    bool IsSuiteEnabled(ZqIID suite) const override
    {
        // The scrap suite is enabled even with nothing selected, since a paste needs only a scrap.
        // Moving needs a selection, and the text suite is offered under its alternate id only
        // while the selection is text.
        return suite == IScrapSuite::kIID || (Seen().selected && suite == IReferencePointSuite::kIID)
               || (Seen().text && suite == ITextSelectionSuite::kAlternateIID);
    }
    bool SelectionExists(ClassID, ExistsKind) const override { return Seen().selected; }
};

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    // The manager can stand for the view because its boss also carries the coordinates that a view
    // is asked for.
    IZqUnknown* GetContextView() const override { return Seen().manager; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        return InterfacePtr<ISelectionManager>::Retain(Seen().manager);
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    // A test sets this to null to say that no window shows the view.
    lumoui::ui::UI_RootNode* GetContextRoot() const override { return Seen().root; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

class TestUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEnabled() const override { return Seen().logging; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        // An empty name leaves two bars side by side, as in "AssetTransferCopyPaste||PasteText".
        Seen().logged.push_back(std::string(category) + "|" + std::string(name) + "|" + std::string(value));
    }
};

/// The view scrolled to (1000, 2000) at 50 %.
class TestCoordinates final : public CZqUnknown<IViewCoordinates> {
public:
    using CZqUnknown::CZqUnknown;

    ZqPoint PasteboardToWindow(ZqPoint pasteboard) const override
    {
        // Undoes the function below: (1020, 2040) on the pasteboard is (10, 20) in the window.
        return {(pasteboard.x - 1000) / 2, (pasteboard.y - 2000) / 2};
    }
    ZqPoint WindowToPasteboard(ZqPoint inWindow) const override
    {
        // The window's (10, 20) becomes 10 * 2 + 1000 = 1020 and 20 * 2 + 2000 = 2040, the point
        // that the paste at the pointer must report.
        return {inWindow.x * 2 + 1000, inWindow.y * 2 + 2000};
    }
};

class TestPasteForm final : public CZqUnknown<IHandlerPasteFlag> {
public:
    using CZqUnknown::CZqUnknown;

    bool KeepsItsOwnPlace() const override { return false; }
    // Appends instead of overwriting, so a test sees the order of the forms and also which pastes
    // set none.
    void SetPastesInView(bool inView) override { Seen().forms.emplace_back(inView ? "view" : "in place"); }
    bool PastesInView() const override { return false; }
};

/// A clipboard that only gets ready, or fails to.
class TestClipboard final : public CZqUnknown<IClipboardController> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsValid() const override { return true; }
    void SetCutting(bool) override { }
    bool IsCutting() const override { return false; }
    bool HasScrap() const override { return Seen().scrap; }
    bool NeedsInternalize() const override { return false; }
    // Finds TestPasteForm, which sits on the session's boss beside this class.
    InterfacePtr<IHandlerPasteFlag> QueryActiveHandler() override { return InterfacePtr<IHandlerPasteFlag>(this); }
    ErrorCode PrepareToPaste() override
    {
        // Counted before the outcome is known, so attempts that fail are counted too.
        ++Seen().prepares;
        // A second way to fail, apart from the returned code: the call may answer success and
        // still leave an error behind. An error that is already set is not overwritten with
        // success.
        if (Seen().preparedError != kSuccess)
            ErrorUtils::ZqSetGlobalErrorCode(Seen().preparedError);
        return Seen().prepared;
    }
    ErrorCode CopyItems(const UIDList&) override { return kFailure; }
    ErrorCode PasteInto(IDataBase*, const IZqUnknown*, UIDList&) override { return kFailure; }
    std::string GetScrap() const override { return {}; }
    void SetScrap(std::string) override { }
    ZqString GetClipboardDescription() const override { return {}; }
};

class TestArrowKeys final : public CZqUnknown<IArrowKeyPreferences> {
public:
    using CZqUnknown::CZqUnknown;

    double GetArrowKeyIncrement() const override { return Seen().increment; }
    void SetArrowKeyIncrement(double points) override { Seen().increment = points; }
};

class TestDuplicateOffset final : public CZqUnknown<IDuplicatePreferences> {
public:
    using CZqUnknown::CZqUnknown;

    ZqPoint GetDuplicateOffset() const override { return Seen().duplicateOffset; }
    void SetDuplicateOffset(const ZqPoint& offset) override { Seen().duplicateOffset = offset; }
};

class TestPending final : public CZqUnknown<IPendingPasteItems> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t Length() const override { return static_cast<int32_t>(Seen().pending.size()); }
    // Throws for an index outside the list, a negative one included, instead of reading past the
    // end.
    UIDRef GetNth(int32_t index) const override { return Seen().pending.at(static_cast<std::size_t>(index)); }
    void Append(const UIDRef& item) override { Seen().pending.push_back(item); }
    // The items behind move up by one, so whoever walks the list by index must not step past the
    // one that takes this place.
    void RemoveNth(int32_t index) override { Seen().pending.erase(Seen().pending.begin() + index); }
};

/// A page item of no layer and without children: only the finisher asks for it.
class TestHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;

    UID GetParentUID() const override { return kInvalidUID; }
    int32_t GetChildCount() const override { return 0; }
    UID GetChildUID(int32_t) const override { return kInvalidUID; }
    int32_t GetChildIndex(UID) const override { return -1; }
    void AddChild(UID, int32_t) override { }
    void RemoveChild(UID) override { }
};

/// Finishing an item edits the document, as the host's finishing would.
class TestFinisher final : public CZqUnknown<IPastedItemUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // A null item is noted under another name, so a test that expects "Finish" also shows that a
    // real item arrived.
    void FinishPastedItem(IPageItemHierarchy* item) override { (void)Edit(item ? "Finish" : "Finish nothing"); }
};

constexpr auto kPlainBoss = IdFromName<ClassID>("ScrapTestPlainBoss");
const BossClass kNumber{kNumberBoss, {kIntegerValueImpl, Implementation<TestHierarchy>()}};
// Holds the same number as kNumber but no hierarchy, which makes it the waiting item that is no
// page item.
const BossClass kPlain{kPlainBoss, {kIntegerValueImpl}};
class TestTextTarget final : public CZqUnknown<IClipboardTextTarget> {
public:
    using CZqUnknown::CZqUnknown;
    // Answers for kind 0 alone; any other kind is never held back, whatever World says.
    [[nodiscard]] bool QueryEditGate(int32_t which) const override { return which == 0 && Seen().heldBack; }
};

class TestEditGate final : public CZqUnknown<IEditGateUtility> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool LetsGatedEditsThrough() const override { return Seen().gateOpen; }
};

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return Seen().frontView; }
};

// Adds the helpers to a boss that the host already has, so the component finds them where it finds
// the host's own.
const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<TestFinisher>(), Implementation<TestFront>(), Implementation<TestEditGate>()}};
const BossClass kEditCmd{kEditCmdBoss, {Implementation<EditCmd>()}};
// One boss carries the manager, both suites, the coordinates and the text target, so each of them
// can be reached from the one manager pointer.
const BossClass kSelection{kSelectionBoss,
                           {Implementation<TestManager>(), Implementation<TestScrap>(), Implementation<TestMover>(),
                            Implementation<TestCoordinates>(), Implementation<TestTextTarget>()}};
// At namespace scope, so the session has these stubs before a fixture makes its ExecutionContext.
const AddIn kSessionContext{kSessionBoss,
                            {Implementation<TestContext>(), Implementation<TestUsageLog>(),
                             Implementation<TestClipboard>(), Implementation<TestPasteForm>(),
                             Implementation<TestArrowKeys>(), Implementation<TestPending>(),
                             Implementation<TestDuplicateOffset>()}};

class ScrapComponentTest : public testing::Test {
protected:
    ScrapComponentTest()
    {
        // Cleared first and filled afterwards; the members that World points to are already built
        // when this body runs.
        Seen() = {};
        Seen().number = number_;
        Seen().manager = manager_.get();
        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        // Stands at (100, 200) and not at the origin, so a screen point taken for a window point
        // would give a wrong place.
        window_ = CreateWindowExW(0, kClass, u"Layout", WS_OVERLAPPED, 100, 200, 400, 300, nullptr, nullptr, nullptr,
                                  nullptr);
        host_ = std::make_unique<lumoui::ui::UI_WindowHost>(window_, root_);
        Seen().root = root_.get();
    }
    ~ScrapComponentTest() override
    {
        // World lets go of its bare pointers while the objects behind them still live.
        Seen() = {};
        // The order counts: the host goes before its window, and the window before its class,
        // which Windows does not unregister while a window of it exists.
        host_.reset();
        DestroyWindow(window_);
        UnregisterClassW(kClass, nullptr);
    }

    /// The screen's point at a point of the view's window.
    POINT OnScreen(POINT inWindow) const
    {
        // Converts in place, which is fine because the point was passed by value.
        ClientToScreen(window_, &inWindow);
        return inWindow;
    }

    bool Enabled(ActionID action)
    {
        ActionStateList list;
        // Starts as disabled, so an action that the component leaves untouched never reads as
        // enabled.
        list.Add(action, IActionStateList::kDisabled);
        component_->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
        return list.GetNthActionState(0) == IActionStateList::kEnabled;
    }
    // Does not ask whether the action is enabled, so the tests can show that the component checks
    // for itself.
    void Do(ActionID action, POINT mouse = {}) { component_->DoAction(nullptr, action, mouse, nullptr); }
    [[nodiscard]] int32_t Steps() const { return history_->GetUndoStepCount(number_); }
    // Index 0 is the newest step, the one that the last action made.
    [[nodiscard]] std::string StepName() const { return history_->GetUndoStepName(0, number_).GetUTF8String(); }

    static constexpr char16_t kClass[] = u"ScrapComponentTest";
    display::OffscreenDisplay display_;
    HWND window_ = nullptr;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root_ = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
    // Declared before the members that use the host, so it is built before them and destroyed
    // after them.
    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    // Needs the database above it, since members are initialized in the order of their
    // declaration.
    UIDRef number_{dataBase_.get(), dataBase_->NewUID(kNumberBoss)};
    InterfacePtr<ISelectionManager> manager_ = CreateObject<ISelectionManager>(kSelectionBoss);
    InterfacePtr<IActionComponent> component_ = CreateObject<IActionComponent>(kScrapComponentBoss);
    InterfacePtr<IUndoHistory> history_ = FromSession<IUndoHistory>();
};

TEST_F(ScrapComponentTest, EachEditIsOneStepUnderItsNameAndCallsTheTargetAsItShould)
{
    struct Row {
        ActionID action;
        const char* call;
        /// Empty where the step keeps the name of its first command.
        const char* step;
    };
    // With the increment at 1, a copying nudge goes 1 point, a fine one 0.1 and a coarse one 10.
    // Up is negative in y and left is negative in x.
    const Row rows[] = {
        {kCut, "Cut", "Cut"},
        {kPaste, "Paste 0", "Paste"},
        {kPasteInPlace, "Paste 0", "Paste"},
        {kPasteWithoutFormatting, "Paste 1", "PasteUnformatted"},
        {kClear, "Clear", "Clear"},
        {kClearToo, "Clear", "Clear"},
        {kPasteInto, "PasteInside", "Inner Edit"},
        // The pointer's point on the screen, in the view's document: (10, 20) in the window, scrolled and zoomed.
        {kPasteIntoAtPointer, "PasteInside at 1020,2040", "Inner Edit"},
        {kDuplicate, "Duplicate 12.000000,12.000000 1", "Inner Edit"},
        {kNudgeCopyUp, "Duplicate 0.000000,-1.000000 1", "Inner Edit"},
        {Nth(kNudgeCopyFineUp, 3), "Duplicate 0.100000,0.000000 1", "Inner Edit"},
        {Nth(kNudgeCopyCoarseUp, 2), "Duplicate -10.000000,0.000000 1", "Inner Edit"},
    };
    // Set for the whole table, so that no paste row depends on a cut before it.
    Seen().scrap = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.action));
        Seen().calls.clear();
        const int32_t before = Steps();
        // The pointer goes to every action, but only the paste at the pointer may make use of it;
        // plain kPasteInto must report no point.
        Do(row.action, OnScreen(POINT{10, 20}));
        EXPECT_EQ(Seen().calls, std::vector<std::string>{row.call});
        // Steps add up over the rows, so each is measured against the count just before it. The
        // edit runs two commands, and a rise of 2 would mean that they were not joined.
        EXPECT_EQ(Steps(), before + 1);
        EXPECT_EQ(StepName(), row.step);
    }
}

TEST_F(ScrapComponentTest, PasteIntoAndDuplicateGoToTheFrontViewWhilePasteIntoAtThePointerGoesToTheContexts)
{
    // A second object of the same boss, so the recorded pointer tells the front view from the
    // context's view.
    const InterfacePtr<ISelectionManager> front = CreateObject<ISelectionManager>(kSelectionBoss);
    Seen().frontView = front.get();
    Seen().scrap = true;
    const std::pair<ActionID, const IZqUnknown*> rows[] = {
        {kPasteInto, front.get()},
        {kDuplicate, front.get()},
        // The pointer is over the context's view, so the paste lands there.
        {kPasteIntoAtPointer, Seen().manager},
    };
    for (const auto& [action, view] : rows) {
        // Cleared, so an action that never reaches the suite fails here instead of passing with
        // the view of the row before.
        Seen().view = nullptr;
        Do(action, OnScreen(POINT{10, 20}));
        EXPECT_EQ(Seen().view, view) << static_cast<int>(action);
    }
}

// Has no method to implement: its mere presence on the panel's boss lets the commands through.
class ClipboardAllowed final : public CZqUnknown<IClipboardAllowedInDialog> {
public:
    using CZqUnknown::CZqUnknown;
};
// Both dialogs derive from the same boss and differ only in that interface, so it alone can
// explain a different result.
const BossClass kHoldingDialog{IdFromName<ClassID>("ScrapTestHoldingDialogBoss"), kDialogBoss, {}};
const BossClass kAllowingDialog{
    IdFromName<ClassID>("ScrapTestAllowingDialogBoss"), kDialogBoss, {Implementation<ClipboardAllowed>()}};

TEST_F(ScrapComponentTest, AModalDialogTakesTheClipboardCommandsUnlessItsPanelLetsThemThrough)
{
    const TempFolder views;
    const auto dialogs = FromApplication<IDialogManager>();
    dialogs->SetOwnerWindow(window_);
    // Whether Copy is enabled while a modal dialog of that boss is up.
    const auto enabledWhileUp = [&](const char* boss) {
        const auto view =
            views.Write(std::string(boss) + ".view", std::string("dialog class=") + boss
                                                         + " title=\"$$$/Dialog/OK\"\n"
                                                           "  button id=ok text=\"$$$/Dialog/OK\" default\n");
        const auto dialog = dialogs->CreateNewDialogFromFile(TyFile(view));
        EXPECT_TRUE(dialog) << boss;
        // The expectation above does not end the test, so a dialog that could not be made has to
        // be left here.
        if (!dialog)
            return false;
        // Stays empty until the listener has asked. Only the first answer is kept, and the dialog
        // is closed just once.
        std::optional<bool> enabled;
        // The question has to be put while the dialog runs, hence from this listener, which must
        // also close the dialog so that the test can go on.
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            if (running && !enabled) {
                enabled = Enabled(kCopy);
                dialog->CloseDialog();
            }
        });
        dialog->Open();
        // The listener refers to locals of this lambda, so it is taken off before they go out of
        // scope.
        DialogWindow::SetRunListener({});
        return enabled.value_or(false);
    };
    EXPECT_FALSE(enabledWhileUp("ScrapTestHoldingDialogBoss"));
    EXPECT_TRUE(enabledWhileUp("ScrapTestAllowingDialogBoss"));
    EXPECT_TRUE(Enabled(kCopy)) << "once the dialog has closed";
}

TEST_F(ScrapComponentTest, TextThatHoldsBackItsEditsIsNeitherCutNorPastedNorClearedUnlessTheGateIsOpen)
{
    Seen().scrap = true;
    Seen().heldBack = true;
    // The eight actions that would change the text, each of which must be stopped before it
    // reaches the suite.
    const ActionID edits[] = {kCut,   kPaste,    kPasteInPlace, kPasteWithoutFormatting,
                              kClear, kClearToo, kPasteInto,    kPasteIntoAtPointer};
    for (const ActionID action : edits) {
        Seen().calls.clear();
        const int32_t before = Steps();
        Do(action, OnScreen(POINT{10, 20}));
        EXPECT_TRUE(Seen().calls.empty()) << static_cast<int>(action);
        EXPECT_EQ(Steps(), before) << "not even a step is begun";
    }
    // Copy and duplicate change no text, and the gate does not stop them.
    Seen().calls.clear();
    Do(kCopy);
    Do(kDuplicate);
    EXPECT_EQ(Seen().calls.size(), 2u);

    // The text still holds back its edits, so it is the open gate alone that lets each action
    // through now.
    Seen().gateOpen = true;
    for (const ActionID action : edits) {
        Seen().calls.clear();
        Do(action, OnScreen(POINT{10, 20}));
        EXPECT_EQ(Seen().calls.size(), 1u) << static_cast<int>(action);
    }
}

TEST_F(ScrapComponentTest, PasteAndPasteWithoutFormattingLandInViewWhilePasteInPlaceKeepsThePlace)
{
    Seen().scrap = true;
    for (const ActionID action : {kPaste, kPasteInPlace, kPasteWithoutFormatting, kPasteInto})
        Do(action);
    // Four pastes leave three forms: kPasteInto comes last and sets none.
    EXPECT_EQ(Seen().forms, (std::vector<std::string>{"view", "in place", "view"}))
        << "each set before its paste, and only by the pastes of the whole scrap";

    // Without a window that shows the view, the pointer has no place in it.
    Seen().calls.clear();
    Seen().root = nullptr;
    // The scrap and the selection are both still there, so only the missing root can disable the
    // action.
    EXPECT_FALSE(Enabled(kPasteIntoAtPointer));
    Do(kPasteIntoAtPointer, OnScreen(POINT{10, 20}));
    EXPECT_TRUE(Seen().calls.empty());
}

TEST_F(ScrapComponentTest, EachPasteAndOnlyAPasteIsLoggedAsTextOrNotWhileTheLogIsOn)
{
    Seen().scrap = true;
    // Of these six only the last one may be logged. kPasteInto is left out as well, since it does
    // not paste the whole scrap as such.
    for (const ActionID action : {kCut, kCopy, kClear, kPasteInto, kDuplicate, kPaste})
        Do(action);
    Seen().text = true;
    Do(kPasteWithoutFormatting);
    Seen().logging = false;
    // Pastes as usual but leaves no entry, so the list ends with the two from before.
    Do(kPasteInPlace);
    EXPECT_EQ(Seen().logged,
              (std::vector<std::string>{"AssetTransferCopyPaste||PasteNonText", "AssetTransferCopyPaste||PasteText"}));
}

TEST_F(ScrapComponentTest, ItemsThatAPasteLeftWaitingAreFinishedInItsStepAndTheMarkGoesWithIt)
{
    Seen().scrap = true;
    auto& data = TessarySessionDataManager::GetInstance();
    const UIDRef plain{dataBase_.get(), dataBase_->NewUID(kPlainBoss)};
    // One item that can be finished and one without a hierarchy; both have to leave the list, but
    // only the first can be edited.
    Seen().pending = {number_, plain};
    // A mark of 0 counts as not set. The paste finishes nothing, and yet it removes the mark.
    data.Insert(kPasteItemsPendingKey, std::int16_t{0});
    Do(kPaste);
    EXPECT_EQ(Seen().pending.size(), 2U) << "nothing is finished while the mark is not set";
    EXPECT_FALSE(data.GetValue(kPasteItemsPendingKey));

    // The list still holds both items from the first half, so only the mark has changed.
    data.Insert(kPasteItemsPendingKey, std::int16_t{1});
    const int32_t before = Steps();
    Do(kPaste);
    EXPECT_TRUE(Seen().pending.empty()) << "each item leaves the list, also one that is no page item";
    // The calls were not cleared in between, so the first entry belongs to the paste that finished
    // nothing. The single "Finish" comes after the second paste.
    EXPECT_EQ(Seen().calls, (std::vector<std::string>{"Paste 0", "Paste 0", "Finish"}));
    EXPECT_EQ(Steps(), before + 1) << "finishing is part of the paste's step";
    EXPECT_EQ(StepName(), "Paste");
    EXPECT_FALSE(data.GetValue(kPasteItemsPendingKey)) << "the mark never outlives the action";

    // Even an action that pastes nothing takes the mark away, so it cannot reach a later paste.
    data.Insert(kPasteItemsPendingKey, std::int16_t{1});
    Do(kCopy);
    EXPECT_FALSE(data.GetValue(kPasteItemsPendingKey));
}

TEST_F(ScrapComponentTest, CopyAndDeselectChangeNoDocumentAndMakeNoStep)
{
    Do(kCopy);
    Do(kDeselectAll);
    // Is accepted but does nothing: it adds neither a call nor a step.
    Do(kPasteEnabler);
    EXPECT_EQ(Seen().calls, (std::vector<std::string>{"Copy", "DeselectAll"}));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ScrapComponentTest, ArrowKeysMoveTheSelectionByTheIncrementATenthOrTenTimesIt)
{
    // Each row starts where the one before it ended: 1 up and 1 down lead back to (100, 100), and
    // so do left and right. The fine nudge down then leaves y at 100.1, and the coarse ones go 10
    // left to 90 and back to 100.
    const std::pair<ActionID, ZqPoint> moves[] = {
        {kNudgeUp, {100, 99}},
        {static_cast<ActionID>(281), {100, 100}},
        {static_cast<ActionID>(282), {99, 100}},
        {static_cast<ActionID>(283), {100, 100}},
        {Nth(kNudgeFineUp, 1), {100, 100.1}},
        {Nth(kNudgeCoarseUp, 2), {90, 100.1}},
        {Nth(kNudgeCoarseUp, 3), {100, 100.1}},
    };
    for (const auto& [action, where] : moves) {
        SCOPED_TRACE(static_cast<int>(action));
        const int32_t before = Steps();
        Do(action);
        // A tenth has no exact binary value, so the positions are compared with a tolerance.
        EXPECT_NEAR(Seen().reference.x, where.x, 1e-9);
        EXPECT_NEAR(Seen().reference.y, where.y, 1e-9);
        // The mover's edit runs two commands as well, yet a nudge must count as one step.
        EXPECT_EQ(Steps(), before + 1);
    }
}

TEST_F(ScrapComponentTest, ADuplicateIsSetAsFarFromItsOriginalAsThePreferencesSay)
{
    Seen().duplicateOffset = {5, -3};
    Do(kDuplicate);
    EXPECT_EQ(Seen().calls.back(), "Duplicate 5.000000,-3.000000 1");
}

TEST_F(ScrapComponentTest, TheIncrementIsTheContextsPreference)
{
    Seen().increment = 2.5;
    // With 2.5 a fine nudge is 0.25 and a coarse one 25, so x goes from 100 to 100.25 and y from
    // 100 to 97.5 and then to 122.5.
    const std::pair<ActionID, ZqPoint> moves[] = {
        {kNudgeUp, {100, 97.5}},
        {Nth(kNudgeFineUp, 3), {100.25, 97.5}},
        {Nth(kNudgeCoarseUp, 1), {100.25, 122.5}},
    };
    for (const auto& [action, where] : moves) {
        SCOPED_TRACE(static_cast<int>(action));
        Do(action);
        EXPECT_NEAR(Seen().reference.x, where.x, 1e-9);
        EXPECT_NEAR(Seen().reference.y, where.y, 1e-9);
    }
    Do(Nth(kNudgeCopyCoarseUp, 2));
    // Ten times 2.5 to the left, so copying nudges follow the same preference as moving ones.
    EXPECT_EQ(Seen().calls.back(), "Duplicate -25.000000,0.000000 1");
}

TEST_F(ScrapComponentTest, ANudgeBackUnderAnotherRoundingReportsTheFloatingPointEnvironmentAndStillMoves)
{
    // Made under the usual rounding and before any report is expected; it brings y to 99, where
    // the last checks still find it.
    Do(kNudgeUp);
    // Stops the test if the rounding cannot be changed, since nothing would be reported then.
    ASSERT_EQ(fesetround(FE_UPWARD), 0);
    {
        const ExpectedAssertions expected({"Unexpected floating point control word! You may see floating point "
                                           "exceptions (actual:0x0008021F expected:0x0008001F)"});
        // Goes left, so its distance is the increment negated. The nudge to the right then brings
        // x back to 100.
        Do(static_cast<ActionID>(282));
        // A nudge forward negates nothing, and so checks nothing.
        Do(static_cast<ActionID>(283));
    }
    // The rounding belongs to the thread and would outlast the test, so it is put back before the
    // positions are compared.
    fesetround(FE_TONEAREST);
    EXPECT_NEAR(Seen().reference.x, 100, 1e-9);
    EXPECT_NEAR(Seen().reference.y, 99, 1e-9);
    // Up, left and right each made their step, so the report held none of them back.
    EXPECT_EQ(Steps(), 3);
}

TEST_F(ScrapComponentTest, NothingSelectedDisablesTheEditsAndTheNudgesWhilePasteFollowsTheScrap)
{
    // First the case of a selection without a scrap: the edits are enabled and the pastes are not.
    const std::pair<ActionID, bool> selected[] = {
        {kCut, true},         {kCopy, true},
        {kPaste, false},      {kClear, true},
        {kDuplicate, true},   {kPasteInto, false},
        {kNudgeUp, true},     {kNudgeCopyUp, true},
        {kDeselectAll, true}, {kPasteWithoutFormatting, false},
    };
    for (const auto& [action, enabled] : selected)
        EXPECT_EQ(Enabled(action), enabled) << static_cast<int>(action);

    // Now the reverse, a scrap without a selection. A plain paste needs only the scrap, while
    // kPasteInto needs both and so stays disabled.
    Seen().selected = false;
    Seen().scrap = true;
    for (const ActionID action : {kCut, kCopy, kClear, kDuplicate, kPasteInto, kNudgeUp, kNudgeCopyUp, kDeselectAll})
        EXPECT_FALSE(Enabled(action)) << static_cast<int>(action);
    EXPECT_TRUE(Enabled(kPaste));
    EXPECT_TRUE(Enabled(kPasteInPlace));
    // Frames hold no formatting to drop.
    EXPECT_FALSE(Enabled(kPasteWithoutFormatting));

    // Run although it is disabled; with the mover's suite not enabled, neither the position nor
    // the history may change.
    Do(kNudgeUp);
    EXPECT_EQ(Seen().reference.y, 100);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ScrapComponentTest, WithoutASelectionEveryActionIsDisabledAndDoesNothing)
{
    // No manager at all, which goes further than an empty selection: there is no suite to ask, so
    // even a paste has nowhere to go.
    Seen().manager = nullptr;
    for (const ActionID action : {kCut, kCopy, kPaste, kClear, kDuplicate, kNudgeUp})
        EXPECT_FALSE(Enabled(action)) << static_cast<int>(action);
    // Runs the actions in spite of their state, so each must cope with the missing selection by
    // itself.
    for (const ActionID action : {kCut, kPaste, kClear, kDuplicate, kNudgeUp, kPasteInto})
        Do(action);
    EXPECT_TRUE(Seen().calls.empty());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ScrapComponentTest, AScrapThatCannotBePastedPastesNothingEvenWhenAsked)
{
    // World starts with a selection but without a scrap, so it is the scrap alone that holds these
    // back.
    for (const ActionID action : {kPaste, kPasteInPlace, kPasteWithoutFormatting, kPasteInto, kPasteIntoAtPointer})
        Do(action);
    EXPECT_TRUE(Seen().calls.empty());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ScrapComponentTest, EachPasteGetsTheClipboardReadyFirstAndOneThatCannotBeReadyPastesNothing)
{
    const ActionID pastes[] = {kPaste, kPasteInPlace, kPasteWithoutFormatting, kPasteInto, kPasteIntoAtPointer};
    Seen().scrap = true;
    for (const ActionID action : pastes)
        Do(action);
    EXPECT_EQ(Seen().prepares, 5);
    EXPECT_EQ(Seen().calls.size(), 5u);
    EXPECT_EQ(Steps(), 5);

    // Only the calls are cleared. The count of prepares and the steps run on, hence 5, 10 and 15
    // prepares but never more than 5 steps.
    Seen().calls.clear();
    Seen().prepared = kFailure;
    for (const ActionID action : pastes)
        Do(action);
    EXPECT_EQ(Seen().prepares, 10);
    EXPECT_TRUE(Seen().calls.empty());
    EXPECT_EQ(Steps(), 5);

    // Ready by its answer, but with the error it reported on the way: nothing is pasted either.
    Seen().prepared = kSuccess;
    Seen().preparedError = kFailure;
    for (const ActionID action : pastes) {
        Do(action);
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kFailure) << "left for the main loop to show";
        // Reset in each round, so the next check sees the error of its own paste and none is left
        // over after the loop.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
    EXPECT_TRUE(Seen().calls.empty());
    EXPECT_EQ(Steps(), 5);
    // Nothing else asks for it.
    for (const ActionID action : {kCopy, kCut, kClear, kDuplicate, kNudgeUp})
        Do(action);
    // Still three rounds of five pastes. The clipboard would also leave its error again if one of
    // the actions above had asked for it.
    EXPECT_EQ(Seen().prepares, 15);
}

TEST_F(ScrapComponentTest, AnActionThatIsNotItsOwnIsReported)
{
    // Two reports for the two calls below: one runs the unknown action and the other asks for its
    // state.
    const ExpectedAssertions expected({"Wrong id!", "Why am I getting called for this action?"});
    Do(static_cast<ActionID>(999));
    EXPECT_FALSE(Enabled(static_cast<ActionID>(999)));
}

} // namespace
