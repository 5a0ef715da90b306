/*
 * Checks how an element builds itself from a resource text and how it writes itself back as
 * source. parseResource turns each "key: Class {...}" into a child element when a registered
 * prototype answers the class, and into a plain scripting object otherwise. The tests then read
 * the results back through member, the child list and the creation flags. The later tests cover
 * the helpers that put call arguments and creation properties on an element, and the listing of
 * its set properties.
 */
#include "libs/scripting_ui/ElementBase.h"

#include "ElementFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using fixture::RefPtr;
using fixture::TestElement;
using JqCore::String;
using JqCore::Variant;
using Velt::ElementKind::kContainer;

class ResourceSpecificationTest : public fixture::ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        registerPrototype(u"Button", u"button", 0);
        // Group is registered as a container because the first test nests a Button inside it.
        registerPrototype(u"Group", u"group", kContainer);
    }

    /// The message of the error that parseResource throws, or "" when it succeeds.
    String parseFailure(Velt::ElementBase& element, const String& text, JqCore::Error* error)
    {
        // A failure has to carry code 19, and its message is the argument of the last entry in the
        // error's list. Exceptions of other types are not caught here and fail the test by
        // themselves.
        try {
            element.parseResource(text, error);
        } catch (const Velt::RuntimeError& failure) {
            EXPECT_EQ(failure.code(), 19);
            return *failure.getEntries().back().argument;
        }
        return String();
    }

    Variant member(JqCore::LiveObject& object, const char16_t* name)
    {
        Variant value;
        object.get(String(name), value);
        return value;
    }
};

TEST_F(ResourceSpecificationTest, ABlockBuildsChildrenThroughTheirPrototypes)
{
    auto window = makeWindow();
    const String text(u"{text: 'Hello', ok: Button {text: 'OK'}, box: Group {inner: Button {text: 'In'}}, "
                      u"extra: Widget {size: 3}}");
    ASSERT_EQ(parseFailure(*window, text, nullptr), String());

    EXPECT_EQ(member(*window, u"text"), Variant(u"Hello"));
    // Two children, not three: ok and box are elements, while extra is an object that the window
    // knows just as a property.
    ASSERT_EQ(window->getChildren().getLength(), 2u);
    auto* ok = window->childAt(0);
    EXPECT_EQ(ok->getClassName(), String(u"Button"));
    EXPECT_EQ(member(*ok, u"text"), Variant(u"OK"));
    // The key in the text becomes a property of the window that refers to the child itself, not to
    // a second object.
    EXPECT_EQ(member(*window, u"ok").getLiveObject(), ok);
    auto* box = window->childAt(1);
    ASSERT_EQ(box->getChildren().getLength(), 1u);
    EXPECT_EQ(member(*box->childAt(0), u"text"), Variant(u"In"));

    // A class that no prototype answers is the scripting core's own object.
    const Variant extra = member(*window, u"extra");
    ASSERT_NE(extra.getLiveObject(), nullptr);
    EXPECT_EQ(extra.getLiveObject()->getClassName(), String(u"Widget"));
    EXPECT_EQ(Velt::ElementBase::from(extra), nullptr);
}

TEST_F(ResourceSpecificationTest, FailuresSay19WithWhereTheTextWentWrong)
{
    auto window = makeWindow();
    JqCore::Error error;
    // The line number counts from one and the offset from zero within that line. In "  b: }" the
    // closing brace, which stands where a value is expected, is character 5.
    EXPECT_EQ(parseFailure(*window, String(u"{a: 1,\n  b: }"), &error),
              String(u": Invalid resource format. Error in line 2, at character offset 5, in '{a: 1,\n  b: }'"));

    // Without an error object the code's text stands in for the place.
    EXPECT_EQ(parseFailure(*window, String(u"{a: 1,\n  b: }"), nullptr),
              String::print(": Invalid resource format. Error: %ls in '{a: 1,\n  b: }'",
                            JqCore::Error::getErrorDefinition(JqCore::ErrorCode::kSyntax)));
    // A text without the enclosing braces is reported with the definition of code 19, whereas a
    // mistake inside the braces gives the one of kSyntax.
    EXPECT_EQ(
        parseFailure(*window, String(u"text: 'x'"), nullptr),
        String::print(": Invalid resource format. Error: %ls in 'text: 'x''", JqCore::Error::getErrorDefinition(19)));
}

TEST_F(ResourceSpecificationTest, CreationPropertiesNameOnlyAnElementWithoutName)
{
    auto window = makeWindow();
    ASSERT_EQ(parseFailure(*window,
                           String(u"{a: Button {properties: {name: 'first', style: 'toolbutton'}}, "
                                  u"b: Button {name: 'kept', properties: {name: 'other', theme: 'dark'}}}"),
                           nullptr),
              String());
    auto* first = window->childAt(0);
    auto* kept = window->childAt(1);
    EXPECT_EQ(member(*first, u"name"), Variant(u"first"));
    EXPECT_EQ(first->getCreationFlags(), Velt::CreationFlag::kName | Velt::CreationFlag::kStyle);
    EXPECT_EQ(member(*kept, u"name"), Variant(u"kept"));
    // This element already had the name kept, so the name among its creation properties is not
    // applied and kName stays out of the flags.
    EXPECT_EQ(kept->getCreationFlags(), Velt::CreationFlag::kTheme);

    Variant value;
    // With 0 no flag is required, so the table answers directly. It still holds other, although
    // the element did not take that name.
    kept->getCreationProperty(value, String(u"name"), 0);
    EXPECT_EQ(value, Variant(u"other"));
    kept->getCreationProperty(value, String(u"style"), 0);
    EXPECT_TRUE(value.isUndefined());
    // Asked with a flag that is missing, a property reads as undefined whatever the table holds.
    kept->getCreationProperty(value, String(u"name"), Velt::CreationFlag::kName);
    EXPECT_TRUE(value.isUndefined());
    kept->getCreationProperty(value, String(u"theme"), Velt::CreationFlag::kTheme);
    EXPECT_EQ(value, Variant(u"dark"));
}

TEST_F(ResourceSpecificationTest, ArgumentsArePutOnlyWhenGiven)
{
    auto window = makeWindow();
    auto* button = window->add(String(u"button"));
    int code = -1;
    // Index 1 lies past the end of a list with one argument. That counts as not given, not as an
    // error: the answer is false and code is set from -1 to 0.
    EXPECT_FALSE(button->putArgument(Velt::kVeProperty_Text, 1, JqCore::Array{Variant(u"a")}, code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(button->putArgument(Velt::kVeProperty_Text, 0, JqCore::Array{Variant()}, code));
    EXPECT_TRUE(button->putArgument(Velt::kVeProperty_Text, 1, JqCore::Array{Variant(), Variant(u"b")}, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(member(*button, u"text"), Variant(u"b"));

    // Creation properties have to come as an object, so the number 3 is turned down.
    EXPECT_FALSE(button->putCreationPropertiesArgument(0, JqCore::Array{Variant(3)}));
    auto object = RefPtr<JqCore::LiveObject>::make();
    object->put(String(u"style"), Variant(u"x"));
    EXPECT_TRUE(button->putCreationPropertiesArgument(0, JqCore::Array{Variant(object)}));
}

TEST_F(ResourceSpecificationTest, SourceListsEverySetPropertyWhole)
{
    auto window = makeWindow();
    auto* button = window->add(String(u"button"));
    const String longText(std::u16string(150, u'x'));
    button->put(Velt::kVeProperty_Text, Variant(longText));
    button->setLocation(3, 4);

    String source;
    button->toSource(source);
    // The order does not follow the puts: location comes first although text was set before it.
    // The 150 characters have to appear uncut, and the empty name is listed as well.
    EXPECT_EQ(source, String(u"Button {location:3,4,text:") + longText
                          + String(u",name:,window:[object Test],parent:[object Test]}"));
    // A type counts as set once the element has a widget.
    button->attachRecordingWidget();
    source = String();
    EXPECT_TRUE(button->appendPropertySource(source).contains(String(u",type:button,")));
}

} // namespace
