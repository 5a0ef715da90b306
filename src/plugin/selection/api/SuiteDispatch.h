#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/selection/ISuiteImplementationLister.h"

#include <cstdint>
#include <functional>

// How an abstract selection's suite passes a request on to the concrete selections: the integrator lists the
// implementations of the suite, and they are walked from the last to the first. A suite binds its operation to the
// caller's arguments by reference, so that each implementation sees the caller's own objects:
//
//     return ProcessOnEachCSB([&](IZqUnknown* csb) { return Suite(csb)->Paste(clipboard); }, this, IScrapSuite::kIID);

using SuiteAction = std::function<ErrorCode(IZqUnknown*)>;
using SuiteQuestion = std::function<bool(IZqUnknown*)>;
using SuiteIntegerQuestion = std::function<int16_t(IZqUnknown*)>;

/// Every implementation acts, in one command sequence, until one fails. Each result becomes the global error code.
/// `kSuccess`, or the first failure; with no implementation, `kSuccess` and nothing else happens. The call is
/// consumed: it is empty afterwards.
ErrorCode ProcessOnEachCSB(SuiteAction& call, const IZqUnknown* asb, ZqIID suite);
ErrorCode ProcessOnEachCSB(SuiteAction&& call, const IZqUnknown* asb, ZqIID suite);

/// True as soon as one implementation answers true.
bool ForEachCSBUntilTrue(SuiteQuestion& call, const IZqUnknown* asb, ZqIID suite);
bool ForEachCSBUntilTrue(SuiteQuestion&& call, const IZqUnknown* asb, ZqIID suite);

/// The first answer that is not 0, unchanged; 0 when there is none.
int16_t ForEachCSBUntilTrueAlt(SuiteIntegerQuestion& call, const IZqUnknown* asb, ZqIID suite);
int16_t ForEachCSBUntilTrueAlt(SuiteIntegerQuestion&& call, const IZqUnknown* asb, ZqIID suite);

/// What the abstract selection's integrator lists for the suite, for a suite that walks the list itself; empty
/// without an integrator.
[[nodiscard]] SuiteImplementationList SuiteImplementationsOf(const IZqUnknown* asb, ZqIID suite);

/// The suite's interface on one listed implementation.
template <class Suite>
[[nodiscard]] Suite* SuiteOf(IZqUnknown* implementation)
{
    return static_cast<Suite*>(implementation);
}
