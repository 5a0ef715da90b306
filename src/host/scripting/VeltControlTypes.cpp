#include "host/scripting/VeltControlTypes.h"

#include "host/scripting/VeltControlElement.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"

#include "platform/jq/LiveFlags.h"

#include "libs/scripting_ui/PropertyIds.h"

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
/// The managers of what the user works, beyond every element's.
constexpr std::uint32_t kWorked = 0;
/// A control with a label: the mark in its text ("&Apply") is its shortcut key, which works it as a click does.
constexpr std::uint32_t kLabelled = Flag::kText | Flag::kMnemonic | Flag::kNotifyOnShortcut;
constexpr std::uint32_t kList = M::kListBase | M::kListNode;
/// A control with a title: its graphics measure the title's width in characters.
constexpr std::uint32_t kTitled = Flag::kGraphics;

// What add's arguments after the type and the bounds give each class (the container puts the bounds).
using Arguments = std::array<std::uint32_t, 4>;
constexpr Arguments kTextArgument{Velt::kVeProperty_Text};
constexpr Arguments kNoArguments{};
constexpr Arguments kItemsArgument{Velt::kVeProperty_Items};
constexpr Arguments kImageArgument{Velt::kVeProperty_Image};
constexpr Arguments kRangeArguments{Velt::kVeProperty_Value, Velt::kVeProperty_MinValue, Velt::kVeProperty_MaxValue};
constexpr Arguments kProgressArguments{Velt::kVeProperty_Value, Velt::kVeProperty_MaxValue};

// The widget set has no "document" and no "mediaplayer" (class "MediaPlayer"): the scripting library names the two
// types, but gives them no property, method or event, so that nothing says what a script could ask of them; and no
// dialog control of ours shows a document or plays media. add() refuses them with 502, as it refuses any type that
// is not registered.
constexpr std::array kTypes{
    VeltControlType{u"Group", u"group", kContainer, kHolder, Kind::kPanel, kNoArguments},
    VeltControlType{u"Panel", u"panel", kContainer, kHolder | M::kText, Kind::kPanel, kTextArgument},
    VeltControlType{u"TabbedPanel", u"tabbedpanel", kContainer, kHolder, Kind::kPanel, kNoArguments},
    VeltControlType{u"Tab", u"tab", kContainer, kHolder | M::kText, Kind::kPanel, kTextArgument},
    VeltControlType{u"Button", u"button", kFocusableControl | kLabelled, kWorked | kElement | M::kText, Kind::kButton,
                    kTextArgument},
    VeltControlType{u"IconButton", u"iconbutton", kFocusableControl | kLabelled | Flag::kImage,
                    kWorked | kElement | M::kText | M::kImage, Kind::kButton, kImageArgument},
    VeltControlType{u"Image", u"image", Flag::kImage, kElement | M::kImage, Kind::kImage, kImageArgument},
    VeltControlType{u"StaticText", u"statictext", Flag::kText, kElement | M::kText, Kind::kLabel, kTextArgument},
    VeltControlType{u"EditText", u"edittext", kFocusableControl | Flag::kText | Flag::kTextSelection,
                    kWorked | kElement | M::kText | M::kTextSelection, Kind::kTextField, kTextArgument},
    VeltControlType{u"Checkbox", u"checkbox", kFocusableControl | kLabelled | Flag::kBoolValue,
                    kWorked | kElement | M::kText | M::kBoolValue, Kind::kCheckBox, kTextArgument},
    VeltControlType{u"RadioButton", u"radiobutton", kFocusableControl | kLabelled | Flag::kBoolValue,
                    kWorked | kElement | M::kText | M::kBoolValue, Kind::kRadioButton, kTextArgument},
    VeltControlType{u"Progressbar", u"progressbar", Flag::kValue | kTitled, kElement | M::kValue | M::kTitle,
                    Kind::kProgressBar, kProgressArguments},
    VeltControlType{u"Slider", u"slider", kFocusableControl | Flag::kBoundedValue | kTitled,
                    kWorked | kElement | M::kValue | M::kTitle, Kind::kSlider, kRangeArguments},
    VeltControlType{u"Scrollbar", u"scrollbar", kFocusableControl | Flag::kBoundedValue,
                    kWorked | kElement | M::kValue | M::kScrolling, Kind::kSlider, kRangeArguments},
    VeltControlType{u"ListBox", u"listbox", kFocusableControl | Flag::kItemList,
                    kWorked | kElement | kList | M::kListBox, Kind::kListBox, kItemsArgument},
    VeltControlType{u"DropDownList", u"dropdownlist", kFocusableControl | Flag::kItemList | kTitled,
                    kWorked | kElement | kList | M::kTitle, Kind::kDropDown, kItemsArgument},
    VeltControlType{u"TreeView", u"treeview", kFocusableControl | Flag::kItemList,
                    kWorked | kElement | M::kTreeView | M::kListNode, Kind::kTreeView, kItemsArgument},
    VeltControlType{u"ListItem", u"item,node,separator", Flag::kItemList | Flag::kText | Flag::kImage,
                    kElement | M::kListItem | M::kText | M::kImage | M::kListNode, Kind::kListItem, kTextArgument},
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
