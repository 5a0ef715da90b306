/*
 * Gathers the suppression services into one list and puts a single `ISuppressedUI` on the session
 * boss that speaks for them. Each question reaches `AnyService` as a lambda calling the same-named
 * method on one service, so the answers are joined by a logical or: one service can suppress a
 * thing, and none can lift what another suppresses. `Reset` goes through the whole list instead.
 */
#include "plugin/workspaces/suppression/SuppressedUIServiceMgr.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/workspaces/suppression/api/SuppressedUIIds.h"

#include <algorithm>

namespace {

constexpr ImplementationOf<ISuppressedUI> kSuppressedUIServiceMgrImpl{91249};

} // namespace

REGISTER_IMPLEMENTATION(SuppressedUIServiceMgr, kSuppressedUIServiceMgrImpl);
const AddIn kSuppressedUIOnSession{kSessionBoss, {kSuppressedUIServiceMgrImpl}};

SuppressedUIServiceMgr::SuppressedUIServiceMgr(IZqUnknown* boss)
    : CZqUnknown(boss)
    , services_(QueryServices<ISuppressedUI>(kSuppressedUIService))
{
}

bool SuppressedUIServiceMgr::AnyService(const std::function<bool(ISuppressedUI&)>& says) const
{
    // With no services the answer is false, so nothing is suppressed. `says` is used only during
    // this call, which lets the callers capture their arguments by reference.
    return std::ranges::any_of(services_, [&](const auto& service) { return says(*service); });
}

bool SuppressedUIServiceMgr::IsWidgetDisabled(const IControlView& widget)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsWidgetDisabled(widget); });
}

bool SuppressedUIServiceMgr::IsWidgetHidden(const IControlView& widget)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsWidgetHidden(widget); });
}

bool SuppressedUIServiceMgr::IsDragDropDisabled(const IZqUnknown* widget)
{
    // The pointer is passed on unchecked, so each service has to deal with null or an object that
    // is no control view.
    return AnyService([&](ISuppressedUI& service) { return service.IsDragDropDisabled(widget); });
}

bool SuppressedUIServiceMgr::IsActionDisabled(ActionID action)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsActionDisabled(action); });
}

bool SuppressedUIServiceMgr::IsActionHidden(ActionID action)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsActionHidden(action); });
}

bool SuppressedUIServiceMgr::IsMenuDisabled(const ZqString& path)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsMenuDisabled(path); });
}

bool SuppressedUIServiceMgr::IsMenuHidden(const ZqString& path)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsMenuHidden(path); });
}

bool SuppressedUIServiceMgr::IsPlatformDialogControlSuppressed(const ZqString& identifier)
{
    return AnyService([&](ISuppressedUI& service) { return service.IsPlatformDialogControlSuppressed(identifier); });
}

void SuppressedUIServiceMgr::Reset()
{
    for (const auto& service : services_)
        service->Reset();
    // Sent after the loop, so an observer that asks again on this message finds every service
    // already reset.
    BroadcastChange(this, kSuppressedUIChangedMessage, ISuppressedUI::kIID, this);
}
