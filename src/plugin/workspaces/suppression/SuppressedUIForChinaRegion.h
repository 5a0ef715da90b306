#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/ISuppressedUI.h"

#include <cstdint>

/// The built-in suppression service that hides the actions which are not offered in the user's region. It hides
/// actions only; every other question it answers with no.
class SuppressedUIForChinaRegion : public CZqUnknown<ISuppressedUI> {
public:
    enum RegionState : std::uint32_t { kInRegion = 0, kOutsideRegion = 1, kUndetermined = 2 };

    explicit SuppressedUIForChinaRegion(IZqUnknown* boss);

    [[nodiscard]] bool IsWidgetDisabled(const IControlView&) override { return false; }
    [[nodiscard]] bool IsWidgetHidden(const IControlView&) override { return false; }
    [[nodiscard]] bool IsDragDropDisabled(const IZqUnknown*) override { return false; }
    [[nodiscard]] bool IsActionDisabled(ActionID) override { return false; }
    [[nodiscard]] bool IsActionHidden(ActionID action) override;
    [[nodiscard]] bool IsMenuDisabled(const ZqString&) override { return false; }
    [[nodiscard]] bool IsMenuHidden(const ZqString&) override { return false; }
    [[nodiscard]] bool IsPlatformDialogControlSuppressed(const ZqString&) override { return false; }
    void Reset() override { }

    /// The state for a country code: "CN" exactly is the region, any other code is outside, none is not known yet.
    [[nodiscard]] static RegionState RegionOf(const std::string& countryCode);
    /// Cached for the life of the process once it is known; read again from the session while it is not.
    [[nodiscard]] static RegionState GetRegionState();
};
