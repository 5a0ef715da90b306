#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>
#include <string_view>

class QK_GroupEvent;

/// On the session: the log of what the user does, for usage statistics.
class IUsageEventLogger : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90472};

    /// Nothing is logged while it is off.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void LogEvent(std::string_view category, std::string_view name, std::string_view value) = 0;

    /// Opens a group of keyed texts on `event`, which sends it when it ends. False when this log keeps no groups.
    virtual bool NewDataGroup(std::string_view /*category*/, std::string_view /*subcategory*/,
                              std::string_view /*subtype*/, std::int32_t& /*group*/, QK_GroupEvent& /*event*/)
    {
        return false;
    }
    /// One step of a workflow that runs over several events, such as the repair of a damaged document: `workflow`
    /// ties the steps of one run together. `flags` is 1 for a step that the statistics are to keep.
    virtual void LogWorkflowEvent(std::string_view /*category*/, std::string_view /*event*/, std::string_view /*value*/,
                                  std::string_view /*workflow*/, std::int32_t /*flags*/)
    {
    }
    /// Marks that a workflow has reached a step, for the measurement of how long its steps take; the log keeps the
    /// marks only while it is enabled.
    virtual void MarkPerformance(std::string_view /*category*/, std::string_view /*workflow*/, std::string_view /*step*/,
                                 std::int32_t /*flags*/)
    {
    }
    /// What the log holds, in brief, for panels that show the user's usage data; empty from a log that keeps nothing.
    virtual void GetUsageDataText(std::string& text) const { text.clear(); }
    /// False unless `group` is the one open on `event`.
    virtual bool AddToGroup(std::int32_t /*group*/, std::string_view /*key*/, std::string_view /*value*/,
                            QK_GroupEvent& /*event*/)
    {
        return false;
    }
};
