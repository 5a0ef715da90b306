#pragma once

#include "hostlib/actions/CActionComponent.h"

#include <map>
#include <string>

/// The two items of the host's plug-ins menu: each opens a page of the plug-in marketplace, saying where the request
/// came from.
class PluginsMenu final : public CActionComponent {
public:
    static constexpr ActionID kBrowsePluginsAction{67379};
    static constexpr ActionID kManagePluginsAction{67380};

    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext* context, ActionID action, POINT mousePoint, IZqUnknown* widget) override;

    /// "source": the product code followed by "_PluginsMenu".
    [[nodiscard]] static const std::map<std::string, std::string>& LaunchParameters();
};

inline constexpr ImplementationOf<IActionComponent> kPluginsMenuImpl{67566};
