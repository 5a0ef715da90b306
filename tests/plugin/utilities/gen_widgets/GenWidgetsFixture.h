#pragma once

// A context bar in a window of an offscreen screen, with the host's services that the generative widgets ask: the
// interface colours, the generative service, the text source and fit, the extension controller and the dialogs.

#include "hostlib/database/UIDList.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/popups/PopupModalDialog.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/core/Types.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

/// What the test's services were told and what they answer.
class IDataBase;

struct GenWidgetServices {
    /// The theme's own interface colours, for pictures, in place of the test's telling ones.
    bool themeColors = false;
    uint32_t textToCopyState = 0;
    /// Whether the view in front has text selected.
    bool textSelected = false;
    /// Where the selected text lives, made when it is first asked for.
    std::shared_ptr<IDataBase> textDocument;
    std::vector<TySDMEvent> events;
    /// The page items that show each variation, and the variations deleted, with the items and the placed flag they
    /// were deleted with.
    UIDList placedBy;
    struct Deletion {
        std::string uri;
        UIDList items;
        bool placed = false;
        friend bool operator==(const Deletion&, const Deletion&) = default;
        friend void PrintTo(const Deletion& deletion, std::ostream* out)
        {
            *out << deletion.uri << " with " << deletion.items.Length() << " items, placed " << deletion.placed;
        }
    };
    std::vector<Deletion> deletions;
    std::string sourceText;
    int fits = 0;
    struct Command {
        std::string extension;
        std::string command;
        std::optional<std::string> payload;
    };
    std::vector<Command> commands;
    /// Commands by name only, in order.
    [[nodiscard]] std::vector<std::string> CommandNames() const;

    [[nodiscard]] static GenWidgetServices& Get();
};

/// Each interface colour is drawn in a colour of its own, so that a pixel tells which number a widget asked for.
[[nodiscard]] uint32_t TestInterfaceColor(int32_t number);

class GenWidgetsTest : public testing::Test {
protected:
    explicit GenWidgetsTest(double scale = 1);
    ~GenWidgetsTest() override;

    /// Puts the widget of a view of the generative widgets in the bar, beside a prompt box and its submit button, and
    /// places the bar's window with its client area's top left at `at`.
    void PlaceBar(ResourceID view, POINT at = {200, 200});
    /// Takes the bar and its window away again.
    void TearDownBar();
    /// The widget's bounds on the screen, in pixels.
    [[nodiscard]] RECT WidgetOnScreen() const;

    /// Runs `during` while the next popup runs; the test's input ends it.
    void WhilePopupRuns(std::function<void(lumoui::controls::UI_PopupModalDialog&)> during);
    void Click(POINT at);
    void Press(const char* chord);
    void Pump();
    /// Saves the screen, when a folder for pictures is named by GEN_WIDGETS_SHOTS.
    void Shot(const std::string& name);
    [[nodiscard]] uint32_t PixelAt(POINT at) const;

    [[nodiscard]] std::u16string PromptText() const;
    [[nodiscard]] bool SubmitEnabled() const;

    ExecutionContext context;
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    HWND window = nullptr;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    std::unique_ptr<lumoui::ui::UI_WindowHost> host;
    InterfacePtr<IControlView> bar;
    InterfacePtr<IControlView> widget;
    /// How many popups ran.
    int popupRuns = 0;

private:
    lumoui::controls::UI_PopupModalDialog::RunListener previousListener_;
};
