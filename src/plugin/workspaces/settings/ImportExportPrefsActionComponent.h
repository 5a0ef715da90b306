#pragma once

#include "hostlib/actions/CActionComponent.h"
#include "hostlib/object_model/Ids.h"

inline constexpr ActionID kImportUserSettingsAction{149001};
inline constexpr ActionID kExportUserSettingsAction{149002};
inline constexpr ActionID kMigrateSettingsAction{137253};

/// The File menu's User Settings items: asks for the file to import from or export to, and hands it to the
/// application's settings service. Its update also enables the manual migration, which another component performs.
class ImportExportPrefsActionComponent : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext* context, IActionStateList* actions, POINT mousePoint,
                            IZqUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, POINT mousePoint, IZqUnknown* widget) override;

private:
    static void Import();
    static void Export();
};
