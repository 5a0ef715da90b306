// What one automatic layout pass costs as a container's children grow: a row of buttons, each with a widget and a
// preferred size, laid out again and again in mode 1, which recomputes every size and place.

#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/GeometryProperties.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveFlags.h"

#include <benchmark/benchmark.h>

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

// Answers the layout's questions about the platform with constants, so that every pass works from
// the same input and no real toolkit is asked.
class Services : public Velt::PlatformServices {
public:
    String getFrameworkName() const override { return String(u"bench"); }
    void getScreenSize(std::int32_t& width, std::int32_t& height) const override
    {
        // Far more than the row needs: 1,000 buttons 20 to 26 wide, with gaps of 10 and margins of
        // 5, come to about 33,000.
        width = 100000;
        height = 100000;
    }
    void getKeyboardState(Velt::KeyState&) const override { }
    int getDefaultLayoutDirection() const override { return 0; }
    int getDefaultTextDirection() const override { return 0; }
    void measureElement(Velt::ElementBase&, std::uint32_t& w, std::uint32_t& h) const override { w = h = 0; }
    void getDefaultTitleSpacing(Velt::ElementBase&, std::int32_t& a, std::int32_t& b) const override { a = b = 0; }
    void getDefaultAlignment(Velt::ElementBase&, String& alignment) const override { alignment = u"top"; }
    void getDefaultOrientation(Velt::ElementBase&, String& orientation) const override { orientation = u"row"; }
    void getDefaultMargins(Velt::ElementBase&, std::uint32_t& l, std::uint32_t& t, std::uint32_t& r,
                           std::uint32_t& b) const override
    {
        l = t = r = b = 5;
    }
    void getDefaultSpacing(Velt::ElementBase&, std::uint32_t& row, std::uint32_t& other) const override
    {
        row = other = 10;
    }
    // Leaves the caller's values as they are, as do the two functions below.
    void getDefaultItemSize(Velt::ElementBase&, std::uint32_t&, std::uint32_t&) const override { }
    void getWorkspaceBounds(JqCore::Rect&) const override { }
    void getDefaultCenteringBounds(JqCore::Rect&) const override { }
};

// Fills in what the base class requires. The benchmark uses no fonts, images, brushes or pens, so
// each of those calls gives an empty reference.
class BenchFactory : public Velt::Factory {
public:
    using Factory::Factory;
    std::uint32_t getVersion(std::uint16_t) const override { return 0; }
    RefPtr<JqCore::LiveObject> createFont(const Array&) override { return {}; }
    RefPtr<JqCore::LiveObject> createImage(const Array&) override { return {}; }
    RefPtr<JqCore::LiveObject> createBrush(const Array&) override { return {}; }
    RefPtr<JqCore::LiveObject> createPen(const Array&) override { return {}; }

protected:
    JqCore::LiveObject* findPlatformWindow(const String&, const String&) override { return nullptr; }
};

// Stands in for a native control: it remembers the bounds it is given and hands them back, without
// drawing. Its own preferred size is 0 by 0; the buttons' sizes are put on the elements as a
// property instead.
class Widget : public Velt::UIWidget {
public:
    using UIWidget::UIWidget;
    void setBounds(const JqCore::Rect& bounds) override { current = bounds; }
    void getBounds(JqCore::Rect& bounds) override { bounds = current; }
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override { width = height = 0; }
    void getWidgetBounds(JqCore::Rect& bounds) override { bounds = {}; }
    JqCore::Rect current;
};

/// The layout direction, 0, as the component manager serves it.
class Direction : public Velt::SharedPropertyManager<Direction> {
public:
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"layoutDirection", JqCore::FourCC("ldir"), 0xFF0042, "number"},
        {nullptr, 0, 0, nullptr},
    };
    // Ignores the id, as the table names a single property. The result 0 means success, as it does
    // for the calls in the benchmark.
    int get(JqCore::LiveObject&, std::uint32_t, Variant& out, JqCore::Error*) override
    {
        out = Variant(0);
        return 0;
    }
};

// An element with the components a layout needs and a widget from the start. The same class serves
// as the prototypes, the row and its buttons; `kind` decides whether it also gets the container's
// properties.
class Element : public Velt::ElementBase {
public:
    Element(String className, String type, std::uint32_t kind, ElementBase* parent)
        : ElementBase(std::move(className), std::move(type), String(), kind, parent, nullptr, nullptr)
    {
        // The temporary RefPtr lets go at the end of the statement, so the component lives on only
        // through a reference held by the element.
        addComponent(RefPtr<Direction>::make().get());
        addComponent(RefPtr<Velt::GeometryProperties>::make().get());
        if (kind & Velt::ElementKind::kContainer) {
            // Kept in a named RefPtr, unlike the two above, because it is used again after it has
            // been added.
            auto container = RefPtr<Velt::ContainerProperties>::make();
            addComponent(container.get());
            container->initDefaults(*this);
        }
        attachWidget(new Widget(this));
    }
    // Makes a sibling of the element it is called on, with the same class name and kind flags; the
    // type and the parent come from the caller, and the array of arguments is ignored.
    RefPtr<ElementBase> createElement(ElementBase* parent, const String& type, const Array&) override
    {
        return RefPtr<ElementBase>::adopt(new Element(getClassName(), type, getKindFlags(), parent));
    }
};

void LayoutOfChildren(benchmark::State& state)
{
    // Declared before the factory, which is given its address, so that it is destroyed after it.
    Services services;
    BenchFactory factory(nullptr, &services, 0);
    // Registers a prototype for each of the two types. This has to come before the row is filled,
    // because the Add call names its child only by the type "button".
    for (const auto& [className, type] : {std::pair{u"Button", u"button"}, std::pair{u"Group", u"group"}}) {
        const std::uint32_t kind =
            type == std::u16string_view(u"group") ? Velt::ElementKind::kContainer : Velt::ElementKind::kControl;
        auto prototype = RefPtr<Element>::adopt(new Element(String(className), String(type), kind, nullptr));
        prototype->registerClass(String(className), prototype.get());
        prototype->registerType(String(type), String(className), nullptr, nullptr);
    }
    {
        // The row lives in a block of its own, so that it and the variants that refer to its
        // objects are gone before the registry is cleared.
        auto row = RefPtr<Element>::adopt(
            new Element(String(u"Group"), String(u"group"), Velt::ElementKind::kContainer, nullptr));
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            Variant made;
            row->call(Velt::kVeProperty_Add, Array{Variant(u"button")}, made);
            // Sizes vary from child to child and repeat after 35: child 9 gets 20 + 2 = 22 by 10 +
            // 4 = 14.
            auto size = RefPtr<Velt::Dimension>::make(std::int32_t(20 + i % 7), std::int32_t(10 + i % 5));
            Velt::ElementBase::from(made)->put(Velt::kVeProperty_PreferredSize,
                                               Variant(RefPtr<JqCore::LiveObject>(size)));
        }
        // The layout manager and the arguments are fetched once, outside the loop, so that an
        // iteration times the layout call alone. The same id names the property read here and the
        // method called on its value.
        Variant manager;
        row->get(Velt::kVeProperty_Layout, manager);
        const Array args{Variant(1)};
        for (auto _ : state) {
            Variant result;
            if (manager.getLiveObject()->call(Velt::kVeProperty_Layout, args, result) != 0)
                state.SkipWithError("the layout failed");
        }
        state.SetComplexityN(state.range(0));
    }
    // The registry is shared by the whole process, and the library calls this function several
    // times, for 100 and for 1,000 children. Clearing it lets each call register afresh, and drops
    // the entries while the factory and the services still exist.
    Velt::ElementTypeRegistry::get().clear();
}
BENCHMARK(LayoutOfChildren)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
