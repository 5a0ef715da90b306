#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/Regions.h"
#include "platform/windows/System.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

#include <ranges>
#include <string>

namespace {

/// Where the whole selection lies: the union of what its concrete selections cover, and what they hold.
class SelectionDataSuiteASB final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown* view) const override
    {
        const SuiteImplementationList list = List();
        bounds = kEmptyRect;
        for (const auto& entry : list | std::views::reverse) {
            ZqRect part = kEmptyRect;
            Data(entry)->GetBounds(part, view);
            if (part == kEmptyRect)
                continue;
            bounds = bounds == kEmptyRect ? part : Union(bounds, part);
        }
        if (!list.empty())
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

    /// The union of the concrete selections' regions; the caller owns it.
    HRGN GetRegion(const IZqUnknown* view) const override
    {
        HRGN result = nullptr;
        for (const auto& entry : List() | std::views::reverse) {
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
        for (const auto& entry : List() | std::views::reverse) {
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
    static const ISelectionDataSuitePrivate* Data(const InterfacePtr<IZqUnknown>& entry)
    {
        return SuiteOf<ISelectionDataSuitePrivate>(entry.get());
    }
};

REGISTER_IMPLEMENTATION(SelectionDataSuiteASB, kSelectionDataSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kSelectionDataSuiteASBImpl}};

} // namespace
