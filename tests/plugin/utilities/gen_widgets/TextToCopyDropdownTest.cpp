/*
 * Checks the split button that turns text into copy: its left part runs a default action and its
 * chevron opens a popup of options, both depending on a state number in GenWidgetServices. Tests
 * set the state and source text, build the bar, register what to do during the popup, then click.
 * What happened is read from the services' counters, commands and events. Texts that are too long
 * end in an alert, which a run listener on DialogWindow watches and closes.
 */
#include "hostlib/dialogs/DialogWindow.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/window/Windows.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"

#include <gmock/gmock.h>

namespace {

using lumoui::controls::UI_PopupModalDialog;
using testing::ElementsAre;
using testing::IsEmpty;

// In pixels at scale 1, so a popup of three options is 102 high.
constexpr int kRowHeight = 34;

std::string Words(int count)
{
    std::string text;
    for (int word = 0; word < count; ++word)
        text += word % 7 == 0 ? "copy\n" : "copy ";
    return text;
}

class TextToCopyDropdownTest : public GenWidgetsTest {
protected:
    // Replacing the services with fresh ones clears this text, which is why such tests set it
    // again.
    TextToCopyDropdownTest() { GenWidgetServices::Get().sourceText = "Some copy to work on"; }
    // The listener set by a test captures that test's locals by reference, so it must not outlive
    // the test.
    ~TextToCopyDropdownTest() override { DialogWindow::SetRunListener({}); }

    /// Clicks the button this far from its left edge, at half its height.
    void ClickAt(int fromLeft)
    {
        const RECT button = WidgetOnScreen();
        Click({button.left + fromLeft, (button.top + button.bottom) / 2});
    }

    /// Opens the options and clicks the row.
    void ChooseRow(int row)
    {
        // Registered before the click, because the popup runs inside it. The middle of row 1 is 34
        // + 17 = 51 below the popup's top.
        WhilePopupRuns([this, row](UI_PopupModalDialog& popup) {
            RECT shown{};
            GetWindowRect(popup.GetWindow(), &shown);
            Click({shown.left + 80, shown.top + kRowHeight * row + kRowHeight / 2});
        });
        // 130 lies on the chevron's side, which begins at 124.
        ClickAt(130);
    }

    [[nodiscard]] static std::vector<std::string> EventValues()
    {
        std::vector<std::string> values;
        for (const TySDMEvent& event : GenWidgetServices::Get().events) {
            // Checked here too, so a test that reads the values also proves where the events were
            // filed.
            EXPECT_EQ(event.GetSubcategory(), "Generate Text");
            EXPECT_EQ(event.GetWorkflow(), "text-to-copy");
            for (const auto& [key, value] : event.GetData())
                if (key == "event.value")
                    values.push_back(value);
        }
        return values;
    }
};

TEST_F(TextToCopyDropdownTest, AnInertStateDrawsNothingAndTakesNoClick)
{
    for (const uint32_t state : {0u, 1u}) {
        SCOPED_TRACE(state);
        GenWidgetServices::Get().textToCopyState = state;
        TearDownBar();
        PlaceBar(kTextToCopyDropdownView);
        // No popup is expected, but if one opened, Escape would end it and let the count below
        // report it.
        WhilePopupRuns([this](UI_PopupModalDialog&) { Press("Escape"); });
        // One click on the default action's side and one on the chevron's side.
        ClickAt(10);
        ClickAt(130);
        EXPECT_EQ(popupRuns, 0);
        EXPECT_EQ(GenWidgetServices::Get().fits, 0);
        const RECT button = WidgetOnScreen();
        Pump();
        // Compares a pixel inside the button's bounds with one 4 pixels above them, which belongs
        // to the bar.
        EXPECT_EQ(PixelAt({button.left + 60, button.top + 14}), PixelAt({button.left + 60, button.top - 4}))
            << "the button shows the bar behind it";
    }
}

TEST_F(TextToCopyDropdownTest, LeftOfTheChevronRunsTheDefaultActionAndFromItOnOpensTheOptions)
{
    // State 4 sends a command by default, while 2, 3 and 7 fit the text.
    const struct {
        uint32_t state;
        int fits;
        std::vector<std::string> commands;
    } cases[] = {
        {2, 1, {}},
        {3, 1, {}},
        {4, 0, {"rephraseText"}},
        {7, 1, {}},
    };
    for (const auto& [state, fits, commands] : cases) {
        SCOPED_TRACE(state);
        // Resets the fits and commands, so each round counts from zero.
        GenWidgetServices::Get() = {};
        GenWidgetServices::Get().sourceText = "Some copy";
        GenWidgetServices::Get().textToCopyState = state;
        TearDownBar();
        PlaceBar(kTextToCopyDropdownView);
        popupRuns = 0;
        WhilePopupRuns([this](UI_PopupModalDialog&) { Press("Escape"); });
        // 123 is the last pixel of the default action and 124 the first of the chevron, so the
        // pair pins the border between them.
        ClickAt(123);
        EXPECT_EQ(popupRuns, 0);
        EXPECT_EQ(GenWidgetServices::Get().fits, fits);
        EXPECT_EQ(GenWidgetServices::Get().CommandNames(), commands);
        ClickAt(124);
        EXPECT_EQ(popupRuns, 1);
        EXPECT_EQ(GenWidgetServices::Get().fits, fits) << "opening the options runs nothing";
    }
    // Just the services of the last round, state 7, are left here.
    ASSERT_EQ(GenWidgetServices::Get().commands.size(), 0u);
}

TEST_F(TextToCopyDropdownTest, TheRefiningDefaultSendsTheSourceText)
{
    GenWidgetServices::Get().textToCopyState = 4;
    PlaceBar(kTextToCopyDropdownView);
    ClickAt(20);
    ASSERT_EQ(GenWidgetServices::Get().commands.size(), 1u);
    // The payload is JSON with the source text under "prompt".
    EXPECT_EQ(GenWidgetServices::Get().commands[0].payload, R"({"prompt":"Some copy to work on"})");
}

TEST_F(TextToCopyDropdownTest, EachOptionSendsItsRequestReportsItsKeyAndCloses)
{
    // A row's meaning depends on the state: row 1 rephrases in state 2 but lengthens in states 3
    // and 4. The last case sends no command and is told by its key alone.
    const struct {
        uint32_t state;
        int row;
        std::vector<std::string> commands;
        const char* key;
    } cases[] = {
        {2, 0, {"shortenText"}, "kText2CopyShortenStr"},
        {2, 1, {"rephraseText"}, "kText2CopyRefineStr"},
        {3, 1, {"lengthenText"}, "kText2CopyLengthenStr"},
        {4, 1, {"lengthenText"}, "kText2CopyLengthenStr"},
        {3, 2, {}, "KGenerateText"},
    };
    for (const auto& [state, row, commands, key] : cases) {
        SCOPED_TRACE(testing::Message() << "state " << state << ", row " << row);
        GenWidgetServices::Get() = {};
        GenWidgetServices::Get().sourceText = "Some copy";
        GenWidgetServices::Get().textToCopyState = state;
        TearDownBar();
        PlaceBar(kTextToCopyDropdownView);
        popupRuns = 0;
        ChooseRow(row);
        EXPECT_EQ(popupRuns, 1);
        EXPECT_EQ(GenWidgetServices::Get().CommandNames(), commands);
        EXPECT_THAT(EventValues(), ElementsAre(key));
    }
}

TEST_F(TextToCopyDropdownTest, TextOfMoreThanFifteenHundredWordsIsRefusedAfterThePopupCloses)
{
    GenWidgetServices::Get().textToCopyState = 3;
    PlaceBar(kTextToCopyDropdownView);

    // 1500 words are the most that is accepted; one more is refused below.
    GenWidgetServices::Get().sourceText = Words(1500);
    ChooseRow(0);
    EXPECT_EQ(GenWidgetServices::Get().CommandNames(), std::vector<std::string>{"shortenText"});

    // Drops the command of the accepted text, so an empty list proves that the refused one sent
    // nothing.
    GenWidgetServices::Get().commands.clear();
    GenWidgetServices::Get().sourceText = Words(1501);
    HWND popupWindow = nullptr;
    std::vector<std::string> order;
    WhilePopupRuns([&](UI_PopupModalDialog& popup) {
        popupWindow = popup.GetWindow();
        RECT shown{};
        GetWindowRect(popupWindow, &shown);
        Click({shown.left + 80, shown.top + kRowHeight / 2});
    });
    // The listener hears of a dialog's start and its end. It acts on the start alone, so one alert
    // adds one entry.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        // IsWindow is false once the popup's window is destroyed, so the entry records whether the
        // popup was still there.
        order.push_back(popupWindow && IsWindow(popupWindow) ? "alert over the popup" : "alert");
        // Closes the alert; without it the click below would not return.
        hands.PressChord(display::KeyChord{display::Key::Enter});
    });
    ClickAt(130);
    EXPECT_THAT(GenWidgetServices::Get().CommandNames(), IsEmpty());
    EXPECT_THAT(order, ElementsAre("alert")) << "the popup is gone before the alert shows";

    // The default action refuses it too, with the alert alone.
    order.clear();
    ClickAt(20);
    // In state 3 the default action is a fit, so a count of zero shows that the length is checked
    // before any fitting.
    EXPECT_EQ(GenWidgetServices::Get().fits, 0);
    EXPECT_THAT(order, ElementsAre("alert"));
}

TEST_F(TextToCopyDropdownTest, TheOptionsOpenLeftAlignedBelowOrAboveWhereThereIsRoom)
{
    GenWidgetServices::Get().textToCopyState = 3;
    for (const auto& [where, at, below] :
         {std::tuple{"near the top", POINT{1300, 100}, true}, std::tuple{"near the bottom", POINT{1300, 880}, false}}) {
        SCOPED_TRACE(where);
        TearDownBar();
        PlaceBar(kTextToCopyDropdownView, at);
        RECT shown{};
        WhilePopupRuns([&](UI_PopupModalDialog& popup) {
            GetWindowRect(popup.GetWindow(), &shown);
            Press("Escape");
        });
        ClickAt(130);
        const RECT button = WidgetOnScreen();
        EXPECT_EQ(shown.left, button.left);
        // Above the button, the popup's top is 102 higher than the button's, so that their edges
        // meet.
        EXPECT_EQ(shown.top, below ? button.bottom : button.top - 3 * kRowHeight);
        EXPECT_EQ(shown.bottom - shown.top, 3 * kRowHeight);
    }
}

TEST_F(TextToCopyDropdownTest, PicturesInBothThemes)
{
    GenWidgetServices::Get().themeColors = true;
    GenWidgetServices::Get().textToCopyState = 4;
    for (const auto& [kind, name] :
         {std::pair{lumoui::theme::ThemeKind::kDark, "dark"}, std::pair{lumoui::theme::ThemeKind::kLight, "light"}}) {
        lumoui::theme::ThemeManager::Get().SetTheme(kind);
        TearDownBar();
        PlaceBar(kTextToCopyDropdownView);
        WhilePopupRuns([&](UI_PopupModalDialog& popup) {
            RECT shown{};
            GetWindowRect(popup.GetWindow(), &shown);
            // 34 + 10 = 44 below the top is inside row 1, so the picture shows that row under the
            // mouse.
            hands.MoveMouse({shown.left + 80, shown.top + kRowHeight + 10});
            Pump();
            Shot(std::string("text-to-copy-") + name);
            Press("Escape");
        });
        ClickAt(130);
        EXPECT_EQ(popupRuns, 1);
        // The next theme's round expects exactly one run again.
        popupRuns = 0;
    }
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
}

} // namespace
