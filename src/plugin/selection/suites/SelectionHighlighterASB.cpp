#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"
#include "plugin/selection/api/IPrivateSelectionAccess.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/extensions/api/SelectionExt.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

#include <string>

namespace {

/// The highlight of the whole selection: the one concrete selection that holds it draws it, a snapshot's part goes
/// to the concrete selection that made it, and the concrete selections' highlight messages reach the abstract
/// selection's observers.
class SelectionHighlighterASB final : public CZqUnknown<ISelectionHighlighter> {
public:
    using CZqUnknown::CZqUnknown;

    void HighlightSelection(const IZqUnknown* view, int32_t how) override
    {
        const SuiteImplementationList list = SuiteImplementationsOf(this, kIID);
        if (list.size() > 1) {
            ASSERT_FAIL("Mixed-model selection not supported in SelectionHighlighterASB::HighlightSelection()");
            return;
        }
        if (list.size() == 1)
            SuiteOf<ISelectionHighlighter>(list.front().get())->HighlightSelection(view, how);
    }

    void HighlightSnapshot(const IZqUnknown* view, const SelectionSnapshotData* snapshot) override
    {
        const InterfacePtr<IPrivateSelectionAccess> access(this);
        if (!snapshot || !access)
            return;
        const auto csb = access->QueryCSB(snapshot->GetOwningCSBClass());
        if (const InterfacePtr<ISelectionHighlighter> owner{csb.get()})
            owner->HighlightSnapshot(view, snapshot);
    }

    void InvalidateSelection(const IZqUnknown* view) override
    {
        const InterfacePtr<ISelectionDataSuitePrivate> data(this);
        if (!data)
            return;
        HRGN region = data->GetRegion(view);
        if (!region)
            return;
        Invalidate(view, region);
        if (!DeleteObject(region))
            ASSERT_FAIL("The GDI object was not deleted. Error code: " + std::to_string(GetLastError()));
    }

    void HandleIntegratorSuiteMessage(void*, ClassID, void*, ZqIID, const InternalSelectionMessage* message) override
    {
        ASSERT_MSG(message && message->GetASB_SuiteIID() == kIID,
                   "SelectionHighlighterASB::HandleIntegratorSuiteMessage");
        if (const InterfacePtr<ISubject> subject{this})
            subject->Change(GetClass(this), kProtocol, message ? message->GetMessage() : nullptr);
    }

private:
    /// A view behind the front one keeps drawing of its own, which must go too.
    static void Invalidate(const IZqUnknown* view, HRGN region)
    {
        const Utils<FrontDocumentUtils> front;
        const IZqUnknown* frontView = front ? front->GetFrontView() : nullptr;
        if (view != frontView) {
            if (const InterfacePtr<IViewRedrawCache> cache{view})
                cache->InvalidateRegion(region, true);
        }
        if (const InterfacePtr<IControlView> control{view})
            control->Invalidate(false);
    }
};

REGISTER_IMPLEMENTATION(SelectionHighlighterASB, kSelectionHighlighterASBImpl);
REGISTER_IMPLEMENTATION(SelectionExt<ISelectionHighlighter>, kSelectionHighlighterExtensionImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kSelectionHighlighterASBImpl}};

} // namespace
