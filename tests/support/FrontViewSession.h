#pragma once
// A session open on a file of its own while a view's window is in front, its interface drawn from a root node there,
// as in a layout view. Inline, so that only the test programs that already link the session and the window layer take
// it.

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

/// Opens the view's window, a window of `viewClass`, and the session. `Front` is where the test's fakes find the view:
/// its `window` and `root` are set before the session opens, and it is reset once the session has closed.
template <class Front>
class FrontViewSessionTest : public testing::Test {
protected:
    FrontViewSessionTest(Front& front, const char16_t* viewClass)
        : front_(front)
        , viewClass_(viewClass)
    {
        front_.window = OpenOwnerWindow(viewClass_, u"View");
        host_.emplace(front_.window, root_);
        front_.root = root_.get();
        session_.Open(folder_ / "Session.tydb");
    }
    ~FrontViewSessionTest() override
    {
        session_.Close();
        host_.reset();
        CloseOwnerWindow(front_.window, viewClass_);
        front_ = {};
    }

    display::OffscreenDisplay display_;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root_{new lumoui::ui::UI_RootNode()};
    std::optional<lumoui::ui::UI_WindowHost> host_;
    TempFolder folder_;
    SessionOnFile session_;

private:
    Front& front_;
    const char16_t* viewClass_;
};
