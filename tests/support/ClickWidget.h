#pragma once
// Inline, so that only the test programs that already link the dialogs and widgets take it.

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/display/InputInjector.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

/// Clicks the middle of one of the dialog's widgets, where it is on the screen at its root's scale.
inline void ClickWidget(display::InputInjector& hands, const IDialog& dialog, WidgetID widget)
{
    const auto view = dialog.GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
    ASSERT_TRUE(view) << "no widget " << static_cast<std::uint32_t>(widget);
    const ZqPoint center = view->GetFrame().GetCenter();
    const float scale = InterfacePtr<IHostedWidgetNode>(view.get())->GetNode()->GetRootNode()->GetScale();
    POINT onScreen{int(center.x * scale), int(center.y * scale)};
    ClientToScreen(dialog.GetWindow(), &onScreen);
    hands.Click({onScreen.x, onScreen.y});
}
