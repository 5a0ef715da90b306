#pragma once

#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"
#include "hostlib/widgets/IControlView.h"

/// A utility: the live readout in the mouse cursor while a tracker moves, resizes or rotates something. Between
/// `BeginCursorInfo` and `EndCursorInfo`, a cursor spec passed through `PrepareCursorSpec` is painted with the readout
/// of the transform feedback service beside its icon, with the values of the fields that the readout began with. One
/// readout at a time, for the whole program; main thread only.
class ICursorUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ICursorUtils");

    /// Starts a readout of `kind` over `fields`, a panel of the transform fields, unless one of that kind is running;
    /// one of another kind ends first. Nothing starts for kind 0, or while the user has the dimensions beside the
    /// cursor turned off.
    virtual void BeginCursorInfo(FeedbackKind kind, InterfacePtr<IControlView> fields) = 0;
    /// Makes `spec` a cursor painted with the readout, while one of kinds 1 to 10 is running and wanted.
    virtual void PrepareCursorSpec(CursorSpec& spec) const = 0;
    virtual void EndCursorInfo() = 0;
    [[nodiscard]] virtual bool IsCursorInfoActive() const = 0;
};
