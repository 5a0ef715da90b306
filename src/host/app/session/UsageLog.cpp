/*
 * Keeps usage events and data groups in two process-wide lists guarded by one mutex. Two session
 * recorders fill them: one logs single events, workflow steps, performance marks and groups, the
 * other logs actions and their closing. Groups take a longer path, through a wrapper that is given
 * a callback to store the record. The functions of UsageLog lock the same mutex and hand out
 * copies, so a reader holds no reference into a list that may still grow.
 */
#include "host/app/session/UsageLog.h"

#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// Guards both lists below and also open_ of the second recorder. It is not recursive, so code that
// holds it must not call a function here that locks it again.
std::mutex gMutex;
std::vector<UsageLog::Event> gEvents;
std::vector<UsageLog::Group> gGroups;

void Keep(const TelemetryRecord& record)
{
    const std::lock_guard lock(gMutex);
    gGroups.push_back({record.category, record.subcategory, record.subtype, record.data});
}

/// Keeps the events in the process: nothing leaves the machine.
class HostUsageEventLogger final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEnabled() const override { return true; }

    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        const std::lock_guard lock(gMutex);
        gEvents.push_back({std::string(category), std::string(name), std::string(value)});
    }

    void LogWorkflowEvent(std::string_view category, std::string_view event, std::string_view value,
                          std::string_view workflow, std::int32_t) override
    {
        const std::lock_guard lock(gMutex);
        // Only this push fills the fourth field; the pushes with three values leave workflow
        // empty.
        gEvents.push_back({std::string(category), std::string(event), std::string(value), std::string(workflow)});
    }

    /// A mark is kept as an event of its category, named by its workflow, with its step for its value.
    void MarkPerformance(std::string_view category, std::string_view workflow, std::string_view step,
                         std::int32_t) override
    {
        const std::lock_guard lock(gMutex);
        gEvents.push_back({std::string(category), std::string(workflow), std::string(step)});
    }

    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                      std::int32_t& group, QK_GroupEvent& event) override
    {
        // Called without gMutex held, because Keep locks it itself and would deadlock if the
        // wrapper ran it on a thread that already had the lock.
        return CorvaneQTLTyWrapper::Ty_UTNewDataGroup(category, subcategory, subtype, group, event, &Keep);
    }

    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent& event) override
    {
        return CorvaneQTLTyWrapper::Ty_UTAddToGroup(group, key, value, event);
    }

    /// How many events and groups were kept, as {"events":N,"groups":M}.
    void GetUsageDataText(std::string& text) const override
    {
        const std::lock_guard lock(gMutex);
        text = "{\"events\":" + std::to_string(gEvents.size()) + ",\"groups\":" + std::to_string(gGroups.size()) + "}";
    }
};

/// The second recorder keeps its events in the same log: here both stay in the process.
class HostSecondaryUsageRecorder final : public CZqUnknown<ISecondaryUsageRecorder> {
public:
    using CZqUnknown::CZqUnknown;

    void LogEvent(std::string_view feature, std::string_view name, std::string_view value) override
    {
        const std::lock_guard lock(gMutex);
        gEvents.push_back({std::string(feature), std::string(name), std::string(value)});
        // Remembers the action for CloseAction to match. Logging the same pair twice leaves two
        // entries, and each needs its own close.
        open_.emplace_back(feature, name);
    }

    /// The close of an action is kept as an event of its feature and name whose value is "Closed".
    void CloseAction(std::string_view feature, std::string_view name) override
    {
        const std::lock_guard lock(gMutex);
        // Searches from the back, so the latest of equal entries is closed first. A close without
        // an open partner adds no event.
        const auto open =
            std::ranges::find(open_.rbegin(), open_.rend(), std::pair<std::string, std::string>(feature, name));
        if (open == open_.rend())
            return;
        // The base() of a reverse iterator lies one element further on, hence std::next: for a
        // match at index 1, open.base() is index 2 and std::next(open).base() is index 1, the
        // entry to erase.
        open_.erase(std::next(open).base());
        gEvents.push_back({std::string(feature), std::string(name), "Closed"});
    }

private:
    std::vector<std::pair<std::string, std::string>> open_;
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<HostUsageEventLogger>(), Implementation<HostSecondaryUsageRecorder>()}};

} // namespace

std::vector<UsageLog::Event> UsageLog::Events()
{
    const std::lock_guard lock(gMutex);
    return gEvents;
}

std::vector<UsageLog::Group> UsageLog::Groups()
{
    const std::lock_guard lock(gMutex);
    return gGroups;
}

void UsageLog::Clear()
{
    const std::lock_guard lock(gMutex);
    gEvents.clear();
    gGroups.clear();
}
