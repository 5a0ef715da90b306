#pragma once

#include "hostlib/base/ZqString.h"

#include <cstdint>
#include <string>

/// One collaborator present in a cloud document.
struct PresenceProfile {
    std::string displayName;
    /// A picture of the collaborator; empty for none.
    ZqString picture;
    std::string userID;
    std::string email;
    std::string status;
    /// 0xAARRGGBB.
    std::uint32_t colour = 0xFF808080;
};
