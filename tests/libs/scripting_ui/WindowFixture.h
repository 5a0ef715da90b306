#pragma once

#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/VeltBase.h"
#include "libs/scripting_ui/WindowElement.h"

#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"

#include "ElementFixture.h"
#include "FactoryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The Window class on a widget that keeps what reaches it and runs a dialog's modal loop as a call of the test's
// own, and a script engine that sees the windows.
namespace fixture {

class WindowWidget;

/// The window interface of WindowWidget: it records the default and cancel widgets, keeps opacity and the window
/// states, and closing hides the window, which ends a dialog's loop.
class WindowFrame : public Velt::UIWidgetWindowInterface {
public:
    explicit WindowFrame(WindowWidget* owner);

    void setCancelElement(Velt::UIWidget* widget) override { cancelWidget = widget; }
    void setDefaultElement(Velt::UIWidget* widget) override { defaultWidget = widget; }
    void getFrameBounds(JqCore::Rect& bounds) override { bounds = frame; }
    void getFrameLocation(std::int32_t& x, std::int32_t& y) override
    {
        x = std::int32_t(frame.left);
        y = std::int32_t(frame.top);
    }
    void setFrameLocation(std::int32_t x, std::int32_t y) override
    {
        frame = {double(x), double(y), x + frame.width(), y + frame.height()};
    }
    bool isMaximized() override { return maximized; }
    void setMaximized(bool value) override { maximized = value; }
    bool isMinimized() override { return minimized; }
    void setMinimized(bool value) override { minimized = value; }
    double getOpacity() override { return opacity; }
    void setOpacity(double value) override { opacity = value; }
    void close() override;
    void hideDialog(int) override { close(); }
    void update() override { ++updates; }

    Velt::UIWidget* cancelWidget = nullptr;
    Velt::UIWidget* defaultWidget = nullptr;
    JqCore::Rect frame{0, 0, 200, 100};
    bool maximized = false;
    bool minimized = false;
    double opacity = 1;
    int closes = 0;
    int updates = 0;

private:
    WindowWidget* widget_;
};

class WindowWidget : public RecordingWidget {
public:
    explicit WindowWidget(Velt::ElementBase* element)
        : RecordingWidget(element)
        , frame(this)
    {
        visible = false;
    }
    ~WindowWidget() override;

    void* getInterface(int kind) override { return kind == Velt::UIWidgetWindowInterface::kKind ? &frame : nullptr; }
    void* getNativeObject() const override { return const_cast<WindowFrame*>(&frame); }
    /// Showing a dialog runs its loop: the test's loop body, until something closes the dialog.
    void setVisible(bool show) override;

    WindowFrame frame;
    bool inLoop = false;
};

/// What a dialog's modal loop does, for every widget made while it is set.
inline std::function<void(WindowWidget&)>& modalLoopBody()
{
    static std::function<void(WindowWidget&)> body;
    return body;
}

/// The widgets that live now, most recent last.
inline std::vector<WindowWidget*>& windowWidgets()
{
    static std::vector<WindowWidget*> widgets;
    return widgets;
}

inline WindowFrame::WindowFrame(WindowWidget* owner)
    : UIWidgetWindowInterface(owner)
    , widget_(owner)
{
}

inline void WindowFrame::close()
{
    ++closes;
    widget_->visible = false;
    widget_->inLoop = false;
}

inline WindowWidget::~WindowWidget()
{
    std::erase(windowWidgets(), this);
}

inline void WindowWidget::setVisible(bool show)
{
    visible = show;
    auto* window = static_cast<Velt::WindowElementBase*>(getElement()->getAs(Velt::ElementTag::kWindow));
    if (!show || !window || !window->isDialog() || inLoop)
        return;
    inLoop = true;
    if (modalLoopBody())
        modalLoopBody()(*this);
    // A loop whose body closed nothing ends as the person's close box would.
    inLoop = false;
    visible = false;
}

inline Velt::UIWidget* makeWindowWidget(Velt::ElementBase* element, int)
{
    auto* widget = new WindowWidget(element);
    windowWidgets().push_back(widget);
    return widget;
}

/// The application's global object, logging to `lines` while a mask is set.
class TraceVelt : public Velt::VeltBase {
public:
    bool isInitialized() const override { return false; }
    void record(std::uint32_t mask)
    {
        setLogCallback([](const JqCore::String& line,
                          void* data) { static_cast<TraceVelt*>(data)->lines.push_back(line.encode()); },
                       this);
        setLogMask(mask);
    }
    std::vector<std::string> lines;
};

/// The Window prototype of the library on WindowWidget, a factory of a 1920 x 1080 screen, and an engine whose
/// scripts see `log`, an array they may write to.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prototype = JqCore::RefPtr<Velt::WindowElement>::adopt(new Velt::WindowElement(&makeWindowWidget));
        ASSERT_EQ(Velt::ElementBase::getRootWindow(), prototype.get());
        engine = std::make_unique<JqScript::Engine>(JqCore::String(u"main"));
        run(u"var log = [];");
    }
    void TearDown() override
    {
        modalLoopBody() = nullptr;
        // Scripts may hold windows past the engine; the windows go from the screen now.
        prototype->invalidate();
        windows.clear();
        engine->clearLastError();
        engine.reset();
        JqCore::LiveObject::removeFactory(prototype.get());
        prototype.reset();
        Velt::ElementTypeRegistry::get().clear();
    }

    /// A window as `new Window(args...)` makes it; null, with `code` set, when initialize fails.
    Velt::WindowElement* make(const JqCore::Array& args, int* code = nullptr, JqCore::Error* error = nullptr)
    {
        JqCore::RefPtr<JqCore::LiveObject> made;
        EXPECT_EQ(prototype->clone(made, nullptr), 0);
        const int result = made->initialize(args, error);
        if (code)
            *code = result;
        if (result)
            return nullptr;
        windows.push_back(made);
        return static_cast<Velt::WindowElement*>(Velt::ElementBase::from(made.get()));
    }
    Velt::WindowElement* make(const char16_t* specification)
    {
        return make(JqCore::Array{JqCore::Variant(specification)});
    }

    /// An element of class `className` in `parent`, with a recording widget; a control has the control manager.
    TestElement* addControl(Velt::ElementBase& parent, const char16_t* className, const char16_t* name,
                            std::uint32_t kind = Velt::ElementKind::kControl | Velt::ElementKind::kFocusable)
    {
        auto* child = new TestElement(JqCore::String(className), JqCore::String(u"control"), JqCore::String(name), kind,
                                      &parent, &log);
        parent.insertChild(child, -1);
        child->attachRecordingWidget();
        if (kind & Velt::ElementKind::kControl)
            child->addComponent(JqCore::RefPtr<Velt::ControlProperties>::make().get());
        return child;
    }

    void expose(const char16_t* name, JqCore::LiveObject& object) { engine->setGlobal(name, JqCore::Variant(&object)); }
    JqCore::Variant run(const char16_t* script)
    {
        JqCore::Variant result;
        EXPECT_EQ(engine->evaluate(JqCore::String(script), result), 0)
            << JqCore::String(script).encode() << ": " << engine->getLastError().getFullText().encode();
        return result;
    }
    std::string scriptLog() { return run(u"log.join(' ')").getString().encode(); }

    ScreenServices services;
    BareFactory factory{nullptr, &services, 0};
    JqCore::RefPtr<Velt::WindowElement> prototype;
    std::vector<JqCore::RefPtr<JqCore::LiveObject>> windows;
    std::unique_ptr<JqScript::Engine> engine;
    std::vector<std::string> log;
};

} // namespace fixture
