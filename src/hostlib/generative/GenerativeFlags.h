#pragma once

#include "hostlib/commands/IData.h"

// The session's flags of the generative features, each a boolean that one part sets and another reads.

/// Whether a text effect was asked for: the text-effect button shows its other icon meanwhile.
class IGenFillFlag : public IData<bool> {
public:
    static constexpr ZqIID kIID{143487};
};

/// Whether an effect request is waiting for its progress dialog, which clears it.
class IEffectRequestFlag : public IData<bool> {
public:
    static constexpr ZqIID kIID{143490};
};

/// On a progress dialog's boss: whether the user cancelled the request that it shows.
class IDialogCancelledFlag : public IData<bool> {
public:
    static constexpr ZqIID kIID{91165};
};
