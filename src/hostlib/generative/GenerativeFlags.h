#pragma once

#include "hostlib/commands/IData.h"

// The session's flags of the generative features, each a boolean that one part sets and another reads.

/// Whether a text effect was asked for: the text-effect button shows its other icon meanwhile.
class IGenFillFlag : public IData<bool> {
public:
    static constexpr ZqIID kIID{143487};
};

/// Whether the context bar's Gen Expand button is to show its other icon, until the user next takes it up.
class IGenExpandFlag : public IData<bool> {
public:
    static constexpr ZqIID kIID{143471};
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

/// On the AI workflow dialog's boss: whether its workflow finished with an output.
class IWorkflowCompletedFlag : public IData<bool> {
public:
    static constexpr ZqIID kIID{91278};
};

/// On the AI workflow dialog's boss: the last error of its workflow (an `OrakuTypes::ErrorCode`), 0 for none.
class IWorkflowErrorCode : public IData<std::int32_t> {
public:
    static constexpr ZqIID kIID{91288};
};

/// The protocol of the AI workflow dialog's own subject.
inline constexpr ZqIID kWorkflowDialogProtocol{91276};
