#pragma once

#include "libs/scripting_ui/ClassRegistry.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace Velt {

class ElementBase;
class UIWidget;

/// The base of the property managers: the components that serve one aspect of an element (geometry, text, value
/// and so on) to scripts. A manager owns its table, the defaults of its ids, the conversion of what scripts assign
/// and the transfer of each value between the element's store and its platform widget; the values themselves are
/// the element's. Managers of one class share one registry, and one manager may serve many elements.
class UIElementProperties : public JqCore::LiveComponent {
public:
    ~UIElementProperties() override;

    /// The element's current value of `id`, else this manager's default; -33 when the object is no element.
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    /// Stores the value in the element and, only when it changed, writes it to the widget. -33 without element.
    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;

    /// Stores the manager's defaults; run when the first element that carries the manager adds it.
    virtual void initDefaults(ElementBase& element);
    virtual void setDefault(std::uint32_t id, const JqCore::Variant& value);
    /// Reads the widget's value of `id`; the base reads nothing.
    virtual void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out);
    /// Writes a value to the widget; answers whether the widget now holds it. The base has nothing to write.
    virtual bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value);

    /// The default of `id`, undefined when none was set.
    [[nodiscard]] const JqCore::Variant& getDefault(std::uint32_t id) const;
    /// The registry that serves this manager's names.
    [[nodiscard]] const JqCore::LivePropertyManager* getSharedRegistry() const { return getRegistry(); }

    /// The element behind a live object, or null.
    [[nodiscard]] static ElementBase* elementOf(JqCore::LiveObject& object);
    /// The element's valid platform widget, or null.
    [[nodiscard]] static UIWidget* widgetOf(ElementBase& element);

    /// What a get of a value-object property (Bounds, Point, Dimension, Margins) ends with: a defined object writes
    /// itself back to (element, id) when a script changes one of its fields.
    static void linkToProperty(JqCore::LiveObject& element, std::uint32_t id, const JqCore::Variant& out);
    /// Gives `made`, the value object that a put of `id` stores, the identity number of the stored object plus one,
    /// so that the element sees a change even when the fields are equal, as when the stored object writes itself
    /// back.
    static void followStoredIdentity(ElementBase& element, std::uint32_t id, JqCore::LiveObject& made);

protected:
    explicit UIElementProperties(const JqCore::LivePropertyManager* sharedRegistry);

    /// What every manager's put does around its own conversion: `convert` turns the copy of the value into what is
    /// stored, or raises RuntimeError (2 for an id it does not take); the result goes through the base put. The
    /// raised error's code is answered and pushed onto `error`.
    int convertAndPut(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error,
                      const std::function<void(JqCore::Variant&)>& convert);
    /// Runs a method body, turning a raised RuntimeError into its code; an id that is no method of the manager
    /// should raise 24.
    int guardedCall(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& result, JqCore::Error* error,
                    const std::function<void()>& body);
    /// As guardedCall, for a body that answers a code of its own (0 when it succeeded), as a method that reports
    /// its failure itself does.
    int guardedCodeCall(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& result, JqCore::Error* error,
                        const std::function<int()>& body);

private:
    std::unordered_map<std::uint32_t, JqCore::Variant> defaults_;
};

/// A manager class whose instances share one registry of its table `Derived::kTable`: the first instance builds it,
/// the last frees it.
template <class Derived>
class SharedPropertyManager : public UIElementProperties {
public:
    /// The class's registry, null while no instance lives.
    [[nodiscard]] static const JqCore::LivePropertyManager* classRegistry() { return registry().get(); }
    [[nodiscard]] static int instanceCount() { return registry().instances(); }

protected:
    SharedPropertyManager()
        : UIElementProperties(registry().acquire())
    {
    }
    ~SharedPropertyManager() override { registry().release(); }

private:
    static ClassRegistry& registry()
    {
        static ClassRegistry shared{Derived::kTable};
        return shared;
    }
};

} // namespace Velt

// The members that a manager of its own table declares, so that each manager's class lists only what is its own:
// the table, the put that converts what scripts assign, the defaults, and the transfer to and from the widget. A
// manager with methods adds VELT_MANAGER_CALL.
#define VELT_MANAGER_MEMBERS                                                                                           \
    static const JqCore::LivePropertyInfo kTable[];                                                                    \
    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error)          \
        override;                                                                                                      \
    void initDefaults(ElementBase& element) override;                                                                  \
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;                        \
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override

#define VELT_MANAGER_CALL                                                                                              \
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,         \
             JqCore::Error* error) override
