/*
 * Checks the undo, redo, quit and about items that HostMenus puts into an ApplicationMenus, and
 * that they leave with it. The fixture changes an integer on a database object through commands,
 * then finds and chooses items by their visible titles or by shortcut. HostMenus gets the frame
 * and the place through callbacks, so what a test sets later is what it sees.
 */
#include "host/app/menus/HostMenus.h"
#include "host/app/startup/Version.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr auto kPlaceBoss = IdFromName<ClassID>("HostMenusTestPlaceBoss");
constexpr auto kMoveCmdBoss = IdFromName<ClassID>("HostMenusTestMoveCmdBoss");

/// Moves a place to the command's value, under the name "Move".
class MoveCmd final : public Command {
public:
    using Command::Command;

private:
    // Takes the place from the first item and the number from the command's own IIntegerValue, so
    // both must be set before processing, as the fixture's Move does.
    void Do() override { InterfacePtr<IIntegerValue>(GetItemList().GetRef(0))->Set(GetData<IIntegerValue>(this)); }
    // The name that appears after "Undo" and "Redo" in the menu titles.
    ZqString CreateName() override { return "Move"; }
};

constexpr auto kReplaceCmdBoss = IdFromName<ClassID>("HostMenusTestReplaceCmdBoss");

/// The same under a name with an ampersand in it.
class ReplaceCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override { InterfacePtr<IIntegerValue>(GetItemList().GetRef(0))->Set(GetData<IIntegerValue>(this)); }
    ZqString CreateName() override { return "Find & Replace"; }
};

const BossClass kPlace{kPlaceBoss, {kIntegerValueImpl, kSubjectImpl}};
// This integer value carries the command's data; it is a separate one from the value on the place.
const BossClass kMoveCmd{kMoveCmdBoss, {Implementation<MoveCmd>(), kIntegerValueImpl}};
const BossClass kReplaceCmd{kReplaceCmdBoss, {Implementation<ReplaceCmd>(), kIntegerValueImpl}};

class HostMenusTest : public testing::Test {
protected:
    // A failed ASSERT in here returns from this helper only, and the calling test goes on.
    void Move(int32_t to, ClassID commandClass = kMoveCmdBoss)
    {
        auto command = CmdUtils::CreateCommand(commandClass);
        command->SetItemList(UIDList(place_));
        SetData<IIntegerValue>(command, to);
        ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    }
    int32_t Place() const { return InterfacePtr<IIntegerValue>(place_)->Get(); }

    /// The item at the visible titles, as the menu bar would show it now.
    ShownMenuItem Item(std::string_view titles) { return application_.menus.FindByTitles(titles).value(); }

    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    // Made from `dataBase_`, so it has to be declared after it.
    UIDRef place_{dataBase_.get(), dataBase_->NewUID(kPlaceBoss)};
    ApplicationMenus application_;
    // Null until a test makes a window; the callback below reads it at each call.
    HWND frame_ = nullptr;
    // Declared last, so it is destroyed before the menus and the place it refers to. It is
    // optional so that a test can end it early while `application_` lives on.
    std::optional<HostMenus> menus_{std::in_place, application_, [this] { return frame_; }, [this] { return place_; }};
};

TEST_F(HostMenusTest, UndoAndRedoAreNamedAfterTheStepTheyTakeAndDisabledWithoutOne)
{
    // Items are found by the title as seen, "Undo", while the stored title keeps the "&" that
    // marks the access key.
    EXPECT_EQ(Item("Edit > Undo").title, u"&Undo");
    EXPECT_FALSE(Item("Edit > Undo").enabled);
    EXPECT_FALSE(Item("Edit > Redo").enabled);

    Move(5);
    EXPECT_EQ(Item("Edit > Undo Move").title, u"&Undo Move");
    EXPECT_TRUE(Item("Edit > Undo Move").enabled);

    // Undoing takes the place from 5 back to its initial 0 and moves the step over: nothing is
    // left to undo, and Redo now bears its name.
    ASSERT_TRUE(application_.shortcuts.PerformShortcut(*KeyChord::Parse("Ctrl+Z")));
    EXPECT_EQ(Place(), 0);
    EXPECT_FALSE(Item("Edit > Undo").enabled);
    EXPECT_EQ(Item("Edit > Redo Move").title, u"&Redo Move");

    ASSERT_EQ(application_.menus.ChooseByTitles("Edit > Redo Move"), kSuccess);
    EXPECT_EQ(Place(), 5);
    EXPECT_FALSE(Item("Edit > Redo").enabled);
}

TEST_F(HostMenusTest, AStepsAmpersandIsShownAsItStandsAndMarksNoAccessKey)
{
    Move(5, kReplaceCmdBoss);
    // In a menu title "&" marks the access key and "&&" shows one ampersand. The step's own
    // ampersand is therefore doubled, while the one before "Undo" stays single.
    EXPECT_EQ(Item("Edit > Undo Find & Replace").title, u"&Undo Find && Replace");
}

TEST_F(HostMenusTest, QuitClosesTheFrameAsTheUserWould)
{
    const display::OffscreenDisplay display(1);
    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = u"HostMenusTestFrame"};
    RegisterClassW(&windowClass);
    frame_ = CreateWindowExW(0, windowClass.lpszClassName, u"Frame", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_TRUE(frame_);

    ASSERT_TRUE(application_.shortcuts.PerformShortcut(*KeyChord::Parse("Ctrl+Q")));
    MSG message{};
    // The close request must be posted: a sent message would go straight to the window procedure
    // and not come out of this call. The message is taken but not dispatched, so the frame still
    // exists and is destroyed by hand.
    ASSERT_TRUE(PeekMessageW(&message, frame_, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_CLOSE));
    DestroyWindow(frame_);
}

TEST_F(HostMenusTest, AboutTessaryShowsTheNameAndVersionAsVersionPrintsThem)
{
    std::vector<std::string> shown;
    // The presenter stands in for a real dialog and holds a reference to `shown`, so the earlier
    // one must be put back before `shown` goes out of scope.
    const auto earlier = CAlert::SetDialogPresenter([&shown](const CAlert::Request& request) {
        shown.push_back(request.message.GetUTF8String());
        return CAlert::Answer{};
    });
    // An EXPECT, so that the earlier presenter is restored even when choosing fails.
    EXPECT_EQ(application_.menus.Choose(Item("Help > About Tessary")), kSuccess);
    CAlert::SetDialogPresenter(earlier);
    // Comparing the whole list also proves that exactly one alert was shown.
    EXPECT_EQ(shown, std::vector<std::string>{std::string("tessary ") + kTessaryVersion});
}

TEST_F(HostMenusTest, ItsActionsShortcutsAndItemsGoWithIt)
{
    menus_.reset();
    EXPECT_FALSE(application_.actions.IsRegistered(HostMenus::kQuitAction));
    EXPECT_FALSE(application_.actions.IsRegistered(HostMenus::kAboutAction));
    EXPECT_FALSE(application_.shortcuts.FindAction(*KeyChord::Parse("Ctrl+Z")));
    // HostMenus was the only one to add items here, so the whole menu bar is empty without it.
    EXPECT_TRUE(application_.menus.ListMenuBar().empty());
}

} // namespace
