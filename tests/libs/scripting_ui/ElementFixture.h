/*
 * Gives tests an element tree without a real platform or the full set of property managers. A put
 * on a test element goes through its property component, which stores the value and, if it
 * changed, writes it to the recording widget. Children are made by cloning registered prototypes,
 * and the parent's list owns them. Elements, components and widgets share one log that belongs to
 * the test fixture, so the order of events across them can be compared, and the log has to outlive
 * them.
 */
#pragma once

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementHooks.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LivePropertyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Small elements, one property component and a recording widget: enough of an element's surroundings to drive the
// element base through its script-facing paths.
namespace fixture {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

/// Records what reaches the widget. It has no back end, so location and size go through its bounds cache.
class RecordingWidget : public Velt::UIWidget {
public:
    // The log is optional and not owned. Without one, calls are still kept in the public members
    // but the destruction is not recorded.
    explicit RecordingWidget(Velt::ElementBase* element, std::vector<std::string>* log = nullptr)
        : UIWidget(element)
        , log_(log)
    {
    }
    ~RecordingWidget() override
    {
        if (log_)
            log_->push_back("widget destroyed");
    }

    // Keeps each call, even one with equal bounds, so tests can check the number of calls as well
    // as the last value.
    void setBounds(const JqCore::Rect& bounds) override
    {
        setBoundsCalls.push_back(bounds);
        current = bounds;
    }
    void getBounds(JqCore::Rect& bounds) override { bounds = current; }
    // The parameter has the same name as the member, so this-> is needed to reach the member.
    void setEnabled(bool enabled) override { this->enabled = enabled; }
    [[nodiscard]] bool isEnabled() override { return enabled; }
    void setVisible(bool visible) override { this->visible = visible; }
    [[nodiscard]] bool isVisible() override { return visible; }
    void setText(const String& text) override { this->text = text; }
    String& getText(String& out) override { return out = text; }

    std::vector<JqCore::Rect> setBoundsCalls;
    JqCore::Rect current;
    bool enabled = true;
    bool visible = true;
    String text;

private:
    std::vector<std::string>* log_;
};

inline constexpr std::uint32_t kRw = JqCore::MemberFlags(JqCore::kKindReadWrite | JqCore::kFlagDeclared, 255);
inline constexpr std::uint32_t kMethod = JqCore::MemberFlags(JqCore::kKindMethod | JqCore::kFlagDeclared, 255);

// Each property a test uses needs a row here. The two rows with an empty name are reached by id
// and not by a script name, and the row with a null name closes the table.
inline const JqCore::LivePropertyInfo kTable[] = {
    {"location", Velt::kVeProperty_Location, kRw, "any"},
    {"size", Velt::kVeProperty_Size, kRw, "any"},
    {"bounds", Velt::kVeProperty_Bounds, kRw, "any"},
    {"text", Velt::kVeProperty_Text, kRw, "string"},
    {"enabled", Velt::kVeProperty_Enabled, kRw, "boolean"},
    {"visible", Velt::kVeProperty_Visible, kRw, "boolean"},
    {"name", Velt::kVeProperty_Name, kRw, "string"},
    {"type", Velt::kVeProperty_Type, kRw, "string"},
    {"window", Velt::kVeProperty_Window, kRw, "any"},
    {"layoutDirection", JqCore::FourCC("ldir"), kRw, "any"},
    {"parent", Velt::kVeProperty_Parent, kRw, "any"},
    {"properties", Velt::kVeProperty_CreationProps, kRw, "any"},
    {"add", Velt::kVeProperty_Add, kMethod, ""},
    {"show", Velt::kVeProperty_Show, kMethod, ""},
    {"hide", Velt::kVeProperty_Hide, kMethod, ""},
    {"", Velt::kVeProperty_AddNamedChild, JqCore::kKindMethod | JqCore::kFlagNameless, ""},
    {"", Velt::kVeProperty_RemoveNamedChild, JqCore::kKindMethod | JqCore::kFlagNameless, ""},
    {nullptr, 0, 0, nullptr},
};

/// Serves the table above as the element's property managers do: gets read the element's current value, puts
/// store it and write what changed to the widget; add makes a child of a registered type, and show and hide
/// reach the widget. Every named-child call and every widget write is logged.
class TestProperties : public JqCore::LiveComponent {
public:
    explicit TestProperties(std::vector<std::string>* log)
        : LiveComponent(&registry())
        , log_(log)
    {
    }

    // Built on first use and shared by the components. Being static, it outlives the elements
    // whose components hold its address.
    static const JqCore::LivePropertyManager& registry()
    {
        static const JqCore::LivePropertyManager manager(kTable);
        return manager;
    }

    int get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error*) override
    {
        Velt::ElementBase::from(&object)->getProperty(id, out);
        // A value that was not set reads as true here without being stored, so isPropertySet still
        // answers false for it.
        if (out.isUndefined() && (id == Velt::kVeProperty_Enabled || id == Velt::kVeProperty_Visible))
            out = Variant(true);
        return 0;
    }
    int put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error) override
    {
        auto* element = Velt::ElementBase::from(&object);
        try {
            // An unchanged value ends here without a write. Otherwise the result of the write
            // becomes the synced mark: false, for instance when there is no widget yet, leaves the
            // value waiting for one.
            if (element->setProperty(id, value, true))
                element->setWidgetSynced(id, write(*element, id, value));
        } catch (const Velt::RuntimeError& failure) {
            // Turns the exception into an error code, since callers of put expect a code.
            return failure.report(error);
        }
        return 0;
    }
    int call(JqCore::LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
             JqCore::Error* error) override;

    // Returns whether the value counts as delivered; put stores this answer as the synced mark.
    bool write(Velt::ElementBase& element, std::uint32_t id, const Variant& value);

private:
    std::vector<std::string>* log_;
};

/// A control, or with kind flag 0x2 a container, of class `className`.
class TestElement : public Velt::ElementBase {
public:
    TestElement(String className, String type, String name, std::uint32_t kind, ElementBase* parent,
                std::vector<std::string>* log)
        : ElementBase(std::move(className), std::move(type), std::move(name), kind, parent, nullptr, nullptr)
        , log_(log)
    {
        // The temporary pointer is gone after this statement, so the component lives on through
        // the element's own reference.
        addComponent(RefPtr<TestProperties>::make(log).get());
    }

    // Called on a prototype to make a child. Class name, kind flags and log come from the
    // prototype, the type and parent from the request; the name starts empty and the creation
    // arguments are ignored.
    RefPtr<ElementBase> createElement(ElementBase* parent, const String& type, const Array&) override
    {
        return RefPtr<ElementBase>::adopt(
            new TestElement(getClassName(), type, String(), getKindFlags(), parent, log_));
    }

    /// A new child of `type`, added as the add method does.
    TestElement* add(const String& type, const String& name = String())
    {
        Variant made;
        EXPECT_EQ(call(Velt::kVeProperty_Add, Array{Variant(type)}, made), 0);
        // The unchecked cast holds because the prototypes registered by this fixture are
        // TestElements and create their own kind.
        auto* child = static_cast<TestElement*>(ElementBase::from(made));
        // The name is put after the child is in its parent's list, so the naming is reported to
        // the window as for a child that is already there.
        if (child && !name.isEmpty())
            child->put(Velt::kVeProperty_Name, Variant(name));
        // The list holds the reference. A caller that uses the child after its removal needs a
        // RefPtr of its own.
        return child;
    }

    RecordingWidget* attachRecordingWidget()
    {
        auto* widget = new RecordingWidget(this, log_);
        attachWidget(widget);
        return widget;
    }
    // Null while the element has no widget. The cast is valid only for elements whose widget is a
    // RecordingWidget.
    RecordingWidget* recordingWidget() const { return static_cast<RecordingWidget*>(getWidget()); }

    // Notes the call instead of running a script handler.
    void callHandler(const String& name) override
    {
        if (log_)
            log_->push_back("handler " + name.encode());
    }

    // Runs while the child can still be asked for its name; an unnamed child leaves the text
    // "window forgets " with nothing after it.
    void forgetWindowChild(ElementBase& child) override
    {
        Variant name;
        child.getProperty(Velt::kVeProperty_Name, name);
        if (log_)
            log_->push_back("window forgets " + name.getString().encode());
    }

private:
    std::vector<std::string>* log_;
};

inline int TestProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                                JqCore::Error* error)
{
    auto* element = Velt::ElementBase::from(&object);
    switch (id) {
    case Velt::kVeProperty_Add:
        try {
            // Looks the type up among the registered ones; a failure arrives as a RuntimeError and
            // is returned as its code.
            RefPtr<Velt::ElementBase> child = element->createChild(args[0].getString(), Array());
            // Has to come before detach, which empties the smart pointer.
            result = Variant(static_cast<JqCore::LiveObject*>(child.get()));
            // Hands the reference over to the list, and -1 appends the child at the end.
            element->insertChild(child.detach(), -1);
        } catch (const Velt::RuntimeError& failure) {
            return failure.report(error);
        }
        return 0;
    // Just noted in the log, as "adnm ok" or "rmnm ok"; no table of names is kept here.
    case Velt::kVeProperty_AddNamedChild:
    case Velt::kVeProperty_RemoveNamedChild:
        if (log_)
            log_->push_back(std::string(id == Velt::kVeProperty_AddNamedChild ? "adnm " : "rmnm ")
                            + args[0].getString().encode());
        return 0;
    case Velt::kVeProperty_Show:
    case Velt::kVeProperty_Hide:
        // Goes through the element's own put, so show and hide get the same handling as a change
        // of the visible property, including that of a container's children. The code of that put
        // is not passed on.
        element->put(Velt::kVeProperty_Visible, Variant(id == Velt::kVeProperty_Show));
        return 0;
    default:
        return JqCore::ErrorCode::kNoSuchMethod;
    }
}

inline bool TestProperties::write(Velt::ElementBase& element, std::uint32_t id, const Variant& value)
{
    Velt::UIWidget* widget = element.getWidget();
    // Returns before logging, so a "write" line in the log means that a widget was there.
    if (!widget)
        return false;
    // Logged ahead of the attempt, so a write that then fails with an exception appears as well.
    if (log_)
        log_->push_back("write " + Velt::propertyIdName(id).encode() + " " + value.getString().encode());
    try {
        switch (id) {
        // The value must be an indexable object such as [10, 20], with x at index 0 and y at index
        // 1; it is not checked for null.
        case Velt::kVeProperty_Location: {
            Variant x;
            Variant y;
            value.getLiveObject()->getByIndex(0, x, nullptr);
            value.getLiveObject()->getByIndex(1, y, nullptr);
            widget->setLocation(x.getInteger(), y.getInteger());
            return true;
        }
        case Velt::kVeProperty_Size: {
            Variant w;
            Variant h;
            value.getLiveObject()->getByIndex(0, w, nullptr);
            value.getLiveObject()->getByIndex(1, h, nullptr);
            // The conversion to unsigned expects sizes of zero or more.
            widget->setSize(std::uint32_t(w.getInteger()), std::uint32_t(h.getInteger()));
            return true;
        }
        case Velt::kVeProperty_Enabled:
            widget->setEnabled(value.getBool());
            return true;
        case Velt::kVeProperty_Visible:
            widget->setVisible(value.getBool());
            return true;
        case Velt::kVeProperty_Text:
            widget->setText(value.getString());
            return true;
        // Ids with no counterpart on the widget count as delivered, so they are not left waiting.
        default:
            return true;
        }
    } catch (const Velt::RuntimeError&) {
        // A widget that refuses the value leaves it unsynced instead of failing the put.
        return false;
    }
}

/// Installs the widget transfer of TestProperties and the element types "Test:button" (class "Button") and
/// "*:group" (class "Group", a container); undoes it all at the end of the test.
class ElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& hooks = Velt::getElementHooks();
        // A copy of the whole set, taken before any change, so hooks that a test replaces for
        // itself are undone as well.
        saved_ = hooks;
        // Used when the element base passes a value on itself, as for values that waited for a
        // widget. A component of another class is answered with false.
        hooks.writeToWidget = [](JqCore::LiveComponent& component, Velt::ElementBase& element, std::uint32_t id,
                                 const Variant& value) {
            auto* properties = dynamic_cast<TestProperties*>(&component);
            return properties && properties->write(element, id, value);
        };
    }
    void TearDown() override
    {
        // The prototypes in the registry point to this fixture's log, so they have to go before
        // the fixture does.
        Velt::ElementTypeRegistry::get().clear();
        Velt::getElementHooks() = saved_;
    }

    /// A prototype of `className` with `kind`, registered for `type` under `parentClass` (null: any parent).
    TestElement* registerPrototype(const char16_t* className, const char16_t* type, std::uint32_t kind,
                                   const String* parentClass = nullptr, JqCore::Listener* observer = nullptr)
    {
        auto prototype =
            RefPtr<TestElement>::adopt(new TestElement(String(className), String(type), String(), kind, nullptr, &log));
        // The type entry refers to the class by name, so the class is registered first.
        prototype->registerClass(String(className), prototype.get());
        prototype->registerType(String(type), String(className), observer, parentClass);
        return prototype.get(); // the registry holds it
    }

    /// A top-level container of class "Test" that makes its children from the registered types.
    RefPtr<TestElement> makeWindow(std::uint32_t kind = Velt::ElementKind::kWindow | Velt::ElementKind::kContainer)
    {
        // Made directly and not through the registry. The returned pointer is the owner, so the
        // tree lasts as long as the test keeps it.
        return RefPtr<TestElement>::adopt(
            new TestElement(String(u"Test"), String(u"dialog"), String(), kind, nullptr, &log));
    }

    // Being a member, it is destroyed after the local elements of a test body, which may still
    // write to it while they go.
    std::vector<std::string> log;

private:
    Velt::ElementHooks saved_;
};

} // namespace fixture
