#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the session: the share sheet as the host opens it. It keeps the mode that the sheet opens in ("share",
/// "artifact" or "inviteToEditCopy") and what the sheet's flows noted of the current share.
class ShareSheetLauncher : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134457};

    [[nodiscard]] virtual std::string GetShareMode() const = 0;
    virtual void SetShareMode(const std::string& mode) = 0;
    /// The sheet goes away, as when the user dismissed it or a save is to come first.
    virtual void CloseShareSheet() = 0;
    /// Opens the sheet, or opens it again; it then asks for its records afresh.
    virtual void ShowShareSheet() = 0;
    /// Invitations of the current share went out.
    virtual void NoteInvitesSent() = 0;
    /// The sheet reported that the share's state is set.
    virtual void NoteShareStateSet() = 0;
};
