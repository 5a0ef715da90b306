/*
 * Answers false to each question about widgets, actions, menus, drag and drop and platform dialog
 * controls, so callers take the path where the interface is available. Arguments are ignored and
 * no state is kept, which leaves Reset nothing to clear.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/ISuppressedUI.h"

/// A suppression service that hides and disables nothing: a test overrides only what its deployment suppresses.
class StubSuppressedUI : public CZqUnknown<ISuppressedUI> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsWidgetDisabled(const IControlView&) override { return false; }
    bool IsWidgetHidden(const IControlView&) override { return false; }
    bool IsDragDropDisabled(const IZqUnknown*) override { return false; }
    bool IsActionDisabled(ActionID) override { return false; }
    bool IsActionHidden(ActionID) override { return false; }
    bool IsMenuDisabled(const ZqString&) override { return false; }
    bool IsMenuHidden(const ZqString&) override { return false; }
    bool IsPlatformDialogControlSuppressed(const ZqString&) override { return false; }
    void Reset() override { }
};
