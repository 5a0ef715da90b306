/*
 * Connects script-made menu elements with the application's menu system, over one shared state: an
 * on/off flag, a registry of ids and a properties component. A new item starts as a blank element
 * from clone(); initialize() runs place(), which registers an id, reads the placement text,
 * settles kind and index, joins the parent and creates the widgets last. If place() throws a
 * RuntimeError, initialize() takes the element out again. Lookups try the registry first, then
 * wrap an item the menu system knows. They find nothing until enableMenus() has run, and
 * shutDownMenus() invalidates the registered elements.
 */
#include "libs/scripting_ui/MenuElement.h"

#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"

#include <memory>
#include <optional>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kMenuKindFlags = ElementKind::kText;
constexpr const char* kDefaultHandler = "onSelect";

/// What every menu element shares: whether menus are on, the prefixes, the registry of ids and the id counter.
struct MenuState {
    bool enabled = false;
    String prefixes[3];
    // Each entry holds a reference, so a registered element stays alive until its entry is taken
    // out.
    std::unique_ptr<JqCore::HashTable<RefPtr<MenuElement>>> registry;
    int nextId = 0;
    // Elements that have joined the properties component, which is made for the first and dropped
    // with the last.
    int elements = 0;
    RefPtr<MenuElementProperties> properties;
} menus;

// The lambda runs for its side effect during static initialization: it gives VeltBase the two
// entry points through its hooks.
[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().enableMenus = &MenuElement::enableMenus;
    VeltBase::hooks().shutDownMenus = &MenuElement::shutDownMenus;
    return true;
}();

enum class Relation { kBefore, kAfter, kAtEnd, kAtBeginning };

struct Phrase {
    const char16_t* text;
    Relation relation;
};
// The trailing space is part of each phrase, and what follows it is the target's id: "after open"
// gives kAfter and "open".
constexpr Phrase kPhrases[] = {
    {u"before ", Relation::kBefore},
    {u"after ", Relation::kAfter},
    {u"at the end of ", Relation::kAtEnd},
    {u"at the beginning of ", Relation::kAtBeginning},
};

UIWidgetMenu* menuWidgetOf(const ElementBase& element)
{
    return dynamic_cast<UIWidgetMenu*>(element.getWidget());
}

/// Removes one item found under a menu that is emptied.
bool removeVisitedItem(UIWidget* item, bool& handled)
{
    MenuElement* element = item ? MenuElement::fromObject(item->getElement()) : nullptr;
    if (!element)
        return false;
    // The parent's list and the registry may hold the last references, so this one keeps the
    // element alive until invalidate() has run.
    const RefPtr<MenuElement> keep(element);
    if (ElementBase* parent = element->getParent())
        parent->removeChild(element);
    element->releaseWidget();
    Variant id;
    element->getProperty(kVeProperty_Name, id);
    if (menus.registry) {
        const RefPtr<MenuElement>* entry = menus.registry->get(id.getString());
        // Another element may have registered under the same id, and its entry must stay.
        if (entry && entry->get() == element)
            menus.registry->remove(id.getString());
    }
    element->invalidate();
    handled = true;
    return true;
}

} // namespace

// --- construction ---

MenuElement::MenuElement(WidgetCreator widgetCreator)
    : ElementBase(String(u"MenuElement"), String(u"menu"), String(u"menubar"), kMenuKindFlags, nullptr, kDefaultHandler,
                  widgetCreator)
    , kind_(kMenuBar)
    , index_(0)
{
    joinMenuProperties();
    registerClass(String(u"MenuElement"), this);
    for (const char16_t* type : {u"menu", u"popupmenu"}) {
        // A type that cannot be registered is traced and passed over, so the other type and the
        // menu bar itself are still set up.
        try {
            registerType(String(type), String(u"MenuElement"), nullptr, nullptr);
        } catch (const RuntimeError& failure) {
            traceProblem(String(u"Cannot register the menu type: ") + failure.getFullText(), true);
        }
    }
    // A failure here is traced too, and the menu bar element then lives on without the widget's
    // values.
    try {
        createWidget();
        pullItemProperties();
    } catch (const RuntimeError& failure) {
        traceProblem(String(u"Cannot make the menu bar's widget: ") + failure.getFullText(), true);
    }
}

// The blank element that clone() hands out. While its kind is kUnplaced it is refused as a
// placement target; place() gives it a kind.
MenuElement::MenuElement()
    : ElementBase(String(u"MenuElement"), String(u"menu"), String(), kMenuKindFlags, nullptr, kDefaultHandler, nullptr)
    , kind_(kUnplaced)
    , index_(0)
{
    joinMenuProperties();
}

// Wraps an item that the menu system already has. Construction succeeds even when no widget comes
// back, so findMenuElement() checks for one afterwards.
MenuElement::MenuElement(const String& id, std::int32_t kind)
    : ElementBase(String(u"MenuElement"), String(kind == kCommand ? u"command" : u"menu"), id, kMenuKindFlags, nullptr,
                  kDefaultHandler, nullptr)
    , kind_(kind)
    , index_(kIndexNotAsked)
{
    joinMenuProperties();
    setProperty(kVeProperty_Type, Variant(String(kind == kCommand ? u"command" : u"menu")), false);
    if (UIWidgetMenu* system = UIWidgetMenu::getMenuSystemWidget()) {
        if (UIWidget* widget = system->createMenuWidget(this, id)) {
            attachWidget(widget);
            pullItemProperties();
        }
    }
}

MenuElement::~MenuElement()
{
    traceLifecycle("Begin destruction");
    Variant name;
    getProperty(kVeProperty_Name, name);
    unregisterOwn(name.getString());
    if (menus.properties) {
        removeComponent(menus.properties.get());
        if (--menus.elements == 0)
            menus.properties.reset();
    }
}

void MenuElement::joinMenuProperties()
{
    if (menus.elements++ == 0)
        menus.properties = RefPtr<MenuElementProperties>::make();
    if (!menus.registry)
        menus.registry = std::make_unique<JqCore::HashTable<RefPtr<MenuElement>>>();
    addComponent(menus.properties.get());
    // True just after the component was made, so the defaults are set through the first element
    // and not again for those that join it.
    if (menus.elements == 1)
        menus.properties->initDefaults(*this);
    Variant name;
    getProperty(kVeProperty_Name, name);
    // An element with an empty id stays out of the registry until place() gives it one.
    if (!name.getString().isEmpty())
        registerAs(name.getString());
}

void MenuElement::pullItemProperties()
{
    for (const std::uint32_t id : {kVeProperty_Checked, kVeProperty_Enabled, kVeProperty_Id, kVeProperty_Text,
                                   kVeProperty_Type, kVeProperty_ShortcutKey})
        pullFromWidget(id);
}

void MenuElement::registerAs(const String& id)
{
    // shutDownMenus() destroys the table, so an element registered after that needs a new one.
    if (!menus.registry)
        menus.registry = std::make_unique<JqCore::HashTable<RefPtr<MenuElement>>>();
    menus.registry->put(id, RefPtr<MenuElement>(this));
}

void MenuElement::unregisterOwn(const String& id)
{
    if (!menus.registry || id.isEmpty())
        return;
    const RefPtr<MenuElement>* entry = menus.registry->get(id);
    // A failed or ending element may share its id with an element that holds the entry; that one keeps it.
    if (entry && entry->get() == this)
        menus.registry->remove(id);
}

// --- identity ---

String MenuElement::getQualifiedId() const
{
    Variant name;
    const_cast<MenuElement*>(this)->getProperty(kVeProperty_Name, name);
    return menus.prefixes[0] + name.getString();
}

String MenuElement::generateId()
{
    // Counts on until the id is free in the registry: with "__ID__0" taken and the counter at 0,
    // the result is "__ID__1" and the counter ends at 2.
    String id;
    do {
        id = String::print("__ID__%d", menus.nextId++);
    } while (menus.registry && menus.registry->contains(id));
    return id;
}

MenuElement* MenuElement::fromObject(LiveObject* object)
{
    return dynamic_cast<MenuElement*>(object);
}

void* MenuElement::getAs(std::uint32_t tag)
{
    // The result is an untyped pointer, so the cast fixes which base it points to; a caller must
    // convert it back to MenuElementOperations and to no other type.
    if (tag == ElementTag::kMenuElement)
        return static_cast<MenuElementOperations*>(this);
    return ElementBase::getAs(tag);
}

int MenuElement::clone(RefPtr<LiveObject>& out, JqCore::Error*) const
{
    // Copies nothing from this element. adopt() takes over the reference that the new object
    // starts with.
    out = RefPtr<LiveObject>::adopt(new MenuElement());
    return 0;
}

RefPtr<ElementBase> MenuElement::createElement(ElementBase*, const String&, const Array&)
{
    return {};
}

void MenuElement::releaseWidget()
{
    // The item is detached while getWidget() can still reach the widget, hence before the base
    // releases it.
    if (UIWidgetMenu* widget = menuWidgetOf(*this))
        widget->detachMenuItem();
    ElementBase::releaseWidget();
}

LiveObject* MenuElement::findMenu(const String& id)
{
    return findMenuElement(id).get();
}

void MenuElement::removeAllItems()
{
    // Emptying does nothing for the menu bar, nor below for an element without a menu widget.
    if (kind_ == kMenuBar)
        return;
    if (UIWidgetMenu* widget = menuWidgetOf(*this))
        widget->forEachMenuItem(&removeVisitedItem, true, nullptr, nullptr);
}

// --- the registry ---

RefPtr<MenuElement> MenuElement::findMenuElement(const String& id)
{
    // An empty result covers several cases: menus are off, there is no menu system, the id is
    // unknown, the wrapper got no widget, or a RuntimeError was thrown on the way.
    if (!menus.enabled)
        return {};
    if (menus.registry)
        if (const RefPtr<MenuElement>* entry = menus.registry->get(id))
            return *entry;
    UIWidgetMenu* system = UIWidgetMenu::getMenuSystemWidget();
    if (!system)
        return {};
    try {
        String name;
        int kind = 0;
        if (!system->findMenu(id, name, kind))
            return {};
        auto wrapped = RefPtr<MenuElement>::adopt(new MenuElement(id, kind));
        if (!wrapped->getWidget()) {
            // The constructor may have registered the wrapper. That entry would keep an element
            // without a widget alive and findable, so it goes first.
            wrapped->unregisterOwn(id);
            wrapped->invalidate();
            return {};
        }
        return wrapped;
    } catch (const RuntimeError&) {
        return {};
    }
}

void MenuElement::enableMenus(const String& prefix1, const String& prefix2, const String& prefix3)
{
    menus.enabled = true;
    menus.prefixes[0] = prefix1;
    menus.prefixes[1] = prefix2;
    menus.prefixes[2] = prefix3;
}

void MenuElement::shutDownMenus()
{
    // Switched off before the elements are invalidated, so that a lookup made meanwhile finds
    // nothing and wraps no new item.
    menus.enabled = false;
    if (!menus.registry)
        return;
    // Each entry leaves the table before its element is invalidated, and an id whose entry has
    // gone in the meantime is skipped.
    for (const String& id : registeredIds()) {
        std::optional<RefPtr<MenuElement>> entry = menus.registry->take(id);
        if (entry && *entry)
            (*entry)->invalidate();
    }
    menus.registry.reset();
}

bool MenuElement::areMenusEnabled()
{
    return menus.enabled;
}

std::vector<String> MenuElement::registeredIds()
{
    // A copy of the keys, so that a caller can change the registry while it goes through them.
    std::vector<String> ids;
    if (menus.registry)
        for (const auto& [id, element] : *menus.registry)
            ids.push_back(id);
    return ids;
}

// --- placing ---

MenuElement::Placement MenuElement::resolvePlacement(MenuElement& target, bool inside)
{
    Placement placement;
    // Inside a menu, the target is itself the parent and there is no reference. Beside an item,
    // the target is the reference and its parent has to be found, from the element tree or else
    // through the widget.
    if (inside) {
        placement.parent = RefPtr<MenuElement>(&target);
    } else {
        placement.reference = RefPtr<MenuElement>(&target);
        if (MenuElement* parent = fromObject(target.getParent())) {
            placement.parent = RefPtr<MenuElement>(parent);
        } else if (UIWidgetMenu* widget = menuWidgetOf(target)) {
            // An item of the application's menus: its widget knows the menu it stands in.
            String parentId;
            widget->getMenuPath(parentId);
            if (menus.registry) {
                if (const RefPtr<MenuElement>* entry = menus.registry->get(parentId))
                    placement.parent = *entry;
                // When the path is no registered id, the ids are tried one by one until the widget
                // accepts one as its menu.
                for (const String& id : registeredIds()) {
                    if (placement.parent)
                        break;
                    if (widget->matchesMenuPath(id))
                        placement.parent = *menus.registry->get(id);
                }
            }
        }
    }
    // A parent must be able to hold items, so a command, an unplaced element or no parent at all
    // is refused.
    const MenuElement* parent = placement.parent.get();
    if (!parent || parent->kind_ == kCommand || parent->kind_ == kUnplaced
        || (placement.reference && placement.reference->kind_ == kUnplaced))
        throw RuntimeError(Code::kBadArgument);
    return placement;
}

// Reads type, text, placement and id from args 0 to 3. The element changes step by step and
// nothing is undone here: after a throw, initialize() takes back the registration and the parent
// link. failureArgument is set as soon as it is known, so that the reported error can name it.
void MenuElement::place(const Array& args, String& failureArgument)
{
    const String type = args.get(0).getString();
    const bool popup = type == String(u"popupmenu");
    if (args.getLength() < 2)
        throw RuntimeError(Code::kMissingArgument);
    const String text = args[1].getString();
    String placementText;
    if (!popup && args.getLength() < 3)
        throw RuntimeError(Code::kMissingArgument);
    // A popup menu takes no placement, and text where one would stand is refused below.
    if (args.getLength() > 2 && args[2].isDefined()) {
        placementText = args[2].getString();
        failureArgument = placementText;
    }

    String id;
    if (args.getLength() > 3 && args[3].isDefined()) {
        id = args[3].getString();
        // The lookup also asks the menu system, so the id of an application's own item counts as
        // taken too.
        if (findMenuElement(id))
            throw RuntimeError(Code::kMissingArgument, id);
    } else {
        id = generateId();
    }
    // Without placement text, a popup's later errors name its id instead.
    if (popup && placementText.isEmpty())
        failureArgument = id;

    // The old entry is looked up by the old name, so it must go before the name changes; otherwise
    // it would stay in the registry under an id the element no longer has.
    Variant oldName;
    getProperty(kVeProperty_Name, oldName);
    unregisterOwn(oldName.getString());
    setProperty(kVeProperty_Name, Variant(id), false);
    registerAs(id);

    put(kVeProperty_Text, Variant(text.localize()));

    // Dashes at the very ends ask for separators and are cut off before the phrase is matched:
    // "-after open-" sets both flags and leaves "after open". Several dashes in a row count as
    // one.
    bool separatorBefore = false;
    bool separatorAfter = false;
    String rest = placementText;
    while (rest.startsWith(String(u"-"))) {
        separatorBefore = true;
        rest = rest.substr(1);
    }
    while (!rest.isEmpty() && rest[rest.length() - 1] == u'-') {
        separatorAfter = true;
        rest = rest.substr(0, rest.length() - 1);
    }
    rest = rest.strip();

    RefPtr<MenuElement> parent;
    String targetId;
    std::int32_t index = 0;
    if (popup) {
        if (!rest.isEmpty())
            throw RuntimeError(Code::kBadArgument, placementText);
        kind_ = kPopup;
    } else {
        const Phrase* phrase = nullptr;
        for (const Phrase& candidate : kPhrases) {
            const String prefix(candidate.text);
            // Since the text was stripped, "after" without an id is five characters against the
            // prefix's six, so it matches no phrase and is refused.
            if (rest.length() >= prefix.length() && rest.nucmp(prefix, prefix.length()) == 0) {
                phrase = &candidate;
                break;
            }
        }
        if (!phrase)
            throw RuntimeError(Code::kBadArgument, placementText);
        targetId = rest.substr(String(phrase->text).length()).strip();
        const RefPtr<MenuElement> target = findMenuElement(targetId);
        if (!target || target->kind_ == kUnplaced)
            throw RuntimeError(Code::kBadArgument, placementText);
        const bool inside = phrase->relation == Relation::kAtEnd || phrase->relation == Relation::kAtBeginning;
        const bool command = type == String(u"command");
        if (inside && target->kind_ == kCommand)
            throw RuntimeError(Code::kBadArgument, placementText);
        const Placement placement = resolvePlacement(*target, inside);
        parent = placement.parent;
        if (command) {
            // The menu bar takes menus but no commands.
            if (parent->kind_ == kMenuBar)
                throw RuntimeError(Code::kBadArgument, placementText);
            kind_ = kCommand;
        } else {
            // The parent decides the kind: directly under the menu bar it is a menu, anywhere
            // deeper a submenu. Menus in the bar get no separators, whatever the dashes said.
            kind_ = parent->kind_ == kMenuBar ? kMenu : kSubmenu;
            if (kind_ == kMenu)
                separatorBefore = separatorAfter = false;
        }
        // The index is a position within the parent. With the reference item at 3, "before" gives
        // 3 and "after" gives 4.
        switch (phrase->relation) {
        case Relation::kAtBeginning:
            index = 0;
            break;
        case Relation::kAtEnd:
            index = kAtEnd;
            break;
        case Relation::kBefore:
        case Relation::kAfter: {
            // The reference is set here, because resolvePlacement() was called with inside false
            // for these two relations.
            UIWidgetMenu* referenceWidget = menuWidgetOf(*placement.reference);
            if (!referenceWidget)
                throw RuntimeError(Code::kBadArgument, placementText);
            index = referenceWidget->getMenuItemIndex() + (phrase->relation == Relation::kAfter ? 1 : 0);
            break;
        }
        }
    }

    setProperty(kVeProperty_Type, Variant(type), false);
    setProperty(kVeProperty_Location, Variant(targetId), false);
    setProperty(kVeProperty_SeparatorAfter, Variant(separatorAfter), false);
    setProperty(kVeProperty_SeparatorBefore, Variant(separatorBefore), false);
    index_ = index;
    // A popup has no parent and joins no list.
    if (parent) {
        addRef(); // the parent's list takes this reference over
        parent->insertChild(this, index);
    }
    JqCore::Error created;
    // Widgets come last, when kind, index and parent are stored. The filled-in error is preferred;
    // if it has no code, one is made from the returned code.
    if (const int code = createWidgets(&created))
        throw RuntimeError(created.getCode() ? created : JqCore::Error(code));
}

int MenuElement::initialize(const Array& args, JqCore::Error* error)
{
    String failureArgument;
    try {
        place(args, failureArgument);
        return 0;
    } catch (const RuntimeError& failure) {
        Variant name;
        getProperty(kVeProperty_Name, name);
        // Depending on how far place() came, the name is the old or the new id; the entry goes if
        // it points to this element.
        unregisterOwn(name.getString());
        // Removing the element from its parent can release the reference the parent took over, so
        // this one keeps the object alive for invalidate().
        const RefPtr<MenuElement> keep(this);
        if (ElementBase* parent = getParent())
            parent->removeChild(this);
        invalidate();
        const int code = failure.code();
        // The argument is the placement text or a popup's id, and empty when place() failed before
        // setting it.
        if (error)
            error->push(code, failureArgument);
        return code;
    }
}

} // namespace Velt
