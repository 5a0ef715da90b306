#include "host/app/HostEventDispatcher.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IEventDispatcher.h"
#include "hostlib/session/IHostApplication.h"

#include <utility>

namespace {

std::function<void()> gRun;

/// Runs the application as the program has set it up; its events have no watchers yet.
class HostEventDispatcher final : public CZqUnknown<IEventDispatcher> {
public:
    using CZqUnknown::CZqUnknown;

    void Run() override
    {
        if (const auto run = gRun)
            run();
    }

    void DispatchEvent(const LmEvent& /*event*/) override { }
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<HostEventDispatcher>()}};

} // namespace

RunOperation::RunOperation(std::function<void()> run)
{
    gRun = std::move(run);
}

RunOperation::~RunOperation()
{
    gRun = nullptr;
}
