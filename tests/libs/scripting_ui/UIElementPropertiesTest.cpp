/*
 * Checks the path a property value takes between script, element and widget, using two small
 * managers built on SharedPropertyManager. A put is converted on a copy, compared with the stored
 * value and written to the widget if it changed; a get tries the stored value, then the widget,
 * then the default shared by the manager's elements. The managers count conversions and writes, so
 * a test can tell which steps ran. The fixture has to put the real transfer hooks back after the
 * base SetUp for these writes to happen.
 */
#include "libs/scripting_ui/UIElementProperties.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

#include "ElementFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::kVeProperty_Characters;
using Velt::kVeProperty_Text;

/// A manager of the text aspect: text is converted to its string form once, at put, and written to the widget;
/// characters must be a non-negative integer and has a default.
class TextManager : public Velt::SharedPropertyManager<TextManager> {
public:
    // Maps script names to ids. The row with a null name ends the table and has to stay last.
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"text", kVeProperty_Text, 0xFF0042, "string"},
        {"characters", kVeProperty_Characters, 0xFF0042, "number;0;;"},
        {"size", Velt::kVeProperty_Size, 0xFF0041, "Dimension"},
        {nullptr, 0, 0, nullptr},
    };

    int put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error) override
    {
        // The lambda changes a copy and signals refusal by throwing. convertAndPut turns that into
        // the returned code and the error record, leaving the stored value as it was.
        return convertAndPut(object, id, value, error, [&](Variant& copy) {
            switch (id) {
            case kVeProperty_Text:
                // Makes the number 12 and the text "12" the same stored value, so putting one
                // after the other is no change.
                copy = Variant(copy.getString());
                ++conversions;
                break;
            case kVeProperty_Characters:
                // Throws for -1, 1.5 or text that is no number; an accepted count is stored as a
                // double.
                copy = Variant(double(Velt::toUnsignedInteger(copy)));
                break;
            default:
                throw Velt::RuntimeError(JqCore::ErrorCode::kNotHandled);
            }
        });
    }
    // The element is not used, because a default belongs to the manager and is seen by each
    // element that shares it.
    void initDefaults(Velt::ElementBase&) override { setDefault(kVeProperty_Characters, Variant(20)); }
    void readFromWidget(Velt::ElementBase& element, std::uint32_t id, Variant& out) override
    {
        // With no widget, or for another id, out stays untouched, and the lookup can go on to the
        // default.
        if (Velt::UIWidget* widget = widgetOf(element); widget && id == kVeProperty_Text) {
            String text;
            out = Variant(widget->getText(text));
        }
    }
    bool writeToWidget(Velt::ElementBase& element, std::uint32_t id, const Variant& value) override
    {
        Velt::UIWidget* widget = widgetOf(element);
        // Returning false before the counter leaves the value unsynced and writes at 0, as the
        // test without a widget expects.
        if (!widget)
            return false;
        ++writes;
        if (id == kVeProperty_Text)
            widget->setText(value.getString());
        // Also reached for ids other than text, which count as written although the widget has no
        // place for them here.
        return true;
    }

    int conversions = 0;
    int writes = 0;
};

/// A manager of one value-object property: bounds, made anew from what a script gives.
class BoundsManager : public Velt::SharedPropertyManager<BoundsManager> {
public:
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"frame", Velt::kVeProperty_FrameBounds, 0xFF0042, "Bounds"},
        {nullptr, 0, 0, nullptr},
    };

    int get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error) override
    {
        const int code = UIElementProperties::get(object, id, out, error);
        // Ties the returned object to this element and id, so that a later change to one of its
        // fields is put back through the manager. A failed get has nothing to link.
        if (code == 0)
            linkToProperty(object, id, out);
        return code;
    }
    int put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error) override
    {
        return convertAndPut(object, id, value, error, [&](Variant& copy) {
            // Builds a new Bounds from an array or from another Bounds, so the object a script
            // passed in is not the one stored.
            auto made = RefPtr<Velt::Bounds>::make(copy);
            // Needs object to be an element, and runs before the new object is wrapped and
            // compared with the stored one.
            followStoredIdentity(*elementOf(object), id, *made);
            copy = Variant(static_cast<LiveObject*>(made.get()));
        });
    }
    bool writeToWidget(Velt::ElementBase&, std::uint32_t, const Variant&) override
    {
        // Counts without looking for a widget, so the bounds test can run with none attached.
        ++writes;
        return true;
    }

    int writes = 0;
};

/// A control that carries one shared text manager besides the fixture's component.
class TextElement : public fixture::TestElement {
public:
    TextElement(TextManager& manager, std::vector<std::string>* log)
        : TestElement(String(u"Text"), String(u"statictext"), String(), Velt::ElementKind::kControl, nullptr, log)
    {
        // The manager is passed in and not created here, which lets two elements share one set of
        // defaults.
        addComponent(&manager);
    }
};

class UIElementPropertiesTest : public fixture::ElementTest {
protected:
    void SetUp() override
    {
        // Runs first because the two hooks assigned below would otherwise be at the mercy of what
        // the base SetUp installs.
        ElementTest::SetUp();
        // The manager's own transfer, as the library installs it.
        Velt::getElementHooks().writeToWidget = saved.writeToWidget;
        Velt::getElementHooks().readFromWidget = saved.readFromWidget;
        manager = RefPtr<TextManager>::make();
        element = RefPtr<TextElement>::adopt(new TextElement(*manager, &log));
        // Sets the default of 20 for characters, which the get tests rely on.
        manager->initDefaults(*element);
    }

    // Filled when the fixture is constructed, before SetUp() runs.
    Velt::ElementHooks saved = Velt::getElementHooks();
    RefPtr<TextManager> manager;
    RefPtr<TextElement> element;
};

TEST_F(UIElementPropertiesTest, UnchangedPutNeverReachesTheWidget)
{
    fixture::RecordingWidget* widget = element->attachRecordingWidget();
    ASSERT_EQ(element->put(String(u"text"), Variant(u"OK")), 0);
    EXPECT_EQ(widget->text, String(u"OK"));
    EXPECT_EQ(manager->writes, 1);
    EXPECT_EQ(manager->conversions, 1);

    // The same value again: converted once more, stored nothing, written nothing.
    widget->text = String(u"changed behind the element's back");
    EXPECT_EQ(element->put(String(u"text"), Variant(u"OK")), 0);
    EXPECT_EQ(manager->writes, 1);
    EXPECT_EQ(widget->text, String(u"changed behind the element's back"));

    // A number is stored as its text, so the next put of that text is unchanged too.
    EXPECT_EQ(element->put(String(u"text"), Variant(12)), 0);
    EXPECT_EQ(element->put(String(u"text"), Variant(u"12")), 0);
    // One more write than before: 12 is stored as "12" and written, and the following "12" equals
    // it.
    EXPECT_EQ(manager->writes, 2);
    EXPECT_TRUE(element->isWidgetSynced(kVeProperty_Text));
}

TEST_F(UIElementPropertiesTest, WithoutWidgetTheValueWaitsUnsynced)
{
    ASSERT_EQ(element->put(String(u"text"), Variant(u"later")), 0);
    EXPECT_FALSE(element->isWidgetSynced(kVeProperty_Text));
    EXPECT_EQ(manager->writes, 0);
    Variant text;
    // The stored value answers a get even though it has not reached a widget yet.
    EXPECT_EQ(element->get(String(u"text"), text), 0);
    EXPECT_EQ(text.getString(), String(u"later"));
}

TEST_F(UIElementPropertiesTest, GetFallsBackToWidgetThenDefault)
{
    Variant value;
    // Nothing stored and no widget: the default, or undefined with code 0.
    EXPECT_EQ(element->get(String(u"characters"), value), 0);
    EXPECT_EQ(value.getNumber(), 20);
    EXPECT_EQ(element->get(String(u"text"), value), 0);
    EXPECT_TRUE(value.isUndefined());

    fixture::RecordingWidget* widget = element->attachRecordingWidget();
    widget->text = String(u"from the widget");
    // Marks text as not stored, so the get has to ask the widget instead of answering from the
    // element.
    element->setStored(kVeProperty_Text, false);
    EXPECT_EQ(element->get(String(u"text"), value), 0);
    EXPECT_EQ(value.getString(), String(u"from the widget"));
}

TEST_F(UIElementPropertiesTest, ConversionErrorsCarryTheirCode)
{
    struct Row {
        const char* what;
        std::uint32_t id;
        Variant value;
        int code;
    };
    const Row rows[] = {
        {"negative count", kVeProperty_Characters, Variant(-1), 41},
        {"fraction", kVeProperty_Characters, Variant(1.5), 41},
        {"no number", kVeProperty_Characters, Variant(u"many"), 19},
        {"read-only", Velt::kVeProperty_Size, Variant(3), 2},
    };
    for (const auto& row : rows) {
        JqCore::Error error;
        // Calls the manager directly by id, so the result is its own code. Each row has a fresh
        // error, which makes one entry mean that the failure was recorded once.
        EXPECT_EQ(manager->put(*element, row.id, row.value, &error), row.code) << row.what;
        EXPECT_EQ(error.getCode(), row.code) << row.what;
        EXPECT_EQ(error.getEntries().size(), 1u) << row.what; // recorded once
    }
    JqCore::Error error;
    manager->put(*element, kVeProperty_Characters, Variant(-1), &error);
    // The message has to name the refused value, so a script author can see what was wrong.
    EXPECT_TRUE(error.getFullText().contains(String(u"-1"))) << error.getFullText().encode();
    Variant stored;
    // Reads the stored value alone. A get would have answered with the default of 20 and hidden
    // whether anything was stored.
    element->getProperty(kVeProperty_Characters, stored);
    EXPECT_TRUE(stored.isUndefined());
}

TEST_F(UIElementPropertiesTest, ObjectThatIsNoElementGivesMinus33)
{
    auto plain = RefPtr<LiveObject>::make();
    // A plain object can carry the manager too, so get and put have to detect for themselves that
    // it is no element.
    plain->addComponent(manager.get());
    Variant value;
    EXPECT_EQ(plain->get(String(u"text"), value), -33);
    EXPECT_EQ(plain->put(String(u"text"), Variant(u"x")), -33);
}

TEST_F(UIElementPropertiesTest, OneRegistryPerClassAndSharedDefaults)
{
    // Counts the fixture's manager alone, so a manager left over from another test would show up
    // here.
    EXPECT_EQ(TextManager::instanceCount(), 1);
    const JqCore::LivePropertyManager* registry = TextManager::classRegistry();
    {
        auto second = RefPtr<TextManager>::make();
        // Both instances use the same registry object, and it outlives the second one, which goes
        // away at the end of this block.
        EXPECT_EQ(second->getSharedRegistry(), registry);
        EXPECT_EQ(TextManager::instanceCount(), 2);
    }
    EXPECT_EQ(TextManager::classRegistry(), registry);

    // Two elements that share the manager see one set of defaults.
    auto other = RefPtr<TextElement>::adopt(new TextElement(*manager, &log));
    // Neither element has a stored text or a widget, so both gets fall through to this default.
    manager->setDefault(kVeProperty_Text, Variant(u"shared"));
    Variant a;
    Variant b;
    EXPECT_EQ(element->get(String(u"text"), a), 0);
    EXPECT_EQ(other->get(String(u"text"), b), 0);
    EXPECT_EQ(a.getString(), String(u"shared"));
    EXPECT_EQ(b.getString(), String(u"shared"));

    // The last instance frees the registry; the next one builds a new one.
    other.reset();
    element.reset();
    manager.reset();
    EXPECT_EQ(TextManager::instanceCount(), 0);
    EXPECT_EQ(TextManager::classRegistry(), nullptr);
    manager = RefPtr<TextManager>::make();
    EXPECT_NE(TextManager::classRegistry(), nullptr);
}

TEST_F(UIElementPropertiesTest, ValueObjectsWriteThemselvesBack)
{
    auto bounds = RefPtr<BoundsManager>::make();
    element->addComponent(bounds.get());
    // The four numbers are left, top, right and bottom, so right starts at 3.
    ASSERT_EQ(element->put(String(u"frame"), Variant(Array{Variant(1), Variant(2), Variant(3), Variant(4)})), 0);
    EXPECT_EQ(bounds->writes, 1);

    // Changing one field of the object read back puts the whole object again, and the widget gets it.
    Variant frame;
    ASSERT_EQ(element->get(String(u"frame"), frame), 0);
    // The put goes to the Bounds object and not to the element. The link made in
    // BoundsManager::get carries it back, which raises writes from 1 to 2.
    ASSERT_EQ(frame.getLiveObject()->put(String(u"right"), Variant(30)), 0);
    EXPECT_EQ(bounds->writes, 2);
    Variant stored;
    element->getProperty(Velt::kVeProperty_FrameBounds, stored);
    // The cast relies on BoundsManager::put, which stores a Bounds whatever form the script gave.
    auto* now = static_cast<Velt::Bounds*>(stored.getLiveObject());
    ASSERT_NE(now, nullptr);
    // Index 2 is right, counting from 0 for left.
    EXPECT_EQ(now->element(2), 30);

    // A renumbered object is a change even with the same fields: the write-back of the stored object included.
    ASSERT_EQ(element->put(String(u"frame"), Variant(static_cast<LiveObject*>(now))), 0);
    EXPECT_EQ(bounds->writes, 3);
    // The same four fields as the stored object, yet a new object, so it is written again. An
    // equal text would have been skipped.
    ASSERT_EQ(element->put(String(u"frame"), Variant(Array{Variant(1), Variant(2), Variant(30), Variant(4)})), 0);
    EXPECT_EQ(bounds->writes, 4);
}

} // namespace
