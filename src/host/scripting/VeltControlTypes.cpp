#include "host/scripting/VeltControlTypes.h"

#include "host/scripting/VeltControlElement.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"

#include "platform/jq/LiveFlags.h"

#include <array>

namespace {

using JqCore::RefPtr;
using JqCore::String;
using Kind = VeltControlWidget::Kind;
namespace Flag = Velt::ElementKind;
namespace M = VeltManager;

constexpr std::uint32_t kContainer = Flag::kContainer | Flag::kFramed;
/// What every element has: its place and size.
constexpr std::uint32_t kElement = M::kGeometry;
/// What containers have beyond it: children laid out.
constexpr std::uint32_t kHolder = kElement | M::kContainer;
constexpr std::uint32_t kFocusableControl = Flag::kControl | Flag::kFocusable;
constexpr std::uint32_t kLabelled = Flag::kText | Flag::kMnemonic;
constexpr std::uint32_t kList = M::kListBase | M::kListNode;

constexpr std::array kTypes{
    VeltControlType{u"Group", u"group", kContainer, kHolder, Kind::kPanel},
    VeltControlType{u"Panel", u"panel", kContainer, kHolder | M::kText, Kind::kPanel},
    VeltControlType{u"TabbedPanel", u"tabbedpanel", kContainer, kHolder, Kind::kPanel},
    VeltControlType{u"Tab", u"tab", kContainer, kHolder | M::kText, Kind::kPanel},
    VeltControlType{u"Button", u"button", kFocusableControl | kLabelled, kElement | M::kText, Kind::kButton},
    VeltControlType{u"IconButton", u"iconbutton", kFocusableControl | kLabelled | Flag::kImage,
                    kElement | M::kText | M::kImage, Kind::kButton},
    VeltControlType{u"Image", u"image", Flag::kImage, kElement | M::kImage, Kind::kImage},
    VeltControlType{u"StaticText", u"statictext", Flag::kText, kElement | M::kText, Kind::kLabel},
    VeltControlType{u"EditText", u"edittext", kFocusableControl | Flag::kText | Flag::kTextSelection,
                    kElement | M::kText | M::kTextSelection, Kind::kTextField},
    VeltControlType{u"Checkbox", u"checkbox", kFocusableControl | kLabelled | Flag::kBoolValue,
                    kElement | M::kText | M::kBoolValue, Kind::kCheckBox},
    VeltControlType{u"RadioButton", u"radiobutton", kFocusableControl | kLabelled | Flag::kBoolValue,
                    kElement | M::kText | M::kBoolValue, Kind::kRadioButton},
    VeltControlType{u"Progressbar", u"progressbar", Flag::kValue, kElement | M::kValue, Kind::kProgressBar},
    VeltControlType{u"Slider", u"slider", kFocusableControl | Flag::kBoundedValue, kElement | M::kValue, Kind::kSlider},
    VeltControlType{u"Scrollbar", u"scrollbar", kFocusableControl | Flag::kBoundedValue,
                    kElement | M::kValue | M::kScrolling, Kind::kSlider},
    VeltControlType{u"ListBox", u"listbox", kFocusableControl | Flag::kItemList, kElement | kList | M::kListBox,
                    Kind::kListBox},
    VeltControlType{u"DropDownList", u"dropdownlist", kFocusableControl | Flag::kItemList, kElement | kList,
                    Kind::kDropDown},
    VeltControlType{u"TreeView", u"treeview", kFocusableControl | Flag::kItemList,
                    kElement | M::kTreeView | M::kListNode, Kind::kTreeView},
    VeltControlType{u"ListItem", u"item,node,separator", Flag::kItemList | Flag::kText | Flag::kImage,
                    kElement | M::kListItem | M::kText | M::kImage | M::kListNode, Kind::kListItem},
};

} // namespace

std::span<const VeltControlType> veltControlTypes()
{
    return kTypes;
}

const VeltControlType* findVeltControlType(const String& className)
{
    for (const auto& type : kTypes) {
        if (className == String(type.className))
            return &type;
    }
    return nullptr;
}

void registerVeltControlTypes()
{
    for (const auto& type : kTypes) {
        const String className(type.className);
        // Another factory of this run registered them already; the registry keeps them until its root window goes.
        if (JqCore::LiveObject::getFactory(className, JqCore::kScopeInterface))
            continue;
        const std::vector<String> names = String(type.types).split(String(u","));
        auto prototype = RefPtr<VeltControlElement>::adopt(new VeltControlElement(type, names.front(), nullptr));
        prototype->registerClass(className, prototype.get());
        for (const String& name : names)
            prototype->registerType(name, className, nullptr, nullptr);
        prototype->setWidgetCreator(String(), VeltControlWidget::creatorFor(className));
    }
}

void unregisterVeltControlTypes()
{
    auto& registry = Velt::ElementTypeRegistry::get();
    for (const auto& type : kTypes) {
        const String className(type.className);
        JqCore::LiveObject* prototype = JqCore::LiveObject::getFactory(className, JqCore::kScopeInterface);
        if (!prototype)
            continue;
        // The tables hold the prototype; it goes with the last of them.
        const RefPtr<JqCore::LiveObject> kept(prototype);
        for (const String& name : String(type.types).split(String(u",")))
            registry.prototypes.remove(Velt::ElementTypeRegistry::typeKey(nullptr, name));
        registry.prototypes.remove(className);
        JqCore::LiveObject::removeFactory(prototype);
        prototype->invalidate();
    }
}
