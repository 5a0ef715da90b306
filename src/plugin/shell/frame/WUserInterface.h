#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IUserInterface.h"
#include "platform/windows/core/Types.h"

class IFrameShowState;
class IMonitorInfo;

/// Opens the application's frame and puts it back where the user left it, on a monitor that is still there.
class WUserInterface : public CZqUnknown<IUserInterface> {
public:
    using CZqUnknown::CZqUnknown;

    /// The window system here needs no preparing for controls or for OLE.
    void InitCommonControls() override { }
    int32_t InitOLE() override { return 0; }
    IWindow* OpenAppFrame() override;
    void RestoreAppFrameState() override;

    /// Where saved bounds go: they stay while both corners lie in a work area, else they take the work area that
    /// they overlap, or the main one, less 10 on each side.
    [[nodiscard]] static RECT CheckedBounds(const RECT& saved, const IMonitorInfo& monitors);

private:
    void RestoreNormal(HWND frame, const RECT& saved, const IMonitorInfo& monitors);
    void RestoreMaximisedOrFirst(HWND frame, const RECT& saved, const IMonitorInfo& monitors);

    IWindow* frame_ = nullptr; ///< The boss's, which outlives this.
};
