#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

/// The menu dialog's own copy of the workspace's menu set, changed freely while the dialog is open and written back
/// when it is confirmed; it also remembers which menus the dialog showed.
class IMenuCustomizationDialogData : public IMenuCustomizationData {
public:
    static constexpr ZqIID kIID{53777};

    enum Category : std::uint32_t { kApplicationMenus = 1, kContextAndPanelMenus = 2 };

    /// Takes the workspace's set, name and flags included.
    virtual void CopyFromWorkspace() = 0;
    /// Puts the copy into the workspace by command, unless the two do not differ.
    virtual void ApplyToWorkspace() = 0;
    [[nodiscard]] virtual std::uint32_t GetCategory() const = 0;
    virtual void SetCategory(std::uint32_t category) = 0;
};

/// A dialog's boss carries its copy under both interfaces:
///
///     {kMenuCustomizationDialogDataImpl, kAnsweredBy<IMenuCustomizationData, IMenuCustomizationDialogData>}
inline constexpr ImplementationOf<IMenuCustomizationDialogData> kMenuCustomizationDialogDataImpl{53791};
