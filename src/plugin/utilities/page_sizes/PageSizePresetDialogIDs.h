#pragma once

#include "hostlib/base/ZqPageSize.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/widgets/control_data/IFieldTextValidator.h"
#include "hostlib/widgets/trees/IListRowSelector.h"

#include <vector>

// The custom page-size presets dialog: its view, its widgets, the data that its opener fills and reads back, and the
// implementations that run it.

/// The sizes of the custom presets, parallel to their names.
class IPageSizeVectorData : public IData<std::vector<ZqPageSize>> {
public:
    static constexpr ZqIID kIID{1381};
};

/// The dialog's panel data beside the presets' names (`IStringVectorData`) and sizes (`IPageSizeVectorData`).
inline constexpr ZqIID kBuiltInPresetNamesIID{91211};
inline constexpr ZqIID kIntentMaskIID{91202};
/// Whether a preset was added or changed; the confirmed flag is the dialog's `IBooleanValue`.
inline constexpr ZqIID kPresetEditFlagIID{91216};

inline constexpr ResourceID kPageSizePresetView{1900};

inline constexpr WidgetID kPresetListWidget{91269};
inline constexpr WidgetID kPresetNameWidget{91277};
inline constexpr WidgetID kPresetWidthWidget{91257};
inline constexpr WidgetID kPresetHeightWidget{91259};
inline constexpr WidgetID kPortraitWidget{91275};
inline constexpr WidgetID kLandscapeWidget{91276};
inline constexpr WidgetID kAddChangeButtonWidget{91271};
inline constexpr WidgetID kDeleteButtonWidget{91270};
/// Beneath the name field: why the name typed there cannot be used.
inline constexpr auto kPresetNameMessageWidget = IdFromName<WidgetID>("PageSizeNameMessage");

inline constexpr const char* kAddButtonKey = "$$PageSizePresetAddButton";
inline constexpr const char* kChangeButtonKey = "$$PageSizePresetChangeButton";
inline constexpr const char* kBadNameKey = "BadPageSizeNameErrorMsg";
inline constexpr const char* kSizeRequiredKey = "$$$/PageSizes/SizeRequired";

inline constexpr ImplementationOf<IDialogController> kPageSizePresetInfoDialogControllerImpl{91374};
inline constexpr ImplementationOf<IObserver> kPageSizePresetInfoDialogObserverImpl{91390};
inline constexpr ImplementationOf<IListRowSelector> kPageSizePresetItemListBoxCtrlImpl{91378};
inline constexpr ImplementationOf<IFieldTextValidator> kPageSizeNameTextValidationImpl{137225};
inline constexpr ImplementationOf<IPageSizeVectorData> kPageSizeVectorDataImpl{"PageSizeVectorData"};

/// The bosses that the view names by class.
inline constexpr auto kPageSizePresetDialogBoss = IdFromName<ClassID>("PageSizePresetDialogBoss");
inline constexpr auto kPageSizePresetListBoss = IdFromName<ClassID>("PageSizePresetListBoss");
inline constexpr auto kPageSizeNameFieldBoss = IdFromName<ClassID>("PageSizeNameFieldBoss");

/// Within which two widths or heights count as one.
inline constexpr ZqReal kPageSizeTolerance = 1e-8;

/// Whether a name has a character that a preset's name may not hold.
[[nodiscard]] inline bool HasForbiddenNameCharacter(const ZqString& name)
{
    return name.GetWideString().find_first_of(u"\\,:&") != std::u16string::npos;
}
