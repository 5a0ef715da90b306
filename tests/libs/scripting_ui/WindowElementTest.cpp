/*
 * Tests the scripting UI's windows and dialogs on a widget that only records, so a modal loop is a
 * plain nested call. A test makes windows through the fixture, drives them by script or by call,
 * and reads the outcome from the element, the widget's frame or the script's log. Showing a dialog
 * ends in the widget's setVisible, which calls the function modalLoopBody holds; all widgets share
 * that function, so it must be set before the show. A dialog's widget is expected to be gone once
 * show returns, so whatever concerns it has to be noted inside the loop. The geometry test at the
 * end adds a component and fixed screen areas to check where a window is centred.
 */
#include "libs/scripting_ui/WindowElement.h"
#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/LivePropertyManager.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

using fixture::TestElement;
using fixture::WindowWidget;
using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::WindowElement;
namespace Code = JqCore::ErrorCode;

// The same id serves put and get below, so a value can be checked on its way in and read back.
constexpr std::uint32_t kOpacity = JqCore::FourCC("opcy");

// Gives the tests their own suite name. The fixture's SetUp runs before each one, so no window,
// script variable or registered type carries over.
class WindowElementTest : public fixture::WindowTest { };

// The cast to the common base class lets one helper wrap sizes, points and bounds alike as object
// values.
template <class Value>
Variant asValue(const RefPtr<Value>& value)
{
    return Variant(static_cast<JqCore::LiveObject*>(value.get()));
}

// The cast is unchecked: pass only windows made by the fixture, as controls from addControl carry
// another kind of widget. The result is null while the element has no widget, as for a dialog
// outside its loop.
WindowWidget* widgetOf(Velt::ElementBase& element)
{
    return static_cast<WindowWidget*>(element.getWidget());
}

TEST_F(WindowElementTest, ShowOfADialogAnswersHowItsModalLoopEnded)
{
    // One run of a dialog: the script run inside the loop, the number show() must return, and what
    // the log must hold after 'shown'.
    struct Case {
        const char16_t* duringLoop;
        double answer;
        const char* heard;
    };
    // The argument of close becomes the result of show, so close(3) gives 3 and close() gives 0. A
    // loop that ends with nothing closed gives 2.
    const Case cases[] = {
        {u"d.close(3)", 3, ""},
        {u"", 2, ""},
        {u"d.close()", 0, ""},
        // The running dialog cannot be shown again; the loop then ends by itself.
        {u"try { d.show(); } catch (e) { log.push(e.number + ':' + e.message); }", 2,
         "1:It is illegal to hide a dialog window then show it again"},
    };
    for (const Case& c : cases) {
        WindowElement* dialog = make(u"dialog");
        ASSERT_TRUE(dialog);
        expose(u"d", *dialog);
        run(u"log = []; d.onShow = function() { log.push('shown'); };");
        const String body(c.duringLoop);
        // Holds `body` and the fixture by reference, so it is good for this pass only. The next
        // pass installs its own before it shows anything, and TearDown clears the last one.
        fixture::modalLoopBody() = [&](WindowWidget&) {
            if (!body.isEmpty())
                run(body.c_str());
        };
        EXPECT_EQ(run(u"d.show()").getNumber(), c.answer) << String(c.duringLoop).encode();
        // scriptLog joins the entries with blanks, hence the blank only when something follows.
        // 'shown' standing first proves that onShow runs before the loop's body.
        EXPECT_EQ(scriptLog(), std::string("shown") + (*c.heard ? " " : "") + c.heard);
        // The loop's widgets go with it; the next show makes new ones.
        EXPECT_FALSE(dialog->getWidget());
        EXPECT_EQ(Velt::WindowElementBase::currentModalDialog(), nullptr);
    }
}

TEST_F(WindowElementTest, ADialogShownAgainGetsNewWidgetsThatHoldItsValues)
{
    WindowElement* dialog = make(u"dialog");
    // The layout is not what this shows: the window has none.
    dialog->put(Velt::kVeProperty_Layout, Variant::null());
    TestElement* field = addControl(*dialog, u"EditText", u"name");
    // addControl attaches a widget just once. With a creator the field can be given another one
    // when the dialog is shown a second time.
    field->setWidgetCreator(String(), [](Velt::ElementBase* element, int) -> Velt::UIWidget* {
        return new fixture::RecordingWidget(element);
    });
    field->setProperty(Velt::kVeProperty_Text, Variant(u"Ada"), false);
    // Kept only to be counted and compared with null. The widgets are gone after each show, so the
    // pointers must not be followed, and a new widget may even have the address of an old one.
    std::vector<Velt::UIWidget*> seen;
    fixture::modalLoopBody() = [&](WindowWidget& widget) {
        seen.push_back(field->getWidget());
        // What the field holds goes to each new widget again.
        EXPECT_FALSE(seen.size() > 1 && field->isWidgetSynced(Velt::kVeProperty_Text));
        // Hides the widget and ends the loop, as a person closing the dialog would.
        widget.frame.close();
    };
    Variant result;
    ASSERT_EQ(dialog->call(Velt::kVeProperty_Show, Array(), result), 0);
    ASSERT_EQ(dialog->call(Velt::kVeProperty_Show, Array(), result), 0);
    // Stops the test here if a loop did not run, since the next line indexes both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0] && seen[1]);
    EXPECT_FALSE(dialog->getWidget());
    EXPECT_FALSE(field->getWidget());
    EXPECT_FALSE(dialog->isPrepared());
}

TEST_F(WindowElementTest, ADialogWhoseWidgetFailsToShowIsNotLeftModal)
{
    WindowElement* outer = make(u"dialog");
    WindowElement* dialog = make(u"dialog");
    expose(u"d", *dialog);
    bool refuse = true;
    Variant inner;
    // This body runs nested in itself: outer's loop runs the script, whose d.show() enters the
    // same function for the inner dialog. The element tells the two levels apart.
    fixture::modalLoopBody() = [&](WindowWidget& widget) {
        if (widget.getElement() == outer) {
            // Inside the outer dialog's loop: the inner one fails, and the outer stays the modal one.
            inner = run(u"try { d.show(); } catch (e) { e.number }");
            EXPECT_EQ(Velt::WindowElementBase::currentModalDialog(), outer);
            return;
        }
        // The exception leaves setVisible before it resets inLoop, and a widget with inLoop set
        // runs no further loop. The later show can therefore succeed only on a new widget.
        if (refuse)
            throw Velt::RuntimeError(Code::kRefused);
    };
    Variant result;
    ASSERT_EQ(outer->call(Velt::kVeProperty_Show, Array(), result), 0);
    EXPECT_EQ(inner.getNumber(), Code::kRefused);
    EXPECT_EQ(Velt::WindowElementBase::currentModalDialog(), nullptr);
    EXPECT_FALSE(dialog->getWidget());
    // Shown again, it runs as any dialog.
    refuse = false;
    // 2 is the answer of a loop that closed nothing, so the body really ran to its end this time.
    EXPECT_EQ(run(u"d.show()").getNumber(), 2);
}

/// A window of the application that a proxy stands for: the widget answers its handle.
class ApplicationWidget : public fixture::RecordingWidget {
public:
    ApplicationWidget(Velt::ElementBase* element, void* handle)
        : RecordingWidget(element)
        , handle_(handle)
    {
    }
    void* getNativeObject() const override { return handle_; }

private:
    // Serves as an identity only and is not followed here; the test passes addresses of its own
    // local variables.
    void* handle_;
};

Velt::UIWidget* makeApplicationWidget(Velt::ProxyWindowElement* proxy, void* handle)
{
    return new ApplicationWidget(proxy, handle);
}

TEST_F(WindowElementTest, TheRootHoldsEachProxyOnceUntilItGoes)
{
    using Velt::ProxyWindowElement;
    // Three variables for three distinct addresses to use as handles. Their values play no part.
    int main = 0;
    int tools = 0;
    int broken = 0;
    JqCore::Error error;
    const RefPtr<ProxyWindowElement> kept =
        ProxyWindowElement::findOrMake(nullptr, &main, &makeApplicationWidget, &error);
    ASSERT_TRUE(kept);
    // The same handle must give the same proxy, not a second one for the same window.
    EXPECT_EQ(ProxyWindowElement::findOrMake(nullptr, &main, &makeApplicationWidget, &error), kept);
    // One its caller drops stays the root's, and is found again by its handle.
    const ProxyWindowElement* dropped =
        ProxyWindowElement::findOrMake(nullptr, &tools, &makeApplicationWidget, &error).get();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(ProxyWindowElement::findOrMake(nullptr, &tools, &makeApplicationWidget, &error).get(), dropped);
    EXPECT_TRUE(error.isEmpty());
    // Without a widget there is no proxy, and the root lists none.
    const std::size_t windows = prototype->getChildren().getLength();
    const auto noWidget = [](ProxyWindowElement*, void*) -> Velt::UIWidget* { return nullptr; };
    EXPECT_FALSE(ProxyWindowElement::findOrMake(nullptr, &broken, noWidget, &error));
    EXPECT_EQ(error.getCode(), Code::kMissingObject);
    EXPECT_EQ(prototype->getChildren().getLength(), windows);
    // Nor when memory runs out on the way.
    error.clear();
    // The exception must not get out of findOrMake: the caller gets null and an error code
    // instead.
    const auto noMemory = [](ProxyWindowElement*, void*) -> Velt::UIWidget* { throw std::bad_alloc(); };
    EXPECT_FALSE(ProxyWindowElement::findOrMake(nullptr, &broken, noMemory, &error));
    EXPECT_EQ(error.getCode(), Code::kOutOfMemory);
    EXPECT_EQ(prototype->getChildren().getLength(), windows);
    // The root gives back its one reference to each as it goes; the caller's stays good.
    prototype->invalidate();
    // One reference is left, the test's own `kept`. A higher count would mean the root still held
    // the proxy, a lower one that it had given back too many.
    EXPECT_EQ(kept->getRefCount(), 1);
    EXPECT_FALSE(kept->getWidget());
}

TEST_F(WindowElementTest, AWindowsNameNamesItAmongTheRootsChildren)
{
    auto creation = RefPtr<JqCore::LiveObject>::make(String(u"Object"));
    creation->put(String(u"name"), Variant(u"tools"), nullptr);
    // The empty third argument only holds its place, so that the object with the creation
    // properties comes fourth.
    WindowElement* palette = make(JqCore::Array{Variant(u"palette"), Variant(u"Tools"), Variant(), Variant(creation)});
    ASSERT_NE(palette, nullptr);
    // The newest window is the root's last child. The length is cast to a signed type because
    // findPointer's result is compared as a signed index.
    EXPECT_EQ(prototype->getChildren().findPointer(palette), std::ptrdiff_t(prototype->getChildren().getLength()) - 1);
    // Looks the name up as a property of the root, the way a script would reach a window by name.
    const auto named = [&](const char16_t* name) {
        Variant found;
        prototype->get(String(name), found, nullptr);
        return Velt::ElementBase::from(found);
    };
    EXPECT_EQ(named(u"tools"), palette);
    // A later name names it too; the window stays at the top of its own tree.
    palette->setProperty(Velt::kVeProperty_Name, Variant(u"brushes"), false);
    EXPECT_EQ(named(u"brushes"), palette);
    // Being listed by the root does not make the root its parent.
    EXPECT_EQ(palette->getParent(), nullptr);
    EXPECT_EQ(palette->getWindow(true), palette);
}

TEST_F(WindowElementTest, ADialogTakesTheButtonsNamedOkAndCancelElseTheirTexts)
{
    WindowElement* dialog = make(u"dialog");
    dialog->put(Velt::kVeProperty_Layout, Variant::null());
    // The buttons sit one level down, so the search has to go into containers and not stop at the
    // dialog's own children.
    TestElement* group = addControl(*dialog, u"Group", u"row", Velt::ElementKind::kContainer);
    TestElement* cancel = addControl(*group, u"Button", u"b1");
    cancel->put(Velt::kVeProperty_Text, Variant(u"Cancel"));
    // Has the name but no text, while the other button has the text "Cancel" under the name b1.
    // Each way of matching is thus tested alone.
    TestElement* ok = addControl(*group, u"Button", u"ok");
    addControl(*dialog, u"StaticText", u"cancel"); // named so, but no button

    ASSERT_EQ(dialog->prepareLayout(nullptr), 0);
    EXPECT_EQ(dialog->getDefaultElement(), ok);
    EXPECT_EQ(dialog->getCancelElement(), cancel);
    EXPECT_TRUE(dialog->hasDefaultAndCancel());
    // The element's choice must also reach the widget's frame, which is checked separately from
    // the element's own answer.
    auto& frame = widgetOf(*dialog)->frame;
    EXPECT_EQ(frame.defaultWidget, ok->getWidget());
    EXPECT_EQ(frame.cancelWidget, cancel->getWidget());

    // A removed element stops being the dialog's default.
    group->removeChild(ok);
    EXPECT_EQ(dialog->getDefaultElement(), nullptr);
}

TEST_F(WindowElementTest, OnlyTypesEndingInDialogMakeDialogs)
{
    const String topLevel;
    // Both names contain "dialog", but only the first ends in it, so a plain search for the word
    // would fail this test.
    for (const char16_t* type : {u"mydialog", u"dialogbox"})
        prototype->registerType(String(type), String(u"Window"), nullptr, &topLevel);
    EXPECT_TRUE(make(u"dialog")->isDialog());
    EXPECT_TRUE(make(u"mydialog")->isDialog());
    EXPECT_FALSE(make(u"dialogbox")->isDialog());
    EXPECT_FALSE(make(u"palette")->isDialog());
}

TEST_F(WindowElementTest, BadWindowSpecificationsAreRefusedWithTheirTexts)
{
    struct Case {
        Array args;
        int code;
        const char* text;
    };
    // The first word is taken as the type and the rest as a resource: "dialog plain words"
    // complains about 'plain words', and with only blanks after the type the quoted part is empty.
    // An empty text here means that only the code is checked.
    const Case cases[] = {
        {Array(), Code::kMissingArgument, ""},
        {Array{Variant(u"popup")}, Code::kBadArgument, ": Invalid Window type specification (popup)"},
        {Array{Variant(u"dialog plain words")}, Code::kBadArgument,
         ": Invalid resource format. Error: Bad argument %1 in 'plain words'"},
        {Array{Variant(u"dialog   ")}, Code::kBadArgument, ": Invalid resource format. Error: Bad argument %1 in ''"},
    };
    for (const Case& c : cases) {
        JqCore::Error error;
        int code = 0;
        EXPECT_EQ(make(c.args, &code, &error), nullptr);
        EXPECT_EQ(code, c.code);
        if (*c.text) {
            ASSERT_FALSE(error.isEmpty());
            // Searches within the full text, because the expected part begins with a colon and
            // other words may stand before it.
            EXPECT_EQ(error.getFullText().encode().find(c.text) != std::string::npos, true)
                << error.getFullText().encode();
        }
    }
}

TEST_F(WindowElementTest, WindowsMadeWhileTheApplicationIsModalWaitUntilItEnds)
{
    fixture::TraceVelt velt;
    WindowElement* palette = make(u"palette");
    WindowElement* disabledOne = make(u"palette");
    // Disabled by its own property, not by the modal state. It must stay so when the others are
    // enabled again.
    disabledOne->put(Velt::kVeProperty_Enabled, Variant(false));

    velt.adjustModalDepth(1);
    EXPECT_FALSE(widgetOf(*palette)->enabled);
    WindowElement* during = make(u"palette");
    EXPECT_FALSE(widgetOf(*during)->enabled);
    // A dialog made now is enabled again once its own loop runs.
    WindowElement* dialog = make(u"dialog");
    bool enabledInLoop = false;
    // Noted inside the loop, since the dialog's widget no longer exists when show returns.
    fixture::modalLoopBody() = [&](WindowWidget& widget) { enabledInLoop = widget.enabled; };
    Variant result;
    ASSERT_EQ(dialog->call(Velt::kVeProperty_Show, Array(), result), 0);
    EXPECT_TRUE(enabledInLoop);

    // Balances the step up above. At depth zero the windows go back to their own enabled value,
    // including the one made in between.
    velt.adjustModalDepth(-1);
    EXPECT_TRUE(widgetOf(*palette)->enabled);
    EXPECT_TRUE(widgetOf(*during)->enabled);
    EXPECT_FALSE(widgetOf(*disabledOne)->enabled);
}

TEST_F(WindowElementTest, WindowPropertiesAreCheckedBeforeTheyReachTheWidget)
{
    WindowElement* window = make(u"palette");
    TestElement* group = addControl(*window, u"Group", u"g", Velt::ElementKind::kContainer);
    TestElement* button = addControl(*window, u"Button", u"b");
    auto& frame = widgetOf(*window)->frame;
    struct Case {
        std::uint32_t id;
        Variant value;
        int code;
    };
    // The cases run in order on one window, so the checks after the loop see the last accepted
    // value of each property. Opacity must lie within 0 and 1. The default element must be a
    // button given as an object: the window, a group and even the button's name are refused.
    const Case cases[] = {
        {kOpacity, Variant(1.5), Code::kOutOfRange},
        {kOpacity, Variant(-0.1), Code::kOutOfRange},
        {kOpacity, Variant(0.25), 0},
        {Velt::kVeProperty_Maximized, Variant(1), 0},
        {Velt::kVeProperty_DefaultElement, Variant(static_cast<JqCore::LiveObject*>(window)), Code::kBadArgument},
        {Velt::kVeProperty_DefaultElement, Variant(static_cast<JqCore::LiveObject*>(group)), Code::kBadArgument},
        {Velt::kVeProperty_DefaultElement, Variant(u"b"), Code::kBadArgument},
        {Velt::kVeProperty_DefaultElement, Variant(static_cast<JqCore::LiveObject*>(button)), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window->put(c.id, c.value), c.code)
            << Velt::propertyIdName(c.id).encode() << " " << c.value.getString().encode();
    EXPECT_EQ(frame.opacity, 0.25);
    EXPECT_TRUE(frame.maximized);
    EXPECT_EQ(frame.defaultWidget, button->getWidget());
    Variant opacity;
    window->get(kOpacity, opacity);
    EXPECT_EQ(opacity.getNumber(), 0.25);

    // Null is accepted where other values that are not buttons are refused, and it clears the
    // default in the widget too.
    EXPECT_EQ(window->put(Velt::kVeProperty_DefaultElement, Variant::null()), 0);
    EXPECT_EQ(frame.defaultWidget, nullptr);
}

TEST_F(WindowElementTest, FindElementAndCloseWithoutWidget)
{
    WindowElement* window = make(u"palette");
    window->setProperty(Velt::kVeProperty_Name, Variant(u"main"), false);
    TestElement* group = addControl(*window, u"Group", u"g", Velt::ElementKind::kContainer);
    TestElement* deep = addControl(*group, u"Button", u"deep");
    expose(u"w", *window);
    // The search starts with the window itself, goes down through the group to the nested button,
    // and gives null for a name nobody has.
    run(u"var found = [w.findElement('main'), w.findElement('deep'), w.findElement('none')];");
    EXPECT_EQ(Velt::ElementBase::from(run(u"found[0]")), window);
    EXPECT_EQ(Velt::ElementBase::from(run(u"found[1]")), deep);
    EXPECT_TRUE(run(u"found[2]").isNull());

    // Without a widget close runs the window's onClose.
    window->destroyWidget();
    run(u"w.onClose = function() { log.push('onClose'); }; w.close(5);");
    EXPECT_EQ(scriptLog(), "onClose");
    Variant result;
    // Called by its id, a method that has no widget to work on must answer with an error code.
    EXPECT_EQ(window->call(JqCore::FourCC("updt"), Array(), result), Code::kRefused);
}

/// Size, frame size and frame location of a window, as the window geometry manager serves them: the frame is the
/// widget's, the size is stored.
class FrameGeometry : public JqCore::LiveComponent {
public:
    FrameGeometry()
        : LiveComponent(&registry())
    {
    }
    // Built on first use and shared by all instances. The row with the null name ends the table.
    static const JqCore::LivePropertyManager& registry()
    {
        static const JqCore::LivePropertyInfo table[] = {
            {"size", Velt::kVeProperty_Size, fixture::kRw, "any"},
            {"frameSize", Velt::kVeProperty_FrameSize, fixture::kRw, "any"},
            {"frameLocation", Velt::kVeProperty_FrameLocation, fixture::kRw, "any"},
            {"frameBounds", Velt::kVeProperty_FrameBounds, fixture::kRw, "any"},
            {nullptr, 0, 0, nullptr},
        };
        static const JqCore::LivePropertyManager manager(table);
        return manager;
    }
    // Frame values come from the widget's rectangle and are cut to whole numbers. Any other id,
    // such as the size, is read from what the element has stored. The object must be a fixture
    // window that has its widget.
    int get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error*) override
    {
        auto* window = Velt::ElementBase::from(&object);
        auto& frame = widgetOf(*window)->frame.frame;
        if (id == Velt::kVeProperty_FrameSize)
            out = asValue(RefPtr<Velt::Dimension>::make(std::int32_t(frame.width()), std::int32_t(frame.height())));
        else if (id == Velt::kVeProperty_FrameBounds)
            out = asValue(RefPtr<Velt::Bounds>::make(std::int32_t(frame.left), std::int32_t(frame.top),
                                                     std::int32_t(frame.right), std::int32_t(frame.bottom)));
        else if (id == Velt::kVeProperty_FrameLocation)
            out = asValue(RefPtr<Velt::Point>::make(std::int32_t(frame.left), std::int32_t(frame.top)));
        else
            window->getProperty(id, out);
        return 0;
    }
    // Only the frame location moves the widget; other ids, the frame's size and bounds included,
    // are merely stored in the element. A location must be an object whose entries 0 and 1 are x
    // and y.
    int put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error*) override
    {
        auto* window = Velt::ElementBase::from(&object);
        if (id == Velt::kVeProperty_FrameLocation) {
            Variant x;
            Variant y;
            value.getLiveObject()->getByIndex(0, x, nullptr);
            value.getLiveObject()->getByIndex(1, y, nullptr);
            widgetOf(*window)->frame.setFrameLocation(x.getInteger(), y.getInteger());
            return 0;
        }
        window->setProperty(id, value, false);
        return 0;
    }
};

// Fixed areas as left, top, right and bottom. The workspace begins at 20, not 0, so that a push
// down from the top shows. The centring area is 601 by 401, odd on purpose of the sums below: its
// middle is at 400.5 and 300.5.
class CenteringServices : public fixture::ScreenServices {
public:
    void getWorkspaceBounds(JqCore::Rect& bounds) const override { bounds = {0, 20, 1920, 1040}; }
    void getDefaultCenteringBounds(JqCore::Rect& bounds) const override { bounds = {100, 100, 701, 501}; }
};

TEST_F(WindowElementTest, CenterPlacesTheFrameInsideTheWorkspace)
{
    CenteringServices centering;
    // The fixture's own factory is built on the plain screen services; this one brings the areas
    // above into the test.
    fixture::BareFactory ownFactory{nullptr, &centering, 0};
    WindowElement* window = make(u"palette");
    WindowElement* other = make(u"palette");
    // One component can serve both windows because it keeps no state: everything is read from or
    // written to the object passed in.
    auto geometry = RefPtr<FrameGeometry>::make();
    for (WindowElement* each : {window, other})
        each->addComponent(geometry.get());
    // Refers into the widget itself, so the loop below can set a start frame through it and read
    // the new place from it. It is good only as long as this widget lives.
    auto& frame = widgetOf(*window)->frame.frame;

    // Never laid out: centred at its first show, with the argument given now.
    Variant ignored;
    EXPECT_EQ(window->call(Velt::kVeProperty_Center, Array(), ignored), 0);
    EXPECT_EQ(frame.left, 0);

    // With a size stored, center moves the frame at once instead of waiting for the first show.
    window->put(Velt::kVeProperty_Size, asValue(RefPtr<Velt::Dimension>::make(200, 100)));
    struct Case {
        JqCore::Rect otherFrame; // empty: centred on the platform's area
        JqCore::Rect frame;
        double x;
        double y;
    };
    // First case: 400.5 - 100 is 300.5 and 300.5 - 50 is 250.5, and the halves are dropped. Third:
    // the other's middle, 1900 and 1100, would give 1800 and 1050, but the limits are 1920 - 200 =
    // 1720 and 1040 - 100 = 940. Last: fitting the right edge would put the left at 1920 - 2400 =
    // -480, so the left limit must be applied after the right one.
    const Case cases[] = {
        {{}, {0, 0, 200, 100}, 300, 250}, // (601 * 0.5 + 100) - 100, (401 * 0.5 + 100) - 50
        {{1700, 900, 1900, 1000}, {0, 0, 200, 100}, 1700, 900},
        {{1800, 1000, 2000, 1200}, {0, 0, 200, 100}, 1720, 940}, // pushed back from the right and the bottom
        {{-500, -400, -300, -300}, {0, 0, 200, 100}, 0, 20},     // and from the left and the top
        {{0, 0, 100, 100}, {0, 0, 2400, 100}, 0, 20},            // wider than the workspace: the left edge wins
    };
    for (const Case& c : cases) {
        // The previous case moved the frame, so each one starts again from its own.
        frame = c.frame;
        Array args;
        // An empty rectangle has width 0 and leaves the arguments empty, which asks for the
        // platform's area instead of another window.
        if (c.otherFrame.width() > 0) {
            widgetOf(*other)->frame.frame = c.otherFrame;
            args = Array{Variant(static_cast<JqCore::LiveObject*>(other))};
        }
        ASSERT_EQ(window->call(Velt::kVeProperty_Center, args, ignored), 0);
        EXPECT_EQ(frame.left, c.x);
        EXPECT_EQ(frame.top, c.y);
    }
}

} // namespace
