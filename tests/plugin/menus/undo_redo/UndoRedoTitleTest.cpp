/*
 * Checks that an undo step's name is joined to the verb with its ampersands doubled, so that it is
 * shown as written and the U of "&Undo" stays the access key.
 */
#include "hostlib/menus/MenuTitle.h"
#include "plugin/menus/undo_redo/UndoRedoDynamicMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(UndoRedoTitleTest, AStepsNameFollowsTheVerbAndItsAmpersandsMarkNoAccessKey)
{
    const struct {
        const char* step;
        std::u16string title;
        std::u16string shown;
    } steps[] = {
        {"Move", u"&Undo Move", u"Undo Move"},
        {"Find & Replace", u"&Undo Find && Replace", u"Undo Find & Replace"},
        {"", u"&Undo", u"Undo"},
    };
    // An empty step adds nothing, not even a space after the verb.
    for (const auto& each : steps) {
        const std::u16string title = UndoRedoDynamicMenu::StepTitle(u"&Undo", ZqString::Literal(each.step));
        EXPECT_EQ(title, each.title) << each.step;
        EXPECT_EQ(menutitle::Show(title).text, each.shown) << each.step;
        EXPECT_EQ(menutitle::AccessKeyOf(title), u'U') << each.step;
    }
}

} // namespace
