/*
 * Checks that clipboard text set through the Windows functions reaches the display unchanged and
 * is announced by an event, and that handles of no window are refused as listeners.
 */
#include "platform/windows/input/Clipboard.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>

TEST(Clipboard, CarriesTextThroughTheDisplayAndReportsTheChange)
{
    // With no display yet, reading answers empty text and does not fail.
    EXPECT_EQ(windows::ClipboardText(), u"");
    display::OffscreenDisplay display;
    // The emoji takes two UTF-16 units, so a surrogate pair has to survive as well.
    windows::SetClipboardText(u"Caf\xE9 \U0001F600");
    EXPECT_EQ(windows::ClipboardText(), u"Caf\xE9 \U0001F600");
    EXPECT_EQ(display.ClipboardText(), u"Caf\xE9 \U0001F600");
    const auto event = display.TakeEvent();
    ASSERT_TRUE(event);
    EXPECT_TRUE(std::holds_alternative<display::ClipboardChanged>(*event));
    windows::NotifyClipboardChanged(); // Nobody listens.
}

TEST(Clipboard, OnlyWindowsCanListen)
{
    EXPECT_FALSE(AddClipboardFormatListener(reinterpret_cast<HWND>(0x999)));
    EXPECT_FALSE(RemoveClipboardFormatListener(reinterpret_cast<HWND>(0x999)));
    EXPECT_EQ(SetClipboardViewer(reinterpret_cast<HWND>(0x999)), nullptr);
    EXPECT_EQ(GetClipboardViewer(), nullptr);
}
