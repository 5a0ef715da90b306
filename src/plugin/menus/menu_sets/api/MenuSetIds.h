#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

/// A menu colour, 0 to 6; this one stands for none.
inline constexpr std::uint32_t kNoMenuColor = 0xFFFFFFFF;
inline constexpr std::uint32_t kLastMenuColor = 6;

struct ColouredSubMenu {
    ZqString path;
    std::uint32_t color = kNoMenuColor;

    bool operator==(const ColouredSubMenu&) const = default;
};

struct ColouredMenuItem {
    ActionID action{};
    std::uint32_t color = kNoMenuColor;

    bool operator==(const ColouredMenuItem&) const = default;
};

/// On the set's own subject, protocol `kMenuSetProtocol`: its name, flags or modified state changed.
inline constexpr ClassID kMenuSetChangedMessage{91199};
inline constexpr ZqIID kMenuSetProtocol{53777};

/// A menu-set file of a version this program does not read.
inline constexpr ErrorCode kMenuSetVersionError{91140};

/// What `ReadMenuSetFromStream` answers when the XML cannot be parsed.
inline constexpr ErrorCode kMenuSetParseError{3};

/// Puts the menu set carried by the command's own `IMenuCustomizationData` into the session workspace.
inline constexpr ClassID kSetMenuCustomizationPrefsCmdBoss{91197};
/// Shows every menu in full: the workspace's set keeps its name but hides and colours nothing.
inline constexpr ClassID kShowFullMenusCmdBoss{91147};
