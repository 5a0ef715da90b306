#include "host/selection/LayoutSelection.h"
#include "host/selection/LayoutSelectionIds.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IDocumentLayoutSuite.h"
#include "hostlib/selection/ISelectedPageItems.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "platform/windows/window/Regions.h"

#include <cmath>

namespace {

/// The layout selection as one concrete selection of a layout view's abstract selection.
class LayoutCSB final : public CZqUnknown<ICSBSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Shutdown() override { Selection()->SetDataBase(nullptr); }
    bool NotifyPending(const IdleInterruption*) override
    {
        static_cast<LayoutSelection*>(Selection().get())->NotifyPending();
        return true;
    }
    void DeselectAll() override { Selection()->Clear(); }
    void SelectAll(const IZqUnknown*) override { Selection()->SelectAllItems(); }
    [[nodiscard]] bool IsEnabled() const override { return Selection()->GetItems().Length() > 0; }
    // The selection's own undo record has put it back already.
    void AfterUndoRedo() override { }
    // The frames' own changes are told through the layout selection; for the rest every reason is one request.
    void RequestNotification(int32_t) override { AskToNotifyAtIdle(*this); }

private:
    [[nodiscard]] InterfacePtr<ILayoutSelection> Selection() const { return InterfacePtr<ILayoutSelection>(this); }
};

/// Where the selected frames lie and which they are.
class LayoutSelectionDataSuite final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override
    {
        return bounds = InterfacePtr<ILayoutSelection>(this)->GetBounds();
    }

    /// The selected frames' boxes in pasteboard points, rounded outwards.
    HRGN GetRegion(const IZqUnknown*) const override
    {
        const UIDList items = InterfacePtr<ILayoutSelection>(this)->GetItems();
        HRGN region = nullptr;
        for (int32_t i = 0; i < items.Length(); ++i) {
            const InterfacePtr<IPageItemGeometry> geometry(items.GetRef(i));
            if (!geometry)
                continue;
            const ZqRect box = geometry->GetBoundingBox();
            HRGN part = CreateRectRgn(static_cast<int>(std::floor(box.left)), static_cast<int>(std::floor(box.top)),
                                      static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(box.bottom)));
            if (!region) {
                region = part;
                continue;
            }
            CombineRgn(region, region, part, RGN_OR);
            DeleteObject(part);
        }
        return region;
    }

    void GetItems(UIDList& items) const override { items = InterfacePtr<ILayoutSelection>(this)->GetItems(); }
};

/// The selected page items, for those that list them through the selection's target.
class LayoutSelectedPageItems final : public CZqUnknown<ISelectedPageItems> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UIDList GetPageItems(int32_t, int32_t) const override
    {
        return InterfacePtr<ILayoutSelection>(this)->GetItems();
    }
};

/// This program's layout views have no layout controls' data for the selection to take in: a call does nothing, and so
/// says that it failed rather than that it was done.
class LayoutDocumentLayoutSuite final : public CZqUnknown<IDocumentLayoutSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode ProcessLayoutControlData(ILayoutControlData*) override { return kFailure; }
};

/// Gives every layout view's abstract selection a layout selection of the view's document.
class LayoutCSBProvider final : public CZqUnknown<ICSBProvider> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<ICSBSelection> CreateCSB(IDataBase* store, const UIDRef&, ClassID asbClass) override
    {
        if (asbClass != kLayoutSelectionBoss || !store)
            return nullptr;
        auto csb = CreateObject<ICSBSelection>(kLayoutCSBBoss);
        if (const InterfacePtr<ILayoutSelection> selection{csb.get()})
            selection->SetDataBase(store);
        return csb;
    }
};

const BossClass kLayoutCSB{kLayoutCSBBoss,
                           {Implementation<LayoutCSB>(), kLayoutSelectionImpl, kSubjectImpl,
                            Implementation<LayoutSelectionDataSuite>(), Implementation<LayoutDocumentLayoutSuite>(),
                            Implementation<LayoutSelectedPageItems>()}};

const BossClass kLayoutCSBProvider{IdFromName<ClassID>("LayoutCSBProviderBoss"),
                                   {Provides<kCSBProviderService>(), Implementation<LayoutCSBProvider>()}};

} // namespace
