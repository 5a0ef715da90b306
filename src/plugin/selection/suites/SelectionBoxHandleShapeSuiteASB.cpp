#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISelectionBoxHandleShapeSuite.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

ISelectionBoxHandleShapeSuite* Handles(IZqUnknown* csb)
{
    return SuiteOf<ISelectionBoxHandleShapeSuite>(csb);
}

/// The handles of the whole selection's box. Drawing goes to every concrete selection and a yes/no question to each
/// until one says yes; the shape of a handle is known only when one kind of selection makes up the box, and is the
/// default otherwise.
class SelectionBoxHandleShapeSuiteASB final : public CZqUnknown<ISelectionBoxHandleShapeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode DrawHandles(const IZqUnknown* view, int32_t flags) override
    {
        return Each([&](ISelectionBoxHandleShapeSuite* s) { return s->DrawHandles(view, flags); });
    }
    ErrorCode EraseHandles(const IZqUnknown* view, int32_t flags) override
    {
        return Each([&](ISelectionBoxHandleShapeSuite* s) { return s->EraseHandles(view, flags); });
    }
    bool HasHandles(const GraphicsData& data) override
    {
        return Any([&](ISelectionBoxHandleShapeSuite* s) { return s->HasHandles(data); });
    }
    ErrorCode ShowHandles(const IZqUnknown* view, int16_t show) override
    {
        return Each([&](ISelectionBoxHandleShapeSuite* s) { return s->ShowHandles(view, show); });
    }
    bool CanResize() override
    {
        return Any([](ISelectionBoxHandleShapeSuite* s) { return s->CanResize(); });
    }
    int32_t GetHandleSize(const IZqUnknown* view, int32_t handle) override
    {
        return Single(0, [&](ISelectionBoxHandleShapeSuite& s) { return s.GetHandleSize(view, handle); });
    }
    int32_t GetHandleCount(const IZqUnknown* view) override
    {
        return Single(0, [&](ISelectionBoxHandleShapeSuite& s) { return s.GetHandleCount(view); });
    }
    int32_t HitTestHandle(const IZqUnknown* view, ZqPoint point, int32_t tolerance, int32_t* handle,
                          ZqPoint* center) override
    {
        return Single(0, [&](ISelectionBoxHandleShapeSuite& s) {
            return s.HitTestHandle(view, point, tolerance, handle, center);
        });
    }
    bool IsOverHandle(const IZqUnknown* view, ZqPoint point, int32_t* handle, int32_t* modifiers, int32_t tolerance,
                      int32_t along, int32_t across) override
    {
        return Any([&](ISelectionBoxHandleShapeSuite* s) {
            return s->IsOverHandle(view, point, handle, modifiers, tolerance, along, across);
        });
    }
    bool IsOverSelection(const IZqUnknown* view, ZqPoint point, int32_t tolerance, int32_t modifiers) override
    {
        return Any(
            [&](ISelectionBoxHandleShapeSuite* s) { return s->IsOverSelection(view, point, tolerance, modifiers); });
    }
    CursorSpec GetHandleCursor(const IZqUnknown* view, ZqPoint point, int32_t handle, int32_t modifiers) override
    {
        return Single(CursorSpec{.cursorID = kDefaultHandleCursor}, [&](ISelectionBoxHandleShapeSuite& s) {
            return s.GetHandleCursor(view, point, handle, modifiers);
        });
    }
    ZqPolygon4 GetBoxPolygon(ZqPolygon4& polygon, const IZqUnknown* view) override
    {
        return polygon = Single(ZqPolygon4{},
                                [&](ISelectionBoxHandleShapeSuite& s) { return s.GetBoxPolygon(polygon, view); });
    }

private:
    template <class Question>
    bool Any(const Question& question) const
    {
        return ForEachCSBUntilTrue([&question](IZqUnknown* csb) { return question(Handles(csb)); }, this,
                                   ISelectionBoxHandleShapeSuite::kIID);
    }
    template <class Action>
    ErrorCode Each(const Action& action) const
    {
        return ProcessOnEachCSB([&action](IZqUnknown* csb) { return action(Handles(csb)); }, this,
                                ISelectionBoxHandleShapeSuite::kIID);
    }
    /// The one implementation's answer; none or several give the default without asking any.
    template <class Result, class Call>
    Result Single(Result fallback, const Call& call) const
    {
        const InterfacePtr<ISuiteImplementationLister> integrator(this);
        if (!integrator)
            return fallback;
        const SuiteImplementationList list = integrator->QuerySuiteImplementations(ISelectionBoxHandleShapeSuite::kIID);
        if (list.size() != 1 || !list.front())
            return fallback;
        return call(*Handles(list.front().get()));
    }
};

REGISTER_IMPLEMENTATION(SelectionBoxHandleShapeSuiteASB, kSelectionBoxHandleShapeSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kSelectionBoxHandleShapeSuiteASBImpl}};

} // namespace
