/*
 * Opens windows that scripts describe, works them as a person would and checks what the scripts
 * then hear and read. A dialog's show() waits in a modal loop, so the fixture calls `during` once
 * that loop has started. There the test presses keys, posts messages or runs nested script, and
 * has to bring about the dialog's end, or show() does not return. Palettes do not wait and are
 * checked straight after the run. Nested, WindowOf and NodeOf lead from a script expression to its
 * text, its host window or its control's node.
 */
#include "host/scripting/VeltContainerNodes.h"
#include "host/scripting/VeltControlWidget.h"
#include "host/scripting/VeltWindowWidget.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"

#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/jq/LiveFlags.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include "ScriptingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Scripts' windows on the host's dialog windows; `during` runs once a dialog's modal loop has started.
class ScriptWindowTest : public ScriptingFixture {
protected:
    // The test on running lets `during` act just at a loop's start. An unset `during` is skipped,
    // since calling an empty std::function throws.
    ScriptWindowTest()
    {
        DialogWindow::SetRunListener([this](DialogWindow& dialog, bool running) {
            if (running && during)
                during(dialog);
        });
    }
    // The listener holds this object's address, so it has to be taken away before the fixture
    // goes.
    ~ScriptWindowTest() override { DialogWindow::SetRunListener(nullptr); }

    /// Runs script text from inside a modal loop, where the script that showed the dialog waits.
    std::string Nested(std::string_view script)
    {
        JqCore::Variant result;
        // Goes to the engine directly and not through the fixture's Run, because the run that
        // showed the dialog has not ended yet.
        const int code = engine_.Engine().evaluate(JqCore::String(script), result);
        // On failure the error's text takes the result's place, so a comparison with the awaited
        // value fails and prints the reason.
        return code == 0 ? result.getString().encode() : engine_.Engine().getLastError().getFullText().encode();
    }
    /// The host window of a script's window, or null while it is not on the screen.
    HWND WindowOf(std::string_view script)
    {
        JqCore::Variant window;
        engine_.Engine().evaluate(JqCore::String(script), window);
        // Null may come from two places here: the value may be no element, and its widget may be
        // missing or of another kind. Both end in a null window.
        Velt::ElementBase* element = Velt::ElementBase::from(window);
        auto* widget = element ? dynamic_cast<VeltWindowWidget*>(element->getWidget()) : nullptr;
        return widget ? widget->window() : nullptr;
    }

    /// The node of the control that a script expression gives.
    lumoui::ui::UI_Node& NodeOf(const char* script)
    {
        JqCore::Variant element;
        engine_.Engine().evaluate(JqCore::String(script), element);
        // The expression has to give an element with a control widget. Unlike WindowOf, this has
        // no null to answer with, and the cast throws std::bad_cast for a widget of another kind.
        return dynamic_cast<VeltControlWidget&>(*Velt::ElementBase::from(element)->getWidget()).node();
    }

    // Has to stand before hands_, which is built from it and works the windows on it.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    // Set anew before a show(). It may capture a test's locals by reference, so it holds for that
    // test alone.
    std::function<void(DialogWindow&)> during;
};

// show() answers with the number given to close(), here 3, or with 2 when the close box ends the
// dialog. The same window is shown twice, so the handlers are heard twice.
TEST_F(ScriptWindowTest, ADialogsShowAnswersWhatClosedIt)
{
    ASSERT_EQ(Run("var w = new Window('dialog');"
                  "var heard = [];"
                  "w.addEventListener('show', function() { heard.push('listener'); });"
                  "w.onShow = function() { heard.push('onShow'); };")
                  .code,
              0);
    bool shown = false;
    during = [&](DialogWindow& dialog) {
        // Read while the loop runs, because the dialog is closed by the time show() returns.
        shown = IsWindowVisible(dialog.GetWindow());
        EXPECT_EQ(Nested("w.close(3)"), "undefined");
    };
    EXPECT_EQ(Text("w.show()"), "3");
    EXPECT_TRUE(shown);
    // The close box, as the person uses it, closes a dialog without cancel button with 2.
    during = [&](DialogWindow& dialog) { PostMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0); };
    // The message is posted, not sent, so the dialog's own loop picks it up after the listener has
    // returned.
    EXPECT_EQ(Text("w.show()"), "2");
    // Listeners of show hear it before the callback, at each show.
    EXPECT_EQ(Text("heard.join(' ')"), "listener onShow listener onShow");
}

// One dialog is shown again for each case, and each show starts with the focus in the field. The
// focus goes from the field to ok, to cancel and round again, so four Tabs end on ok and Space
// answers 1.
TEST_F(ScriptWindowTest, TheKeyboardReachesTheDefaultAndCancelButtonsAndMovesTheFocus)
{
    ASSERT_EQ(Run("var d = new Window('dialog'); var log = [];"
                  "var field = d.add('edittext', undefined, 'Ada');"
                  "d.add('button', undefined, 'OK', {name: 'ok'});"
                  "d.add('button', undefined, 'Cancel', {name: 'cancel'});"
                  "field.addEventListener('change', function(e) { log.push('change'); e.preventDefault(); });"
                  "field.onChange = function() { log.push('onChange'); };")
                  .code,
              0);
    using display::Key;
    struct Case {
        std::vector<display::KeyChord> keys;
        const char* answer;
    };
    const Case cases[] = {
        {{{Key::Enter}}, "1"},                         // the button named ok is the default
        {{{Key::Escape}}, "2"},                        // and the one named cancel the cancel button
        {{{Key::Tab}, {Key::Space}}, "1"},             // the first focus is the field; Tab goes on to ok
        {{{Key::Tab}, {Key::Tab}, {Key::Space}}, "2"}, // and on to cancel
        {{{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Space}}, "1"}, // round to the field, then ok
    };
    for (const Case& c : cases) {
        during = [&](DialogWindow&) {
            for (const auto& chord : c.keys)
                hands_.PressChord(chord);
        };
        EXPECT_EQ(Text("d.show()"), c.answer);
    }

    // What the person types commits as the focus leaves the field; the listener stops the callback.
    Run("log = [];");
    // Tab takes the focus out of the field, which commits the text and fires change. The
    // listener's preventDefault keeps onChange from running, so the log holds one word. Escape
    // then ends the dialog through its cancel button.
    during = [&](DialogWindow&) {
        hands_.Type(u"Ada");
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Escape});
    };
    EXPECT_EQ(Text("d.show()"), "2");
    EXPECT_EQ(Text("log.join(' ')"), "change");
}

// The handlers write to log, and one dialog serves all the cases. None of the keys under test may
// close it: the Escape after them has to be what ends it, through the cancel button, with 2.
TEST_F(ScriptWindowTest, MnemonicsAndShortcutKeysWorkTheirControls)
{
    ASSERT_EQ(Run("var d = new Window('dialog'); var log = [];"
                  "var field = d.add('edittext', undefined, '');"
                  "var apply = d.add('button', undefined, '&Apply');"
                  "apply.onClick = function() { log.push('apply'); };"
                  "var wrap = d.add('checkbox', undefined, '&Wrap');"
                  "var off = d.add('button', undefined, '&Later'); off.enabled = false;"
                  "off.onClick = function() { log.push('later'); };"
                  "var reload = d.add('button', undefined, 'Reload'); reload.shortcutKey = 'F5';"
                  "reload.onClick = function() { log.push('reload'); };"
                  "d.add('button', undefined, 'OK', {name: 'ok'});"
                  "d.add('button', undefined, 'Cancel', {name: 'cancel'});")
                  .code,
              0);
    using display::Key;
    // The keys that a case presses, then the log, the field's text and the check box's value that
    // they should leave.
    struct Case {
        std::vector<display::KeyChord> keys;
        const char* log;
        const char* field;
        const char* wrapped;
    };
    const Case cases[] = {
        // Alt and the marked letter press the button, from the field where the focus starts, and keep the dialog.
        {{{Key::Alt, Key{'A'}}, {Key::Alt, Key{'A'}}}, "apply apply", "", "false"},
        // A check box is ticked by its mnemonic as by a click; the tick outlives the dialog.
        {{{Key::Alt, Key{'W'}}}, "", "", "true"},
        // A disabled button's mnemonic does nothing.
        {{{Key::Alt, Key{'L'}}}, "", "", "false"},
        // The letter alone in a field is typed, and kept; a shortcut key without Alt (F5) works from anywhere.
        {{{Key{'A'}}, {Key(0x74)}}, "reload", "a", "false"},
        // Away from the field the marked letter alone is the mnemonic.
        {{{Key::Tab}, {Key{'A'}}}, "apply", "", "false"},
    };
    for (const Case& c : cases) {
        // Text and tick outlast a show, so each case first clears what the one before it left.
        Run("log = []; field.text = ''; wrap.value = false;");
        during = [&](DialogWindow&) {
            for (const auto& chord : c.keys)
                hands_.PressChord(chord);
            hands_.PressChord({Key::Escape});
        };
        EXPECT_EQ(Text("d.show()"), "2");
        EXPECT_EQ(Text("log.join(' ')"), c.log);
        EXPECT_EQ(Text("field.text"), c.field);
        EXPECT_EQ(Text("String(wrap.value)"), c.wrapped);
    }
}

// Names in the resource text become properties, so d.row.field and d.buttons.ok reach the children
// written under them. The button called ok answers Enter with 1 although cancel is written before
// it.
TEST_F(ScriptWindowTest, ADialogBuiltFromAResourceTextIsLaidOutAndAnswersItsButtons)
{
    ASSERT_EQ(Run("var d = new Window(\"dialog { text: 'Move Frames', alignChildren: 'fill',"
                  "  row: Group { label: StaticText { text: 'Distance:' }, field: EditText { text: '10' } },"
                  "  buttons: Group { alignment: 'right',"
                  "    cancel: Button { text: 'Cancel' }, ok: Button { text: 'OK' } } }\");")
                  .code,
              0);
    RECT frame{};
    // The frame is measured inside the loop, while the window is on the screen. A size above 100
    // by 50 shows that the layout made room for the two rows.
    during = [&](DialogWindow& dialog) {
        GetWindowRect(dialog.GetWindow(), &frame);
        hands_.PressChord({display::Key::Enter});
    };
    EXPECT_EQ(Text("d.show()"), "1");
    EXPECT_GT(frame.right - frame.left, 100);
    EXPECT_GT(frame.bottom - frame.top, 50);
    EXPECT_EQ(Text("[d.row.field.text, d.buttons.ok.text].join()"), "10,OK");
}

TEST_F(ScriptWindowTest, EveryControlOfARowShowsInsideItWithItsValue)
{
    const auto node = [this](const char* name) -> lumoui::ui::UI_Node& { return NodeOf(name); };
    // The distance row of the example dialog, beside a list wider than it; filled, the row is as wide as the list and
    // lays out its children again.
    for (const char* alignment : {"left", "fill"}) {
        // Names the alignment in a failure below, since both rounds share the same checks.
        SCOPED_TRACE(alignment);
        ASSERT_EQ(Run("var d = new Window('dialog', 'Move'); d.alignChildren = '" + std::string(alignment)
                      + "';"
                        "var list = d.add('listbox'); list.add('item', 'All frames');"
                        "list.preferredSize = [300, 80];"
                        "var row = d.add('group');"
                        "var label = row.add('statictext', undefined, '&Distance:');"
                        "var slider = row.add('slider', undefined, 10, 0, 72);"
                        "var field = row.add('edittext', undefined, '10'); field.characters = 4;"
                        "var unit = row.add('statictext', undefined, 'pt');"
                        "d.add('button', undefined, 'OK', {name: 'ok'});")
                      .code,
                  0);
        during = [&](DialogWindow&) {
            // The children's bounds are relative to the row, so they are held against its width
            // and height and not against its position.
            const lumoui::RectF row = node("row").GetBounds();
            // The right edge of the control before. Each control has to start at or after it,
            // which checks their order and rules out overlap in one go.
            float right = 0;
            for (const char* name : {"label", "slider", "field", "unit"}) {
                const lumoui::RectF own = node(name).GetBounds();
                SCOPED_TRACE(name);
                EXPECT_GE(own.x, right);
                EXPECT_GT(own.width, 0);
                EXPECT_LE(own.x + own.width, row.width);
                EXPECT_LE(own.y + own.height, row.height);
                right = own.x + own.width;
            }
            // Asks the control's node itself, so a value that reached the script's object but not
            // the control would show.
            EXPECT_EQ(dynamic_cast<lumoui::controls::Slider&>(node("slider")).GetValue(), 10);
            // Laid out again, everything stays where it is.
            const std::string before = Nested("[field.location[0], field.location[1]].join()");
            // The place is kept twice, as the script reads it and as the node has it, since a
            // second layout could move one without the other.
            const float x = node("field").GetBounds().x;
            Nested("d.layout.layout(true);");
            EXPECT_EQ(Nested("[field.location[0], field.location[1]].join()"), before);
            EXPECT_EQ(node("field").GetBounds().x, x);
            hands_.PressChord({display::Key::Enter});
        };
        EXPECT_EQ(Text("d.show()"), "1");
        // Both values can still be read after the dialog is closed.
        EXPECT_EQ(Text("slider.value + ' ' + field.text"), "10 10");
    }
}

TEST_F(ScriptWindowTest, EscapeClosesADialogWithoutCancelButtonAsItsCloseBoxDoes)
{
    ASSERT_EQ(Run("var d = new Window('dialog'); d.add('button', undefined, 'OK', {name: 'ok'});"
                  "d.add('edittext', undefined, 'typed');")
                  .code,
              0);
    // Escape alone should end the dialog with 2. The Enter serves the failing case: it would
    // answer 1, so the test would fail instead of waiting in show() without end.
    during = [&](DialogWindow&) {
        hands_.PressChord({display::Key::Escape});
        // A dialog that Escape left open takes Enter, for its OK button.
        hands_.PressChord({display::Key::Enter});
    };
    EXPECT_EQ(Text("d.show()"), "2");
}

// A modal dialog disables the other windows, whether they were open before it or are opened from
// within it. Once it ends they are enabled again, both in what the script reads and in the host
// windows themselves.
TEST_F(ScriptWindowTest, WindowsWaitWhileADialogRunsAndAreEnabledAfterwards)
{
    ASSERT_EQ(Run("var palette = new Window('palette'); palette.show();"
                  "var dialog = new Window('dialog'); var late;")
                  .code,
              0);
    HWND tools = WindowOf("palette");
    ASSERT_TRUE(tools);
    EXPECT_TRUE(IsWindowEnabled(tools));
    // Starts as true, so the check after the dialog fails if the listener was not called.
    bool toolsEnabledDuring = true;
    std::string lateDuring;
    during = [&](DialogWindow&) {
        toolsEnabledDuring = IsWindowEnabled(tools);
        lateDuring = Nested("late = new Window('palette'); late.show(); palette.enabled + ' ' + late.enabled");
        EXPECT_FALSE(IsWindowEnabled(WindowOf("late")));
        // Closing the dialog from the nested script is what lets the outer show() return, here
        // with 1.
        Nested("dialog.close(1)");
    };
    EXPECT_EQ(Text("dialog.show()"), "1");
    EXPECT_FALSE(toolsEnabledDuring);
    EXPECT_EQ(lateDuring, "false false");
    EXPECT_EQ(Text("palette.enabled + ' ' + late.enabled"), "true true");
    EXPECT_TRUE(IsWindowEnabled(tools));
    EXPECT_TRUE(IsWindowEnabled(WindowOf("late")));
    EXPECT_EQ(Text("palette.close(); palette.visible"), "false");
}

// Three sources have to agree: the title's node, the control's node, and the bounds that a script
// reads for the element, which cover the title and the control together.
TEST_F(ScriptWindowTest, ATitledControlShowsItsTitleWhereItsTitleLayoutPutsIt)
{
    // Finds its element as NodeOf does but gives the widget, which has the title's node besides
    // the control's.
    const auto widget = [this](const char* name) -> VeltControlWidget& {
        JqCore::Variant element;
        engine_.Engine().evaluate(JqCore::String(name), element);
        return dynamic_cast<VeltControlWidget&>(*Velt::ElementBase::from(element)->getWidget());
    };
    const auto number = [this](const std::string& script) { return std::stod(Text(script)); };
    // Run twice below. The second run gives w, size and zoom new objects, so the label and the
    // bounds have to be fetched again after it.
    const char* const make = "var w = new Window('palette', 'Titles');"
                             "var size = w.add('dropdownlist', undefined, ['Small', 'Large'], {title: '&Size:'});"
                             "var zoom = w.add('slider', undefined, 50, 0, 100);";

    // Beside the control by default: the title first, the spacing of 10, then the control, which takes the rest of
    // the element's bounds; the title stands centred on the control's height.
    ASSERT_EQ(Run(std::string(make) + "w.layout.layout(true);").code, 0);
    EXPECT_EQ(Text("size.title"), "&Size:");
    auto* label = widget("size").titleNode();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(label->GetParent(), widget("size").node().GetParent()) << "in the window beside the control";
    lumoui::RectF title = label->GetBounds();
    lumoui::RectF control = widget("size").node().GetBounds();
    EXPECT_GT(title.width, 0);
    EXPECT_GT(title.height, 0);
    // The control starts at the title's right edge plus the spacing of 10. The tolerance takes up
    // rounding in these float sums and in numbers that pass through script text.
    EXPECT_NEAR(control.x, title.x + title.width + 10, 0.01);
    EXPECT_NEAR(control.y + control.height / 2, title.y + title.height / 2, 0.01);
    EXPECT_NEAR(number("size.bounds.left"), title.x, 0.01);
    // The element's width runs from the title's left edge to the control's right edge, and its
    // height is that of the taller of the two.
    EXPECT_NEAR(number("size.bounds.width"), control.x + control.width - title.x, 0.01);
    EXPECT_NEAR(number("size.bounds.height"), std::max(title.height, control.height), 0.01);
    // A control without a title shows none and fills its bounds.
    EXPECT_FALSE(widget("zoom").titleNode()->IsVisible());
    // With no title to make room for, the element's bounds are the control's own.
    EXPECT_NEAR(number("zoom.bounds.left"), widget("zoom").node().GetBounds().x, 0.01);
    EXPECT_NEAR(number("zoom.bounds.width"), widget("zoom").node().GetBounds().width, 0.01);

    // Centred above it, with the spacing that the layout gives.
    ASSERT_EQ(Run(std::string(make)
                  + "size.titleLayout = {alignment: ['center', 'top'], spacing: 4};"
                    "w.layout.layout(true);")
                  .code,
              0);
    // Put by name, the alignment reads back as numbers: center as 6 and top as 1.
    EXPECT_EQ(Text("size.titleLayout.spacing + ' ' + size.titleLayout.alignment"), "4 6,1");
    label = widget("size").titleNode();
    title = label->GetBounds();
    control = widget("size").node().GetBounds();
    EXPECT_GT(title.height, 0);
    EXPECT_NEAR(title.x + title.width / 2, control.x + control.width / 2, 0.01);
    // Stacked, the sum goes down instead of across: the title's height, the gap of 4, then the
    // control.
    EXPECT_NEAR(control.y, title.y + title.height + 4, 0.01);
    EXPECT_NEAR(number("size.bounds.top"), title.y, 0.01);
    EXPECT_NEAR(number("size.bounds.height"), title.height + 4 + control.height, 0.01);

    // Taken away, the title no longer shows.
    ASSERT_EQ(Run("size.title = '';").code, 0);
    // No layout is run in between, so putting the empty title has to hide the node by itself.
    EXPECT_FALSE(label->IsVisible());
}

// Draws the title's node into an image and looks for red, the colour of the pen that the script
// gave the control. Where the red columns lie tells the justification, and their absence tells the
// disabled look.
TEST_F(ScriptWindowTest, ATitleIsDrawnByItsNodeInTheControlsForegroundWhereItsJustificationPutsIt)
{
    ASSERT_EQ(Run("var w = new Window('palette', 'Titles');"
                  "var size = w.add('dropdownlist', undefined, ['Small', 'Large'], {title: 'Size:'});"
                  "var g = size.graphics;"
                  "g.foregroundColor = g.newPen(g.PenType.SOLID_COLOR, [1, 0, 0], 1);"
                  "size.titleLayout = {characters: 20, justify: 'right'};"
                  "w.layout.layout(true);")
                  .code,
              0);
    JqCore::Variant value;
    engine_.Engine().evaluate(JqCore::String("size"), value);
    auto& widget = dynamic_cast<VeltControlWidget&>(*Velt::ElementBase::from(value)->getWidget());
    // Nothing else shows the title: the window holds the control and the title's node, and no label.
    for (const auto& child : widget.node().GetParent()->GetChildren())
        EXPECT_EQ(dynamic_cast<lumoui::controls::Label*>(child.get()), nullptr);

    // The columns of the title's box in which it draws red.
    const auto inked = [&widget] {
        lumoui::ui::UI_Node& node = *widget.titleNode();
        const lumoui::RectF bounds = node.GetBounds();
        // As large as the title's box, so column 0 is the box's left edge and the columns can be
        // compared with its width.
        auto image = lumoui::scrivet::RasterImage::Create(int(bounds.width), int(bounds.height), 1);
        lumoui::scrivet::Scrivet context(*image);
        node.UI_Draw(context);
        std::vector<int> columns;
        // Goes from left to right and enters a column once, at its first red pixel. front() is
        // therefore the leftmost ink and back() the rightmost.
        for (int x = 0; x < int(bounds.width); ++x)
            for (int y = 0; y < int(bounds.height); ++y) {
                const std::uint32_t pixel = image->GetPixel(x, y);
                // Red lies in bits 16 to 23 and green in bits 8 to 15. Strong red with little
                // green leaves out white, grey and the pale edges of letters.
                if (((pixel >> 16) & 0xFF) > 0x80 && ((pixel >> 8) & 0xFF) < 0x40) {
                    columns.push_back(x);
                    break;
                }
            }
        return std::pair{columns, bounds.width};
    };
    auto [right, width] = inked();
    ASSERT_FALSE(right.empty());
    // When even the leftmost ink is past the middle, the whole text stands in the right half.
    EXPECT_GT(right.front(), width / 2) << "a short title stands at the right of its wide box";

    ASSERT_EQ(Run("size.titleLayout = {characters: 20, justify: 'left'};").code, 0);
    // The box is still 20 characters wide, so the width from the first drawing serves here too;
    // now the rightmost ink has to lie before the middle.
    const std::vector<int> left = inked().first;
    ASSERT_FALSE(left.empty());
    EXPECT_LT(left.back(), width / 2);

    // Disabled, the title takes the disabled look's colour, which the script left to the theme.
    ASSERT_EQ(Run("size.enabled = false;").code, 0);
    EXPECT_TRUE(inked().first.empty());
}

TEST_F(ScriptWindowTest, WrongWindowValuesAreRefusedWithTheirCodes)
{
    // A script's value is that of its last statement, so e.number in the catch block becomes the
    // answer, and a value that was taken by mistake would answer something else. Both sides of the
    // opacity rule are tried, 1.5 refused and 0.25 kept. A name that no child has gives null and
    // not an error.
    const Answer cases[] = {
        {"try { new Window(); } catch (e) { e.number }", "20"},
        {"try { new Window('frame'); } catch (e) { e.number }", "19"},
        {"try { new Window('dialog plain text'); } catch (e) { e.number }", "19"},
        {"var w = new Window('palette'); try { w.opacity = 1.5; } catch (e) { e.number }", "41"},
        {"var w = new Window('palette'); w.opacity = 0.25; w.opacity", "0.25"},
        {"var w = new Window('palette'); try { w.defaultElement = w; } catch (e) { e.number }", "19"},
        {"var w = new Window('palette'); w.findElement('nothing')", "null"},
    };
    ExpectAnswers(cases);
}

TEST_F(ScriptWindowTest, DirectionsAndAlignmentsTakeTheirConstantsByNameOrValue)
{
    // A direction put by name reads back as its number, 'rtl' as 1. A number is taken if it is one
    // of the constants, as 0 is and 7 is not. In an alignment pair the name stays as written,
    // while the 6 reads back as CENTER.
    const Answer cases[] = {
        {"w.layoutDirection = 'rtl'; w.layoutDirection", "1"},
        {"w.layoutDirection = 0; w.layoutDirection", "0"},
        {"try { w.layoutDirection = 7; } catch (e) { e.number }", "19"},
        {"try { w.textDirection = 'upward'; } catch (e) { e.number }", "19"},
        {"w.textDirection = 1; w.textDirection", "1"},
        {"w.alignment = ['left', 6]; w.alignment", "left,CENTER"},
        {"try { w.alignment = ['left', 99]; } catch (e) { e.number }", "19"},
    };
    // The cases use w without making it, so it has to exist before they run.
    ASSERT_EQ(Run("var w = new Window('palette');").code, 0);
    ExpectAnswers(cases);
}

// The whole series is posted at once, and the loop works through it in order after the listener
// returns. The first click ticks One, the click on the tab brings the second page, and the same
// point then ticks Two. The keys go back and untick One, hence false,true.
TEST_F(ScriptWindowTest, ATabbedPanelShowsThePageWhoseTabWasClicked)
{
    ASSERT_EQ(Run("var d = new Window('dialog');"
                  "var tabs = d.add('tabbedpanel');"
                  "var one = tabs.add('tab', undefined, 'General').add('checkbox', undefined, 'One');"
                  "var two = tabs.add('tab', undefined, 'Stroke').add('checkbox', undefined, 'Two');")
                  .code,
              0);
    const auto node = [this](const char* name) -> lumoui::ui::UI_Node& { return NodeOf(name); };
    during = [&](DialogWindow& dialog) {
        // The window's own mouse messages, at points of its client area.
        const auto click = [&](lumoui::RectF rect) {
            // Aims at the middle of the rectangle. The low word carries x and the high word y, in
            // the window's client pixels.
            const LPARAM at = MAKELPARAM(int(rect.x + rect.width / 2), int(rect.y + rect.height / 2));
            PostMessageW(dialog.GetWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
            PostMessageW(dialog.GetWindow(), WM_LBUTTONUP, 0, at);
        };
        auto& strip = dynamic_cast<VeltTabbedPanelNode&>(node("tabs"));
        EXPECT_TRUE(node("one").IsVisibleInTree());
        EXPECT_FALSE(node("two").IsVisibleInTree());
        // The pages lie on one another: the same click ticks the box of whichever page shows.
        ASSERT_EQ(node("one").GetBoundsInRoot(), node("two").GetBoundsInRoot());
        // TabRect counts from the strip's own corner, so the strip's place in the window is added
        // to get a point that can be clicked.
        lumoui::RectF second = strip.TabRect(1);
        second.x += strip.GetBoundsInRoot().x;
        second.y += strip.GetBoundsInRoot().y;
        // Down and up are posted one by one, so that Ctrl can stay down around Tab.
        const auto key = [&](int which, bool down) {
            PostMessageW(dialog.GetWindow(), down ? WM_KEYDOWN : WM_KEYUP, WPARAM(which), 0);
        };
        click(node("one").GetBoundsInRoot());
        click(second);
        click(node("one").GetBoundsInRoot());
        // Ctrl+Tab goes round to the first page and takes the keyboard there: Space unticks the first box.
        key(VK_CONTROL, true);
        key(VK_TAB, true);
        key(VK_TAB, false);
        key(VK_CONTROL, false);
        key(VK_SPACE, true);
        key(VK_SPACE, false);
        PostMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(Text("d.show()"), "2");
    EXPECT_EQ(Text("[one.value, two.value].join()"), "false,true");
}

// Both check boxes claim W, but Wrap lies on the second page while the first one shows. Alt+W has
// to pass over it and tick Wide.
TEST_F(ScriptWindowTest, AMnemonicOnAPageOutOfSightLeavesTheKeyToAShownControl)
{
    ASSERT_EQ(Run("var d = new Window('dialog');"
                  "var tabs = d.add('tabbedpanel');"
                  "tabs.add('tab', undefined, 'General').add('checkbox', undefined, 'One');"
                  "var wrap = tabs.add('tab', undefined, 'Text').add('checkbox', undefined, '&Wrap');"
                  "var wide = d.add('checkbox', undefined, '&Wide');")
                  .code,
              0);
    during = [&](DialogWindow&) {
        hands_.PressChord({display::Key::Alt, display::Key{'W'}});
        // The dialog has no cancel button, so Escape acts as the close box and show() answers 2.
        hands_.PressChord({display::Key::Escape});
    };
    EXPECT_EQ(Text("d.show()"), "2");
    EXPECT_EQ(Text("[wrap.value, wide.value].join()"), "false,true");
}

TEST_F(ScriptWindowTest, APanelKeepsItsChildrenClearOfItsFrameAndCaption)
{
    ASSERT_EQ(Run("var w = new Window('palette');"
                  "var titled = w.add('panel', undefined, 'Size'); var plain = w.add('panel');")
                  .code,
              0);
    // The left margin serves as the measure, so the test fixes no number of pixels. A plain panel
    // has the same margin at the top and the right; a caption needs more at the top.
    const std::string left = Text("titled.margins.left");
    EXPECT_EQ(Text("[plain.margins.left, plain.margins.top, plain.margins.right].join()"),
              left + "," + left + "," + left);
    EXPECT_EQ(Text("titled.margins.top > titled.margins.left"), "true");
    // Margins of 0 would pass the comparison of the plain panel's sides, so this rules them out.
    EXPECT_GT(std::stoi(left), 0);
}

// The properties come after however many arguments the kind takes: one text for a button, but
// three numbers for the slider, its value and its two ends.
TEST_F(ScriptWindowTest, CreationPropertiesAfterTheArgumentsNameTheChild)
{
    ASSERT_EQ(Run("var w = new Window('palette');"
                  "var b = w.add('button', undefined, 'OK', {name: 'ok'});"
                  "var f = w.add('edittext', [0, 0, 80, 20], 'Ada', {name: 'who'});"
                  "var s = w.add('slider', undefined, 5, 0, 10, {name: 'much'});")
                  .code,
              0);
    // A named child is reached on the window itself and under children. The text and the 5 show
    // that naming did not disturb the arguments before it.
    EXPECT_EQ(Text("[w.ok === b, w.who === f, w.much === s, w.children.who === f, f.text, s.value].join()"),
              "true,true,true,true,Ada,5");
}

TEST_F(ScriptWindowTest, NotifyWithoutANameRunsWhatTheControlCallsWhenWorked)
{
    struct Case {
        const char* type;
        const char* handler;
        const char* valueAfter;
    };
    // The handler is the one that notify() should reach when it is given no name. The last column
    // is c.value afterwards: a check box or radio button turns true as by a click, a slider stays
    // at 0, and the others have no such value and read undefined.
    const Case cases[] = {
        {"button", "onClick", "undefined"},
        {"checkbox", "onClick", "true"},
        {"radiobutton", "onClick", "true"},
        {"edittext", "onChange", "undefined"},
        {"slider", "onChange", "0"},
        {"listbox", "onChange", "undefined"},
        {"dropdownlist", "onChange", "undefined"},
    };
    ASSERT_EQ(Run("var w = new Window('palette');").code, 0);
    for (const Case& c : cases) {
        // Each case adds its control to the same window but starts a new heard, so a handler of an
        // earlier case cannot get into its answer.
        const std::string script = std::string("var c = w.add('") + c.type + "'); var heard = [];" + "c." + c.handler
                                   + " = function() { heard.push('" + c.handler + "'); };"
                                   + "c.notify(); heard.join(' ') + ' ' + c.value";
        EXPECT_EQ(Text(script), std::string(c.handler) + " " + c.valueAfter) << c.type;
    }
}

// The handler closes its window or removes its own control while the message that called it is
// still being worked. The effect has to be in place once that message has been handled, and the
// window has to stay usable where it is meant to stay.
TEST_F(ScriptWindowTest, AWindowClosedFromItsOwnPaintOrClickGoesOnceThatIsHandled)
{
    // The window is worked through its own messages, as the screen and the mouse would; each handler acts once armed.
    struct Case {
        const char* control;
        const char* handler;
        const char* action;
        // How the handler is reached: by a forced paint if true, by a click on the control if
        // false.
        bool paints;
        // True where the window should be there afterwards, because just the control was removed
        // or the window was shown again.
        bool staysOpen;
    };
    const Case cases[] = {
        {"customView", "onDraw", "w.close()", true, false},        {"button", "onClick", "w.close()", false, false},
        {"listbox", "onChange", "w.close()", false, false},        {"customView", "onDraw", "w.remove(c)", true, true},
        {"button", "onClick", "w.close(); w.show()", false, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.handler) + " " + one.action);
        // armed is false while the window is built and first shown, so the handler does nothing
        // then. It is cleared before the action, so an event that the action itself sets off does
        // not act again. The six entries give the list box rows to be clicked.
        const std::string script =
            std::string("var w = new Window('palette', 'Second'); var armed = false;") + "var c = w.add('" + one.control
            + "', undefined, ['a', 'b', 'c', 'd', 'e', 'f']);" + "c.preferredSize = [100, 60];" + "c." + one.handler
            + " = function () { if (armed) { armed = false; " + one.action + "; } };" + "w.show();";
        ASSERT_EQ(Run(script).code, 0);
        HWND window = WindowOf("w");
        ASSERT_NE(window, nullptr);
        // Taken before the handler is armed, because some actions remove the control or close its
        // window.
        const lumoui::RectF at = NodeOf("c").GetBoundsInRoot();
        ASSERT_EQ(Run("armed = true;").code, 0);
        if (one.paints) {
            // Marks the whole window as needing a paint. UpdateWindow then has WM_PAINT handled at
            // once instead of leaving it to the message queue, so onDraw has run when it returns.
            InvalidateRect(window, nullptr, TRUE);
            UpdateWindow(window);
        } else {
            const LPARAM point = MAKELPARAM(int(at.x + at.width / 2), int(at.y + at.height / 2));
            // Sent, not posted: each call returns when the window has handled the message, so the
            // checks can follow directly.
            SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
            SendMessageW(window, WM_LBUTTONUP, 0, point);
        }
        EXPECT_EQ(Text("armed"), "false");
        EXPECT_EQ(Text("w.visible"), one.staysOpen ? "true" : "false");
        // Looked up again instead of using `window`, since closing and showing may give w another
        // host window.
        EXPECT_EQ(WindowOf("w") != nullptr, one.staysOpen);
        // A window that stays open still paints and takes its messages.
        if (one.staysOpen) {
            InvalidateRect(WindowOf("w"), nullptr, TRUE);
            UpdateWindow(WindowOf("w"));
        }
        // Has to succeed for a window that its handler has already closed as well as for one that
        // is still open.
        ASSERT_EQ(Run("w.close();").code, 0);
        EXPECT_EQ(WindowOf("w"), nullptr);
    }
}

// A script's value is converted once, when it is put: later reads, the layout and the widget take what was stored.
TEST_F(ScriptWindowTest, AValueIsConvertedOnceWhenItIsPut)
{
    // toString and the getter of x each add one, so 2 means that each of the two values was
    // converted once. The closing 0 makes the script's value a plain number; otherwise it would be
    // the bounds object with its counting getter.
    ASSERT_EQ(Run("var reads = 0; var w = new Window('palette'); var label = w.add('statictext');"
                  "label.text = { toString: function () { ++reads; return 'Counted'; } };"
                  "label.bounds = { get x() { ++reads; return 1; }, get y() { return 2; }, get width() { return 30; },"
                  "                 get height() { return 40; } }; 0")
                  .code,
              0);
    EXPECT_EQ(Text("reads"), "2");
    // Showing the window and reading text and width twice each must leave the count at 2.
    EXPECT_EQ(Text("w.show(); [label.text, label.text, label.bounds.width, label.bounds.width].join() + ' ' + reads"),
              "Counted,Counted,30,30 2");
    EXPECT_EQ(Text("w.layout.layout(true); w.hide(); label.text + ' ' + reads"), "Counted 2");
}

// Every member of every class of element, given values of every kind: each answers or throws one of the library's
// codes, and the window still works afterwards.
TEST_F(ScriptWindowTest, EveryElementMemberTakesValuesOfEveryKindWithoutHarm)
{
    // Script text that map goes through in one run, sixteen values in all. They include a text of
    // 3000 characters, an object with a wrong kind of value inside, and the window itself.
    const std::string values = "[undefined, null, true, -1, NaN, 1e308, 'text', '&', 'x'.repeat(3000), [], [1, 2],"
                               " [0, 0, 1, 1], {}, {x: 'a', width: {}}, w, function () {}]";
    const char* const types[] = {"window", "group",      "panel",    "tabbedpanel",  "button",      "iconbutton",
                                 "image",  "statictext", "edittext", "checkbox",     "radiobutton", "progressbar",
                                 "slider", "scrollbar",  "listbox",  "dropdownlist", "treeview",    "item"};
    // Members that open a modal loop or end the window are left to their own tests.
    const std::set<std::string> skipped{"show", "close", "hide", "remove", "removeAll"};
    std::set<int> codes{0,
                        JqCore::ErrorCode::kGeneral,
                        JqCore::ErrorCode::kNotHandled,
                        JqCore::ErrorCode::kInvalidObject,
                        JqCore::ErrorCode::kSyntax,
                        JqCore::ErrorCode::kBadArgument,
                        JqCore::ErrorCode::kMissingArgument,
                        JqCore::ErrorCode::kNotObjectOrNull,
                        JqCore::ErrorCode::kNoSuchMethod,
                        JqCore::ErrorCode::kNotSupported,
                        JqCore::ErrorCode::kOutOfRange,
                        JqCore::ErrorCode::kReadOnly,
                        JqCore::ErrorCode::kObjectExpected,
                        JqCore::ErrorCode::kNoSuchFile,
                        JqCore::ErrorCode::kRefused};
    // Takes in the library's own codes as one unbroken run of numbers. A code added outside these
    // two ends would have to be added here too.
    for (int code = Velt::ErrorCode::kNotInitialized; code <= Velt::ErrorCode::kTypeAlreadyRegistered; ++code)
        codes.insert(code);
    for (const char* type : types) {
        // An item lives in a list, so a list box is made to hold it; the window is tried as it is,
        // and the other kinds are added to it by name.
        const std::string make = std::string("var w = new Window('palette'); var e = ")
                                 + (std::string(type) == "window" ? "w"
                                    : std::string(type) == "item" ? "w.add('listbox').add('item', 'one')"
                                                                  : "w.add('" + std::string(type) + "')")
                                 + ";\n";
        JqCore::Variant element;
        ASSERT_EQ(engine_.Engine().evaluate(JqCore::String(make + "e"), element), 0) << type;
        // A plain pointer taken out of element, which stays in scope for as long as base is used.
        Velt::ElementBase* base = Velt::ElementBase::from(element);
        ASSERT_NE(base, nullptr) << type;
        std::vector<std::uint32_t> ids;
        // The members come from the element itself, so one added to a class later is tried without
        // a change here.
        base->enumerate(ids, JqCore::kSelectMethods | JqCore::kSelectDeclared);
        ASSERT_FALSE(ids.empty()) << type;
        for (const std::uint32_t id : ids) {
            JqCore::String name;
            std::uint32_t flags = 0;
            std::uint32_t found = 0;
            // An id without a name, or with a name that cannot be looked up, could not be written
            // in a script and is passed over.
            if (base->getNameForID(id, name) != 0 || base->getIDForName(name, found, &flags) != 0)
                continue;
            const std::string member = name.encode();
            if (skipped.contains(member))
                continue;
            // Each value in turn, each failure's code noted; a throw without a code is none of the library's.
            const std::string use = JqCore::IsMethodKind(flags) ? "e." + member + "(v, v)" : "e." + member + " = v";
            // The script starts with make, so each member gets a new window and element, and the
            // sixteen values then meet that one element in turn.
            const std::string script = make + values + ".map(function (v) { try { " + use
                                       + "; return 0; } catch (x) { return x.number === undefined ? -1 : x.number; } })"
                                       + ".join()";
            const auto outcome = Run(script);
            // What a member throws is caught inside the script, so a failure of the run itself is
            // of another kind, such as the time limit.
            ASSERT_EQ(outcome.code, 0) << type << ": " << use << ": " << outcome.message.encode();
            // The answer holds one number for each value, parted by commas, such as 0,0,19. A -1
            // stands for a throw without a number and is not among the codes, so it fails.
            std::stringstream answers(outcome.result.getString().encode());
            for (std::string code; std::getline(answers, code, ',');)
                EXPECT_TRUE(codes.contains(std::stoi(code))) << type << ": " << use << ": " << code;
        }
    }
    // The classes still make windows that show.
    EXPECT_EQ(Text("var w = new Window('palette'); w.add('button', undefined, 'OK'); w.show(); var shown = w.visible;"
                   "w.close(); shown"),
              "true");
}

} // namespace
