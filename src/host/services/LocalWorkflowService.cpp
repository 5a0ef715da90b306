#include "host/services/LocalWorkflowService.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/generative/IOrakuWorkflowService.h"
#include "hostlib/generative/ISDMUsageLoggingUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/MainThread.h"

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

using namespace OrakuTypes;
using WorkflowError = OrakuTypes::ErrorCode;

namespace {

/// Names the workflow that produced it.
class LocalWorkflowOutput final : public AbstractWorkflowOutput {
public:
    explicit LocalWorkflowOutput(WorkflowType type)
        : type_(type)
    {
    }
    [[nodiscard]] std::string Describe() const override
    {
        return "workflow " + std::to_string(static_cast<std::int32_t>(type_)) + " finished";
    }

private:
    WorkflowType type_;
};

std::optional<std::uint64_t> ParseNumber(std::string_view text)
{
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

void ReadPlans(LocalWorkflowService& service)
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Workflows.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("steps ")) {
            const std::string count = line.substr(6);
            service.steps = count == "none" ? std::nullopt : ParseNumber(count);
            if (count != "none" && !service.steps)
                service.steps = 3;
            continue;
        }
        if (const auto plan = LocalWorkflowService::ParsePlan(line))
            service.plans.push_back(*plan);
    }
}

/// The message of a step's start: the first sends, the last receives, those between work.
ZqString StepMessage(std::uint64_t step, std::uint64_t steps)
{
    if (step == 1)
        return "kOrakuWorkflowLocalStepSend";
    if (step == steps)
        return "kOrakuWorkflowLocalStepReceive";
    return "kOrakuWorkflowLocalStepWork";
}

class LocalOrakuWorkflowService final : public CZqUnknown<IOrakuWorkflowService> {
public:
    using CZqUnknown::CZqUnknown;

    WorkflowError GetStepCount(WorkflowType, WorkflowMode, std::uint64_t& count) const override
    {
        auto& state = LocalWorkflowService::Instance();
        ReadOnce(state);
        if (!state.steps)
            return WorkflowError::kGenericError;
        count = *state.steps;
        return WorkflowError::kSuccess;
    }

    WorkflowError Start(const std::string& id, WorkflowType type, WorkflowMode, std::shared_ptr<AbstractWorkflowInput>,
                        std::shared_ptr<AbstractWorkflowOptions>, std::shared_ptr<Reporter> reporter) override
    {
        auto& state = LocalWorkflowService::Instance();
        ReadOnce(state);
        state.requests.push_back("start " + std::to_string(static_cast<std::int32_t>(type)) + " " + id);
        const LocalWorkflowService::Plan plan = NextPlan();
        if (plan.ending == LocalWorkflowService::Plan::Ending::kRefuse)
            return plan.code;
        Run& run = Runs()[id];
        run = Run{type, std::move(reporter), plan, state.steps.value_or(1)};
        Schedule(id, run);
        return WorkflowError::kSuccess;
    }

    WorkflowError Retry(const std::string& id) override
    {
        LocalWorkflowService::Instance().requests.push_back("retry " + id);
        const auto found = Runs().find(id);
        if (found == Runs().end() || !found->second.failed)
            return WorkflowError::kUnknownWorkflow;
        Run& run = found->second;
        run.plan = NextPlan();
        run.failed = false;
        Schedule(id, run);
        return WorkflowError::kSuccess;
    }

    void Stop(const std::string& id) override
    {
        LocalWorkflowService::Instance().requests.push_back("stop " + id);
        Runs().erase(id);
    }

private:
    struct Run {
        WorkflowType type{};
        std::shared_ptr<Reporter> reporter;
        LocalWorkflowService::Plan plan;
        std::uint64_t steps = 1;
        /// Twice the steps reported so far, and one more once the step's middle is: even for a step's start.
        std::uint64_t reached = 0;
        bool failed = false;
        /// Tells a report that was scheduled before a retry, or for an earlier run of the same name, from its own.
        std::uint64_t schedule = 0;
    };

    static std::map<std::string, Run>& Runs()
    {
        static std::map<std::string, Run> runs;
        return runs;
    }

    static void ReadOnce(LocalWorkflowService& state)
    {
        if (state.plansRead)
            return;
        state.plansRead = true;
        if (state.plans.empty())
            ReadPlans(state);
    }

    static LocalWorkflowService::Plan NextPlan()
    {
        auto& state = LocalWorkflowService::Instance();
        if (state.plans.empty())
            return {};
        const LocalWorkflowService::Plan plan = state.plans.front();
        if (state.plans.size() > 1)
            state.plans.erase(state.plans.begin());
        return plan;
    }

    static void Schedule(const std::string& id, Run& run)
    {
        const std::uint64_t schedule = ++run.schedule;
        lumocore::threads::AsyncCallFromMainThread(
            [id, schedule] {
                const auto found = Runs().find(id);
                if (found != Runs().end() && found->second.schedule == schedule)
                    Advance(id, found->second);
            },
            LocalWorkflowService::kReportMilliseconds);
    }

    static void Advance(const std::string& id, Run& run)
    {
        const std::uint64_t step = run.reached / 2 + 1;
        if (step > run.steps) {
            const bool abandon = run.plan.ending == LocalWorkflowService::Plan::Ending::kAbandon;
            const auto reporter = run.reporter;
            const WorkflowType type = run.type;
            if (!abandon)
                Runs().erase(id);
            reporter->Completed(abandon, abandon ? nullptr : std::make_shared<LocalWorkflowOutput>(type));
            return;
        }
        const bool starting = run.reached % 2 == 0;
        if (starting && run.plan.ending == LocalWorkflowService::Plan::Ending::kFail && run.plan.failingStep == step) {
            run.failed = true;
            run.reporter->Failed(run.plan.code);
            return;
        }
        run.reporter->Progress(step, starting ? 0 : 50, starting ? StepMessage(step, run.steps) : ZqString());
        ++run.reached;
        Schedule(id, run);
    }
};

class LocalSDMUsageLogging final : public CZqUnknown<ISDMUsageLoggingUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void LogEvent(const TySDMEvent& event) override
    {
        LocalWorkflowService::Instance().events.emplace_back("event", event);
    }
    void LogLaunchEvent(const TySDMEvent& event) override
    {
        LocalWorkflowService::Instance().events.emplace_back("launch", event);
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalOrakuWorkflowService>(), Implementation<LocalSDMUsageLogging>()}};

} // namespace

LocalWorkflowService& LocalWorkflowService::Instance()
{
    static LocalWorkflowService service;
    return service;
}

std::optional<LocalWorkflowService::Plan> LocalWorkflowService::ParsePlan(const std::string& line)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "done" || verb == "abandon")
        return Plan{verb == "done" ? Plan::Ending::kDone : Plan::Ending::kAbandon};
    if (verb != "refuse" && verb != "fail")
        return std::nullopt;
    std::string code;
    words >> code;
    const auto number = ParseNumber(code);
    if (!number || *number > INT32_MAX)
        return std::nullopt;
    Plan plan{verb == "refuse" ? Plan::Ending::kRefuse : Plan::Ending::kFail, WorkflowError(std::int32_t(*number))};
    if (plan.ending == Plan::Ending::kRefuse)
        return plan;
    std::string at;
    std::string step;
    words >> at >> step;
    const auto failing = ParseNumber(step);
    if (at != "at" || !failing || *failing == 0)
        return std::nullopt;
    plan.failingStep = *failing;
    return plan;
}

void LocalWorkflowService::Reset()
{
    *this = LocalWorkflowService();
}
