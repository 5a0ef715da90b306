#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <ctime>

// The smaller services of the host that the share sheet's flows tell of what the user started.

/// A utility, which a host may lack: the share button and the share dialog of copy collaboration, and its try command.
class ICollaborationShareUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143482};

    /// The share dialog's state; the share sheet always passes 1.
    virtual void SetShareDialogState(std::int32_t state) = 0;
    /// The share button's state, which the sheet sets to 1.
    virtual void SetShareButtonState(std::int32_t state) = 0;
    /// A copy of the document is about to be offered to edit.
    virtual void PrepareCopyCollaboration() = 0;
    /// The user asked, from the start screen's tutorials, to try copy collaboration.
    virtual void RunTryCommand() = 0;
};

/// On the session: told when a share flow starts.
class IShareStartHook : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134474};

    virtual void OnShareFlowStarting() = 0;
};

/// On the workspace: whether copy collaboration applies to the documents of this session.
class ICopyCollaborationFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143503};

    [[nodiscard]] virtual bool AppliesCopyCollaboration() const = 0;
};

/// A utility, which a host may lack: told after invitations to a live document's copy went out.
class ILiveCopyInviteUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143500};

    virtual void NoteInvitesSent(std::int32_t state) = 0;
};

/// Preferences of the session: when the user first invited others to edit a copy.
class ICopyInvitePreferences : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147750};

    [[nodiscard]] virtual bool HasFirstCopyInviteTime() const = 0;
    /// Stored state: set it within an undo sequence.
    virtual void SetFirstCopyInviteTime(std::time_t time) = 0;
};
