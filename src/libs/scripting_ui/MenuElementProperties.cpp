#include "libs/scripting_ui/MenuElementProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/ValueHelpers.h"

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kFind = JqCore::FourCC("find");

MenuElementOperations* menuOf(LiveObject& object)
{
    return static_cast<MenuElementOperations*>(object.getAs(ElementTag::kMenuElement));
}

UIWidgetMenu* menuWidgetOf(ElementBase& element)
{
    return dynamic_cast<UIWidgetMenu*>(element.getWidget());
}

/// The key of a shortcutKey value; empty text is no key. 19 with the value for a text that names none.
KeyState shortcutOf(const Variant& value)
{
    KeyState key;
    const String text = value.getString();
    if (!text.isEmpty() && !key.parse(text))
        throw RuntimeError(Code::kBadArgument, value);
    return key;
}

int notifyMenu(ElementBase& element, const Array& args)
{
    const String name = args.getLength() > 0 && args[0].isDefined()
                            ? args[0].getString()
                            : String(element.getDefaultHandlerName() ? element.getDefaultHandlerName() : "");
    UIWidget* widget = element.getWidget();
    if (name.isEmpty() || !widget || !widget->isEnabled())
        return 0;
    Array rest;
    for (std::size_t i = 1; i < args.getLength(); ++i)
        rest.add(args[i]);
    widget->notify(name, rest);
    return 0;
}

int showPopup(ElementBase& element, const Array& args)
{
    Variant type;
    element.getProperty(kVeProperty_Type, type);
    if (type.getString() != String(u"popupmenu"))
        throw RuntimeError(Code::kGeneral, String(u"Can only show a menu of type 'popupmenu'"));
    const std::int32_t x = toInteger(args.get(0));
    const std::int32_t y = toInteger(args.get(1));
    if (UIWidgetMenu* widget = menuWidgetOf(element))
        widget->showPopup(nullptr, x, y, 0);
    return 0;
}

} // namespace

const JqCore::LivePropertyInfo MenuElementProperties::kTable[] = {
    {"checked", kVeProperty_Checked, kReadWrite, "boolean;;;false"},
    {"enabled", kVeProperty_Enabled, kReadWrite, "boolean;;;true"},
    {"find", kFind, kMethod, "MenuElement"},
    {"remove", kVeProperty_Remove, kMethod, ""},
    {"id", kVeProperty_Id, kReadOnly, "string"},
    {"location", kVeProperty_Location, kReadOnly, "string"},
    {"notify", kVeProperty_Notify, kMethod, "undefined,event:string"},
    {"separatorAfter", kVeProperty_SeparatorAfter, kReadOnly, "boolean"},
    {"separatorBefore", kVeProperty_SeparatorBefore, kReadOnly, "boolean"},
    {"show", kVeProperty_Show, kMethod, "undefined"},
    {"text", kVeProperty_Text, kReadWrite, "string"},
    {"type", kVeProperty_Type, kReadOnly, "string"},
    {"shortcutKey", kVeProperty_ShortcutKey, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

int MenuElementProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id != kVeProperty_Id)
        return UIElementProperties::get(object, id, out, error);
    out.erase();
    ElementBase* element = elementOf(object);
    if (!element || !menuOf(object))
        return object.setError(Code::kMissingObject, id, error);
    element->getProperty(kVeProperty_Name, out);
    return 0;
}

int MenuElementProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        switch (id) {
        case kVeProperty_Checked:
        case kVeProperty_Enabled:
            converted = Variant(converted.getBool());
            return;
        case kVeProperty_ShortcutKey:
            converted = Variant(converted.getString());
            // Refused before it is stored: the widget keeps its key and the value stays the one it shows.
            (void)shortcutOf(converted);
            return;
        case kVeProperty_Text:
            converted = Variant(converted.getString());
            return;
        default:
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

int MenuElementProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                                JqCore::Error* error)
{
    return guardedCodeCall(object, id, result, error, [&] {
        ElementBase* element = elementOf(object);
        MenuElementOperations* menu = menuOf(object);
        if (!element || !menu)
            return Code::kMissingObject;
        switch (id) {
        case kFind: {
            LiveObject* found = menu->findMenu(args.get(0).getString());
            result = found ? Variant(found) : Variant::null();
            return 0;
        }
        case kVeProperty_Notify:
            return notifyMenu(*element, args);
        case kVeProperty_Remove:
            menu->removeAllItems();
            return 0;
        case kVeProperty_Show:
            return showPopup(*element, args);
        default:
            return Code::kNoSuchMethod;
        }
    });
}

void MenuElementProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Checked, Variant(false));
    setDefault(kVeProperty_Enabled, Variant(true));
    setDefault(kVeProperty_Id, Variant(String(u"menubar")));
    setDefault(kVeProperty_Location, Variant(String()));
    setDefault(kVeProperty_SeparatorAfter, Variant(false));
    setDefault(kVeProperty_SeparatorBefore, Variant(false));
    setDefault(kVeProperty_Text, Variant(String()));
    setDefault(kVeProperty_Type, Variant(String(u"menu")));
    setDefault(kVeProperty_ShortcutKey, Variant(String()));
}

void MenuElementProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidgetMenu* widget = menuWidgetOf(element);
    if (!widget)
        return;
    widgetHolds([&] {
        if (id == kVeProperty_Checked) {
            out = Variant(widget->isChecked());
        } else if (id == kVeProperty_Enabled) {
            out = Variant(widget->isEnabled());
        } else if (id == kVeProperty_Text) {
            String title;
            out = Variant(toScriptLineEnds(widget->getTitle(title)));
        }
    });
}

bool MenuElementProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidgetMenu* widget = menuWidgetOf(element);
    if (!widget)
        return false;
    return widgetHolds([&] {
        switch (id) {
        case kVeProperty_Checked:
            widget->setChecked(value.getBool());
            return;
        case kVeProperty_Enabled:
            widget->setEnabled(value.getBool());
            return;
        case kVeProperty_Text:
            widget->setTitle(value.getString());
            return;
        case kVeProperty_ShortcutKey:
            widget->setShortcutKey(shortcutOf(value));
            return;
        default:
            return;
        }
    });
}

} // namespace Velt
