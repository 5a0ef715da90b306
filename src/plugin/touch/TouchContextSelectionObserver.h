#pragma once

#include "hostlib/selection/ActiveSelectionObserver.h"

class IControlView;
class IPanelControlData;

/// The observer behind the touch workspace's context menu. On each change of the active selection it shows, hides,
/// enables and disables the menu's entries by what the host says is possible now; a tap on an entry performs its host
/// action, is logged and closes the menu, except for the two stacking steps; the arrange and the group-and-lock
/// toggles unfold their panels, one at a time.
class TouchContextSelectionObserver final : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    [[nodiscard]] bool IsGroupLockAvailable() const { return fGroupLockAvailable; }

protected:
    void HandleSelectionChanged(const SelectionMessage* message) override;
    void HandleSelectionAttributeChanged(const SelectionMessage* message) override;

private:
    void UpdateToggles();
    void UpdateArrangeButtons();
    /// Relayouts the menu and puts its parts in order as its window asks; the vertical order only after a toggle
    /// was turned on. `sender` is the widget whose message this follows.
    void DoMenuSteps(bool verticalOrder, IControlView* sender);
    void PerformEntry(WidgetID widget);
    /// The fill-frame command sequence, left open for the fill-frame action to join; null when none was begun.
    void* BeginFillFrame();

    [[nodiscard]] InterfacePtr<IPanelControlData> Panel() const;
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const;
    void Show(WidgetID widget, bool show) const;
    void Enable(WidgetID widget, bool enable) const;
    [[nodiscard]] bool IsShown(WidgetID widget) const;
    [[nodiscard]] bool IsToggleOn(WidgetID widget) const;
    void Relayout() const;

    bool fGroupLockAvailable = false;
};
