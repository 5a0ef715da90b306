/*
 * Checks the touch workspace's helpers: when the workspace is offered, what its first start and
 * its events log, and how a document's title is made. It then checks the idle task that keeps the
 * tool bar's undo and redo buttons current. Inputs that normally come from the machine or the host
 * are replaced: firmware files by a temporary folder, the front document by a global pointer.
 * Locale, cookie, firmware folder and front document are shared by the whole process, so each is
 * put back or cleared when its test or case ends.
 */
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "platform/windows/system/Registry.h"
#include "plugin/touch/TY_UI_TouchToolBoxItem.h"
#include "plugin/touch/TyTouchToolBarView.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"
#include "tests/support/IdleRunAllocations.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the test says of the firmware, in files as the kernel keeps them.
class Firmware {
public:
    // From here on the device names are read from this object's own empty folder, so a file that
    // the test does not write is missing.
    Firmware() { SetFirmwareDescriptionFolder(folder_.Path()); }
    // Puts the kernel's folder back. The body runs before folder_ is destroyed, so the path never
    // points to a folder that is already gone.
    ~Firmware() { SetFirmwareDescriptionFolder("/sys/class/dmi/id"); }
    // A copy would reset the path in its destructor while the first object is still in use.
    Firmware(const Firmware&) = delete;
    Firmware& operator=(const Firmware&) = delete;

    // The stream is a temporary that closes at the end of the statement, so the text is fully
    // written when the caller goes on to read it.
    void Write(const char* file, const std::string& text) const { std::ofstream(folder_.Path() / file) << text; }

private:
    TempFolder folder_;
};

class TouchWSUtilsTest : public TouchWorkspaceTest {
protected:
    // Tests of this fixture start on a machine with a touch screen; those that need none turn it
    // off themselves.
    TouchWSUtilsTest()
    {
        lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
            lumoui::touch::TouchInputManager::kTouchScreen, true);
    }
    // Undoes the locale and cookie changes even when a test ends early on a failed assertion.
    ~TouchWSUtilsTest() override
    {
        WLocaleSetting::SetLocale(locale_);
        CookiesManager::GetInstance()->SetCookiePresent(15, false);
    }

    // Read when the fixture is built, before a test body can change the locale.
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
};

TEST_F(TouchWSUtilsTest, TheTouchWorkspaceIsOfferedByTheLayoutProductOnATouchMachineOrByItsCookie)
{
    // With a touch screen, feature sets 0x0100 and 0xFF00 are offered the workspace and 0x0200 is
    // not. Without one 0x0100 loses it, while the cookie is enough alone, as the last case shows
    // with 0x0200 and no screen.
    const struct {
        std::uint16_t featureSet;
        bool touchScreen;
        bool cookie;
        bool offered;
    } cases[] = {
        {0x0100, true, false, true},   {0xFF00, true, false, true}, {0x0200, true, false, false},
        {0x0100, false, false, false}, {0x0200, false, true, true},
    };
    // Each case sets all three inputs, so nothing carries over from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.featureSet);
        WLocaleSetting::SetLocale({c.featureSet, UILanguage::kEnglishUS});
        lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
            lumoui::touch::TouchInputManager::kTouchScreen, c.touchScreen);
        CookiesManager::GetInstance()->SetCookiePresent(15, c.cookie);
        EXPECT_EQ(Touch().IsTouchWorkspaceRelevant(), c.offered);
    }
}

TEST_F(TouchWSUtilsTest, ItsFirstStartLogsTheDeviceAsTheFirmwareNamesIt)
{
    // Maker and Slate 3 are joined by a space and lose their line ends. A missing part leaves no
    // stray space, and with both missing the second event is not logged at all. A manufacturer of
    // 300 characters is dropped whole, not cut short, and the product still counts.
    const struct {
        const char* what;
        std::optional<std::string> manufacturer;
        std::optional<std::string> product;
        std::vector<std::string> logged;
    } cases[] = {
        {"both", "Maker\n", "Slate 3\n", {"TWS/TWSEnabled/TWSEnabled", "TWS/TWSEnabled/Maker Slate 3"}},
        {"the product alone", std::nullopt, "Slate 3", {"TWS/TWSEnabled/TWSEnabled", "TWS/TWSEnabled/Slate 3"}},
        {"neither", std::nullopt, std::nullopt, {"TWS/TWSEnabled/TWSEnabled"}},
        {"a name longer than a value holds",
         std::string(300, 'M'),
         "Slate",
         {"TWS/TWSEnabled/TWSEnabled", "TWS/TWSEnabled/Slate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each pass, so a file written for one case is gone in the next.
        const Firmware firmware;
        // No value means that the file is not written at all, which is a different case from an
        // empty file.
        if (c.manufacturer)
            firmware.Write("sys_vendor", *c.manufacturer);
        if (c.product)
            firmware.Write("product_name", *c.product);
        NotedUsage::events.clear();
        Touch().LogTouchEnabled();
        EXPECT_EQ(NotedUsage::events, c.logged);
    }
}

TEST_F(TouchWSUtilsTest, NothingIsLoggedWhereTheTouchWorkspaceIsNotOffered)
{
    lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
        lumoui::touch::TouchInputManager::kTouchScreen, false);
    // Only this call asks whether the workspace is offered. LogTouchEvent does not, so its event
    // is the single one in the list.
    Touch().LogTouchEnabled();
    Touch().LogTouchEvent("TWSCommand", "DocSave");
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSCommand/DocSave"));
}

/// A document whose name and modified state the test sets.
class TitledDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetName() const override { return name; }
    void SetName(const ZqString& newName) override { name = newName; }
    [[nodiscard]] bool IsModified() const override { return modified; }

    ZqString name;
    bool modified = false;
};

const auto kTitledDocumentBoss = IdFromName<ClassID>("TouchWSUtilsTestDocumentBoss");
const BossClass kTitledDocument{kTitledDocumentBoss, {Implementation<TitledDocument>(IDocument::kIID)}};

TEST_F(TouchWSUtilsTest, ADocumentsTitleKeepsItsNameTranslatableOnlyWhereATableTranslatesIt)
{
    // Here title is the string as stored, translatable whether it is still a key, and shown what
    // it reads after translation.
    struct Case {
        ZqString name;
        bool modified;
        std::u16string title;
        bool translatable;
        std::u16string shown;
    };
    // A key stays a key only if the table knows it and nothing is added to it: TouchDefWSName is
    // kept and shows as Touch. The key Poster has no translation and becomes plain text. When the
    // document is modified the name is translated first and the star added, giving the plain text
    // Touch*.
    const Case cases[] = {
        {ZqString::Literal("Poster"), false, u"Poster", false, u"Poster"},
        {ZqString::Key("Poster"), false, u"Poster", false, u"Poster"},
        {ZqString::Key("TouchDefWSName"), false, u"TouchDefWSName", true, u"Touch"},
        // The star follows the name as it shows.
        {ZqString::Literal("Poster"), true, u"Poster*", false, u"Poster*"},
        {ZqString::Key("TouchDefWSName"), true, u"Touch*", false, u"Touch*"},
    };
    const auto document = CreateObject<IDocument>(kTitledDocumentBoss);
    // One document serves all the cases. The cast gives access to its fields and holds because the
    // boss has only TitledDocument for this interface.
    auto& titled = *static_cast<TitledDocument*>(document.get());
    for (const Case& c : cases) {
        titled.name = c.name;
        titled.modified = c.modified;
        // Filled beforehand to show that the call replaces the string and does not add to it.
        ZqString title = ZqString::Literal("left over");
        Touch().GetDocumentTitle(title, document.get(), false);
        EXPECT_EQ(title.GetWideString(), c.title) << c.name.GetUTF8String() << ' ' << c.modified;
        EXPECT_EQ(title.IsTranslatable(), c.translatable) << c.name.GetUTF8String() << ' ' << c.modified;
        EXPECT_EQ(title.Translated().GetWideString(), c.shown) << c.name.GetUTF8String() << ' ' << c.modified;
    }
}

/// The front document: a counter that a command sets, so that its database has a history.
const IZqUnknown* gFrontDocument = nullptr;

// Answers for the front document from the global pointer, which is null until a test sets it; null
// stands for no document open.
class TestFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override { return nullptr; }
    const IZqUnknown* GetFrontDocument() const override { return gFrontDocument; }
};

class SetCounterCmd final : public Command {
public:
    using Command::Command;

private:
    // The first item of the command's list is the target, and the new value comes from the
    // command's own IIntegerValue. That is why the command's boss needs an integer value as well
    // as the counter's.
    void Do() override { InterfacePtr<IIntegerValue>(GetItemList().GetRef(0))->Set(GetData<IIntegerValue>(this)); }
    ZqString CreateName() override { return ZqString::Literal("Set"); }
};

constexpr auto kCounterBoss = IdFromName<ClassID>("TouchTestCounterBoss");
constexpr auto kSetCounterCmdBoss = IdFromName<ClassID>("TouchTestSetCounterCmdBoss");
const BossClass kCounter{kCounterBoss, {kIntegerValueImpl}};
const BossClass kSetCounterCmd{kSetCounterCmdBoss, {Implementation<SetCounterCmd>(), kIntegerValueImpl}};
// Joins the utilities boss for the whole test program, so tests that leave the pointer null run
// without a front document.
const AddIn kTestFront{kUtilsBoss, {Implementation<TestFrontDocument>()}};

class TyTouchIdleTaskTest : public TouchWorkspaceTest {
protected:
    // The pointer refers to an object that a test holds and does not own it, so it is cleared here
    // and the next test starts with no document.
    ~TyTouchIdleTaskTest() override { gFrontDocument = nullptr; }
};

TEST_F(TyTouchIdleTaskTest, EachRunGivesTheToolBarTheFrontDocumentsUndoAndRedoEveryHalfSecond)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    const auto task = FromSession<IIdleTask>(kTyTouchIdleTaskIID);
    ASSERT_TRUE(task);
    EXPECT_STREQ(task->TaskName(), "TyTouchIdleTask");
    TyTouchToolBarView* toolBar = TyTouchFrontisController::GetToolBarView();
    ASSERT_NE(toolBar, nullptr);
    // Item 0 is the undo button and item 1 the redo button, as the expected pairs below show.
    ASSERT_NE(toolBar->GetEditItem(0), nullptr);
    ASSERT_NE(toolBar->GetEditItem(1), nullptr);
    const auto dataBase = DBUtils::CreateDataBase({"TOUCHDOC"});
    const UIDRef counter{dataBase.get(), dataBase->NewUID(kCounterBoss)};
    const InterfacePtr<IIntegerValue> document(counter);
    const auto history = FromSession<IUndoHistory>();
    // Runs the task once and returns the states of undo and redo, in that order. The 500 is the
    // wait in milliseconds that the task asks for before its next run.
    const auto run = [&] {
        EXPECT_EQ(task->RunTask(0, {}), 500u);
        return std::pair{toolBar->GetEditItem(0)->IsEnabled(), toolBar->GetEditItem(1)->IsEnabled()};
    };

    EXPECT_EQ(run(), std::pair(false, false)) << "no document";
    // A document without history gives the same pair as no document at all.
    gFrontDocument = document.get();
    EXPECT_EQ(run(), std::pair(false, false)) << "nothing done yet";
    // The command goes through the command processor, which records the step in the history of the
    // counter's database. Setting the counter directly would leave nothing to undo.
    const auto command = CmdUtils::CreateCommand(kSetCounterCmdBoss);
    command->SetItemList(UIDList(counter));
    SetData<IIntegerValue>(command, 7);
    ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    EXPECT_EQ(run(), std::pair(true, false)) << "one step done";
    history->Undo(1, counter);
    EXPECT_EQ(run(), std::pair(false, true)) << "that step undone";

    // While the classic workspace shows, the hidden touch buttons are kept current all the same.
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    // The redo makes undo available again and uses up the only redo step, so the pair turns from
    // false and true to true and false. The buttons follow although their views are hidden.
    history->Redo(1, counter);
    EXPECT_EQ(run(), std::pair(true, false));
}

// An unmeasured run comes before each count, so that the buttons already hold the right states and
// the counted runs find nothing to change.
TEST_F(TyTouchIdleTaskTest, ARunThatFindsTheStatesAsTheyWereAllocatesNothing)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    const auto task = FromSession<IIdleTask>(kTyTouchIdleTaskIID);
    ASSERT_TRUE(task);
    const auto dataBase = DBUtils::CreateDataBase({"TOUCHDOC"});
    const UIDRef counter{dataBase.get(), dataBase->NewUID(kCounterBoss)};
    const InterfacePtr<IIntegerValue> document(counter);

    (void)task->RunTask(0, {});
    EXPECT_EQ(AllocationsOfIdleRuns(*task), 0u) << "no document";

    gFrontDocument = document.get();
    const auto command = CmdUtils::CreateCommand(kSetCounterCmdBoss);
    command->SetItemList(UIDList(counter));
    SetData<IIntegerValue>(command, 7);
    // Leaves one step to undo, so the next run has to enable the undo button. That change belongs
    // to the unmeasured run and not to the count.
    ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    (void)task->RunTask(0, {});
    // Makes sure that the task did see the document; otherwise the count below would only repeat
    // the case without one.
    ASSERT_TRUE(TyTouchFrontisController::GetToolBarView()->GetEditItem(0)->IsEnabled());
    EXPECT_EQ(AllocationsOfIdleRuns(*task), 0u) << "a document with a step to undo";
}

} // namespace
