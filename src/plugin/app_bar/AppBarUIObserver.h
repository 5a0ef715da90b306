#pragma once

// Keeps the application bar in step with the application: the view in front, its zoom, the document windows, the
// open documents and the view preferences. Each change runs only the update of the bar's area that it touches.

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/observers/CObserver.h"

#include <array>

class AppBarUIObserver final : public CObserver {
public:
    /// The view preferences of the session that the bar shows, each the protocol under which the session's workspace
    /// tells of its changes.
    static constexpr ZqIID kRulersViewPrefs{2049};
    static constexpr ZqIID kGuidesViewPrefs{1304};
    static constexpr ZqIID kFrameEdgesViewPrefs{1333};
    static constexpr ZqIID kBaselineGridViewPrefs{1316};
    static constexpr ZqIID kSmartGuidesViewPrefs{24328};
    static constexpr ZqIID kTextEditingPrefs{580};
    static constexpr ZqIID kScreenModePrefs{2103};
    static constexpr ZqIID kViewOptionsProtocol{41618};
    static constexpr ZqIID kGpuPrefs{78341};
    static constexpr ZqIID kNotesViewPrefs{42099};
    static constexpr ZqIID kEditorialViewPrefs{41604};
    static constexpr ZqIID kTrackChangesViewPrefs{42024};
    static constexpr std::array kPreferenceProtocols{
        kRulersViewPrefs,       kGuidesViewPrefs,      kFrameEdgesViewPrefs,
        kBaselineGridViewPrefs, kSmartGuidesViewPrefs, kTextEditingPrefs,
        kScreenModePrefs,       kViewOptionsProtocol,  kGpuPrefs,
        kNotesViewPrefs,        kEditorialViewPrefs,   kTrackChangesViewPrefs,
    };

    /// What the application tells of publishing, on its subject.
    static constexpr ZqIID kPublishVisibilityProtocol{113434};
    static constexpr ZqIID kPublishStateProtocol{113430};
    static constexpr ZqIID kPublishRefreshProtocol{113435};

    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void LazyUpdate(ISubject* subject, ZqIID protocol, const LazyNotificationData* data) override;

    /// The view in front that it watches; null while none is.
    [[nodiscard]] const IZqUnknown* GetWatchedFrontView() const { return frontView_.get(); }

private:
    void AttachToFrontView();
    void DetachFromFrontView();
    void SwitchFrontView();

    InterfacePtr<IZqUnknown> frontView_;
    bool attached_ = false;
};
