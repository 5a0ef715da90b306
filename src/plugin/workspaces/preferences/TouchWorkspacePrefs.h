#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"

class IZqStream;

/// The touch-workspace preferences as one record, saved with the session workspace; on a command it carries the
/// values to apply.
class TouchWorkspacePrefs final : public CZqUnknown<ITouchWorkspacePrefs> {
public:
    using CZqUnknown::CZqUnknown;

    bool GetAutoSwitch() const override { return autoSwitch_; }
    void SetAutoSwitch(bool on) override { Change(autoSwitch_, on); }
    bool GetTouchUsed() const override { return touchUsed_; }
    void SetTouchUsed(bool used) override { Change(touchUsed_, used); }

    /// Auto switch, then touch used. A stream that ends early leaves both as they were.
    void ReadWrite(IZqStream& stream);

private:
    void Change(bool& field, bool value)
    {
        if (field == value)
            return;
        PreDirty();
        field = value;
    }

    bool autoSwitch_ = true;
    bool touchUsed_ = false;
};
