#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/trees/NodeID.h"
#include "plugin/feedback/tasks/api/BGUITaskNode.h"

#include <optional>
#include <string>
#include <string_view>

class IControlView;
class IBackgroundTaskAlertData;

/// The background-tasks panel: one row for each task of the alert store, filled again once a second while the monitor
/// runs, with a cancel button for a running task and the alerts of a finished one below the list.
namespace BGTasksPanel {

/// The icon before a row's state: alerts of a task still under way, of one that ended, or its failure.
enum class RowIcon { kNone, kAlertUnderWay, kAlertEnded, kFailure };

/// What a task's row shows.
struct RowLook {
    ZqString name;
    ZqString document;
    /// Hundredths of a percent, 0 to 10000.
    int32_t progress = 0;
    /// The bar and the percentage.
    bool showProgress = false;
    /// Off for a task that cannot tell how far it is.
    bool enableProgress = true;
    /// The second bar, which shows only that the work goes on.
    bool showBusyBar = false;
    /// Shown in place of the progress; empty for none.
    ZqString state;
    RowIcon icon = RowIcon::kNone;
    bool showCancel = false;
    bool enableCancel = false;
    /// Whether the row tells that its task has ended (completed or failed) or is being cancelled; nothing otherwise.
    std::optional<bool> ended;
};

/// The task that activates fonts is known by its name; it cannot tell how far it is.
[[nodiscard]] bool IsFontActivation(const ZqString& name);

/// The look of a listed task's row as its task stands now.
[[nodiscard]] RowLook LookOf(const BGUITaskNode& node);

/// The unseen alerts of a finished task, run together; empty for a task still under way.
[[nodiscard]] ZqString AlertTextOf(const BGUITaskNode& node);

/// A view of this folder's resources, with the bosses that its controls name, at the size its content asks for and
/// at least `minimumWidth` wide.
[[nodiscard]] InterfacePtr<IControlView> LoadView(ResourceID resource, double minimumWidth = 0);

/// The nearest size within the panel's limits, 400 to 600 by 230 to 494.
[[nodiscard]] ZqPoint WithinPanelLimits(ZqPoint dimensions);

/// The help page on exporting in the background, under the help site.
inline constexpr std::string_view kExportHelpPage = "/go/ty_pexport";

/// The address of a page of the help site, as `kExportHelpPage`.
[[nodiscard]] std::string HelpAddress(std::string_view page);
/// Opens the help page on exporting in the background in the web browser.
void OpenExportHelp();

/// Puts this folder's icon of that name ("failure" for icons/failure.svg) into the picture `widget` of `view`.
void SetIcon(const IZqUnknown* view, WidgetID widget, std::string_view icon);

/// The store of the session's background-task service object; empty when there is none.
[[nodiscard]] InterfacePtr<IBackgroundTaskAlertData> GetBackgroundTaskStore();

} // namespace BGTasksPanel
