/*
 * Keeps one process-wide record of which marketplace pages may open and which were asked for. A
 * launch passes the workflow switch and the page set, is stored under the mutex and is then
 * traced. The setters change what later launches may do, and reset puts the whole state back, for
 * the constructor too.
 */
#include "platform/vrld/VrldHost.h"

#include "platform/lumo/core/Trace.h"

namespace vrld {
namespace {

constexpr std::string_view kChannel = "vrld";

// Parameters come in name order, as the map keeps them: page 2 with id=7 gives "Marketplace page 2
// asked for id=7; ...".
std::string Describe(pmp::PmpViewId page, const VrldHost::LaunchParameters& parameters)
{
    std::string text = "Marketplace page " + std::to_string(static_cast<int>(page)) + " asked for";
    for (const auto& [name, value] : parameters)
        text.append(" ").append(name).append("=").append(value);
    return text + "; the marketplace is not reachable from here, so nothing opens";
}

} // namespace

VrldHost::VrldHost()
{
    reset();
}

VrldHost& VrldHost::instance()
{
    static VrldHost host;
    return host;
}

bool VrldHost::zekWorkflowsEnabled() const
{
    const std::lock_guard lock(mutex_);
    return workflowsEnabled_;
}

bool VrldHost::pageAvailable(pmp::PmpViewId page) const
{
    const std::lock_guard lock(mutex_);
    return availablePages_.contains(page);
}

bool VrldHost::launchPmpWithParams(pmp::PmpViewId page, const LaunchParameters& parameters)
{
    {
        // The check and the record share one lock, so no setter can come between them. The block
        // ends before the trace, which therefore runs without holding up other callers.
        const std::lock_guard lock(mutex_);
        if (!workflowsEnabled_ || !availablePages_.contains(page))
            return false;
        launches_.push_back({page, parameters});
    }
    lumocore::debug::Trace(1, kChannel, Describe(page, parameters));
    return true;
}

void VrldHost::setZekWorkflowsEnabled(bool enabled)
{
    const std::lock_guard lock(mutex_);
    workflowsEnabled_ = enabled;
}

void VrldHost::setPageAvailable(pmp::PmpViewId page, bool available)
{
    const std::lock_guard lock(mutex_);
    if (available)
        availablePages_.insert(page);
    else
        availablePages_.erase(page);
}

std::vector<VrldHost::Launch> VrldHost::launches() const
{
    const std::lock_guard lock(mutex_);
    return launches_;
}

void VrldHost::reset()
{
    // The mutex is not recursive, so no method that already holds it may call this.
    const std::lock_guard lock(mutex_);
    workflowsEnabled_ = true;
    availablePages_ = {pmp::PmpViewId::kBrowse, pmp::PmpViewId::kManage};
    launches_.clear();
}

} // namespace vrld
