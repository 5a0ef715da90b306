#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

/// The extensibility platform's native host: whether its workflows run and which pages of its plug-in marketplace it
/// can open. The marketplace lies outside this system, so a launch is recorded and traced on the "vrld" channel, and
/// nothing is fetched. Any thread may call.
namespace vrld {

namespace pmp {

/// The marketplace's pages.
enum class PmpViewId : int { kBrowse = 1, kManage = 2 };

} // namespace pmp

class VrldHost {
public:
    using LaunchParameters = std::map<std::string, std::string>;

    struct Launch {
        pmp::PmpViewId page;
        LaunchParameters parameters;
    };

    [[nodiscard]] static VrldHost& instance();

    [[nodiscard]] bool zekWorkflowsEnabled() const;
    [[nodiscard]] bool pageAvailable(pmp::PmpViewId page) const;
    /// False, and nothing recorded, when the workflows are off or the page is not available.
    bool launchPmpWithParams(pmp::PmpViewId page, const LaunchParameters& parameters);

    void setZekWorkflowsEnabled(bool enabled);
    void setPageAvailable(pmp::PmpViewId page, bool available);
    /// What was launched, oldest first.
    [[nodiscard]] std::vector<Launch> launches() const;
    /// Back to the first state: workflows on, both pages available, nothing launched.
    void reset();

private:
    VrldHost();

    mutable std::mutex mutex_;
    bool workflowsEnabled_ = true;
    std::set<pmp::PmpViewId> availablePages_;
    std::vector<Launch> launches_;
};

} // namespace vrld
