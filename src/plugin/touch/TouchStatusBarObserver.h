#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/widgets/IControlView.h"

// The observer of the touch status bar's panel: it turns the presses of the bar's new-page, fit-window and
// actual-size buttons into the host's actions, and sends one usage event for each.

inline constexpr ImplementationOf<IObserver> kTouchStatusBarObserverImpl{91168};
/// The class of the status bar's panel, which the panel's view resource names.
inline constexpr auto kTouchStatusBarPanelBoss = IdFromName<ClassID>("TouchStatusBarPanelBoss");

class TouchStatusBarObserver final : public CObserver {
public:
    // The bar's buttons.
    static constexpr WidgetID kNewPageButton{91145};
    static constexpr WidgetID kFitWindowButton{91146};
    static constexpr WidgetID kActualSizeButton{91147};

    using CObserver::CObserver;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    /// The widget of the panel, at any depth; empty when the panel lacks it.
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const;
    void LogTouchButtonEvent(const char* name) const;
};

/// Whether the product that the interface's locale names leaves the status bar without its observers.
[[nodiscard]] bool IsTouchStatusBarGated();
