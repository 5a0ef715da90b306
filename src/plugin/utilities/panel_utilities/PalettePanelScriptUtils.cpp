// Panels as script objects. A proxy holds only the panel's scripting name, so that it names the same panel for as
// long as one of that name exists, and is resolved again on every use.

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/utilities/panel_utilities/api/IPalettePanelScriptUtils.h"

#include <algorithm>

namespace {

/// A script object of one type below another, made once.
class ScriptObject final : public CZqUnknown<IScript> {
public:
    using CZqUnknown::CZqUnknown;

    // Answers kInvalidScriptID until Initialize has run.
    [[nodiscard]] ScriptID GetObjectType() const override { return type_; }
    // Compares for equality and ignores the context, so no base or related type matches. An object
    // that has not been initialized matches nothing, not even a question about kInvalidScriptID.
    [[nodiscard]] bool IsObjectType(ScriptID type, const ScriptRequestContext&) const override
    {
        return type != kInvalidScriptID && type == type_;
    }
    [[nodiscard]] InterfacePtr<IScript> GetParent() const override { return parent_; }
    void Initialize(ScriptID type, IScript* parent) override
    {
        type_ = type;
        parent_ = InterfacePtr<IScript>(parent);
    }

private:
    ScriptID type_ = kInvalidScriptID;
    InterfacePtr<IScript> parent_;
};

// One boss carries both the script object and a string value. That pairing lets the functions
// below reach a proxy's stored name by asking the same object for IStringValue.
const BossClass kPanelScript{kPanelScriptBoss, {Implementation<ScriptObject>(), kStringValueImpl}};

InterfacePtr<IPanelMgr> Panels()
{
    return FromSingleton<IPanelMgr>(kPanelMgrBoss);
}

// A missing panel manager counts as zero panels. Loops over the count then do nothing, and range
// checks against it reject any index.
std::int32_t GetPanelCount()
{
    const auto panels = Panels();
    return panels ? panels->GetPanelCount() : 0;
}

/// The name scripts know a panel by: its action's, as the menus show it, without access key or ellipsis.
ZqString ScriptingNameOf(ActionID action)
{
    // Gives an empty name while there is no current application, or when the action is not
    // registered with it.
    const ApplicationMenus* application = ApplicationMenus::Current();
    if (!application || !application->actions.IsRegistered(action))
        return {};
    const std::string shown =
        menutitle::VisibleTitle(ZqString::Literal(application->actions.GetName(action)).GetUTF8String());
    return ZqString::Literal(shown);
}

// Goes from index to action to name, and answers an empty name when a step fails.
ZqString GetScriptPanelName(std::int32_t panelIndex)
{
    const bool inRange = panelIndex >= 0 && panelIndex < GetPanelCount();
    ASSERT_MSG(inRange, "panelIndex >= 0 && panelIndex < GetPanelCount()");
    UID uid = kInvalidUID;
    ActionID action{};
    // The range test must come first. Without a panel manager the count is 0, inRange is false,
    // and the short circuit keeps Panels() from being dereferenced while null.
    if (!inRange || !Panels()->GetNthPanelInfo(panelIndex, uid, {.action = &action}))
        return {};
    return ScriptingNameOf(action);
}

/// The panel manager keeps no script type of its own for a panel, so every panel is of the panel type.
ScriptID GetPanelScriptObjectType(std::int32_t index)
{
    const bool inRange = index >= 0 && index < GetPanelCount();
    ASSERT_MSG(inRange, "index >= 0 && index < GetPanelCount()");
    return inRange ? c_Panel : kInvalidScriptID;
}

// Works on a copy and swaps one character for one, so the length stays the same and the panel's
// own name is untouched.
ZqString WithPlainSpaces(const ZqString& name)
{
    std::u16string text(name.GetWideString());
    std::replace(text.begin(), text.end(), u'\u00A0', u' ');
    return ZqString::Literal(text);
}

// Searches in index order and stops at the first match, so of two panels with the same name the
// lower index wins. Answers -1 when nothing matches.
std::int32_t FindPanelIndexByName(const ScriptRequestContext& context, const ZqString& name)
{
    // Scripts of the older versions wrote a name's non-breaking spaces as they are; later ones may write them plain.
    const bool plainSpacesMatch = context.version >= ScriptInfo::kVX4ScriptVersion;
    for (std::int32_t i = 0; i < GetPanelCount(); ++i) {
        const ZqString panelName = GetScriptPanelName(i);
        // Only the panel's name is converted, not the one asked for. A panel named
        // "Tab<U+00A0>Stops" is found as "Tab Stops" from kVX4ScriptVersion on, while an earlier
        // context must pass the non-breaking space itself. The exact spelling matches in both.
        if (panelName == name || (plainSpacesMatch && WithPlainSpaces(panelName) == name))
            return i;
    }
    return -1;
}

// The assertions report a bad name or type but do not stop the work. The result is empty only when
// the boss object cannot be made.
InterfacePtr<IScript> CreatePanelScriptProxy(const ZqString& name, ScriptID objectType)
{
    ASSERT_MSG(!name.IsEmpty(), "!name.IsEmpty()");
    ASSERT_MSG(objectType != kInvalidScriptID, "objectType != kInvalidScriptID");
    // The host has no script object of the application to hang proxies below; a proxy stands at the top.
    auto proxy = CreateObject<IScript>(kPanelScriptBoss);
    if (!proxy)
        return {};
    // The type has to be set here, because IsPanelScript later rejects an object that does not
    // answer to c_Panel.
    proxy->Initialize(objectType, nullptr);
    // The name is the proxy's whole link to its panel. No index, UID or view is stored, since
    // FindPanelIndexByName looks the panel up again when the proxy is used.
    const InterfacePtr<IStringValue> stringData(proxy);
    ASSERT_MSG(stringData, "stringData");
    if (stringData)
        stringData->Set(name);
    return proxy;
}

// Expects an index in range. Both helpers assert on it, so callers check first.
InterfacePtr<IScript> ProxyOfPanel(std::int32_t index)
{
    return CreatePanelScriptProxy(GetScriptPanelName(index), GetPanelScriptObjectType(index));
}

// A null script or one of another type is reported and answered with false, so callers can simply
// return early.
bool IsPanelScript(const ScriptRequestContext& context, const IScript* panelScript)
{
    const bool isPanel = panelScript && panelScript->IsObjectType(c_Panel, context);
    ASSERT_MSG(isPanel, "panelScript && panelScript->IsObjectType( ScriptID( c_Panel ), context )");
    return isPanel;
}

// Turns types, names and indices into proxies, and proxies back into names and views. The object
// itself holds no state.
class PalettePanelScriptUtils final : public CZqUnknown<IPalettePanelScriptUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Since every panel in range has the type c_Panel, asking for c_Panel gives the panel at index
    // 0, and another type gives an empty result.
    InterfacePtr<IScript> QueryPanelScriptByType(const ScriptRequestContext&, ScriptID type) override
    {
        for (std::int32_t i = 0; i < GetPanelCount(); ++i)
            if (GetPanelScriptObjectType(i) == type)
                return ProxyOfPanel(i);
        return {};
    }

    // The proxy keeps the name as the caller spelled it, not as the panel manager has it. A
    // plain-space spelling therefore needs a context that accepts plain spaces when the proxy is
    // resolved later.
    InterfacePtr<IScript> QueryPanelScriptByName(const ScriptRequestContext& context, const ZqString& name) override
    {
        const std::int32_t index = FindPanelIndexByName(context, name);
        return index < 0 ? InterfacePtr<IScript>{} : CreatePanelScriptProxy(name, GetPanelScriptObjectType(index));
    }

    // An index out of range is an ordinary miss here. Testing it first keeps the assertions in the
    // helpers from firing.
    InterfacePtr<IScript> QueryPanelScriptByIndex(const ScriptRequestContext&, std::int32_t index) override
    {
        return index < 0 || index >= GetPanelCount() ? InterfacePtr<IScript>{} : ProxyOfPanel(index);
    }

    // Resolves in steps: type check, stored name, current index, UID, view. The first step that
    // fails ends the search with an empty result.
    InterfacePtr<IControlView> QueryPanelForScript(const ScriptRequestContext& context, IScript* panelScript) override
    {
        if (!IsPanelScript(context, panelScript))
            return {};
        const std::int32_t index = FindPanelIndexByName(context, GetPanelNameFromScript(context, panelScript));
        const auto panels = Panels();
        UID uid = kInvalidUID;
        if (index < 0 || !panels || !panels->GetNthPanelInfo(index, uid))
            return {};
        // The lookup from UID to view belongs to the private interface, which is asked of the same
        // panel manager object.
        const InterfacePtr<IPrivatePanelMgr> registry(panels);
        return InterfacePtr<IControlView>(registry ? registry->GetPanelFromPanelUID(uid) : nullptr);
    }

    // Does not check the script type. An object without a string value is reported and gives an
    // empty name.
    ZqString GetPanelNameFromScript(const ScriptRequestContext&, IScript* panelScript) override
    {
        const InterfacePtr<IStringValue> stringData(panelScript);
        ASSERT_MSG(stringData, "stringData");
        return stringData ? stringData->Get() : ZqString{};
    }

    // Compares names alone and asks for no view, so a true answer does not promise that
    // QueryPanelForScript finds one.
    bool IsValidPanelScript(const ScriptRequestContext& context, IScript* panelScript) override
    {
        return IsPanelScript(context, panelScript)
               && FindPanelIndexByName(context, GetPanelNameFromScript(context, panelScript)) != -1;
    }
};

constexpr ImplementationOf<IPalettePanelScriptUtils> kPalettePanelScriptUtilsImpl{91228};

REGISTER_IMPLEMENTATION(PalettePanelScriptUtils, kPalettePanelScriptUtilsImpl);

// Adds the implementation to the utilities boss under the same id that the registration above
// uses, so the two must stay in step.
const AddIn kUtilsPanelScripts{kUtilsBoss, {kPalettePanelScriptUtilsImpl}};

} // namespace
