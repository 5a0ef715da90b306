#include "plugin/selection/api/SuiteDispatch.h"

#include "hostlib/base/Reversed.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ISuiteImplementationLister.h"

#include <memory>
#include <optional>

namespace {

/// The implementations that the abstract selection's integrator lists for the suite, shared so that what an
/// implementation does to the selection while it is called cannot take the list from under the walk.
std::shared_ptr<const SuiteImplementationList> ListOf(const IZqUnknown* asb, ZqIID suite)
{
    return std::make_shared<const SuiteImplementationList>(SuiteImplementationsOf(asb, suite));
}

/// Empties the call however the walk ends.
template <class Call>
class ConsumedCall {
public:
    explicit ConsumedCall(Call& call)
        : call_(call)
    {
    }
    ~ConsumedCall() { call_ = nullptr; }
    ConsumedCall(const ConsumedCall&) = delete;
    ConsumedCall& operator=(const ConsumedCall&) = delete;

private:
    Call& call_;
};

template <class Call, class Result = std::invoke_result_t<Call, IZqUnknown*>>
Result UntilNonZero(Call& call, const IZqUnknown* asb, ZqIID suite)
{
    const ConsumedCall consumed(call);
    const auto list = ListOf(asb, suite);
    for (const auto& implementation : Reversed(*list)) {
        if (const Result answer = call(implementation.get()))
            return answer;
    }
    return Result{};
}

} // namespace

SuiteImplementationList SuiteImplementationsOf(const IZqUnknown* asb, ZqIID suite)
{
    const InterfacePtr<ISuiteImplementationLister> integrator(asb);
    return integrator ? integrator->QuerySuiteImplementations(suite) : SuiteImplementationList();
}

ErrorCode ProcessOnEachCSB(SuiteAction& call, const IZqUnknown* asb, ZqIID suite)
{
    const ConsumedCall consumed(call);
    const auto list = ListOf(asb, suite);
    if (list->empty())
        return kSuccess;

    // The concrete selections' commands make one step of the history.
    const CmdUtils::SequenceContext sequence;
    ErrorCode result = kSuccess;
    for (const auto& implementation : Reversed(*list)) {
        if (result != kSuccess)
            break;
        result = call(implementation.get());
        ErrorUtils::ZqSetGlobalErrorCode(result);
    }
    return result;
}

ErrorCode ProcessOnEachCSB(SuiteAction&& call, const IZqUnknown* asb, ZqIID suite)
{
    return ProcessOnEachCSB(call, asb, suite);
}

bool ForEachCSBUntilTrue(SuiteQuestion& call, const IZqUnknown* asb, ZqIID suite)
{
    return UntilNonZero(call, asb, suite);
}

bool ForEachCSBUntilTrue(SuiteQuestion&& call, const IZqUnknown* asb, ZqIID suite)
{
    return UntilNonZero(call, asb, suite);
}

int16_t ForEachCSBUntilTrueAlt(SuiteIntegerQuestion& call, const IZqUnknown* asb, ZqIID suite)
{
    return UntilNonZero(call, asb, suite);
}

int16_t ForEachCSBUntilTrueAlt(SuiteIntegerQuestion&& call, const IZqUnknown* asb, ZqIID suite)
{
    return UntilNonZero(call, asb, suite);
}
