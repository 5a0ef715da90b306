#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/CObserver.h"

// The observer of the touch status bar's preview toggle: the toggle shows whether the front layout view shows its
// pages as they print, and with no layout view in front, the preview preference. When the application takes the keys
// from its windows, the toggle gives up the keyboard focus that a tap gave it.

inline constexpr ImplementationOf<IObserver> kTouchPreviewModeObserverImpl{137305};
/// The class of the preview toggle, which the status bar's view resource names.
inline constexpr auto kTouchPreviewToggleBoss = IdFromName<ClassID>("TouchPreviewToggleBoss");

class TouchPreviewModeObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    void LazyUpdate(ISubject* subject, ZqIID protocol, const LazyNotificationData* data) override;

private:
    void HoldView(IZqUnknown* view);
    void UpdatePreviewButton();

    InterfacePtr<IZqUnknown> fLayoutView;
    bool fAttachedToContext = false;
    bool fAttachedToWorkspace = false;
    bool fAttachedToApplication = false;
};
