#pragma once

#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"
#include "plugin/tools/cursors/CustomCursorBuilder.h"

#include <map>
#include <utility>
#include <vector>

/// The application's cursor manager: turns the cursor that providers, modal requests and busy work ask for into a
/// platform cursor, keeps each loaded cursor until the caches are purged, and restores the right cursor as modal and
/// busy requests end. The platform's half (hiding, obscuring, the delayed busy cursor) is WCursorMgr's.
class CCursorMgr : public CZqUnknown<ICursorMgr> {
public:
    explicit CCursorMgr(IZqUnknown* boss);
    ~CCursorMgr() override;
    CCursorMgr(const CCursorMgr&) = delete;
    CCursorMgr& operator=(const CCursorMgr&) = delete;

    [[nodiscard]] std::int32_t GetCurrentCursorId() const override { return currentSpec_.cursorID; }
    [[nodiscard]] CursorSpec GetCurrentCursor() const override { return currentSpec_; }
    void SetToolCursorProvider(ICursorProvider* provider) override;
    void SetLockedState(bool locked) override;
    [[nodiscard]] CursorSpec GetSnapCursor(const CursorSpec& spec, std::int32_t snapped) override;

    void BeginModalCursor(const ModalCursorKey& key, const CursorSpec& spec) override;
    void BeginModalPointerCursor(const ModalCursorKey& key) override;
    void ChangeModalCursor(const ModalCursorKey& key, const CursorSpec& spec) override;
    void EndModalCursor(const ModalCursorKey& key) override;
    void BeginWaitCursor(const ModalCursorKey& key) override;
    void AnimateWaitCursor(const ModalCursorKey& key) override;
    void EndWaitCursor(const ModalCursorKey& key) override;
    std::int32_t RefreshCursor() override;
    void SetCursor(ICursorProvider* provider, IControlView* view, POINT where, std::uint32_t modifiers) override;
    [[nodiscard]] ICursorProvider* GetUseToolCursorProvider() const override;

    void BeginPointerCursor() override;
    [[nodiscard]] bool IsPointerCursorUp() const override { return pointerCursorUp_; }
    void EndPointerCursor() override;
    void SuspendCursorChanges() override;
    void Startup() override;
    void Shutdown() override;
    void PurgeCursorCaches() override;
    [[nodiscard]] bool ModifiersAffectCursor(IControlView* view) override;
    [[nodiscard]] bool LocationAffectsCursor(IControlView* view) override;
    [[nodiscard]] bool ModifierStateChanged(std::uint32_t a, std::uint32_t b) const override;
    std::int32_t ResetLockedState() override;

    [[nodiscard]] bool IsLocked() const { return lockedState_; }
    /// The locked state is all that the manager keeps.
    void ReadWrite(IZqStream& stream);
    /// The cursor spec on screen; {-2} before anything was shown.
    [[nodiscard]] const CursorSpec& GetDisplayedSpec() const { return displayedSpec_; }
    [[nodiscard]] std::size_t GetModalDepth() const { return modalStack_.size(); }

    /// The stand-in for the tool's provider: the address of a constant text, so that it is no object.
    static ICursorProvider* UseToolCursorProvider();

protected:
    /// Null when the cursor is nowhere to be found.
    virtual HCURSOR Platform_LoadCursor(const CursorSpec& spec);
    virtual void Platform_DisposeCursor(HCURSOR cursor);
    /// Whether the cursor exists among the resources.
    virtual bool Platform_TestCursor(const CursorSpec& spec);
    /// True when a cursor went to the screen.
    virtual bool DisplayCursorSpec(const CursorSpec& spec);
    virtual void PushModalCursor(const ModalCursorKey& key);
    virtual bool SetModalCursorSpec(const ModalCursorKey& key, const CursorSpec& spec);
    virtual void PopModalCursor(const ModalCursorKey& key);
    virtual void CancelPendingWaitCursor() { }
    virtual void RearmPendingWaitCursor() { }
    /// Whether a busy cursor of the delayed kind is on top and its time has not yet come.
    [[nodiscard]] virtual bool IsWaitCursorPending() const { return false; }
    virtual std::int32_t RestorePlatformCursor(HCURSOR /*cursor*/) { return 0; }

    [[nodiscard]] std::int16_t GetBusyCount() const { return busyCount_; }
    [[nodiscard]] std::int16_t GetModalCount() const { return modalCount_; }
    /// The key of the request on top, if any.
    [[nodiscard]] const ModalCursorKey* TopModalKey() const;
    [[nodiscard]] bool IsSuspended() const { return suspended_; }
    /// The key of the standard pointer that the manager itself puts up.
    [[nodiscard]] ModalCursorKey PointerCursorKey() const
    {
        return {ModalCursorKey::kPlain, ModalCursorKey::kRestoreSaved, ModalCursorKey::OwnerOf(this)};
    }

private:
    struct ModalCursorEntry {
        ModalCursorKey key;
        CursorSpec savedSpec;
        HCURSOR savedPlatformCursor = nullptr;
    };
    /// Ordered by plug-in, then cursor id: specs that agree on both share one slot.
    struct CacheOrder {
        bool operator()(const CursorSpec& a, const CursorSpec& b) const
        {
            return std::pair(a.pluginID, a.cursorID) < std::pair(b.pluginID, b.cursorID);
        }
    };

    HCURSOR GetCachedCursor(const CursorSpec& spec);
    void HoldProvider(ICursorProvider*& slot, ICursorProvider* provider);
    void DropProvider(ICursorProvider*& slot);
    [[nodiscard]] CursorSpec AskProvider(ICursorProvider* provider, IControlView* view, POINT where);
    /// The provider whose answers the region tests consult; null when there is none to ask.
    [[nodiscard]] ICursorProvider* RegionTestProvider() const;
    [[nodiscard]] bool RegionTest(IControlView* view, bool (ICursorProvider::*test)(HRGN));
    [[nodiscard]] bool MayRestore(const ModalCursorEntry& popped) const;
    void Restore(const ModalCursorEntry& popped);

    CursorSpec displayedSpec_{.cursorID = CursorSpec::kNoCursor};
    HCURSOR displayedCursor_ = nullptr;
    bool pointerCursorUp_ = true;
    bool suspended_ = false;
    CursorSpec currentSpec_;
    bool dispatching_ = false;
    ICursorProvider* currentProvider_ = nullptr;
    ICursorProvider* toolProvider_ = nullptr;
    ICursorProvider* crossHairProvider_ = nullptr;
    ICursorProvider* iBeamProvider_ = nullptr;
    std::map<CursorSpec, HCURSOR, CacheOrder> cursorCache_;
    std::int16_t busyCount_ = 0;
    std::int16_t modalCount_ = 0;
    CursorSpec modalSpec_;
    bool lockedState_ = false;
    std::uint32_t lastModifiers_ = 0;
    /// Where the mouse was at the last `SetCursor`, for asking the provider again.
    POINT lastWhere_{};
    std::vector<ModalCursorEntry> modalStack_; // The top first.
    CustomCursorBuilder customCursors_;
    bool started_ = false;
};
