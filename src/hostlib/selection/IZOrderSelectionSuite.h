#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// A selection suite: the stacking order of the selected items among the others of their layer. `view` is the boss
/// of the view; it may be null. Each move is one undoable step.
class IZOrderSelectionSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{497};

    [[nodiscard]] virtual bool CanBringToFront(const IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool CanBringForward(const IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool CanSendBackward(const IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool CanSendToBack(const IZqUnknown* view) = 0;

    virtual ErrorCode BringToFront(const IZqUnknown* view) = 0;
    virtual ErrorCode BringForward(const IZqUnknown* view) = 0;
    virtual ErrorCode SendBackward(const IZqUnknown* view) = 0;
    virtual ErrorCode SendToBack(const IZqUnknown* view) = 0;
};
