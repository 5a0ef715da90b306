/*
 * Transfers the touch record to or from a stream; reading goes through copies, so a failed read
 * changes nothing, and a good one skips PreDirty.
 */
#include "plugin/workspaces/preferences/TouchWorkspacePrefs.h"

#include "hostlib/streams/IZqStream.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"

void TouchWorkspacePrefs::ReadWrite(IZqStream& stream)
{
    bool autoSwitch = autoSwitch_;
    bool touchUsed = touchUsed_;
    stream.Xfer(autoSwitch, touchUsed);
    if (stream.IsWriting() || !stream.IsGood())
        return;
    autoSwitch_ = autoSwitch;
    touchUsed_ = touchUsed;
}

REGISTER_IMPLEMENTATION(TouchWorkspacePrefs, kTouchWorkspacePrefsImpl);
