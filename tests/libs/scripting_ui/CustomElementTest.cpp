#include "libs/scripting_ui/CustomElement.h"

#include "libs/scripting_ui/ComponentProperties.h"
#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/DisplayProperties.h"
#include "libs/scripting_ui/GeometryProperties.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/ValueProperties.h"

#include "ElementFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::CustomElement;

/// The managers of an element by name, in the order they were added.
std::vector<std::string> Managers(const Velt::ElementBase& element)
{
    struct Name {
        bool (*is)(const JqCore::LiveComponent*);
        const char* name;
    };
    static const Name kNames[] = {
        {[](auto* c) { return dynamic_cast<const Velt::ComponentProperties*>(c) != nullptr; }, "component"},
        {[](auto* c) { return dynamic_cast<const Velt::ContainerProperties*>(c) != nullptr; }, "container"},
        {[](auto* c) { return dynamic_cast<const Velt::GeometryProperties*>(c) != nullptr; }, "geometry"},
        {[](auto* c) { return dynamic_cast<const Velt::DisplayProperties*>(c) != nullptr; }, "display"},
        {[](auto* c) { return dynamic_cast<const Velt::ControlProperties*>(c) != nullptr; }, "control"},
        {[](auto* c) { return dynamic_cast<const Velt::TextProperties*>(c) != nullptr; }, "text"},
        {[](auto* c) { return dynamic_cast<const Velt::TextSelectProperties*>(c) != nullptr; }, "textselection"},
        {[](auto* c) { return dynamic_cast<const Velt::ImageProperties*>(c) != nullptr; }, "image"},
        {[](auto* c) { return dynamic_cast<const Velt::ValueProperties*>(c) != nullptr; }, "value"},
        {[](auto* c) { return dynamic_cast<const Velt::BoolValueProperties*>(c) != nullptr; }, "boolvalue"},
    };
    std::vector<std::string> names;
    for (const auto& component : element.getComponents())
        for (const auto& name : kNames)
            if (name.is(component.get()))
                names.emplace_back(name.name);
    return names;
}

class CustomElementTest : public fixture::ElementTest {
protected:
    static Velt::UIWidget* NoWidget(Velt::ElementBase*, int) { return nullptr; }

    void SetUp() override
    {
        ElementTest::SetUp();
        // The registries hold the prototype.
        prototype = RefPtr<CustomElement>::adopt(new CustomElement(&NoWidget)).get();
    }
    RefPtr<Velt::ElementBase> make(const char16_t* type, Velt::ElementBase* from = nullptr)
    {
        return (from ? from : prototype)->createElement(nullptr, String(type), Array());
    }

    CustomElement* prototype = nullptr;
};

TEST_F(CustomElementTest, ManagersFollowTheType)
{
    const RefPtr<Velt::ElementBase> button = make(u"customButton");
    EXPECT_EQ(Managers(*button),
              (std::vector<std::string>{"component", "geometry", "display", "control", "text", "image", "boolvalue"}));
    EXPECT_EQ(button->getKindFlags(), 0x18F4Cu);

    button->put(Velt::kVeProperty_Type, Variant(u"customView"));
    EXPECT_EQ(Managers(*button), (std::vector<std::string>{"component", "geometry", "display", "control", "image"}));
    EXPECT_EQ(button->getKindFlags(), 0xE04u);

    const RefPtr<Velt::ElementBase> bounded = make(u"customBoundedValue");
    EXPECT_EQ(Managers(*bounded), (std::vector<std::string>{"component", "geometry", "display", "control", "value"}));
    EXPECT_EQ(bounded->getKindFlags(), 0x48D04u);
    EXPECT_EQ(make(u"other")->getKindFlags(), 0x404u);
}

TEST_F(CustomElementTest, ApplicationClassesKeepTheirKindFlags)
{
    // Options: container, text and focusable.
    ASSERT_EQ(prototype->createCustomElement(String(u"Dial"), String(u"dial"), 0x01 | 0x04 | 0x40, nullptr, nullptr),
              0);
    auto* dial = static_cast<Velt::ElementBase*>(prototype->findPrototype(String(u"Dial")));
    ASSERT_NE(dial, nullptr);
    const std::uint32_t flags = 0x400 | 0x802 | 0x40 | 0x8000;
    EXPECT_EQ(dial->getKindFlags(), flags);
    const RefPtr<Velt::ElementBase> made = dial->createElement(nullptr, String(u"customButton"), Array());
    EXPECT_EQ(made->getKindFlags(), flags);
    EXPECT_EQ(Managers(*made), (std::vector<std::string>{"component", "container", "geometry", "display", "text"}));

    JqCore::Error error;
    EXPECT_EQ(prototype->createCustomElement(String(u"Dial"), String(u"dial"), 0, nullptr, &error), 516);
}

TEST_F(CustomElementTest, TheLastElementTakesTheSharedManagersWithIt)
{
    const int before = Velt::ComponentProperties::instanceCount();
    {
        const RefPtr<Velt::ElementBase> a = make(u"customView");
        const RefPtr<Velt::ElementBase> b = make(u"customView");
        const auto shared = [](const Velt::ElementBase& element) {
            for (const auto& component : element.getComponents())
                if (dynamic_cast<const Velt::ComponentProperties*>(component.get()))
                    return component.get();
            return static_cast<JqCore::LiveComponent*>(nullptr);
        };
        EXPECT_EQ(shared(*a), shared(*b));
        EXPECT_EQ(Velt::ComponentProperties::instanceCount(), before);
    }
    ElementTest::TearDown(); // the prototype goes with the registries
    EXPECT_EQ(CustomElement::instanceCount(), 0);
    EXPECT_EQ(Velt::ComponentProperties::instanceCount(), before - 1);
    ElementTest::SetUp();
    prototype = RefPtr<CustomElement>::adopt(new CustomElement(&NoWidget)).get();
    EXPECT_EQ(Velt::ComponentProperties::instanceCount(), before);
}

} // namespace
