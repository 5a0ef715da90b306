#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The state of a check box. Its protocol tells of changes: `kTrueStateMessage` when it became selected,
/// `kFalseStateMessage` otherwise.
class ITriStateControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1579};

    enum TriState : int32_t { kUnselected = 0, kUnknown = 1, kSelected = 2 };

    virtual void SetState(TriState state, bool invalidate = true, bool notify = true) = 0;
    [[nodiscard]] virtual TriState GetState() const = 0;

    void Select(bool invalidate = true, bool notify = true) { SetState(kSelected, invalidate, notify); }
    void Deselect(bool invalidate = true, bool notify = true) { SetState(kUnselected, invalidate, notify); }
    [[nodiscard]] bool IsSelected() const { return GetState() == kSelected; }
};
