#pragma once

#include "hostlib/object_model/Ids.h"

/// Each boss that answers suppression questions provides this service; the session's `ISuppressedUI` asks them all.
inline constexpr ServiceID kSuppressedUIService{91138};

/// On the session's subject, protocol `ISuppressedUI`, once every service has reset.
inline constexpr ClassID kSuppressedUIChangedMessage{91184};
/// On the session's subject, when the suppressed-UI file has been read again.
inline constexpr ClassID kSuppressedUIDataChangedMessage{91185};
/// The protocol of that message.
inline constexpr ZqIID kSuppressedUIFileDataProtocol{91168};

/// The boss of the service that reads the suppressed-UI file.
inline constexpr ClassID kSuppressedUIFileServiceBoss{91182};
