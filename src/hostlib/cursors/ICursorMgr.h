#pragma once

#include "hostlib/cursors/ICursorProvider.h"

/// Identifies one modal or busy cursor request. Two keys match when their kind and owner do.
struct ModalCursorKey {
    enum Kind : std::uint16_t { kPlain = 0, kBusy = 1, kOverriding = 2, kDelayedBusy = 3 };
    enum RestoreMode : std::uint16_t { kLeave = 0, kRestoreSaved = 1, kAskAgain = 3 };

    std::uint16_t kind = kPlain;
    std::uint16_t restoreMode = kRestoreSaved;
    std::uint32_t owner = 0;

    [[nodiscard]] bool Matches(const ModalCursorKey& other) const { return kind == other.kind && owner == other.owner; }
    [[nodiscard]] bool IsBusy() const { return kind == kBusy || kind == kDelayedBusy; }
    /// The owner for the requests of an object: the low half of its address.
    [[nodiscard]] static std::uint32_t OwnerOf(const void* requester)
    {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(requester));
    }
};

/// The application's cursor manager, the one place that sets the platform cursor. Views hand it their provider with
/// the point under the mouse; tools, trackers and long operations bracket modal and busy cursors. Main thread only.
class ICursorMgr : public IZqUnknown {
public:
    static constexpr ZqIID kIID{262};

    [[nodiscard]] virtual std::int32_t GetCurrentCursorId() const = 0;
    [[nodiscard]] virtual CursorSpec GetCurrentCursor() const = 0;
    virtual void SetToolCursorProvider(ICursorProvider* provider) = 0;
    virtual void SetLockedState(bool locked) = 0;
    /// The snap variant of the cursor spec when snapped, the plain one when not, each only where that cursor exists.
    [[nodiscard]] virtual CursorSpec GetSnapCursor(const CursorSpec& spec, std::int32_t snapped) = 0;

    virtual void BeginModalCursor(const ModalCursorKey& key, const CursorSpec& spec) = 0;
    virtual void BeginModalPointerCursor(const ModalCursorKey& key) = 0;
    virtual void ChangeModalCursor(const ModalCursorKey& key, const CursorSpec& spec) = 0;
    virtual void EndModalCursor(const ModalCursorKey& key) = 0;
    virtual void BeginWaitCursor(const ModalCursorKey& key) = 0;
    /// Called now and then by long work; shows a delayed busy cursor once its time has come.
    virtual void AnimateWaitCursor() = 0;
    virtual void AnimateWaitCursor(const ModalCursorKey& key) = 0;
    virtual void EndWaitCursor(const ModalCursorKey& key) = 0;
    /// Asks the provider under the mouse again.
    virtual std::int32_t RefreshCursor() = 0;
    /// Called on every mouse move over a view: cheap while nothing about the cursor can have changed.
    virtual void SetCursor(ICursorProvider* provider, IControlView* view, POINT where, std::uint32_t modifiers) = 0;
    /// Stands for the active tool's provider in `SetCursor`; it is no object.
    [[nodiscard]] virtual ICursorProvider* GetUseToolCursorProvider() const = 0;

    virtual void HideCursor() = 0;
    virtual void UnhideCursor() = 0;
    [[nodiscard]] virtual bool IsCursorHidden() const = 0;
    virtual void BeginPointerCursor() = 0;
    [[nodiscard]] virtual bool IsPointerCursorUp() const = 0;
    virtual void EndPointerCursor() = 0;
    virtual void SuspendCursorChanges() = 0;
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    virtual void PurgeCursorCaches() = 0;
    /// Hides the cursor until the mouse moves.
    virtual void ObscureCursor() = 0;
    virtual void UnobscureCursor() = 0;
    [[nodiscard]] virtual bool ModifiersAffectCursor(IControlView* view) = 0;
    [[nodiscard]] virtual bool LocationAffectsCursor(IControlView* view) = 0;
    [[nodiscard]] virtual bool ModifierStateChanged(std::uint32_t a, std::uint32_t b) const = 0;
    virtual std::int32_t ResetLockedState() = 0;
};
