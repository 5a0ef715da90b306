#include "hostlib/base/Reversed.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

#include <string>

namespace {

/// Where the whole selection lies: the union of what its concrete selections cover, and what they hold.
class SelectionDataSuiteASB final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown* view) const override
    {
        const SuiteImplementationList list = List();
        bounds = UnionOf(list, &ISelectionDataSuitePrivate::GetBounds, view);
        if (!list.empty())
            bounds.Normalize();
        return bounds;
    }

    // Unlike the bounds, normalized even when no concrete selection answers.
    ZqRect GetVisibleBounds(ZqRect& bounds, const IZqUnknown* view) const override
    {
        bounds = UnionOf(List(), &ISelectionDataSuitePrivate::GetVisibleBounds, view);
        bounds.Normalize();
        return bounds;
    }

    /// One concrete selection knows its own centre; several share the centre of their bounds.
    ZqPoint GetCenter(ZqPoint& center, const IZqUnknown* view) const override
    {
        const SuiteImplementationList list = List();
        if (list.size() == 1)
            return Data(list.front())->GetCenter(center, view);
        ZqRect bounds;
        return center = GetBounds(bounds, view).GetCenter();
    }

    ZqPoint GetVisibleCenter(ZqPoint& center, const IZqUnknown* view) const override
    {
        const SuiteImplementationList list = List();
        if (list.size() == 1)
            return Data(list.front())->GetVisibleCenter(center, view);
        ZqRect bounds;
        return center = GetVisibleBounds(bounds, view).GetCenter();
    }

    bool IsShownIn(const IZqUnknown* view) const override
    {
        return ForEachCSBUntilTrue([&view](IZqUnknown* csb) { return Data(csb)->IsShownIn(view); }, this,
                                   ISelectionDataSuitePrivate::kIID);
    }

    bool HoldsItems() const override
    {
        return ForEachCSBUntilTrue([](IZqUnknown* csb) { return Data(csb)->HoldsItems(); }, this,
                                   ISelectionDataSuitePrivate::kIID);
    }

    int16_t GetItemKind() const override
    {
        return ForEachCSBUntilTrueAlt([](IZqUnknown* csb) { return Data(csb)->GetItemKind(); }, this,
                                      ISelectionDataSuitePrivate::kIID);
    }

    /// The union of the concrete selections' regions; the caller owns it.
    HRGN GetRegion(const IZqUnknown* view) const override
    {
        HRGN result = nullptr;
        for (const auto& entry : Reversed(List())) {
            HRGN part = Data(entry)->GetRegion(view);
            if (!part)
                continue;
            if (!result) {
                result = part;
                continue;
            }
            CombineRgn(result, result, part, RGN_OR);
            if (!DeleteObject(part))
                ASSERT_FAIL("The GDI object was not deleted. Error code: " + std::to_string(GetLastError()));
        }
        return result;
    }

    /// Those of the first concrete selection, from the last, that holds any.
    void GetItems(UIDList& items) const override
    {
        for (const auto& entry : Reversed(List())) {
            if (!entry)
                continue;
            Data(entry)->GetItems(items);
            if (items.Length() != 0)
                return;
        }
    }

private:
    [[nodiscard]] SuiteImplementationList List() const
    {
        const InterfacePtr<ISuiteImplementationLister> integrator(this);
        return integrator ? integrator->QuerySuiteImplementations(ISelectionDataSuitePrivate::kIID)
                          : SuiteImplementationList();
    }
    static const ISelectionDataSuitePrivate* Data(const InterfacePtr<IZqUnknown>& entry) { return Data(entry.get()); }
    static const ISelectionDataSuitePrivate* Data(IZqUnknown* entry)
    {
        return SuiteOf<ISelectionDataSuitePrivate>(entry);
    }

    using BoundsQuery = ZqRect (ISelectionDataSuitePrivate::*)(ZqRect&, const IZqUnknown*) const;

    /// The union of the rectangles that the entries give, from the last, passing over those that cover nothing.
    static ZqRect UnionOf(const SuiteImplementationList& list, BoundsQuery query, const IZqUnknown* view)
    {
        ZqRect result = kEmptyRect;
        for (const auto& entry : Reversed(list)) {
            ZqRect part = kEmptyRect;
            (Data(entry)->*query)(part, view);
            if (part == kEmptyRect)
                continue;
            result = result == kEmptyRect ? part : Union(result, part);
        }
        return result;
    }
};

REGISTER_IMPLEMENTATION(SelectionDataSuiteASB, kSelectionDataSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kSelectionDataSuiteASBImpl}};

} // namespace
