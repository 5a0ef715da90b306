#pragma once

#include "hostlib/object_model/Ids.h"

/// The protocol on which the session workspace's subject announces a change of language. What changed is the command,
/// whose IChangeLocaleCmdData has both locales.
struct ILocaleChangeProtocol {
    static constexpr ZqIID kIID{8708};

    /// The old language is still in force.
    static constexpr ClassID kLanguageWillChange{8709};
    static constexpr ClassID kLanguageChanged{8708};
};
