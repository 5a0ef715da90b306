/*
 * Checks how titles are parsed, placed, shortened and drawn beside a control, with a fake font and
 * widget so that each expected coordinate can be worked out by hand. The first tests build a
 * TitleLayout from object literals and read its fields back or catch the error code. The fixture
 * tests then give that layout to a RecordingManager, which measures through TitledWidget's font,
 * records the rectangles it hands out and draws into RecordingDrawing. The layout is shared by
 * pointer between fixture and manager, so a test that replaces it has to do so before calling
 * make().
 */
#include "libs/scripting_ui/TitleLayout.h"
#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetDrawing.h"
#include "libs/scripting_ui/UIWidgetGState.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::TitleLayout;
using Velt::TitleLayoutManager;
namespace A = Velt::Alignment;
namespace Code = JqCore::ErrorCode;

/// Eight units a character and three a full stop, 14 high, with an ascent of 11.
class FixedFont : public Velt::UIFont {
public:
    FixedFont() { setPlatformValue(11); }
    // The widget and the last flag are ignored, so a width depends on the text alone: "Name:" is 5
    // x 8 = 40.
    void measureText(Velt::UIWidget*, const String& text, double& width, double& height, bool) override
    {
        width = 0;
        // The loop runs over UTF-16 units, so an ellipsis character in a measured text counts 8
        // like a letter.
        for (const char16_t c : text.text())
            width += c == u'.' ? 3 : 8;
        height = 14;
    }
    // The distance from the top of the text to its baseline: with a baseline at 15 the title's top
    // lands at 15 - 11 = 4.
    double measureAscent(Velt::UIWidget*) override { return 11; }
};

/// Theme colour n is grey n / 10.
class FontState : public Velt::UIWidgetGState {
public:
    using UIWidgetGState::UIWidgetGState;
    // Leaves rgba as the caller passed it, since the tests look at foreground colours.
    void resolveBackgroundColor(std::int32_t, Velt::Rgba&) override { }
    void resolveForegroundColor(std::int32_t index, Velt::Rgba& rgba) override
    {
        // Index 6 gives 0.6 and index 7 gives 0.7, which lets a test tell from the pen's colour
        // which index was resolved.
        const float grey = float(index) / 10;
        rgba = {grey, grey, grey, 1};
    }
};

/// One call on the drawing interface.
struct DrawCall {
    // Names the operation; for anything but the two text operations the fields after it keep their
    // defaults.
    std::string what;
    std::string text;
    double x = 0;
    double y = 0;
    Velt::PenColorRecord pen;
    // Borrowed from the caller and kept for comparing addresses, not for use after the font is
    // gone.
    Velt::UIFont* font = nullptr;
};

// Turns drawing into a list that can be compared in order. Paths, images and focus rings leave
// just their name, while text calls keep the string, position, pen and font.
class RecordingDrawing : public Velt::UIWidgetDrawingInterface {
public:
    void beginDraw() override { calls.push_back({"begin"}); }
    void endDraw() override { calls.push_back({"end"}); }
    void strokePath(const JqCore::SimpleArray&, const Velt::PenColorRecord&) override { calls.push_back({"stroke"}); }
    void fillPath(const JqCore::SimpleArray&, const Velt::BrushColorRecord&) override { calls.push_back({"fill"}); }
    void drawImage(Velt::UIImage&, std::uint32_t, double, double, double, double) override
    {
        calls.push_back({"image"});
    }
    void drawString(const String& text, const Velt::PenColorRecord& pen, double x, double y,
                    Velt::UIFont* font) override
    {
        calls.push_back({"string", text.encode(), x, y, pen, font});
    }
    void drawMnemonicString(const String& text, const Velt::PenColorRecord& pen, double x, double y,
                            Velt::UIFont* font) override
    {
        calls.push_back({"mnemonic", text.encode(), x, y, pen, font});
    }
    void drawFocusRing(double, double, double, double) override { calls.push_back({"focus"}); }
    void drawOSControl() override { calls.push_back({"control"}); }

    // Grows until a test clears it, so each drawing under test is preceded by a clear or by a
    // check that the list is empty.
    std::vector<DrawCall> calls;
};

/// An element of the given kind flags, for the widget to answer.
class KindElement : public Velt::ElementBase {
public:
    explicit KindElement(std::uint32_t kindFlags)
        : ElementBase(String(u"Slider"), String(u"slider"), String(u"s"), kindFlags, nullptr, nullptr, nullptr)
    {
    }
    // Null because this element has no children to create; the tests need nothing from it but its
    // kind flags.
    RefPtr<ElementBase> createElement(ElementBase*, const String&, const Array&) override { return nullptr; }
};

// Supplies what a manager asks of a widget: a graphics state with the fixed font, an optional
// element and an optional drawing interface. The public members let a test change these answers
// between drawings.
class TitledWidget : public Velt::UIWidget {
public:
    TitledWidget()
        : UIWidget(nullptr)
    {
        // Runs after the members are initialised, so both font and state exist here. Members are
        // destroyed in reverse order, which keeps the font member alive until state is gone.
        state.setFont(font.get());
    }
    Velt::UIWidgetGState* getGState() override { return &state; }
    Velt::ElementBase* getElement() const override { return element.get(); }
    void* getInterface(int kind) override
    {
        // With drawable off, the request falls through to the base class like any other kind; a
        // test uses this to get a widget without a drawing interface.
        return kind == Velt::UIWidgetDrawingInterface::kKind && drawable ? &drawing : UIWidget::getInterface(kind);
    }

    RefPtr<FixedFont> font = RefPtr<FixedFont>::make();
    FontState state{this};
    RecordingDrawing drawing;
    bool drawable = true;
    RefPtr<Velt::ElementBase> element;
};

/// A manager over the test's layout that records the rectangles handed to the widget.
class RecordingManager : public TitleLayoutManager {
public:
    // Keeps its own reference to the layout, so it stays valid for this manager even after the
    // fixture's pointer is set to another one.
    RecordingManager(std::int32_t kind, TitleLayout& layout)
        : TitleLayoutManager(kind)
        , layout_(&layout)
    {
    }
    // Replaces the step that would move the widget, so the size of the two lists tells how often a
    // frame was passed on.
    void applyTitleRect(const JqCore::Rect& rect) override { titles.push_back(rect); }
    void applyControlRect(const JqCore::Rect& rect) override { controls.push_back(rect); }
    std::vector<JqCore::Rect> titles;
    std::vector<JqCore::Rect> controls;

protected:
    // The pointer is borrowed; layout_ holds the reference for as long as the manager lives.
    TitleLayout* getTitleLayout() const override { return layout_.get(); }

private:
    RefPtr<TitleLayout> layout_;
};

/// The global object with its alignment constants, for the life of the scope.
class AlignedVelt {
public:
    // The flag is set from the result, so isInitialized() answers false until initialize() has
    // returned 0.
    AlignedVelt() { global_->started = global_->initialize(nullptr, nullptr, nullptr) == 0; }
    // Ends the global object with the scope, so that later tests, such as the one for missing
    // alignment names, start without it.
    ~AlignedVelt() { global_->terminate(); }

private:
    class Global : public Velt::VeltBase {
    public:
        bool isInitialized() const override { return started; }
        bool started = false;
    };
    RefPtr<Global> global_ = RefPtr<Global>::make();
};

RefPtr<JqCore::LiveObject> literal(const char16_t* text)
{
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A text that fails to parse marks the test as failed and the object is still returned.
    auto object = RefPtr<JqCore::LiveObject>::make();
    EXPECT_EQ(object->parse(String(text), nullptr), 0) << String(text).encode();
    return object;
}

// Gives 0 when the constructor accepts the object and the thrown code when it refuses it.
// Exceptions of another type pass through and fail the test.
int parseCode(const char16_t* text)
{
    try {
        // The temporary from literal() lives to the end of this full expression, so its raw
        // pointer is valid throughout the constructor.
        TitleLayout layout(Variant(literal(text).get()), nullptr, nullptr);
        return 0;
    } catch (const Velt::RuntimeError& failure) {
        return failure.code();
    }
}

// Reads a field by name as a script would, which checks the converted form, such as "end", instead
// of the stored constant.
Variant read(TitleLayout& layout, const char16_t* name)
{
    Variant value;
    EXPECT_EQ(layout.get(String(name), value), 0) << String(name).encode();
    return value;
}

TEST(TitleLayoutTest, AnEmptyObjectGivesTheDefaults)
{
    TitleLayout layout(Variant(literal(u"{}").get()), nullptr, nullptr);
    const Variant pair = read(layout, u"alignment");
    // Points to the array obtained from pair, so pair has to stay in scope while the elements are
    // checked.
    const Array* alignment = pair.getArray();
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ((*alignment)[0].getInteger(), A::kLeft);
    EXPECT_EQ((*alignment)[1].getInteger(), A::kCenter);
    EXPECT_EQ(read(layout, u"characters").getInteger(), 0);
    EXPECT_EQ(read(layout, u"justify").getString(), String(u"beginning"));
    EXPECT_EQ(read(layout, u"spacing").getInteger(), 10);
    EXPECT_EQ(read(layout, u"truncate").getString(), String(u"none"));
    EXPECT_EQ(layout.fields().margins, (std::array<double, 4>{0, 0, 0, 0}));

    // defaults() holds a spacing of 10. A layout that holds kDefaultSpacing instead reports 0 to a
    // script.
    TitleLayout::Fields platform = TitleLayout::defaults();
    platform.spacing = TitleLayout::kDefaultSpacing;
    auto byPlatform = RefPtr<TitleLayout>::make(platform);
    EXPECT_EQ(read(*byPlatform, u"spacing").getInteger(), 0);
}

TEST(TitleLayoutTest, FieldsAreParsedOrRefusedWithTheirCodes)
{
    // Has to outlive the table loop, because names such as 'left' are looked up in the global
    // object's constants.
    AlignedVelt global;
    struct Case {
        const char16_t* text;
        int code;
    };
    // Alignment takes exactly two entries, horizontal then vertical, so 'right' is refused in
    // second place. A fraction such as 3.5 is refused too, negative counts have their own code,
    // and margins take one number or four.
    const Case cases[] = {
        {u"{alignment: ['left', 'top']}", 0},
        {u"{alignment: [3, 1]}", 0},
        {u"{alignment: ['fill', 'top']}", Code::kBadArgument},
        {u"{alignment: ['left', 'right']}", Code::kBadArgument},
        {u"{alignment: ['left', 'top', 'center']}", Code::kBadArgument},
        {u"{alignment: [3.5, 1]}", Code::kBadArgument},
        {u"{alignment: 'left'}", Code::kBadArgument},
        {u"{spacing: -1}", Code::kOutOfRange},
        {u"{characters: -1}", Code::kOutOfRange},
        {u"{margins: [1, 2, 3]}", Code::kBadArgument},
        {u"{margins: 'wide'}", Code::kBadArgument},
        {u"{margins: [1, 2, 3, 4], spacing: 0, justify: 'END', truncate: 'middle'}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCode(c.text), c.code) << String(c.text).encode();

    // Alignment is given by number here and the justification in capitals: 3 and 1 are stored as
    // left and top, 'END' reads back as "end", and a single margin of 5 fills the four sides.
    TitleLayout layout(Variant(literal(u"{alignment: [3, 1], margins: 5, justify: 'END', truncate: 'end'}").get()),
                       nullptr, nullptr);
    EXPECT_EQ(layout.fields().horizontal, A::kLeft);
    EXPECT_EQ(layout.fields().vertical, A::kTop);
    EXPECT_EQ(layout.fields().margins, (std::array<double, 4>{5, 5, 5, 5}));
    EXPECT_EQ(read(layout, u"justify").getString(), String(u"end"));
    EXPECT_EQ(read(layout, u"truncate").getString(), String(u"end"));
}

TEST(TitleLayoutTest, AlignmentNamesNeedTheGlobalObject)
{
    // No AlignedVelt exists in this test, so names cannot be resolved, while the numeric pair
    // below needs no lookup.
    EXPECT_EQ(parseCode(u"{alignment: ['left', 'top']}"), Code::kMissingObject);
    EXPECT_EQ(parseCode(u"{alignment: [4, 2]}"), 0);
}

TEST(TitleLayoutTest, APutIsRefusedWithoutChangingTheLayout)
{
    auto layout = RefPtr<TitleLayout>::make(TitleLayout::defaults());
    JqCore::Error error;
    // put() reports a refusal by its return value, unlike the constructor, which throws. The value
    // is rejected before it is stored, so spacing is still 10.
    EXPECT_EQ(layout->put(String(u"spacing"), Variant(-5), &error), Code::kOutOfRange);
    EXPECT_EQ(layout->fields().spacing, 10);
    EXPECT_EQ(layout->put(String(u"spacing"), Variant(4)), 0);
    EXPECT_EQ(layout->fields().spacing, 4);
    auto copy = RefPtr<TitleLayout>::make(*layout);
    // Gives the copy the same object ID, so the two agree in identity as well as in fields when
    // they are compared.
    copy->setObjectID(layout->getObjectID());
    EXPECT_TRUE(*copy == *layout);
    // One differing field is enough to end the equality, even though the IDs still match.
    copy->put(String(u"characters"), Variant(3));
    EXPECT_FALSE(*copy == *layout);
}

class TitleLayoutManagerTest : public ::testing::Test {
protected:
    /// "Name:" (40 x 14) beside a control of 100 x 20.
    RecordingManager& make(std::int32_t kind, std::int32_t flags = 0)
    {
        // Replaces the previous manager, so a reference returned by an earlier make() is no longer
        // valid after this line. The layout is picked up here, at construction.
        manager = std::make_unique<RecordingManager>(kind, *layout);
        // The manager gets a plain pointer to the fixture's widget. The widget is declared before
        // the manager and is therefore destroyed after it.
        manager->setWidget(&widget, flags);
        manager->setControlSize(100, 20);
        manager->setTitle(String(u"Name:"));
        return *manager;
    }
    // Puts the edges in the order left, top, right, bottom, so a whole rectangle is compared and
    // printed at once.
    static std::array<double, 4> edges(const JqCore::Rect& rect)
    {
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    TitledWidget widget;
    RefPtr<TitleLayout> layout = RefPtr<TitleLayout>::make(TitleLayout::defaults());
    std::unique_ptr<RecordingManager> manager;
};

TEST_F(TitleLayoutManagerTest, ATitleBesideAControlTakesItsPreferredSize)
{
    RecordingManager& parts = make(1);
    double width = 0;
    double height = 0;
    parts.getPreferredSize(width, height);
    // Title, spacing and control add up to 40 + 10 + 100 = 150; the height is the larger of 14 and
    // 20.
    EXPECT_EQ(width, 150);
    EXPECT_EQ(height, 20);
    parts.setFrame({0, 0, 150, 20});
    JqCore::Rect rect;
    parts.getTitleRect(rect);
    // The default vertical alignment is centred: (20 - 14) / 2 = 3 above the title, so it spans 3
    // to 17.
    EXPECT_EQ(edges(rect), (std::array<double, 4>{0, 3, 40, 17}));
    parts.getControlRect(rect);
    EXPECT_EQ(edges(rect), (std::array<double, 4>{50, 0, 150, 20}));

    // On the control's baseline the title sits by its ascent.
    parts.setControlBaseline(15);
    // The frame is set again, though unchanged, so that the rectangles are computed with the new
    // baseline.
    parts.setFrame({0, 0, 150, 20});
    parts.getTitleRect(rect);
    // 15 - 11 = 4, one unit below the centred position of 3.
    EXPECT_EQ(rect.top, 4);
}

TEST_F(TitleLayoutManagerTest, ExtraWidthGoesByTheKindOfTheTitle)
{
    struct Case {
        std::int32_t kind;
        std::array<double, 4> title;
        std::array<double, 4> control;
        std::size_t applied;
    };
    // The frame grows from 150 to 190. Kind 1 gives the extra 40 to the control, kind 2 keeps both
    // sizes and moves the pair by half of it, 20, and kind 0 stretches the title to 190 while the
    // control keeps its 100 x 20.
    const Case cases[] = {
        {1, {0, 3, 40, 17}, {50, 0, 190, 20}, 2},
        // A title alone takes the whole frame; the control is its owner's.
        {0, {0, 0, 190, 20}, {0, 0, 100, 20}, 2},
        {2, {20, 3, 60, 17}, {70, 0, 170, 20}, 0},
    };
    for (const Case& c : cases) {
        RecordingManager& parts = make(c.kind);
        parts.setFrame({0, 0, 150, 20});
        parts.setFrame({0, 0, 190, 20});
        JqCore::Rect rect;
        parts.getTitleRect(rect);
        EXPECT_EQ(edges(rect), c.title) << "kind " << c.kind;
        parts.getControlRect(rect);
        EXPECT_EQ(edges(rect), c.control) << "kind " << c.kind;
        // Two frames are set and each hands out one title and one control rectangle, four in
        // total. Kind 2 hands out none, though its rectangles can still be asked for.
        EXPECT_EQ(parts.titles.size() + parts.controls.size(), c.applied * 2) << "kind " << c.kind;
        // make() passes 0 as flags, so the 6 reported for kind 2 comes from the manager and not
        // from the caller.
        EXPECT_EQ(parts.getFlags(), c.kind == 2 ? 6 : 0);
    }
}

TEST_F(TitleLayoutManagerTest, ATitleAboveItsControlStacksThem)
{
    // Changes the layout in place before the manager is made. The numeric constants need no global
    // object.
    layout->put(String(u"alignment"), Variant(Array{Variant(A::kCenter), Variant(A::kTop)}));
    RecordingManager& parts = make(1);
    double width = 0;
    double height = 0;
    parts.getPreferredSize(width, height);
    // Stacked, the width is the larger of 40 and 100, and the heights add up with the spacing: 14
    // + 10 + 20 = 44.
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 44);
    parts.setFrame({10, 10, 110, 54});
    JqCore::Rect rect;
    parts.getTitleRect(rect);
    // The frame starts at 10, so centring gives 10 + (100 - 40) / 2 = 40. The title ends at 24,
    // and the spacing of 10 puts the control at 34.
    EXPECT_EQ(edges(rect), (std::array<double, 4>{40, 10, 80, 24}));
    parts.getControlRect(rect);
    EXPECT_EQ(edges(rect), (std::array<double, 4>{10, 34, 110, 54}));
}

TEST_F(TitleLayoutManagerTest, ATitleIsShortenedToItsBoxOrJustifiedInIt)
{
    // "Paragraph style:" is 128 wide; beside the control of 100 with spacing 10 it prefers 238. A frame 60 narrower
    // leaves the title 68; a title alone in a frame of 300 has 172 to spare.
    struct Case {
        const char* name;
        std::int32_t kind;
        double frameWidth;
        std::int32_t truncate;
        std::int32_t justify;
        bool leftToRight;
        const char* text;
        double x;
    };
    // In 68 units eight characters fit, 8 x 8 = 64, but not together with an ellipsis, so
    // truncating at the end keeps seven and truncating in the middle keeps three on each side.
    const Case cases[] = {
        {"middle", 1, 178, TitleLayout::kTruncateMiddle, A::kBefore, true, "Par\u2026le:", 5},
        {"end", 1, 178, TitleLayout::kTruncateEnd, A::kBefore, true, "Paragra\u2026", 5},
        // Without an ellipsis the characters that do not fit are dropped; 0 reads as none.
        {"none", 1, 178, TitleLayout::kTruncateNone, A::kBefore, true, "Paragrap", 5},
        {"zero", 1, 178, 0, A::kBefore, true, "Paragrap", 5},
        // A shortened title is not moved by its justification.
        {"shortened right", 1, 178, TitleLayout::kTruncateEnd, A::kRight, true, "Paragra\u2026", 5},
        {"right", 0, 300, TitleLayout::kTruncateEnd, A::kRight, true, "Paragraph style:", 177},
        {"center", 0, 300, TitleLayout::kTruncateEnd, A::kCenter, true, "Paragraph style:", 91},
        {"left", 0, 300, TitleLayout::kTruncateEnd, A::kLeft, true, "Paragraph style:", 5},
        {"end, left to right", 0, 300, TitleLayout::kTruncateEnd, A::kAfter, true, "Paragraph style:", 177},
        {"end, right to left", 0, 300, TitleLayout::kTruncateEnd, A::kAfter, false, "Paragraph style:", 5},
        {"beginning, right to left", 0, 300, TitleLayout::kTruncateEnd, A::kBefore, false, "Paragraph style:", 177},
    };
    for (const Case& c : cases) {
        TitleLayout::Fields fields = TitleLayout::defaults();
        fields.truncate = c.truncate;
        fields.justify = c.justify;
        // Has to come before make(), because the manager takes its reference to the layout when it
        // is constructed.
        layout = RefPtr<TitleLayout>::make(fields);
        // The reading direction decides which side kBefore and kAfter mean; kLeft and kRight name
        // a side themselves.
        widget.setLayoutLeftToRight(c.leftToRight);
        widget.drawing.calls.clear();
        RecordingManager& parts = make(c.kind);
        parts.setTitle(String(u"Paragraph style:"));
        // The preferred frame is set first, so the next one is a resize: 178 takes 60 from a title
        // of 128 and leaves 68.
        parts.setFrame({0, 0, 238, 20});
        parts.setFrame({0, 0, c.frameWidth, 20});
        // The offset of 5 and 7 is added to the text position, so an unmoved title is drawn at x =
        // 5 and not at 0.
        parts.drawTitle(5, 7, true);
        const auto& calls = widget.drawing.calls;
        // ASSERT stops the test here, since the lines below index three calls.
        ASSERT_EQ(calls.size(), 3U) << c.name;
        EXPECT_EQ(calls[0].what, "begin") << c.name;
        EXPECT_EQ(calls[1].what, "string") << c.name;
        EXPECT_EQ(calls[1].text, c.text) << c.name;
        // In the frame of 300 a title of 128 leaves 172. Right gives 5 + 172 = 177, centre gives 5
        // + 86 = 91.
        EXPECT_EQ(calls[1].x, c.x) << c.name;
        EXPECT_EQ(calls[1].y, 7) << c.name;
        EXPECT_EQ(calls[1].font, widget.font.get()) << c.name;
        EXPECT_EQ(calls[2].what, "end") << c.name;
    }
}

TEST_F(TitleLayoutManagerTest, ATitleIsDrawnInTheForegroundOfItsLookByTheKindOfItsElement)
{
    // The first index is for an enabled title and the second for a disabled one, as the two passes
    // below check.
    widget.state.setForegroundColorIndices(6, 7);
    for (const bool enabled : {true, false}) {
        RecordingManager& parts = make(1);
        parts.setFrame({0, 0, 150, 20});
        widget.drawing.calls.clear();
        parts.drawTitle(0, 0, enabled);
        ASSERT_EQ(widget.drawing.calls.size(), 3U);
        const Velt::PenColorRecord& pen = widget.drawing.calls[1].pen;
        EXPECT_TRUE(pen.hasColor);
        EXPECT_EQ(pen.themeIndex, enabled ? 6 : 7);
        // Compared with a float tolerance because the grey comes from a float division.
        EXPECT_FLOAT_EQ(pen.color[0], enabled ? 0.6f : 0.7f);
        EXPECT_EQ(pen.color[3], 1.0f);
        EXPECT_EQ(pen.lineWidth, 1.0);
    }

    // An element whose kind takes mnemonics has its title drawn by the text operation that shows them.
    widget.element = RefPtr<Velt::ElementBase>::adopt(new KindElement(Velt::ElementKind::kMnemonic));
    RecordingManager& marked = make(1);
    marked.setTitle(String(u"&Name:"));
    // "&Name:" is measured with its ampersand, 6 x 8 = 48, so the preferred width is 48 + 10 + 100
    // = 158.
    marked.setFrame({0, 0, 158, 20});
    widget.drawing.calls.clear();
    marked.drawTitle(0, 0, true);
    ASSERT_EQ(widget.drawing.calls.size(), 3U);
    EXPECT_EQ(widget.drawing.calls[1].what, "mnemonic");
    EXPECT_EQ(widget.drawing.calls[1].text, "&Name:");
    // Removes the mnemonic element again, so the remaining cases run on a widget without one.
    widget.element = nullptr;

    // Nothing is drawn for an empty title, nor on a widget without a drawing interface.
    RecordingManager& empty = make(1);
    // make() has already set "Name:", so this empties an existing title. Not even the begin and
    // end calls may appear.
    empty.setTitle(String());
    widget.drawing.calls.clear();
    empty.drawTitle(0, 0, true);
    EXPECT_TRUE(widget.drawing.calls.empty());
    widget.drawable = false;
    make(1).drawTitle(0, 0, true);
    EXPECT_TRUE(widget.drawing.calls.empty());
}

} // namespace
