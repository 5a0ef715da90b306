#include "plugin/tools/cursors/CCursorMgr.h"

#include "hostlib/widgets/IControlView.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"
#include "plugin/tools/cursors/CursorResources.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kUseToolCursorProviderText[] = "kUseToolCursorProvider";
const CursorSpec kStandardPointer{};
constexpr std::int32_t kLockedCursor = 301;
constexpr ZqIID kCrossHairProviderIID{32778};
constexpr ZqIID kIBeamProviderIID{32779};

bool IsPlatformPlaceholder(const CursorSpec& spec)
{
    return spec.cursorID == CursorSpec::kPlatformCursor && spec.pluginID == 0 && !spec.bitmapCreationProc
           && spec.customData == 0;
}

} // namespace

CCursorMgr::CCursorMgr(IZqUnknown* boss)
    : CZqUnknown(boss)
{
}

CCursorMgr::~CCursorMgr()
{
    if (displayedCursor_ && displayedSpec_.bitmapCreationProc)
        Platform_DisposeCursor(displayedCursor_);
}

ICursorProvider* CCursorMgr::UseToolCursorProvider()
{
    // Never called and never counted: only compared.
    return reinterpret_cast<ICursorProvider*>(const_cast<char*>(kUseToolCursorProviderText));
}

ICursorProvider* CCursorMgr::GetUseToolCursorProvider() const
{
    return UseToolCursorProvider();
}

void CCursorMgr::HoldProvider(ICursorProvider*& slot, ICursorProvider* provider)
{
    if (slot == provider)
        return;
    DropProvider(slot);
    slot = provider;
    if (slot && slot != UseToolCursorProvider())
        slot->AddRef();
}

void CCursorMgr::DropProvider(ICursorProvider*& slot)
{
    if (slot && slot != UseToolCursorProvider())
        slot->Release();
    slot = nullptr;
}

void CCursorMgr::SetToolCursorProvider(ICursorProvider* provider)
{
    if (!provider)
        ASSERT_MSG(false, "CCursorMgr::SetToolCursorProvider: nil provider!");
    if (provider == UseToolCursorProvider()) {
        ASSERT_MSG(false, "CCursorMgr::SetToolCursorProvider called with bad value.");
        return;
    }
    HoldProvider(toolProvider_, provider);
    // Leaving the modal state fetches the new tool's cursor.
    if (modalCount_ != 0 && !modalStack_.empty()) {
        modalStack_.back().key.restoreMode = ModalCursorKey::kAskAgain;
        return;
    }
    RefreshCursor();
}

void CCursorMgr::SetLockedState(bool locked)
{
    if (locked == lockedState_)
        return;
    PreDirty();
    lockedState_ = locked;
    RefreshCursor();
}

void CCursorMgr::ReadWrite(IZqStream& stream)
{
    stream.Xfer(lockedState_);
}

std::int32_t CCursorMgr::ResetLockedState()
{
    lockedState_ = false;
    return 0;
}

CursorSpec CCursorMgr::GetSnapCursor(const CursorSpec& spec, std::int32_t snapped)
{
    CursorSpec other = spec;
    if (snapped != 0)
        other.cursorID = spec.cursorID + CursorSpec::kSnapOffset;
    else if (spec.cursorID >= CursorSpec::kSnapOffset + 1)
        other.cursorID = spec.cursorID - CursorSpec::kSnapOffset;
    else
        return spec;
    return Platform_TestCursor(other) ? other : spec;
}

void CCursorMgr::BeginModalCursor(const ModalCursorKey& key, const CursorSpec& spec)
{
    if (const auto* top = TopModalKey(); busyCount_ > 0 && top && top->IsBusy())
        CancelPendingWaitCursor();
    PushModalCursor(key);
    ChangeModalCursor(key, spec);
}

void CCursorMgr::BeginModalPointerCursor(const ModalCursorKey& key)
{
    BeginModalCursor(key, kStandardPointer);
}

void CCursorMgr::ChangeModalCursor(const ModalCursorKey& key, const CursorSpec& spec)
{
    if (modalCount_ < 1)
        ASSERT_MSG(false, "CCursorMgr::ChangeModalCursor: called while not in modal state.\n");
    SetModalCursorSpec(key, spec);
}

void CCursorMgr::EndModalCursor(const ModalCursorKey& key)
{
    PopModalCursor(key);
    if (const auto* top = TopModalKey(); busyCount_ > 0 && top && top->IsBusy())
        RearmPendingWaitCursor();
}

void CCursorMgr::BeginWaitCursor(const ModalCursorKey& key)
{
    if (busyCount_ < 0)
        ASSERT_MSG(false, "EndWaitCursor was called too many times?");
    PushModalCursor(key);
    ++busyCount_;
    modalSpec_ = CursorSpec{.cursorID = CursorSpec::kBusyCursor};
    // The delayed kind shows only once its time has come.
    if (key.kind == ModalCursorKey::kDelayedBusy || suspended_)
        return;
    currentSpec_ = modalSpec_;
    DisplayCursorSpec(currentSpec_);
}

void CCursorMgr::AnimateWaitCursor(const ModalCursorKey& /*key*/)
{
    if (busyCount_ <= 0)
        ASSERT_MSG(false, "AnimateWaitCursor was called, but a busy cursor isn't up!");
}

void CCursorMgr::EndWaitCursor(const ModalCursorKey& key)
{
    if (busyCount_ < 1)
        ASSERT_MSG(false, "EndWaitCursor was called, but a busy cursor isn't up!");
    std::uint16_t mode = key.restoreMode;
    bool onTopOrAbsent = true;
    const auto found =
        std::find_if(modalStack_.begin(), modalStack_.end(), [&](const auto& entry) { return entry.key.Matches(key); });
    if (found != modalStack_.end()) {
        mode = found->key.restoreMode;
        onTopOrAbsent = found == modalStack_.begin();
    }
    busyCount_ = static_cast<std::int16_t>(std::max(0, busyCount_ - 1));
    PopModalCursor(key);
    if (busyCount_ == 0 && mode == ModalCursorKey::kAskAgain && onTopOrAbsent)
        RefreshCursor();
}

std::int32_t CCursorMgr::RefreshCursor()
{
    // The views tell the manager where the mouse is on every move; asking the last provider again at that point
    // gives what the view under the mouse would answer now.
    dispatching_ = true;
    SetCursor(currentProvider_, nullptr, lastWhere_, lastModifiers_);
    dispatching_ = false;
    return 0;
}

void CCursorMgr::SetCursor(ICursorProvider* provider, IControlView* view, POINT where, std::uint32_t modifiers)
{
    if (suspended_)
        return;
    if (modalCount_ != 0) {
        // A mouse move must not bring a delayed busy cursor up before its time.
        if (IsWaitCursorPending())
            return;
        currentSpec_ = modalSpec_;
        DisplayCursorSpec(currentSpec_);
        return;
    }
    lastWhere_ = where;
    if (!dispatching_ && currentProvider_ && currentProvider_ == provider && !LocationAffectsCursor(view)) {
        if (!ModifiersAffectCursor(view) || !ModifierStateChanged(modifiers, lastModifiers_))
            return;
    }
    lastModifiers_ = modifiers;
    HoldProvider(currentProvider_, provider);
    currentSpec_ = AskProvider(provider, view, where);
    DisplayCursorSpec(currentSpec_);
}

CursorSpec CCursorMgr::AskProvider(ICursorProvider* provider, IControlView* view, POINT where)
{
    if (!provider)
        return kStandardPointer;
    if (provider != UseToolCursorProvider())
        return provider->GetCursor(view, where, lastModifiers_);
    if (lockedState_ && toolProvider_ && toolProvider_->HasLockedState())
        return CursorSpec{.cursorID = kLockedCursor};
    if (toolProvider_)
        return toolProvider_->GetCursor(view, where, lastModifiers_);
    if (crossHairProvider_)
        return crossHairProvider_->GetCursor(view, where, lastModifiers_);
    return currentSpec_;
}

ICursorProvider* CCursorMgr::RegionTestProvider() const
{
    if (modalCount_ != 0 || !currentProvider_ || currentProvider_ == crossHairProvider_
        || currentProvider_ == iBeamProvider_)
        return nullptr;
    return currentProvider_ == UseToolCursorProvider() ? toolProvider_ : currentProvider_;
}

bool CCursorMgr::RegionTest(IControlView* view, bool (ICursorProvider::*test)(HRGN))
{
    ICursorProvider* provider = RegionTestProvider();
    if (!provider)
        return false;
    HRGN region = nullptr;
    if (view) {
        const ZqRect bounds = view->GetFrame();
        region = CreateRectRgn(static_cast<int>(bounds.left), static_cast<int>(bounds.top),
                               static_cast<int>(bounds.right), static_cast<int>(bounds.bottom));
    }
    const bool affects = (provider->*test)(region);
    if (region && !DeleteObject(region))
        ASSERT_MSG(false, "The GDI object was not deleted. Error code: " + std::to_string(GetLastError()));
    return affects;
}

bool CCursorMgr::LocationAffectsCursor(IControlView* view)
{
    return RegionTest(view, &ICursorProvider::LocationAffectsCursor);
}

bool CCursorMgr::ModifiersAffectCursor(IControlView* view)
{
    return RegionTest(view, &ICursorProvider::ModifiersAffectCursor);
}

bool CCursorMgr::ModifierStateChanged(std::uint32_t a, std::uint32_t b) const
{
    return (a & 0xFFFFu) != (b & 0xFFFFu);
}

void CCursorMgr::BeginPointerCursor()
{
    if (!pointerCursorUp_)
        BeginModalCursor(PointerCursorKey(), kStandardPointer);
    pointerCursorUp_ = true;
}

void CCursorMgr::EndPointerCursor()
{
    const bool wasUp = std::exchange(pointerCursorUp_, false);
    if (wasUp)
        EndModalCursor(PointerCursorKey());
}

void CCursorMgr::SuspendCursorChanges()
{
    suspended_ = true;
    currentSpec_ = kStandardPointer;
    DisplayCursorSpec(currentSpec_);
}

void CCursorMgr::Startup()
{
    if (!crossHairProvider_)
        crossHairProvider_ = static_cast<ICursorProvider*>(QueryInterface(kCrossHairProviderIID));
    if (!iBeamProvider_)
        iBeamProvider_ = static_cast<ICursorProvider*>(QueryInterface(kIBeamProviderIID));
    busyCount_ = 0;
    modalCount_ = 0;
    pointerCursorUp_ = false;
    started_ = true;
}

void CCursorMgr::Shutdown()
{
    started_ = false;
    DropProvider(crossHairProvider_);
    DropProvider(iBeamProvider_);
    DropProvider(toolProvider_);
    DropProvider(currentProvider_);
    dispatching_ = false;
    lastModifiers_ = 0;
    PurgeCursorCaches();
}

void CCursorMgr::PurgeCursorCaches()
{
    for (const auto& [spec, cursor] : cursorCache_) {
        if (cursor == displayedCursor_) {
            // Forgetting the handle but not its spec would make the same spec show nothing next time.
            displayedCursor_ = nullptr;
            displayedSpec_ = CursorSpec{.cursorID = CursorSpec::kNoCursor};
        }
        Platform_DisposeCursor(cursor);
    }
    cursorCache_.clear();
    customCursors_.Purge();
}

HCURSOR CCursorMgr::GetCachedCursor(const CursorSpec& spec)
{
    if (spec.bitmapCreationProc)
        ASSERT_MSG(false, "CCursorMgr::GetCachedCursor custom cursors aren't cached!");
    if (const auto found = cursorCache_.find(spec); found != cursorCache_.end() && found->first == spec)
        return found->second;
    if (spec.cursorID == CursorSpec::kPlatformCursor || spec.cursorID == CursorSpec::kNoCursor)
        return nullptr;
    HCURSOR cursor = Platform_LoadCursor(spec);
    if (cursor)
        cursorCache_.try_emplace(spec, cursor);
    return cursor;
}

bool CCursorMgr::DisplayCursorSpec(const CursorSpec& spec)
{
    if (!started_)
        return false;
    HCURSOR cursor = nullptr;
    CursorSpec shown = spec;
    if (spec == displayedSpec_) {
        cursor = displayedCursor_;
    } else if (spec.cursorID == CursorSpec::kNoCursor) {
        cursor = GetCachedCursor(kStandardPointer);
    } else if (!spec.bitmapCreationProc) {
        cursor = GetCachedCursor(spec);
    } else if (!(cursor = customCursors_.Build(spec))) {
        // Nothing painted: keep a custom cursor of the same kind that is up, else show the plain cursor.
        const bool sameKind = displayedSpec_.customData != 0 && displayedSpec_.cursorID == spec.cursorID
                              && displayedSpec_.pluginID == spec.pluginID && displayedSpec_.file == spec.file;
        if (sameKind) {
            cursor = displayedCursor_;
        } else {
            shown = CursorSpec{.cursorID = spec.cursorID, .pluginID = spec.pluginID, .file = spec.file};
            cursor = GetCachedCursor(shown);
        }
    }
    if (cursor)
        ::SetCursor(cursor);
    if (cursor != displayedCursor_) {
        if (displayedCursor_ && displayedSpec_.bitmapCreationProc)
            Platform_DisposeCursor(displayedCursor_);
        displayedSpec_ = shown;
        displayedCursor_ = cursor;
    }
    return cursor != nullptr;
}

const ModalCursorKey* CCursorMgr::TopModalKey() const
{
    return modalStack_.empty() ? nullptr : &modalStack_.front().key;
}

void CCursorMgr::PushModalCursor(const ModalCursorKey& key)
{
    const CursorSpec saved = modalCount_ != 0 ? modalSpec_ : currentSpec_;
    modalStack_.insert(modalStack_.begin(),
                       ModalCursorEntry{key, saved, IsPlatformPlaceholder(saved) ? ::GetCursor() : nullptr});
    ++modalCount_;
}

bool CCursorMgr::SetModalCursorSpec(const ModalCursorKey& key, const CursorSpec& spec)
{
    if (key.kind == ModalCursorKey::kPlain || key.kind == ModalCursorKey::kOverriding || busyCount_ == 0)
        modalSpec_ = spec;
    currentSpec_ = modalSpec_;
    return DisplayCursorSpec(modalSpec_);
}

void CCursorMgr::PopModalCursor(const ModalCursorKey& key)
{
    if (modalCount_ < 1) {
        modalCount_ = 0;
        modalStack_.clear();
        return;
    }
    --modalCount_;
    if (modalStack_.empty())
        return;
    if (modalStack_.front().key.Matches(key)) {
        const ModalCursorEntry popped = modalStack_.front();
        modalStack_.erase(modalStack_.begin());
        if (MayRestore(popped))
            Restore(popped);
        return;
    }
    const auto found =
        std::find_if(modalStack_.begin(), modalStack_.end(), [&](const auto& entry) { return entry.key.Matches(key); });
    if (found == modalStack_.end())
        return;
    // The request pushed after this one will restore what this one saved.
    const auto above = std::prev(found);
    above->savedSpec = found->savedSpec;
    above->savedPlatformCursor = found->savedPlatformCursor;
    modalStack_.erase(found);
}

bool CCursorMgr::MayRestore(const ModalCursorEntry& popped) const
{
    if (popped.key.kind == ModalCursorKey::kOverriding || busyCount_ == 0)
        return true;
    return !modalStack_.empty() && !modalStack_.front().key.IsBusy();
}

void CCursorMgr::Restore(const ModalCursorEntry& popped)
{
    const auto mode = popped.key.restoreMode;
    if (mode != ModalCursorKey::kRestoreSaved && mode != ModalCursorKey::kAskAgain)
        return;
    if (mode == ModalCursorKey::kRestoreSaved && popped.savedSpec.cursorID == CursorSpec::kNoCursor)
        return;
    if (modalCount_ == 0)
        currentSpec_ = popped.savedSpec;
    else
        modalSpec_ = popped.savedSpec;
    if (mode == ModalCursorKey::kAskAgain) {
        RefreshCursor();
        return;
    }
    if (popped.savedSpec.cursorID == CursorSpec::kPlatformCursor) {
        RestorePlatformCursor(popped.savedPlatformCursor);
        return;
    }
    currentSpec_ = popped.savedSpec;
    DisplayCursorSpec(popped.savedSpec);
}

HCURSOR CCursorMgr::Platform_LoadCursor(const CursorSpec& spec)
{
    return CursorResources::Load(spec);
}

void CCursorMgr::Platform_DisposeCursor(HCURSOR cursor)
{
    if (cursor)
        DestroyCursor(cursor);
}

bool CCursorMgr::Platform_TestCursor(const CursorSpec& spec)
{
    return CursorResources::Exists(spec);
}
