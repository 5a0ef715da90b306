#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/session/TessarySessionDataManager.h"

// The missing plug-ins dialog, which a host shows through its command as it opens a document that holds data of
// plug-ins it does not have.

/// Its data: the plug-ins to name (`IMissingPlugInList`), the document (`IObjectReferenceValue`) and the message
/// (`IStringValue`). The dialog opens only when the list names one. Cancelling it leaves the global error code
/// `kCancel`; its second button leaves the session value `kMissingPlugInsChoiceKey` at 1. Either means: do not open.
inline constexpr ClassID kMissingPluginsDialogCmdBoss{476};
/// Adds the plug-ins of its `IMissingPlugInList` to the session workspace's, which are not warned about again.
inline constexpr ClassID kDontWarnMissingPlugInsCmdBoss{90409};

inline constexpr ResourceID kMissingPlugInsView{156};
inline constexpr TessarySessionDataStoreKeyType kMissingPlugInsChoiceKey{86};

namespace MissingPlugInsDialog {

inline constexpr WidgetID kMessage{329};
inline constexpr WidgetID kList{330};
inline constexpr WidgetID kDontWarnAgain{332};
/// Closes the dialog without opening the document.
inline constexpr WidgetID kDontOpen{351};

} // namespace MissingPlugInsDialog

/// The missing conversions dialog, which a host shows as it refuses a document whose data it cannot convert: it names
/// the plug-ins of its session's `IMissingConversionList`.
inline constexpr ResourceID kMissingConversionsView{157};

namespace MissingConversionsDialog {

/// What the dialog says above the list; the missing-conversion utility puts its caller's message there.
inline constexpr WidgetID kMessage{334};
inline constexpr WidgetID kList{337};

} // namespace MissingConversionsDialog
