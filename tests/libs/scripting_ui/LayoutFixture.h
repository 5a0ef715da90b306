#pragma once

#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/GeometryProperties.h"
#include "libs/scripting_ui/Margins.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIElementProperties.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

#include "FactoryFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Elements that carry the real container and geometry managers, with widgets that report a preferred size and an
// overhang: what the layout manager needs to run a whole pass.
namespace fixture {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

/// The settings of an element that the component manager serves: stored as given. layoutDirection is 0 unless set.
class SettingsProperties : public Velt::SharedPropertyManager<SettingsProperties> {
public:
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"alignment", Velt::kVeProperty_Alignment, 0xFF0042, "string"},
        {"indent", Velt::kVeProperty_Indent, 0xFF0042, "number"},
        {"layoutDirection", JqCore::FourCC("ldir"), 0xFF0042, "number"},
        {"text", Velt::kVeProperty_Text, 0xFF0042, "string"},
        {"name", Velt::kVeProperty_Name, 0xFF0042, "string"},
        {"type", Velt::kVeProperty_Type, 0xFF0042, "string"},
        {"properties", Velt::kVeProperty_CreationProps, 0xFF0042, "object"},
        {nullptr, 0, 0, nullptr},
    };
    int get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error) override
    {
        const int code = UIElementProperties::get(object, id, out, error);
        if (out.isUndefined() && id == JqCore::FourCC("ldir"))
            out = Variant(0);
        return code;
    }
};

/// Keeps its bounds and reports the preferred size and overhang it is given, in script units.
class SizedWidget : public Velt::UIWidget {
public:
    SizedWidget(Velt::ElementBase* element, std::uint32_t width, std::uint32_t height)
        : UIWidget(element)
        , preferredWidth(width)
        , preferredHeight(height)
    {
    }
    void setBounds(const JqCore::Rect& bounds) override
    {
        current = bounds;
        ++setBoundsCalls;
    }
    void getBounds(JqCore::Rect& bounds) override { bounds = current; }
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override
    {
        width = preferredWidth;
        height = preferredHeight;
    }
    void getWidgetBounds(JqCore::Rect& bounds) override { bounds = overhang; }

    std::uint32_t preferredWidth;
    std::uint32_t preferredHeight;
    JqCore::Rect overhang;
    JqCore::Rect current;
    int setBoundsCalls = 0;
};

/// A control or, with kind flag 0x2, a container of class `className`, with a SizedWidget of its own.
class LayoutElement : public Velt::ElementBase {
public:
    LayoutElement(String className, String type, std::uint32_t kind, ElementBase* parent = nullptr,
                  bool withWidget = true)
        : ElementBase(std::move(className), std::move(type), String(), kind, parent, nullptr, nullptr)
    {
        addComponent(RefPtr<SettingsProperties>::make().get());
        addComponent(RefPtr<Velt::GeometryProperties>::make().get());
        if (kind & Velt::ElementKind::kContainer) {
            auto container = RefPtr<Velt::ContainerProperties>::make();
            addComponent(container.get());
            container->initDefaults(*this);
        }
        if (withWidget)
            attachWidget(new SizedWidget(this, 0, 0));
    }

    RefPtr<ElementBase> createElement(ElementBase* parent, const String& type, const Array&) override
    {
        return RefPtr<ElementBase>::adopt(new LayoutElement(getClassName(), type, getKindFlags(), parent));
    }

    [[nodiscard]] SizedWidget& widget() const { return *static_cast<SizedWidget*>(getWidget()); }

    /// A new child of `type` through the add method.
    LayoutElement* add(const String& type)
    {
        Variant made;
        JqCore::Error error;
        EXPECT_EQ(call(Velt::kVeProperty_Add, Array{Variant(type)}, made, &error), 0) << error.getFullText().encode();
        return static_cast<LayoutElement*>(ElementBase::from(made));
    }

    /// Puts a value object, or anything else, by id; answers the code.
    int set(std::uint32_t id, const Variant& value) { return put(id, value); }
    template <class Value, class... Numbers>
    int setValue(std::uint32_t id, Numbers... numbers)
    {
        return put(id, Variant(RefPtr<JqCore::LiveObject>(RefPtr<Value>::make(std::int32_t(numbers)...))));
    }

    /// The value object of `id`, read as scripts read it, or null.
    template <class Value>
    Value* read(std::uint32_t id)
    {
        last_.erase();
        get(id, last_);
        auto* object = last_.getLiveObject();
        return object ? static_cast<Value*>(object->getAs(Value::kTag)) : nullptr;
    }

private:
    Variant last_;
};

/// A factory with a 1920 x 1080 screen, the element types "button" (class "Button"), "group" (class "Group", a
/// container) and "edittext" (class "EditText"), and a top-level container `window` of class "Window".
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        factory_ = std::make_unique<BareFactory>(nullptr, &platform(), 0);
        registerPrototype(u"Button", u"button", Velt::ElementKind::kControl);
        registerPrototype(u"Group", u"group", Velt::ElementKind::kContainer);
        registerPrototype(u"EditText", u"edittext", Velt::ElementKind::kControl);
        window = RefPtr<LayoutElement>::adopt(new LayoutElement(
            String(u"Window"), String(u"dialog"), Velt::ElementKind::kWindow | Velt::ElementKind::kContainer));
    }
    void TearDown() override
    {
        window.reset();
        Velt::ElementTypeRegistry::get().clear();
        factory_.reset();
    }

    void registerPrototype(const char16_t* className, const char16_t* type, std::uint32_t kind)
    {
        auto prototype = RefPtr<LayoutElement>::adopt(new LayoutElement(String(className), String(type), kind));
        prototype->registerClass(String(className), prototype.get());
        prototype->registerType(String(type), String(className), nullptr, nullptr);
    }

    /// A container of class "Group" in the window, with these settings.
    LayoutElement* group(const char16_t* orientation, int spacing, int margin, const Variant& alignChildren)
    {
        LayoutElement* made = window->add(String(u"group"));
        made->set(Velt::kVeProperty_Orientation, Variant(orientation));
        made->set(Velt::kVeProperty_Spacing, Variant(spacing));
        made->set(Velt::kVeProperty_Margins, Variant(margin));
        made->set(Velt::kVeProperty_AlignChildren, alignChildren);
        return made;
    }

    /// A button of that size in `parent`.
    static LayoutElement* child(LayoutElement& parent, int width, int height)
    {
        LayoutElement* made = parent.add(String(u"button"));
        made->setValue<Velt::Dimension>(Velt::kVeProperty_PreferredSize, width, height);
        return made;
    }

    /// Runs the layout manager of `container` as a script does; the code, with what the error says in `error`.
    static int layout(LayoutElement& container, const Array& args, JqCore::Error* error = nullptr)
    {
        Variant manager;
        container.get(Velt::kVeProperty_Layout, manager);
        Variant result;
        return manager.getLiveObject()->call(Velt::kVeProperty_Layout, args, result, error);
    }

    static Variant pair(const char16_t* horizontal, const char16_t* vertical)
    {
        return Variant(Array{Variant(horizontal), Variant(vertical)});
    }

    /// The platform services the factory hands out.
    virtual Velt::PlatformServices& platform() { return services_; }

    ScreenServices services_;
    RefPtr<LayoutElement> window;

private:
    std::unique_ptr<BareFactory> factory_;
};

} // namespace fixture
