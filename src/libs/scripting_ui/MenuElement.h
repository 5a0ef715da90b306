#pragma once

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/MenuElementProperties.h"

#include "platform/jq/HashTable.h"

#include <cstdint>

namespace Velt {

/// A menu, a command or the menu bar, as scripts see it. Every item a script names, its own or one of the
/// application's menus, is a MenuElement registered under a string id, so that placement phrases ("at the end of
/// menubar", "after fileMenu") can find it. The application's items are wrapped on demand; the native work is the
/// menu widgets'.
class MenuElement : public ElementBase, public MenuElementOperations {
public:
    enum Kind : std::int32_t {
        kMenuBar = 1,
        kMenu = 2, ///< in the menu bar
        kSubmenu = 3,
        kCommand = 4,
        kUnplaced = 5, ///< a new element before initialize
        kPopup = 6,
    };
    static constexpr std::int32_t kAtEnd = -1;
    static constexpr std::int32_t kIndexNotAsked = -2;

    /// The prototype: the menu bar itself, registered as "menubar", with the types "menu" and "popupmenu".
    explicit MenuElement(WidgetCreator widgetCreator);
    /// A new element that initialize places.
    MenuElement();
    /// An item of the application's menus of that id and kind, on the widget the menu system makes for it.
    MenuElement(const JqCore::String& id, std::int32_t kind);
    ~MenuElement() override;

    [[nodiscard]] virtual std::int32_t getKind() const { return kind_; }
    /// The id with the first menu prefix before it.
    [[nodiscard]] virtual JqCore::String getQualifiedId() const;
    [[nodiscard]] virtual std::int32_t getIndex() const { return index_; }
    /// Removes every item under this one from its menu, the registry and the tree.
    void removeAllItems() override;
    /// "__ID__n", the first that the registry does not hold.
    [[nodiscard]] virtual JqCore::String generateId();
    [[nodiscard]] JqCore::LiveObject* findMenu(const JqCore::String& id) override;

    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    /// new MenuElement(type, text, placement, id): 20 for missing arguments or an id taken, 19 for a placement
    /// that does not say where.
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    using ElementBase::initialize;
    JqCore::RefPtr<ElementBase> createElement(ElementBase* parent, const JqCore::String& type,
                                              const JqCore::Array& args) override;
    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    using ElementBase::getAs;
    void releaseWidget() override;

    /// The registered element of that id, or the application's item of that id wrapped; null when menus are off.
    [[nodiscard]] static JqCore::RefPtr<MenuElement> findMenuElement(const JqCore::String& id);
    /// The element behind a live object, or null.
    [[nodiscard]] static MenuElement* fromObject(JqCore::LiveObject* object);
    /// The global object's enableMenus: menus on, with the prefixes (the first qualifies ids).
    static void enableMenus(const JqCore::String& prefix1, const JqCore::String& prefix2,
                            const JqCore::String& prefix3);
    /// Menus off; every registered element is invalidated and let go.
    static void shutDownMenus();
    [[nodiscard]] static bool areMenusEnabled();
    /// The registered ids, in registration order.
    [[nodiscard]] static std::vector<JqCore::String> registeredIds();

private:
    struct Placement {
        JqCore::RefPtr<MenuElement> parent;
        JqCore::RefPtr<MenuElement> reference;
    };

    void joinMenuProperties();
    void pullItemProperties();
    /// Registers this element under `id`, holding a reference.
    void registerAs(const JqCore::String& id);
    /// Drops the registry entry of `id` when it is this element's own.
    void unregisterOwn(const JqCore::String& id);
    /// The parent and reference of a placement relative to `target`: inside it, or beside it. Throws 19.
    [[nodiscard]] static Placement resolvePlacement(MenuElement& target, bool inside);
    void place(const JqCore::Array& args, JqCore::String& failureArgument);

    std::int32_t kind_;
    std::int32_t index_;
};

} // namespace Velt
