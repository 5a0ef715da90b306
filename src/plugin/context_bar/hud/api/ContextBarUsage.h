#pragma once

#include <string>
#include <string_view>

/// How the context bar reports what the user does with it to the host's usage log.
namespace ContextBarUsage {

/// The view type of what the bar works on, as its events name it: "text-frame", "text" or "no-selection".
[[nodiscard]] std::string GetContextBarViewType();

/// Reports a click on the bar to the host's usage log: the event "Creation", "Context Bar", "click", `name`, with
/// "ui.view_type" and the front document's id (empty without one).
void LogContextBarClick(std::string_view name, std::string_view viewType);

} // namespace ContextBarUsage
