#pragma once

#include "hostlib/actions/CActionComponent.h"
#include "hostlib/object_model/Registration.h"

class ApplicationMenus;

/// The palette commands: show or hide all palettes, or all but the toolbars, and open or close the tab panes of the
/// side docks. Their Window-menu items and keyboard shortcuts come with them.
class PaletteActionComponent final : public CActionComponent {
public:
    static constexpr ActionID kShowHideAllAction{67383};
    static constexpr ActionID kShowHideAllButToolbarsAction{67384};
    static constexpr ActionID kOpenCloseSidePanesAction{91226};
    static constexpr ActionID kOpenCloseLeftPanesAction{91227};
    static constexpr ActionID kOpenCloseRightPanesAction{91228};

    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext* context, ActionID action, POINT mousePoint, IZqUnknown* widget) override;

    /// Gives the application the commands, served by `component`, with their items and shortcuts; once.
    static void Register(ApplicationMenus& application, IActionComponent& component);
    static void Unregister(ApplicationMenus& application);
};

inline constexpr ImplementationOf<IActionComponent> kPaletteActionComponentImpl{407};
inline constexpr ClassID kPaletteActionComponentBoss{IdFromName<ClassID>("PaletteActionComponentBoss")};
