#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A selection suite: the stacking order of the selected items among the others of their layer, and the layer they
/// are on. `view` is the boss of the view; it may be null. Each move is one undoable step, and each question asks
/// whether its move would change anything.
///
/// The four stacking moves take, beside the view, `flags`, a `target` item and a `context` that a kind of selection
/// may use to narrow the move; they are passed on unchanged, and the one-argument forms pass 0 and null.
class IZOrderSelectionSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{497};

    [[nodiscard]] virtual bool CanBringToFront(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                               const IZqUnknown* context) = 0;
    [[nodiscard]] virtual bool CanBringForward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                               const IZqUnknown* context) = 0;
    [[nodiscard]] virtual bool CanSendBackward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                               const IZqUnknown* context) = 0;
    [[nodiscard]] virtual bool CanSendToBack(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                             const IZqUnknown* context) = 0;
    /// Whether the selection can go to the layer above, or below, its own.
    [[nodiscard]] virtual bool CanMoveToLayerAbove(const IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool CanMoveToLayerBelow(const IZqUnknown* view) = 0;
    /// Whether the selection can go to the layer at `layer` (0 the lowest).
    [[nodiscard]] virtual bool CanMoveToLayer(const IZqUnknown* view, int32_t layer) = 0;

    virtual ErrorCode BringToFront(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                   const IZqUnknown* context) = 0;
    virtual ErrorCode BringForward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                   const IZqUnknown* context) = 0;
    virtual ErrorCode SendBackward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                   const IZqUnknown* context) = 0;
    virtual ErrorCode SendToBack(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                                 const IZqUnknown* context) = 0;
    virtual ErrorCode MoveToLayerAbove(const IZqUnknown* view) = 0;
    virtual ErrorCode MoveToLayerBelow(const IZqUnknown* view) = 0;
    virtual ErrorCode MoveToLayer(const IZqUnknown* view, int32_t layer) = 0;

    [[nodiscard]] bool CanBringToFront(const IZqUnknown* view) { return CanBringToFront(view, 0, nullptr, nullptr); }
    [[nodiscard]] bool CanBringForward(const IZqUnknown* view) { return CanBringForward(view, 0, nullptr, nullptr); }
    [[nodiscard]] bool CanSendBackward(const IZqUnknown* view) { return CanSendBackward(view, 0, nullptr, nullptr); }
    [[nodiscard]] bool CanSendToBack(const IZqUnknown* view) { return CanSendToBack(view, 0, nullptr, nullptr); }
    ErrorCode BringToFront(const IZqUnknown* view) { return BringToFront(view, 0, nullptr, nullptr); }
    ErrorCode BringForward(const IZqUnknown* view) { return BringForward(view, 0, nullptr, nullptr); }
    ErrorCode SendBackward(const IZqUnknown* view) { return SendBackward(view, 0, nullptr, nullptr); }
    ErrorCode SendToBack(const IZqUnknown* view) { return SendToBack(view, 0, nullptr, nullptr); }
};
