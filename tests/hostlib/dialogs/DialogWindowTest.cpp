#include "hostlib/dialogs/DialogWindow.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/Box.h"
#include "platform/lumo/controls/Button.h"
#include "platform/lumo/controls/TextField.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/PumpMessages.h"

#include <gtest/gtest.h>

namespace {

using display::Key;
using namespace lumoui;
using namespace lumoui::controls;

TEST(DialogWindowTest, AModelessDialogLeavesItsOwnerWorkingAndEndsByItsKeys)
{
    display::OffscreenDisplay display;
    display::InputInjector hands(display);
    constexpr char16_t kClass[] = u"ModelessOwner";
    HWND owner = OpenOwnerWindow(kClass, u"Document");

    auto root = MakeRef<ui::UI_RootNode>();
    auto column = MakeRef<Column>();
    column->AddChild(MakeRef<TextField>());
    auto cancel = MakeRef<Button>(u"Close");
    auto apply = MakeRef<Button>(u"Apply");
    column->AddChild(cancel);
    column->AddChild(apply);
    root->AddChild(column);

    std::vector<int32_t> ends;
    {
        DialogWindow dialog(owner, u"Find", root, DialogWindow::Mode::kModeless);
        dialog.SetDefaultButton(apply.get());
        dialog.SetCancelButton(cancel.get());
        apply->SetOnActivate([&] { dialog.EndModal(1); });
        cancel->SetOnActivate([&] { dialog.EndModal(2); });
        dialog.SetOnEnd([&](int32_t result) { ends.push_back(result); });
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(dialog.RunModal(), 0);

        hands.PressChord({Key::Enter});
        hands.PressChord({Key::Escape});
        PumpMessages(display);
    }
    EXPECT_EQ(ends, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(IsWindowEnabled(owner));
    CloseOwnerWindow(owner, kClass);
}

} // namespace
