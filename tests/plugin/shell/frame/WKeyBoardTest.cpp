/*
 * Checks the keyboard service's modal states for external windows, its table from languages to
 * script numbers, and what it reads from the current keyboard layout. Modal states nest, and the
 * idle task manager's modal flag shows whether one is still open. The script lookup is static, so
 * its test does without the fixture.
 */
#include "FrameFixture.h"

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/window/IKeyBoard.h"
#include "platform/windows/codepages/CodePages.h"
#include "plugin/shell/frame/WKeyBoard.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using WKeyBoardTest = FrameFixture;

TEST_F(WKeyBoardTest, GivesBackTheModalStatesInReverseOrder)
{
    const auto keyboard = Application<IKeyBoard>();
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(keyboard);
    ASSERT_TRUE(idle);
    const auto modal = [&] { return (idle->GetFlags() & IIdleTaskManager::kModalDialogUp) != 0; };

    keyboard->OpenExternalModalWindow(false);
    EXPECT_TRUE(modal());
    // This second state lies inside the first, so the first close leaves the flag set and only the
    // next one clears it.
    keyboard->OpenExternalModalWindow(true);
    keyboard->CloseExternalModalWindow();
    EXPECT_TRUE(modal());
    keyboard->CloseExternalModalWindow();
    EXPECT_FALSE(modal());

    // A close with no open state left reports this assertion and leaves the flag clear.
    const ExpectedAssertions expected{"fAcquireModalDialogAndCursorState should not be nil"};
    keyboard->CloseExternalModalWindow();
    EXPECT_FALSE(modal());
}

TEST(WKeyBoard, TellsTheScriptOfALanguage)
{
    struct Case {
        std::uint32_t primary;
        std::uint32_t sub;
        int32_t script;
    };
    // The sub-language can decide the script: 26 gives 7 with sub-language 3 but 29 with 1.
    // Languages without an entry give kNoScript.
    const Case cases[] = {
        {9, 1, 0},
        {17, 1, 1},
        {1, 1, 4},
        {25, 1, 7},
        {4, 2, 25},
        {26, 3, 7},
        {26, 1, 29},
        {44, 2, 7},
        {44, 1, 0},
        {67, 2, 7},
        {97, 1, 9},
        {76, 1, 17},
        {23, 1, IKeyBoard::kNoScript},
        {0, 0, IKeyBoard::kNoScript},
        {98, 1, IKeyBoard::kNoScript},
    };
    for (const auto& [primary, sub, script] : cases)
        EXPECT_EQ(WKeyBoard::ScriptOfLanguage(primary, sub), script) << primary << '/' << sub;
}

TEST_F(WKeyBoardTest, ReadsTheLayoutsScriptAndCodePage)
{
    int32_t script = 0;
    int32_t codePage = 0;
    Application<IKeyBoard>()->GetKeyboardScriptAndCodePage(script, codePage);
    const auto layout = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(0)));
    // The low 16 bits of the layout are its language: ten bits of primary language, then six of
    // sub-language. For 0x0409 that is 9 and 1, which gives script 0.
    EXPECT_EQ(script, WKeyBoard::ScriptOfLanguage(layout & 0x3FF, (layout & 0xFFFF) >> 10));
    EXPECT_TRUE(codePage == -1 || codePage > 0) << codePage;
}

} // namespace
