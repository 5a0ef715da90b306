#pragma once

// The application's panels as script objects: light proxies that carry a panel's scripting name, found by name,
// index or type, and resolved back to the panel on every use.

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/scripting/IScript.h"
#include "hostlib/widgets/IControlView.h"

class IPalettePanelScriptUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPalettePanelScriptUtils");

    /// The first panel of that script type; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<IScript> QueryPanelScriptByType(const ScriptRequestContext& context,
                                                                       ScriptID type) = 0;
    /// The panel of that scripting name; the proxy keeps the name as it was asked for.
    [[nodiscard]] virtual InterfacePtr<IScript> QueryPanelScriptByName(const ScriptRequestContext& context,
                                                                       const ZqString& name) = 0;
    [[nodiscard]] virtual InterfacePtr<IScript> QueryPanelScriptByIndex(const ScriptRequestContext& context,
                                                                        std::int32_t index) = 0;
    /// The panel that a proxy names now; empty once no panel has its name.
    [[nodiscard]] virtual InterfacePtr<IControlView> QueryPanelForScript(const ScriptRequestContext& context,
                                                                         IScript* panelScript) = 0;
    [[nodiscard]] virtual ZqString GetPanelNameFromScript(const ScriptRequestContext& context,
                                                          IScript* panelScript) = 0;
    [[nodiscard]] virtual bool IsValidPanelScript(const ScriptRequestContext& context, IScript* panelScript) = 0;
};

/// The boss of a panel's script object.
inline constexpr ClassID kPanelScriptBoss{91192};
