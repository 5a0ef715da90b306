#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

using ZOrderQuestion = bool (IZOrderSelectionSuite::*)(const IZqUnknown*);
using ZOrderAction = ErrorCode (IZOrderSelectionSuite::*)(const IZqUnknown*);

/// The stacking order of the whole selection: a move is possible when one concrete selection can make it, and each
/// makes it.
class ZOrderSelectionSuiteASB final : public CZqUnknown<IZOrderSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanBringToFront(const IZqUnknown* view) override { return Ask(&IZOrderSelectionSuite::CanBringToFront, view); }
    bool CanBringForward(const IZqUnknown* view) override { return Ask(&IZOrderSelectionSuite::CanBringForward, view); }
    bool CanSendBackward(const IZqUnknown* view) override { return Ask(&IZOrderSelectionSuite::CanSendBackward, view); }
    bool CanSendToBack(const IZqUnknown* view) override { return Ask(&IZOrderSelectionSuite::CanSendToBack, view); }

    ErrorCode BringToFront(const IZqUnknown* view) override { return Act(&IZOrderSelectionSuite::BringToFront, view); }
    ErrorCode BringForward(const IZqUnknown* view) override { return Act(&IZOrderSelectionSuite::BringForward, view); }
    ErrorCode SendBackward(const IZqUnknown* view) override { return Act(&IZOrderSelectionSuite::SendBackward, view); }
    ErrorCode SendToBack(const IZqUnknown* view) override { return Act(&IZOrderSelectionSuite::SendToBack, view); }

private:
    bool Ask(ZOrderQuestion question, const IZqUnknown* view) const
    {
        return ForEachCSBUntilTrue(
            [&](IZqUnknown* csb) { return (SuiteOf<IZOrderSelectionSuite>(csb)->*question)(view); }, this,
            IZOrderSelectionSuite::kIID);
    }
    ErrorCode Act(ZOrderAction action, const IZqUnknown* view) const
    {
        return ProcessOnEachCSB([&](IZqUnknown* csb) { return (SuiteOf<IZOrderSelectionSuite>(csb)->*action)(view); },
                                this, IZOrderSelectionSuite::kIID);
    }
};

REGISTER_IMPLEMENTATION(ZOrderSelectionSuiteASB, kZOrderSelectionSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kZOrderSelectionSuiteASBImpl}};

} // namespace
