#pragma once

#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/events/IEventHandler.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"
#include "plugin/utilities/gen_widgets/api/IGraphicEffectsData.h"

inline constexpr ImplementationOf<IControlView> kCBTextGenEffectButtonViewImpl{134767};
inline constexpr ImplementationOf<IControlView> kT2CDropdownViewImpl{134769};
inline constexpr ImplementationOf<IControlView> kSampleEffectsIconViewImpl{"SampleEffectsIconView"};
inline constexpr ImplementationOf<IDialogController> kGenAIProgressBarDialogControllerImpl{137409};
inline constexpr ImplementationOf<IEventHandler> kEffectsWithPopupEventHandlerImpl{137419};
inline constexpr ImplementationOf<IGraphicEffectsData> kGraphicEffectsDataImpl{137420};
inline constexpr ImplementationOf<IEventHandler> kT2CDropdownOptionsEventHandlerImpl{137447};

/// The icon resource of the sample-effects popup's header and of the icon that opens it.
inline constexpr uint32_t kSampleEffectsIcon = 3519;
