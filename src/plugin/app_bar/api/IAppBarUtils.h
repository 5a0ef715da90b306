#pragma once

// The application bar for the rest of the plug-in: building it when the workspace loads, and bringing it in line
// with the application when documents, views or preferences change.

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/window/Rects.h"

#include <cstdint>
#include <string>

/// The class of the command that brings the whole bar in line with the application after the current event.
inline constexpr ClassID kAppBarUpdateDataModelCmdBoss{91207};

class IAppBarUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IAppBarUtils");

    /// Builds the bar, its search area and its home area in the frame, once; the bar shows unless the interface
    /// preferences hide it.
    virtual void CreateAppBarViews() = 0;
    virtual void SetAppBarEnabled(bool on) = 0;
    [[nodiscard]] virtual bool IsAppBarEnabled() = 0;

    virtual void UpdateAppBarDataModel() = 0;
    virtual void UpdateAppBarViewOptionCells() = 0;
    virtual void UpdateAppBarScreenModeCells() = 0;
    virtual void UpdateAppBarFullScreenCells() = 0;
    virtual void UpdateAppBarZoomCells() = 0;
    virtual void UpdateAppBarNUpLayoutCells() = 0;
    /// The background-activity indicator turns while it is given a frame name, and stops at the empty name.
    virtual void SetAppBarSpinIconActive(std::string frame) = 0;
    /// Has `UpdateAppBarDataModel` run after the current event.
    virtual void ScheduleAppBarUpdate() = 0;

    /// Each builds one of the bar's views, the bar itself, its search area or its home area, once; false while the
    /// frame has no place for it.
    virtual bool CreateAppBarHostView() = 0;
    virtual bool CreateAppBarSearchView() = 0;
    virtual bool CreateAppBarHomeView() = 0;
    /// Gives up the views at the end of the run.
    virtual void ReleaseAppBarViews() = 0;
    /// Where the node with that id of any of the bar's views lies on the screen; false when there is none.
    virtual bool GetAppBarNodeGlobalRect(RECT& rect, const std::string& node) = 0;

    /// A document-window layout of the frame: 1 to 6 up, or 0, which leaves the windows where they are. The bar lets
    /// go of the keyboard first.
    virtual void ApplyAppContainerDocumentLayout(std::int32_t layout) = 0;

    /// Has the share button's area redrawn at the next paint.
    virtual void InvalidateAppBarShareButton() = 0;
    virtual void SetTextShareButtonDownState(bool down) = 0;
    virtual void SetTextShareButtonIndicator(bool on) = 0;
    /// While the assistant is switched on, shows its blue dot as the application says (`recompute`), or hides it.
    virtual void RefreshAIAssistantBlueDot(bool recompute) = 0;
    /// Hides the account avatar's area.
    virtual void HideUAMAvatarContainerPanel() = 0;
    /// Places the account avatar in its area, once, while that feature is on.
    virtual void InstallUAMAvatarView() = 0;
    /// Shows or hides the Learn button and lays the bar out again; nothing while there is no bar.
    virtual void SetAppBarLearnVisibleCell(bool visible) = 0;
};
