/*
 * Checks what the file and point queries answer for a drop of two files, for short buffers and
 * after the drop is finished.
 */
#include "platform/windows/input/DroppedFiles.h"

#include <gtest/gtest.h>

TEST(DroppedFiles, TellTheirCountPathsAndPoint)
{
    const HDROP drop = windows::CreateDrop({"/home/ann/Ma\xC3\xAEtre.tdoc", "/tmp/b.png"}, {12, 34});
    EXPECT_EQ(DragQueryFileW(drop, kDroppedFileCount, nullptr, 0), 2u);
    // Lengths count UTF-16 units without the terminator. The bytes C3 AE become one unit, so 22
    // bytes of path give 21.
    EXPECT_EQ(DragQueryFileW(drop, 0, nullptr, 0), 21u);

    WCHAR path[64];
    EXPECT_EQ(DragQueryFileW(drop, 0, path, 64), 21u);
    EXPECT_EQ(std::u16string_view(path), u"/home/ann/Ma\xEEtre.tdoc");
    EXPECT_EQ(DragQueryFileW(drop, 1, path, 64), 10u);
    EXPECT_EQ(std::u16string_view(path), u"/tmp/b.png");
    EXPECT_EQ(DragQueryFileW(drop, 2, path, 64), 0u);

    // A short buffer takes what fits, terminated.
    WCHAR shortPath[5] = {u'x', u'x', u'x', u'x', u'x'};
    EXPECT_EQ(DragQueryFileW(drop, 1, shortPath, 5), 4u);
    EXPECT_EQ(std::u16string_view(shortPath), u"/tmp");
    EXPECT_EQ(DragQueryFileW(drop, 1, shortPath, 0), 0u);

    POINT point;
    EXPECT_TRUE(DragQueryPoint(drop, &point));
    EXPECT_EQ(point, (POINT{12, 34}));

    DragFinish(drop);
    // The handle is stale after DragFinish: queries answer 0 or FALSE, and finishing once more
    // must be harmless.
    EXPECT_EQ(DragQueryFileW(drop, kDroppedFileCount, nullptr, 0), 0u);
    EXPECT_FALSE(DragQueryPoint(drop, &point));
    DragFinish(drop);
}
