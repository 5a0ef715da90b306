#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/Factory.h"

#include "platform/jq/Dialogs.h"
#include "platform/jq/Error.h"

#include "ElementFixture.h"
#include "FactoryFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using fixture::TestElement;
using JqCore::Array;
using JqCore::String;
using JqCore::Variant;
using Velt::ElementKind::kContainer;

class ElementTypeRegistryTest : public fixture::ElementTest {
protected:
    fixture::ScreenServices services;
    std::optional<fixture::BareFactory> factory{std::in_place, nullptr, &services, 7};
};

class RecordingObserver : public JqCore::Listener {
public:
    bool notify(const JqCore::DataMessage& message) override
    {
        auto* element = Velt::ElementBase::from(static_cast<JqCore::LiveObject*>(message.getData()));
        Variant type;
        element->getProperty(Velt::kVeProperty_Type, type);
        heard.push_back(JqCore::String::print("%c%c%c%c %ls", char(message.getID() >> 24), char(message.getID() >> 16),
                                              char(message.getID() >> 8), char(message.getID()), type.getString())
                            .encode());
        return true;
    }
    std::vector<std::string> heard;
};

TEST_F(ElementTypeRegistryTest, RegisteringATypeTwiceFailsWith516AndKeepsTheFirst)
{
    const String topLevel;
    auto* first = registerPrototype(u"Window", u"dialog", Velt::ElementKind::kWindow | kContainer, &topLevel);
    auto second = fixture::RefPtr<TestElement>::adopt(
        new TestElement(String(u"Panel"), String(u"dialog"), String(), kContainer, nullptr, &log));
    second->registerClass(String(u"Panel"), second.get());

    JqCore::Error error;
    EXPECT_EQ(second->registerElementType(String(u"dialog"), &topLevel, nullptr, &error), 516);
    EXPECT_EQ(error.getFullText(), String(u"Cannot change registration of existing type 'dialog'"));
    EXPECT_EQ(second->findPrototype(String(u":dialog")), first);

    // The same type under another parent is another registration.
    EXPECT_EQ(second->registerElementType(String(u"dialog"), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(second->findPrototype(String(u"*:dialog")), second.get());
}

TEST_F(ElementTypeRegistryTest, ErrorTextsLiveAsLongAsTheFactory)
{
    EXPECT_EQ(JqCore::Error(501).getFullText(), String(u"Velt is not initialized"));
    EXPECT_EQ(JqCore::Error(502, String(u"knob")).getFullText(),
              String(u"UI element type 'knob' is unknown or invalid in this context"));
    EXPECT_EQ(JqCore::Error(515, String(u"text")).getFullText(),
              String(u"Cannot set text property for this element type"));
    EXPECT_EQ(Velt::Factory::getFactory(), &*factory);
    EXPECT_EQ(factory->getPlatformServices(), &services);
    EXPECT_EQ(factory->getPlatformValue(), 7u);
    factory.reset();
    EXPECT_EQ(Velt::Factory::getFactory(), nullptr);
    for (int code = 501; code <= 516; ++code)
        EXPECT_EQ(JqCore::Error::getErrorDefinition(code), String::print("Error %d", code)) << code;
}

TEST_F(ElementTypeRegistryTest, ChildTypesAreFoundForTheParentClassThenForAnyParent)
{
    const String test(u"Test");
    const String topLevel;
    auto* testButton = registerPrototype(u"Button", u"button", 0, &test);
    auto* anyGroup = registerPrototype(u"Group", u"group", kContainer);
    auto* window = registerPrototype(u"Window", u"palette", Velt::ElementKind::kWindow | kContainer, &topLevel);
    auto parent = makeWindow();
    auto other = fixture::RefPtr<TestElement>::adopt(
        new TestElement(String(u"Other"), String(u"x"), String(), kContainer, nullptr, &log));

    EXPECT_EQ(parent->findChildType(String(u"button")), testButton);
    EXPECT_EQ(other->findChildType(String(u"button")), nullptr);
    EXPECT_EQ(parent->findChildType(String(u"group")), anyGroup);
    EXPECT_EQ(other->findChildType(String(u"group")), anyGroup);
    // A top-level type is no child of anything.
    EXPECT_EQ(parent->findChildType(String(u"palette")), nullptr);
    EXPECT_EQ(parent->findPrototype(String(u":palette")), window);

    // Bare type names are never looked up; class names and keys are.
    EXPECT_EQ(parent->findPrototype(String(u"button")), nullptr);
    EXPECT_EQ(parent->findPrototype(String(u"Button")), testButton);
    EXPECT_EQ(parent->findPrototype(String(u"test:BUTTON")), testButton);
    EXPECT_TRUE(parent->isChildTypeRegistered(String(u"group")));
    EXPECT_FALSE(parent->isChildTypeRegistered(String(u"button")));
    EXPECT_TRUE(parent->isTypeRegistered(String(u"button"), test));
}

TEST_F(ElementTypeRegistryTest, RegistrationFailuresAnswer2WithTheName)
{
    auto parent = makeWindow();
    JqCore::Error error;
    EXPECT_EQ(parent->registerElementType(String(u"knob"), nullptr, nullptr, &error), 2); // "Test" is no factory
    EXPECT_EQ(error.getEntries().back().argument, String(u"Test"));
    error.clear();
    EXPECT_EQ(parent->unregisterOwnType(String(u"knob"), &error), 2);
    EXPECT_EQ(error.getEntries().back().argument, String(u"knob"));

    auto* group = registerPrototype(u"Group", u"group", kContainer);
    EXPECT_EQ(group->unregisterOwnType(String(u"group"), nullptr), 0);
    EXPECT_EQ(parent->findChildType(String(u"group")), nullptr);
    EXPECT_EQ(group->registerOwnType(String(u"group"), nullptr, nullptr), 0);
    EXPECT_EQ(parent->findChildType(String(u"group")), group);
}

TEST_F(ElementTypeRegistryTest, CreatingAChildTellsItsTypesObserver)
{
    RecordingObserver observer;
    registerPrototype(u"Group", u"group", kContainer, nullptr, &observer);
    auto parent = makeWindow();

    auto* child = parent->add(String(u"group"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_EQ(child->getClassName(), String(u"Group"));
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"VeCE group"}));

    try {
        parent->createChild(String(u"knob"), Array());
        ADD_FAILURE() << "an unknown type made a child";
    } catch (const Velt::RuntimeError& error) {
        EXPECT_EQ(error.code(), 502);
        EXPECT_EQ(error.getFullText(), String(u"UI element type 'knob' is unknown or invalid in this context"));
    }

    // The last outside reference of a live element: invalidated, then its observer hears of it.
    fixture::RefPtr<Velt::ElementBase> loose = parent->createChild(String(u"group"), Array());
    loose.reset();
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"VeCE group", "VeCE group", "VeDE group"}));
}

Velt::UIWidget* MakeThemed(Velt::ElementBase* element, int)
{
    auto* widget = new fixture::RecordingWidget(element);
    widget->text = String(u"dark");
    return widget;
}

Velt::UIWidget* MakePlain(Velt::ElementBase* element, int)
{
    return new fixture::RecordingWidget(element);
}

TEST_F(ElementTypeRegistryTest, WidgetsComeFromTheCreatorOfTheWindowsTheme)
{
    auto plain = makeWindow();
    auto themed = makeWindow();
    ASSERT_EQ(themed->setStyleOrTheme(String(u"theme"), Variant(u"Dark")), 0);
    EXPECT_EQ(themed->setStyleOrTheme(String(u"colour"), Variant(u"x")), 2);

    EXPECT_EQ(plain->createWidgets(nullptr), -33); // no creator at all
    EXPECT_EQ(plain->setWidgetCreator(String(), MakePlain), nullptr);
    EXPECT_EQ(plain->setWidgetCreator(String(u"dark"), MakeThemed), nullptr);
    EXPECT_EQ(plain->getWidgetCreator(String(u"DARK")), MakeThemed);

    ASSERT_EQ(plain->createWidgets(nullptr), 0);
    ASSERT_EQ(themed->createWidgets(nullptr), 0);
    EXPECT_EQ(plain->recordingWidget()->text, String());
    EXPECT_EQ(themed->recordingWidget()->text, String(u"dark"));
}

class RecordingDialogs : public JqCore::Dialogs::Handler {
public:
    void alert(const String& title, const String& message, bool isError) override
    {
        shown.push_back(title.encode() + "|" + message.encode() + (isError ? "|error" : ""));
    }
    bool confirm(const String& title, const String& message, bool noAsDefault) override
    {
        shown.push_back(title.encode() + "|" + message.encode() + (noAsDefault ? "|no" : ""));
        return true;
    }
    void prompt(const String& title, const String& message, const String& text, Variant& result) override
    {
        shown.push_back(title.encode() + "|" + message.encode() + "|" + text.encode());
        result = answer;
    }
    std::vector<std::string> shown;
    Variant answer;
};

TEST_F(ElementTypeRegistryTest, DialogsWithoutTitleGetTheScriptTitles)
{
    RecordingDialogs dialogs;
    JqCore::Dialogs::setHandler(&dialogs);
    factory->alert(String(u"Hi"), String(), true);
    factory->alert(String(u"Hi"), String(u"Mine"), false);
    EXPECT_TRUE(factory->confirm(String(u"Sure?"), String(), true));

    String text(u"old");
    dialogs.answer = Variant::null();
    EXPECT_FALSE(factory->prompt(String(u"Name?"), text, String()));
    EXPECT_EQ(text, String(u"old"));
    dialogs.answer = Variant(u"new");
    EXPECT_TRUE(factory->prompt(String(u"Name?"), text, String(u"T")));
    EXPECT_EQ(text, String(u"new"));
    JqCore::Dialogs::setHandler(nullptr);

    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Script Alert|Hi|error", "Mine|Hi", "Script Alert|Sure?|no",
                                                       "Script Prompt|Name?|old", "T|Name?|old"}));
}

TEST_F(ElementTypeRegistryTest, TheRootWindowTakesEveryRegistrationWithIt)
{
    auto* group = registerPrototype(u"Group", u"group", kContainer);
    EXPECT_TRUE(JqCore::LiveObject::getFactory(String(u"Group"), JqCore::kScopeInterface));
    fixture::RefPtr<TestElement> keep(group);
    auto root = makeWindow();
    Velt::ElementBase::setRootWindow(root.get());
    EXPECT_FALSE(Velt::ElementBase::isCompatibilityEnabled(String(u"ve2LayoutManager")));

    root->Velt::ElementBase::invalidate();
    EXPECT_EQ(Velt::ElementBase::getRootWindow(), nullptr);
    EXPECT_EQ(root->findPrototype(String(u"Group")), nullptr);
    EXPECT_EQ(root->findPrototype(String(u"*:group")), nullptr);
    EXPECT_FALSE(JqCore::LiveObject::getFactory(String(u"Group"), JqCore::kScopeInterface));
    EXPECT_FALSE(group->isAlive());
    EXPECT_FALSE(Velt::ElementBase::isCompatibilityEnabled(String(u"ve2LayoutManager")));
}

TEST_F(ElementTypeRegistryTest, FindWindowAsksTheApplication)
{
    auto window = makeWindow();
    factory->platformWindow = window.get();
    EXPECT_EQ(factory->findWindow(String(u"dialog"), String(u"Any")), window.get());
}

} // namespace
