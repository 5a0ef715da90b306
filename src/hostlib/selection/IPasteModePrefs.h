#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the session: how the next plain paste treats formatting. The on-canvas options set it for one paste again, and
/// put it back to following the clipboard preferences.
class IPasteModePrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{51844};

    enum Mode : int32_t { kWithFormatting = 0, kTextOnly = 1, kFollowPreferences = 2 };

    [[nodiscard]] virtual int32_t GetPasteMode() const = 0;
    virtual void SetPasteMode(int32_t mode) = 0;
};
