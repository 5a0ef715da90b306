/*
 * Checks how elements serve their text, selection and title properties, with and without a widget
 * behind them. Each test makes an element for a role, puts values by property id and reads them
 * back, or looks at what arrived in the widget. EditWidget holds a text and a selection, so a test
 * can change them without the element knowing. The title tests replace the global layout hooks, so
 * that a Layout with a single number can take the place of a real title layout.
 */
#include "ManagerFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::Array;
using JqCore::String;
using JqCore::Variant;
using managers::Role;
namespace Code = JqCore::ErrorCode;

/// Records the shortcut key that a text's mnemonic gives.
class ShortcutProperties : public Velt::SharedPropertyManager<ShortcutProperties> {
public:
    // The entry with the null name ends the table, so new properties go above it.
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"shortcutKey", Velt::kVeProperty_ShortcutKey, managers::kRw, "string"},
        {nullptr, 0, 0, nullptr},
    };
};

/// An edit field: its text and selection as a real one keeps them.
class EditWidget : public Velt::UIWidget {
public:
    using UIWidget::UIWidget;
    String& getText(String& out) override { return out = text; }
    void setText(const String& value) override { text = value; }
    // The end is exclusive: in "hello world" the range 6 to 11 selects "world".
    void getTextSelection(std::uint32_t& s, std::uint32_t& e) override { s = start, e = end; }
    void setTextSelection(std::uint32_t s, std::uint32_t e) override { start = s, end = e; }
    String text;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

class TextPropertiesTest : public managers::ManagerTest { };

TEST_F(TextPropertiesTest, AMnemonicBecomesTheShortcutKeyAndTheTextKeepsItsAmpersand)
{
    struct Case {
        const char16_t* text;
        const char16_t* shortcut; // null: none set
    };
    // A doubled ampersand is a literal one and a trailing one marks nothing. In "&&x &y &z" the
    // pair is passed over and the first single ampersand wins, which gives y.
    for (const Case c : {Case{u"&Open", u"O"}, Case{u"Save &As", u"A"}, Case{u"Fish && Chips", nullptr},
                         Case{u"Trailing&", nullptr}, Case{u"&&x &y &z", u"y"}}) {
        auto element = make(Role::kText, Velt::ElementKind::kMnemonic);
        // The component gives the element a shortcutKey property, so that the key taken from the
        // text can be read back.
        element->addComponent(JqCore::RefPtr<ShortcutProperties>::make().get());
        ASSERT_EQ(element->put(Velt::kVeProperty_Text, Variant(c.text)), 0);
        EXPECT_EQ(get(*element, Velt::kVeProperty_Text), Variant(c.text));
        const Variant shortcut = get(*element, Velt::kVeProperty_ShortcutKey);
        if (c.shortcut) {
            EXPECT_EQ(shortcut, Variant(c.shortcut)) << String(c.text).encode();
        } else {
            EXPECT_TRUE(shortcut.isUndefined()) << String(c.text).encode();
        }
    }
    // Without the mnemonic kind nothing is put.
    auto plain = make(Role::kText);
    plain->addComponent(JqCore::RefPtr<ShortcutProperties>::make().get());
    plain->put(Velt::kVeProperty_Text, Variant(u"&Open"));
    EXPECT_TRUE(get(*plain, Velt::kVeProperty_ShortcutKey).isUndefined());
}

TEST_F(TextPropertiesTest, CharactersAreAWholeNumberFromZero)
{
    auto element = make(Role::kText);
    EXPECT_EQ(get(*element, Velt::kVeProperty_Justify), Variant(u"left"));
    ASSERT_EQ(element->put(Velt::kVeProperty_Characters, Variant(10)), 0);
    // Refused are a negative number, a fraction, a text that is no number, and 1e12, which does
    // not fit in a 32-bit integer. A refused put leaves the earlier 10 in place.
    for (const Variant& bad : {Variant(-1), Variant(2.5), Variant(u"many"), Variant(1e12)}) {
        JqCore::Error error;
        EXPECT_EQ(element->put(Velt::kVeProperty_Characters, bad, &error), Code::kOutOfRange)
            << bad.getString().encode();
    }
    EXPECT_EQ(get(*element, Velt::kVeProperty_Characters), Variant(10));
}

TEST_F(TextPropertiesTest, ASelectionAssignedReplacesTheSelectedCharacters)
{
    auto field = make(Role::kEditText);
    auto* widget = new EditWidget(field.get());
    field->attachWidget(widget);
    widget->text = String(u"hello world");
    widget->start = 6;
    widget->end = 11;
    field->markUnsyncedProperties(); // nothing set: the widget's values hold
    EXPECT_EQ(get(*field, Velt::kVeProperty_TextSelection), Variant(u"world"));

    // The new text replaces characters 6 to 11, and the selection then collapses behind it: 6 + 5
    // = 11 for both ends. That is why reading the selection gives an empty text straight
    // afterwards.
    ASSERT_EQ(field->put(Velt::kVeProperty_TextSelection, Variant(u"there")), 0);
    EXPECT_EQ(widget->text, String(u"hello there"));
    EXPECT_EQ((std::pair{widget->start, widget->end}), (std::pair{11u, 11u}));
    EXPECT_EQ(get(*field, Velt::kVeProperty_TextSelection), Variant(u""));
    EXPECT_EQ(get(*field, Velt::kVeProperty_Text), Variant(u"hello there"));

    // Line ends read from the widget are the script's.
    widget->text = String(u"a\r\nb\rc");
    // The widget's text was changed without the element knowing. Clearing the stored mark makes
    // the next get read from the widget, where "\r\n" counts as one line end and a lone "\r" also
    // becomes "\n".
    field->setStored(Velt::kVeProperty_Text, false);
    EXPECT_EQ(get(*field, Velt::kVeProperty_Text), Variant(u"a\nb\nc"));
}

TEST_F(TextPropertiesTest, WithoutAWidgetTheSelectionGoesBeforeTheText)
{
    auto field = make(Role::kEditText);
    field->put(Velt::kVeProperty_Text, Variant(u"world"));
    // With no widget to ask for a position, the assigned text is inserted at the start, and the
    // selection still reads as empty.
    ASSERT_EQ(field->put(Velt::kVeProperty_TextSelection, Variant(u"hello ")), 0);
    EXPECT_EQ(get(*field, Velt::kVeProperty_Text), Variant(u"hello world"));
    EXPECT_EQ(get(*field, Velt::kVeProperty_TextSelection), Variant(u""));
}

/// Layouts of one justification field, copied by the hooks.
class Layout : public JqCore::LiveObject {
public:
    explicit Layout(int justification)
        : justification(justification)
    {
    }
    int justification;
};

class TitlePropertiesTest : public managers::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // This copy has to be taken before the hooks are overwritten, since they are shared beyond
        // this test. TearDown puts it back, and GoogleTest runs TearDown even after a failed
        // ASSERT in the test body.
        saved_ = Velt::getTitleLayoutHooks();
        auto& hooks = Velt::getTitleLayoutHooks();
        // The cast is unchecked. It holds because the tests of this fixture attach no layout type
        // other than Layout.
        hooks.justification = [](JqCore::LiveObject& layout) { return static_cast<Layout&>(layout).justification; };
        hooks.copy = [](JqCore::LiveObject& layout) -> JqCore::RefPtr<JqCore::LiveObject> {
            return JqCore::RefPtr<Layout>::make(static_cast<Layout&>(layout).justification);
        };
    }
    void TearDown() override
    {
        Velt::getTitleLayoutHooks() = saved_;
        ManagerTest::TearDown();
    }

private:
    Velt::TitleLayoutHooks saved_;
};

TEST_F(TitlePropertiesTest, TheLayoutsJustificationDecidesWhetherJustifyIsServed)
{
    // A justification of 0 means that the element does not offer justify at all, so the empty text
    // paired with it is never compared. The other numbers read back as the words beside them.
    for (const auto& [justification, expected] :
         {std::pair{0, u""}, std::pair{6, u"center"}, std::pair{4, u"right"}, std::pair{3, u"left"}}) {
        auto element = make(Role::kTitled);
        auto layout = JqCore::RefPtr<Layout>::make(justification);
        element->title->attachTitleLayout(*element, layout.get());
        std::uint32_t id = 0;
        EXPECT_EQ(element->getIDForName(String(u"titleLayout"), id), 0);
        // A result of 0 means that the name is known. The lookup depends on the attached layout,
        // so the same name can be known to one element and unknown to another of the same role.
        const bool served = element->getIDForName(String(u"justify"), id) == 0;
        EXPECT_EQ(served, justification != 0) << justification;
        if (served) {
            EXPECT_EQ(get(*element, Velt::kVeProperty_Justify), Variant(expected));
        }
        // The title reads as an empty text rather than as undefined, whether or not justify is
        // served.
        EXPECT_EQ(get(*element, Velt::kVeProperty_Title), Variant(u""));
    }
}

TEST_F(TitlePropertiesTest, ReadingTheLayoutGivesTheElementItsOwnCopy)
{
    auto element = make(Role::kTitled);
    auto shared = JqCore::RefPtr<Layout>::make(6);
    element->title->attachTitleLayout(*element, shared.get());
    // This read is what makes the copy: the copy hook runs and the element keeps the new object.
    const Variant first = get(*element, Velt::kVeProperty_TitleLayout);
    ASSERT_NE(first.getLiveObject(), nullptr);
    EXPECT_NE(first.getLiveObject(), shared.get());
    // The copy is the element's now: a second read gives the same object.
    EXPECT_EQ(get(*element, Velt::kVeProperty_TitleLayout).getLiveObject(), first.getLiveObject());
    // The default is still the attached layout, so elements that share it are not affected by
    // changes to this element's copy.
    EXPECT_EQ(element->title->getDefault(Velt::kVeProperty_TitleLayout).getLiveObject(), shared.get());

    // text is a second name of the title.
    ASSERT_EQ(element->put(Velt::kVeProperty_Title, Variant(u"Name:")), 0);
    EXPECT_EQ(get(*element, Velt::kVeProperty_Title), Variant(u"Name:"));
    Variant result;
    // Nothing on a titled element serves this property, and put reports that with a code instead
    // of storing the value.
    EXPECT_EQ(element->put(Velt::kVeProperty_Value, Variant(1)), Code::kNotHandled);
}

} // namespace
