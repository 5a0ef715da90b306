#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/utilities/page_sizes/PageSizePresetDialogIDs.h"

// The presets dialog's bosses, which its view names by class.

namespace {

REGISTER_IMPLEMENTATION(DataHolder<IPageSizeVectorData>, kPageSizeVectorDataImpl);

const BossClass kPresetDialog{kPageSizePresetDialogBoss,
                              kDialogBoss,
                              {kPageSizePresetInfoDialogControllerImpl, kPageSizePresetInfoDialogObserverImpl,
                               kStringVectorDataImpl, kPageSizeVectorDataImpl,
                               kStringVectorDataImpl.As(kBuiltInPresetNamesIID), kIntegerValueImpl.As(kIntentMaskIID),
                               kBooleanValueImpl.As(kPresetEditFlagIID)}};
const BossClass kPresetList{kPageSizePresetListBoss, kListWidgetBoss, {kPageSizePresetItemListBoxCtrlImpl}};
const BossClass kNameField{kPageSizeNameFieldBoss, kTextWidgetBoss, {kPageSizeNameTextValidationImpl}};

} // namespace
