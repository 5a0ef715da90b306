/*
 * Stands in for a real drawing platform in tests of the scripting UI. The font, image, brush and
 * pen classes give fixed answers instead of asking a system, and the factory creates them from
 * script-style argument lists. The recorder turns each drawing call into one line of text, so a
 * test can compare a whole drawing as a list of strings. DrawingWorld ties together the services,
 * the factory and an initialized global object. It stops the global object in its destructor,
 * while the services and the factory are still alive.
 */
#pragma once

#include "FactoryFixture.h"

#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIBrushPen.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIImage.h"
#include "libs/scripting_ui/UIWidgetDrawing.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"

#include "platform/jq/Array.h"

#include <string>
#include <vector>

// Fonts, images, brushes and pens of a platform that measures a character as 6 x 10 at any size, and a drawing
// interface that writes down what it is asked to draw.
namespace fixture {

using JqCore::Array;
using JqCore::Variant;

class TestFont : public Velt::UIFont {
public:
    explicit TestFont(const Array& args)
        : UIFont(args)
    {
    }
    TestFont(const String& name, const String& style, double size)
        : UIFont(name, style, size)
    {
    }
    // Needs no script arguments, for tests that want a font but do not care which one.
    TestFont()
        : UIFont(String(u"Serif"), String(u"Bold"), 12)
    {
        setPlatformValue(8);
    }
    void measureText(Velt::UIWidget*, const String& text, double& width, double& height, bool wrap) override
    {
        // Counts UTF-16 units, not glyphs: "Hello" is 5 * 6 = 30 wide.
        const double natural = 6.0 * double(text.length());
        // On entry width is the limit, on return the measured width. Ten characters are 60 wide:
        // wrapped at 40 they give 40 x 20, while a limit of 100, a limit of 0 or no wrapping gives
        // 60 x 10. Wrapped text counts as two lines however long it is.
        height = wrap && width > 0 && natural > width ? 20 : 10;
        width = wrap && width > 0 && natural > width ? width : natural;
    }
    double measureAscent(Velt::UIWidget*) override { return 8; }
};

class TestBrush : public Velt::UIBrush {
public:
    explicit TestBrush(const Array& args)
        : UIBrush(args)
    {
    }
    explicit TestBrush(std::int32_t themeIndex)
        : UIBrush(themeIndex)
    {
    }
    TestBrush(const TestBrush& other)
        : UIBrush(other)
    {
    }
    // Packs the color as an argument list, a leading 0 and then an array of four components, so
    // that it goes through the same base constructor as a brush made by createBrush.
    explicit TestBrush(Velt::Rgba color)
        : UIBrush(Array{Variant(0), Variant(Array{Variant(double(color.red)), Variant(double(color.green)),
                                                  Variant(double(color.blue)), Variant(double(color.alpha))})})
    {
    }
    // The object serves as its own platform handle, so a test can tell by address which brush it
    // was given. The pointer carries no reference.
    void* getPlatformBrush() override { return this; }
};

class TestPen : public Velt::UIPen {
public:
    explicit TestPen(const Array& args)
        : UIPen(args)
    {
    }
    TestPen(const TestPen& other)
        : UIPen(other)
    {
    }
    void* getPlatformPen() override { return this; }
};

/// Every state is 16 x 12 pixels.
class TestImage : public Velt::UIImage {
public:
    explicit TestImage(const Array& args)
        : UIImage(args)
    {
    }
    explicit TestImage(const TestImage& other)
        : UIImage(other)
    {
    }
    // The state is ignored, so layouts computed from an image do not depend on which state is
    // shown.
    void getSize(std::uint32_t& width, std::uint32_t& height, std::uint32_t) override
    {
        width = 16;
        height = 12;
    }
};

/// A Factory that makes the test platform's objects.
class DrawingFactory : public BareFactory {
public:
    using BareFactory::BareFactory;
    // adopt takes over the reference that the new object starts with instead of adding another, so
    // the caller's pointer is its first owner. The other create methods work the same way.
    JqCore::RefPtr<JqCore::LiveObject> createFont(const Array& args) override
    {
        return JqCore::RefPtr<JqCore::LiveObject>::adopt(new TestFont(args));
    }
    JqCore::RefPtr<JqCore::LiveObject> createImage(const Array& args) override
    {
        return JqCore::RefPtr<JqCore::LiveObject>::adopt(new TestImage(args));
    }
    JqCore::RefPtr<JqCore::LiveObject> createBrush(const Array& args) override
    {
        return JqCore::RefPtr<JqCore::LiveObject>::adopt(new TestBrush(args));
    }
    JqCore::RefPtr<JqCore::LiveObject> createPen(const Array& args) override
    {
        return JqCore::RefPtr<JqCore::LiveObject>::adopt(new TestPen(args));
    }
};

/// Writes each call as a line: "begin", "fill move 10 10 line 20 20 | 1 0 0 1", "text Hi 3 4 Serif", "end".
class RecordingDrawing : public Velt::UIWidgetDrawingInterface {
public:
    std::vector<std::string> calls;

    void beginDraw() override { calls.emplace_back("begin"); }
    void endDraw() override { calls.emplace_back("end"); }
    void strokePath(const JqCore::SimpleArray& elements, const Velt::PenColorRecord& pen) override
    {
        calls.push_back("stroke" + describe(elements) + " |" + color(pen.hasColor, pen.color, pen.themeIndex) + " w"
                        + number(pen.lineWidth));
    }
    void fillPath(const JqCore::SimpleArray& elements, const Velt::BrushColorRecord& brush) override
    {
        calls.push_back("fill" + describe(elements) + " |" + color(brush.hasColor, brush.color, brush.themeIndex));
    }
    // The state shows in the line only through the name the image returns for it.
    void drawImage(Velt::UIImage& image, std::uint32_t state, double x, double y, double w, double h) override
    {
        calls.push_back("image " + image.getName(state).encode() + " " + number(x) + " " + number(y) + " " + number(w)
                        + " " + number(h));
    }
    // The pen is left out of the line, so a test cannot check the text color here. A null font is
    // allowed and is written as "none".
    void drawString(const String& text, const Velt::PenColorRecord&, double x, double y, Velt::UIFont* font) override
    {
        calls.push_back("text " + text.encode() + " " + number(x) + " " + number(y) + " "
                        + (font ? font->getFamily().encode() : std::string("none")));
    }
    // Produces the same line as plain text, so the recording does not tell the two calls apart.
    void drawMnemonicString(const String& text, const Velt::PenColorRecord& pen, double x, double y,
                            Velt::UIFont* font) override
    {
        drawString(text, pen, x, y, font);
    }
    void drawFocusRing(double l, double t, double r, double b) override
    {
        calls.push_back("focus " + number(l) + " " + number(t) + " " + number(r) + " " + number(b));
    }
    void drawOSControl() override { calls.emplace_back("control"); }

    // Uses the script's number formatting, so a whole value such as 10.0 appears as "10", without
    // the trailing zeros that std::to_string would add.
    static std::string number(double value) { return Variant::numberToString(value).encode(); }

private:
    // The array's words are pointers to path elements. They are just read here and stay the
    // property of the caller.
    static std::string describe(const JqCore::SimpleArray& elements)
    {
        // Both tables are indexed by the element's kind, so their order has to follow the kind
        // values 0 to 4, and a new kind needs an entry in each.
        static const char* const kNames[] = {"move", "line", "rect", "ellipse", "close"};
        // The number of leading values that belong to each kind: a line prints two, a rect four, a
        // close none.
        static const int kValues[] = {2, 2, 4, 4, 0};
        std::string out;
        for (const auto word : elements) {
            const auto* element = reinterpret_cast<const Velt::PathElement*>(word);
            out += std::string(" ") + kNames[element->kind];
            for (int i = 0; i < kValues[element->kind]; ++i)
                out += " " + number(element->values[i]);
        }
        return out;
    }
    // Taking the array by reference keeps its length of four, which the range loop below relies
    // on.
    static std::string color(bool has, const float (&rgba)[4], std::int32_t index)
    {
        // Without a color of its own, a brush or pen is recorded by theme index, as in " theme 3".
        if (!has)
            return " theme " + std::to_string(index);
        std::string out;
        for (const float c : rgba)
            out += " " + number(c);
        return out;
    }
};

} // namespace fixture

namespace fixture {

/// The global object of a test, initialized while it lives.
class DrawingVelt : public Velt::VeltBase {
public:
    DrawingVelt() { initialized_ = initialize(nullptr, nullptr, nullptr) == 0; }
    ~DrawingVelt() override { stop(); }
    // Runs again from this class's destructor after DrawingWorld has called it, so terminate has
    // to accept a second call.
    void stop()
    {
        terminate();
        initialized_ = false;
    }
    bool isInitialized() const override { return initialized_; }

private:
    bool initialized_ = false;
};

/// A drawing factory and an initialized global object, for the length of one test.
class DrawingWorld {
public:
    /// `resources` is the Factory's resource-name service.
    explicit DrawingWorld(Velt::ResourceNameService* resources = nullptr)
        : factory(resources, &services, 0)
        , global(JqCore::RefPtr<DrawingVelt>::make())
    {
    }
    // Stops the global object explicitly because another reference may keep it alive beyond this
    // point, when the services and the factory are gone.
    ~DrawingWorld() { global->stop(); }

    /// Velt.method(args...) as a script calls it: the code, and the error pushed.
    int call(const char16_t* method, const Array& args, Variant& result)
    {
        JqCore::Error error;
        return global->callMethod(String(method), args, result, &error);
    }

    // Declared before the factory, which receives its address; members are destroyed in reverse
    // order, so the factory goes first.
    ScreenServices services;
    DrawingFactory factory;
    JqCore::RefPtr<DrawingVelt> global;
};

} // namespace fixture
