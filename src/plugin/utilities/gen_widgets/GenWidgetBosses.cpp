#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"

// The bosses that the generative widgets' views name by class.

namespace {

const BossClass kSampleEffectsWidget{
    kSampleEffectsWidgetBoss,
    kIconButtonWidgetBoss,
    {kSampleEffectsIconViewImpl, kEffectsWithPopupEventHandlerImpl, kGraphicEffectsDataImpl}};
const BossClass kTextGenEffectButton{kTextGenEffectButtonBoss, kIconButtonWidgetBoss, {kCBTextGenEffectButtonViewImpl}};
const BossClass kTextToCopyDropdown{
    kTextToCopyDropdownBoss, kIconButtonWidgetBoss, {kT2CDropdownViewImpl, kT2CDropdownOptionsEventHandlerImpl}};
const BossClass kGenAIProgressBarDialog{
    kGenAIProgressBarDialogBoss,
    kDialogBoss,
    {kGenAIProgressBarDialogControllerImpl, Implementation<DataHolder<IDialogCancelledFlag>>()}};

} // namespace
