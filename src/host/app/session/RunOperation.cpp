#include "host/app/session/RunOperation.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/IApplicationRun.h"
#include "hostlib/session/application/IHostApplication.h"

#include <utility>

namespace {

std::function<void()> gRun;

/// Runs the application as the program has set it up.
class HostApplicationRun final : public CZqUnknown<IApplicationRun> {
public:
    using CZqUnknown::CZqUnknown;

    void Run() override
    {
        if (const auto run = gRun)
            run();
    }
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<HostApplicationRun>()}};

} // namespace

RunOperation::RunOperation(std::function<void()> run)
{
    gRun = std::move(run);
}

RunOperation::~RunOperation()
{
    gRun = nullptr;
}
