#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

IZOrderSelectionSuite* ZOrder(IZqUnknown* csb)
{
    return SuiteOf<IZOrderSelectionSuite>(csb);
}

/// The stacking order of the whole selection: a move is possible when one concrete selection can make it, and each
/// makes it. Every argument is passed on unchanged.
class ZOrderSelectionSuiteASB final : public CZqUnknown<IZOrderSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;
    using IZOrderSelectionSuite::BringForward;
    using IZOrderSelectionSuite::BringToFront;
    using IZOrderSelectionSuite::CanBringForward;
    using IZOrderSelectionSuite::CanBringToFront;
    using IZOrderSelectionSuite::CanSendBackward;
    using IZOrderSelectionSuite::CanSendToBack;
    using IZOrderSelectionSuite::SendBackward;
    using IZOrderSelectionSuite::SendToBack;

    bool CanBringToFront(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                         const IZqUnknown* context) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanBringToFront(view, flags, target, context); });
    }
    bool CanBringForward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                         const IZqUnknown* context) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanBringForward(view, flags, target, context); });
    }
    bool CanSendBackward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                         const IZqUnknown* context) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanSendBackward(view, flags, target, context); });
    }
    bool CanSendToBack(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                       const IZqUnknown* context) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanSendToBack(view, flags, target, context); });
    }
    bool CanMoveToLayerAbove(const IZqUnknown* view) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanMoveToLayerAbove(view); });
    }
    bool CanMoveToLayerBelow(const IZqUnknown* view) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanMoveToLayerBelow(view); });
    }
    bool CanMoveToLayer(const IZqUnknown* view, int32_t layer) override
    {
        return Ask([&](IZOrderSelectionSuite* s) { return s->CanMoveToLayer(view, layer); });
    }

    ErrorCode BringToFront(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                           const IZqUnknown* context) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->BringToFront(view, flags, target, context); });
    }
    ErrorCode BringForward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                           const IZqUnknown* context) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->BringForward(view, flags, target, context); });
    }
    ErrorCode SendBackward(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                           const IZqUnknown* context) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->SendBackward(view, flags, target, context); });
    }
    ErrorCode SendToBack(const IZqUnknown* view, int32_t flags, const IZqUnknown* target,
                         const IZqUnknown* context) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->SendToBack(view, flags, target, context); });
    }
    ErrorCode MoveToLayerAbove(const IZqUnknown* view) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->MoveToLayerAbove(view); });
    }
    ErrorCode MoveToLayerBelow(const IZqUnknown* view) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->MoveToLayerBelow(view); });
    }
    ErrorCode MoveToLayer(const IZqUnknown* view, int32_t layer) override
    {
        return Act([&](IZOrderSelectionSuite* s) { return s->MoveToLayer(view, layer); });
    }

private:
    template <class Question>
    bool Ask(const Question& question) const
    {
        return ForEachCSBUntilTrue([&question](IZqUnknown* csb) { return question(ZOrder(csb)); }, this,
                                   IZOrderSelectionSuite::kIID);
    }
    template <class Action>
    ErrorCode Act(const Action& action) const
    {
        return ProcessOnEachCSB([&action](IZqUnknown* csb) { return action(ZOrder(csb)); }, this,
                                IZOrderSelectionSuite::kIID);
    }
};

REGISTER_IMPLEMENTATION(ZOrderSelectionSuiteASB, kZOrderSelectionSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kZOrderSelectionSuiteASBImpl}};

} // namespace
